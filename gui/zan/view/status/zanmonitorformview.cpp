/*
 * Builds a layout-managed status panel: an alarm row with a Reset button, a read-only alarm box,
 * and a grid of six lamps with captions, where the mode row also holds an operable badge. Refresh
 * reads the data store of the controller's document, compares each status text with the one it
 * last showed, and repaints only what changed. A lost connection blanks everything and forgets
 * those texts. While an alarm stands, a blink counter advances on each Refresh and picks the alarm
 * box's colours. FitBoxes runs at construction and on every resize and bounds the widths of the
 * alarm box and the group.
 */
#include "gui/zan/view/status/zanmonitorformview.h"

#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/resultmessage.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/panehooks.h"
#include "gui/zan/view/io/iolayout.h"
#include "gui/zan/view/viewrequest.h"
#include "util/numbers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>

namespace gui::zan::view {

namespace {

// Badge background when the mode allows operation; amber marks inoperable, and red is the alarm
// box's blinking colour.
const QColor kGreen(46, 248, 46);
const QColor kAmber(255, 161, 17);
const QColor kRed(255, 0, 0);

// The page's margin around the alarm row, the alarm box and the group.
constexpr int kMargin = 7;
// A lamp's image, square.
constexpr int kLampSize = 16;

// The lamps' object names, in the order of Lamp.
const char* const kLampNames[] = {"connectionLamp", "modeLamp",   "emergencyLamp",
                                  "servoLamp",      "originLamp", "sequenceLamp"};
// Icon names in the order of LampImage, so an image value indexes this table directly.
const char* const kLampIcons[] = {"lamp-green-off", "lamp-green-on", "lamp-red-off", "lamp-red-on",
                                  "lamp-orange"};

// A label at least as wide as the widest of the texts it may show, so that
// the layout does not move as it changes.
void FitWidest(QLabel* label, const QStringList& texts) {
    // Widths come from the label's own font, so translations of different lengths are measured as
    // they will be drawn.
    const QFontMetrics metrics = label->fontMetrics();
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // A framed label draws its text inside the frame, with a character's
    // room on either side.
    const int frame =
        label->frameWidth() > 0 ? 2 * (label->frameWidth() + metrics.averageCharWidth()) : 0;
    // For example, texts at most 60 px wide, a 1 px frame and 7 px average characters give 60 + 2
    // × (1 + 7) = 76 px.
    label->setMinimumWidth(widest + frame);
}

// Element 0's text of a status collection; false when it is absent.
template <class Collection>
bool StatusText(const core::IFDataManager& store,
                void (core::IFDataManager::*get)(Collection&) const, QString& text) {
    // The getter is a pointer to a const IFDataManager member, so one helper serves every status
    // collection that is filled by reference and offers Find(0).
    Collection collection;
    (store.*get)(collection);
    const auto* element = collection.Find(0);
    if (!element)
        return false;
    // text is written only on success; on false the caller's previous value is left untouched.
    text = element->text;
    return true;
}

void SetBackground(QWidget* widget, const QColor& background, const QColor& text) {
    // Base fills a line edit and Window fills an auto-filled label, so the same call colours both
    // kinds of widget.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, background);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Text, text);
    widget->setPalette(palette);
}

}  // namespace

CZanMonitorFormView::CZanMonitorFormView(QWidget* parent)
    : QScrollArea(parent), m_page(new QWidget) {
    setObjectName(QStringLiteral("796"));
    setFrameShape(QFrame::NoFrame);
    // The page fills the view and scrolls once the view is smaller than
    // its texts need.
    setWidgetResizable(true);

    auto* alarm = new QLabel(tr("Alarm:"), m_page);
    m_reset = new QPushButton(tr("Reset"), m_page);
    m_reset->setObjectName(QString::number(kResetId));
    // Stays disabled until Refresh sees a standing alarm.
    m_reset->setEnabled(false);
    connect(m_reset, &QPushButton::clicked, this, &CZanMonitorFormView::OnReset);
    m_alarm = new QLineEdit(m_page);
    m_alarm->setObjectName(QStringLiteral("1"));
    m_alarm->setReadOnly(true);
    m_alarm->setAutoFillBackground(true);

    m_group = new QGroupBox(tr("Status"), m_page);
    m_group->setObjectName(QStringLiteral("1695"));
    // Column 0 holds the lamps and columns 1 to 3 the captions. The stretch on column 3 takes the
    // spare width, so captions and badge keep to the left.
    auto* lamps = new QGridLayout(m_group);
    lamps->setHorizontalSpacing(4);
    lamps->setVerticalSpacing(4);
    lamps->setColumnStretch(3, 1);
    for (int lamp = 0; lamp < kLampCount; ++lamp) {
        // A lamp's row is its Lamp value, so captions placed with the same value share its row.
        m_lamps[lamp] = new QLabel(m_group);
        m_lamps[lamp]->setObjectName(QLatin1String(kLampNames[lamp]));
        m_lamps[lamp]->setAlignment(Qt::AlignCenter);
        m_lamps[lamp]->setMinimumSize(kLampSize, kLampSize);
        lamps->addWidget(m_lamps[lamp], lamp, 0);
    }
    // Captions span columns 1 to 3; only the mode row splits them into the mode text and the
    // badge.
    const auto text = [&](Lamp lamp, const QString& caption) {
        lamps->addWidget(new QLabel(caption, m_group), lamp, 1, 1, 3);
    };
    text(kConnectionLamp, tr("Connection"));
    m_mode = new QLabel(m_group);
    // Sized for the widest of its three texts, so switching modes never shifts the grid.
    FitWidest(m_mode, {tr("Manual Mode"), tr("Auto Mode"), tr("Improper Mode")});
    lamps->addWidget(m_mode, kModeLamp, 1);
    m_operable = new QLabel(m_group);
    m_operable->setFrameShape(QFrame::Panel);
    m_operable->setFrameShadow(QFrame::Sunken);
    m_operable->setAlignment(Qt::AlignCenter);
    m_operable->setAutoFillBackground(true);
    FitWidest(m_operable, {tr("Operable"), tr("Inoperable")});
    lamps->addWidget(m_operable, kModeLamp, 2);
    text(kEmergencyLamp, tr("Emergency Stop"));
    text(kServoLamp, tr("Whole Servo"));
    text(kOriginLamp, tr("Origin Complete"));
    text(kSequenceLamp, tr("Sequence Running"));

    auto* alarmRow = new QHBoxLayout;
    alarmRow->addWidget(alarm);
    alarmRow->addWidget(m_reset);
    alarmRow->addStretch();
    auto* page = new QVBoxLayout(m_page);
    page->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    page->addLayout(alarmRow);
    page->addWidget(m_alarm);
    page->addWidget(m_group);
    page->addStretch();
    setWidget(m_page);

    // The mode lamp is left to ShowMode below, which paints it along with the texts.
    for (Lamp lamp : {kConnectionLamp, kServoLamp, kOriginLamp, kSequenceLamp})
        SetLamp(lamp, kGreenOff);
    SetLamp(kEmergencyLamp, kRedOff);
    QString mode;
    const auto document = ViewDocument(this);
    if (document && document->DataManager())
        StatusText(*document->DataManager(), &core::IFDataManager::GetQueryModes, mode);
    // Remembering the text already shown keeps the first Refresh from repainting an unchanged
    // mode.
    m_modeText = mode;
    ShowMode(mode);
    ApplyAlarmColours();
    // Runs only now, because it reads the size hints of widgets created above.
    FitBoxes();
}

QString CZanMonitorFormView::ModeText() const {
    return m_mode->text();
}

QString CZanMonitorFormView::OperableText() const {
    return m_operable->text();
}

void CZanMonitorFormView::SetLamp(Lamp lamp, LampImage image) {
    m_lampImages[lamp] = image;
    m_lamps[lamp]->setPixmap(
        common::OwnIcon(kLampIcons[image]).pixmap(QSize(kLampSize, kLampSize)));
}

void CZanMonitorFormView::ShowMode(const QString& mode) {
    // Read as the controller's number texts are: leading digits, else 0.
    const int value = util::ParseInt(QStringView(mode));
    // Any value other than 0, 1 or 2 keeps these defaults: Improper Mode with the red lamp lit.
    LampImage image = kRedOn;
    QString text = tr("Improper Mode");
    if (value == 0) {
        text = tr("Manual Mode");
        image = kOrange;
    } else if (value == 1 || value == 2) {
        text = tr("Auto Mode");
        image = value == 2 ? kGreenOn : kOrange;
    }
    const bool operable = value == 2;
    m_mode->setText(text);
    m_operable->setText(operable ? tr("Operable") : tr("Inoperable"));
    SetBackground(m_operable, operable ? kGreen : kAmber, Qt::black);
    SetLamp(kModeLamp, image);
}

void CZanMonitorFormView::ShowDisconnected() {
    // The connection lamp is not among these, because Refresh has just set it dark.
    for (Lamp lamp : {kModeLamp, kServoLamp, kOriginLamp, kSequenceLamp})
        SetLamp(lamp, kGreenOff);
    SetLamp(kEmergencyLamp, kRedOff);
    m_mode->clear();
    m_operable->clear();
    // Taking the view's palette drops the green or amber badge colour.
    m_operable->setPalette(palette());
    m_alarm->clear();
    m_reset->setEnabled(false);
    // Zeroing the counter before ApplyAlarmColours leaves the alarm box white.
    m_blink = 0;
    ApplyAlarmColours();
    // A later connection shows each state afresh.
    for (QString* text : {&m_modeText, &m_alarmText, &m_emergencyText, &m_servoText, &m_originText,
                          &m_sequenceText})
        text->clear();
}

void CZanMonitorFormView::Refresh() {
    const auto document = ViewDocument(this);
    if (!document || !document->DataManager())
        return;
    const core::IFDataManager& store = *document->DataManager();
    const bool connected = document->IsConnected();
    // The first call always paints the connection lamp; later calls do so only when the link state
    // flips.
    if (!m_seenConnection || connected != m_connected) {
        m_seenConnection = true;
        m_connected = connected;
        SetLamp(kConnectionLamp, connected ? kGreenOn : kGreenOff);
        if (!connected)
            ShowDisconnected();
    }
    // What the store still holds is from before the link went.
    if (!connected)
        return;
    QString text;
    // text is reused across the checks below, and each branch uses it only when its own getter
    // filled it.
    if (StatusText(store, &core::IFDataManager::GetQueryModes, text) && text != m_modeText) {
        m_modeText = text;
        ShowMode(text);
    }
    if (StatusText(store, &core::IFDataManager::GetQueryAlms, text)) {
        // "0.0" means no alarm: the counter stops, and the box and button clear only once, when an
        // alarm had been showing.
        if (text == QLatin1String("0.0")) {
            m_blink = 0;
            if (!m_alarmText.isEmpty()) {
                m_alarmText.clear();
                m_alarm->clear();
                m_reset->setEnabled(false);
            }
        } else {
            // A code with a dot is split into major and minor parts, with the minor part ending at
            // a colon if there is one. "12.3:4" gives major "12" and minor "3", and the message
            // for them is appended after a comma.
            const qsizetype dot = text.indexOf(u'.');
            if (dot >= 0) {
                const QString major = text.left(dot);
                qsizetype end = text.indexOf(u':', dot + 1);
                if (end < 0)
                    end = text.size();
                const QString minor = text.mid(dot + 1, end - dot - 1);
                text += QStringLiteral(",") + common::ControllerErrorText(major, minor);
            }
            // The comparison includes the appended message, so an unchanged alarm keeps the box's
            // text and scroll position.
            if (text != m_alarmText) {
                m_alarmText = text;
                m_alarm->setText(text);
                // Scrolled to the start so the code stays in sight when the message is longer than
                // the box.
                m_alarm->setCursorPosition(0);
            }
            // The counter runs from 1 to 16 and wraps to 1. Ticks 1 to 8 show red and 9 to 16
            // white, so at 100 ms per Refresh each colour holds for 0.8 s.
            m_blink = m_blink >= 2 * kBlinkHalf ? 1 : m_blink + 1;
            m_reset->setEnabled(true);
        }
        // Colours are reapplied on every alarm reading, because the counter moves even when the
        // text does not.
        ApplyAlarmColours();
    }
    if (StatusText(store, &core::IFDataManager::GetQueryEmgs, text) && text != m_emergencyText) {
        m_emergencyText = text;
        // Any text other than "0" lights the red emergency lamp.
        SetLamp(kEmergencyLamp, text == QLatin1String("0") ? kRedOff : kRedOn);
    }
    if (StatusText(store, &core::IFDataManager::GetQueryMotors, text) && text != m_servoText) {
        m_servoText = text;
        // Only "2" lights the servo lamp.
        SetLamp(kServoLamp, text == QLatin1String("2") ? kGreenOn : kGreenOff);
    }
    if (StatusText(store, &core::IFDataManager::GetQueryOrigins, text) && text != m_originText) {
        m_originText = text;
        // A text starting with '1' lights the origin lamp, whatever follows.
        SetLamp(kOriginLamp, text.startsWith(u'1') ? kGreenOn : kGreenOff);
    }
    core::CSos ports;
    store.GetSos(ports);
    if (const core::CIO* port = ports.Find(1)) {
        // The sequence state is the eighth character of port 1's value. A shorter value yields an
        // empty text and a dark lamp.
        const QString bit = port->value.mid(7, 1);
        if (bit != m_sequenceText) {
            m_sequenceText = bit;
            SetLamp(kSequenceLamp, bit == QLatin1String("1") ? kGreenOn : kGreenOff);
        }
    }
}

void CZanMonitorFormView::ApplyAlarmColours() {
    // The blink counter alone decides the colours, so callers change m_blink first.
    if (AlarmShowsRed())
        SetBackground(m_alarm, kRed, Qt::white);
    else
        SetBackground(m_alarm, Qt::white, Qt::black);
}

void CZanMonitorFormView::OnReset() {
    // Without the data-services port above the view, the click does nothing.
    if (auto* services = common::frame::FindPort<frame::IFZanDataServices>(this))
        services->OnResetAlarm();
}

void CZanMonitorFormView::FitBoxes() {
    // The alarm box and the status group grow with the view, as wide as
    // each other and never narrower than the group's texts. What they need
    // at least stays their own: were it the width the view gave them, a
    // pane that fits its page to what the page needs would widen at every
    // pass.
    const int least = std::max({io::AlarmBoxWidth(0), m_group->minimumSizeHint().width(),
                                m_reset->sizeHint().width()});
    // For example, with least at 180 px and a viewport for which AlarmBoxWidth gives 250, both
    // boxes may range from 180 to 250 px. A viewport that yields less keeps both at 180.
    const int width = std::max(io::AlarmBoxWidth(viewport()->width()), least);
    for (QWidget* box : std::initializer_list<QWidget*>{m_alarm, m_group}) {
        box->setMinimumWidth(least);
        box->setMaximumWidth(width);
    }
}

void CZanMonitorFormView::resizeEvent(QResizeEvent* event) {
    // The base handler runs first, so viewport() already has its new width when the boxes are
    // fitted.
    QScrollArea::resizeEvent(event);
    FitBoxes();
}

}  // namespace gui::zan::view
