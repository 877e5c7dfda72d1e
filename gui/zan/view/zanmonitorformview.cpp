/*
 * Builds the controller status panel with fixed pixel geometry: an alarm label and Reset button, a
 * read-only alarm box, six lamps with captions over a Status group box, and the mode text beside
 * an operable badge. Refresh reads the data store of the controller's document, repaints only
 * states whose text differs from the one last shown, and blanks everything when the connection
 * drops. A blink counter advanced by each Refresh during an alarm chooses the alarm box's colours.
 * Only resizeEvent sizes the alarm box, the group and the page to the viewport.
 */
#include "gui/zan/view/zanmonitorformview.h"

#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/resultmessage.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/panehooks.h"
#include "gui/zan/view/iolayout.h"
#include "gui/zan/view/viewrequest.h"
#include "util/numbers.h"

#include <QGroupBox>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace gui::zan::view {

namespace {

// Badge colours are green for operable and amber otherwise; red is the alarm box's blinking
// colour.
const QColor kGreen(46, 248, 46);
const QColor kAmber(255, 161, 17);
const QColor kRed(255, 0, 0);

// Indexed by LampImage, in its order.
const char* const kLampIcons[] = {"lamp-green-off", "lamp-green-on", "lamp-red-off", "lamp-red-on",
                                  "lamp-orange"};

QLabel* NewLabel(QWidget* page, const QString& text, const QRect& rect) {
    auto* label = new QLabel(text, page);
    label->setGeometry(rect);
    return label;
}

// Right and bottom are exclusive: Rect(5, 7, 50, 20) is 45 by 13 px at (5, 7).
QRect Rect(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Element 0's text of a status collection; false when it is absent.
template <class Collection>
bool StatusText(const core::IFDataManager& store,
                void (core::IFDataManager::*get)(Collection&) const, QString& text) {
    Collection collection;
    (store.*get)(collection);
    const auto* element = collection.Find(0);
    if (!element)
        return false;
    text = element->text;
    return true;
}

// Base colours a line edit and Window an auto-filled label, so one call serves both.
void SetBackground(QWidget* widget, const QColor& background, const QColor& text) {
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
    // The page keeps its own size and the view scrolls over it; resizeEvent widens the page.
    setWidgetResizable(false);
    setWidget(m_page);
    // Created before the lamps and captions, which are also children of the page, so those stack
    // above the group.
    m_group = new QGroupBox(tr("Status"), m_page);
    m_group->setObjectName(QStringLiteral("1695"));
    QLabel* alarm = NewLabel(m_page, tr("Alarm:"), Rect(5, 7, 50, 20));
    // Fitted to its translated text before the button is placed from its width.
    alarm->adjustSize();
    m_reset = new QPushButton(tr("Reset"), m_page);
    m_reset->setObjectName(QString::number(kResetId));
    // Right of the label, however long its translation.
    const int resetLeft = std::max(50, alarm->x() + alarm->width() + 4);
    m_reset->setGeometry(Rect(resetLeft, 4, resetLeft + 132, 23));
    m_reset->setEnabled(false);
    connect(m_reset, &QPushButton::clicked, this, &CZanMonitorFormView::OnReset);
    m_alarm = new QLineEdit(m_page);
    m_alarm->setObjectName(QStringLiteral("1"));
    m_alarm->setReadOnly(true);
    // This width is only the starting one; resizeEvent sets it from the viewport.
    m_alarm->setGeometry(Rect(7, 27, 201, 43));
    m_alarm->setAutoFillBackground(true);
    for (int lamp = 0; lamp < kLampCount; ++lamp) {
        m_lamps[lamp] = new QLabel(m_page);
        m_lamps[lamp]->setAlignment(Qt::AlignCenter);
        // Lamp rows are 20 px apart from y = 65, so a Lamp value also fixes its caption's row.
        m_lamps[lamp]->setGeometry(Rect(17, 65 + 20 * lamp, 38, 85 + 20 * lamp));
    }
    NewLabel(m_page, tr("Connection"), Rect(38, 69, 180, 82));
    m_mode = NewLabel(m_page, QString(), Rect(38, 89, 115, 102));
    // The badge shares the mode row, to the right of the mode text.
    m_operable = NewLabel(m_page, QString(), Rect(116, 87, 180, 104));
    m_operable->setFrameShape(QFrame::Panel);
    m_operable->setFrameShadow(QFrame::Sunken);
    m_operable->setAlignment(Qt::AlignCenter);
    m_operable->setAutoFillBackground(true);
    NewLabel(m_page, tr("Emergency Stop"), Rect(38, 109, 180, 122));
    NewLabel(m_page, tr("Whole Servo"), Rect(38, 129, 180, 142));
    NewLabel(m_page, tr("Origin Complete"), Rect(38, 149, 180, 162));
    NewLabel(m_page, tr("Sequence Running"), Rect(38, 169, 180, 182));
    // The mode lamp is painted by ShowMode below.
    for (Lamp lamp : {kConnectionLamp, kServoLamp, kOriginLamp, kSequenceLamp})
        SetLamp(lamp, kGreenOff);
    SetLamp(kEmergencyLamp, kRedOff);
    QString mode;
    const auto document = ViewDocument(this);
    if (document && document->DataManager())
        StatusText(*document->DataManager(), &core::IFDataManager::GetQueryModes, mode);
    // Remembering the shown text keeps the first Refresh from repainting an unchanged mode.
    m_modeText = mode;
    ShowMode(mode);
    ApplyAlarmColours();
    m_page->resize(200, 200);
}

QString CZanMonitorFormView::ModeText() const {
    return m_mode->text();
}

QString CZanMonitorFormView::OperableText() const {
    return m_operable->text();
}

void CZanMonitorFormView::SetLamp(Lamp lamp, LampImage image) {
    m_lampImages[lamp] = image;
    m_lamps[lamp]->setPixmap(common::OwnIcon(kLampIcons[image]).pixmap(QSize(16, 16)));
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
    // The connection lamp is left alone, because Refresh has just set it dark.
    for (Lamp lamp : {kModeLamp, kServoLamp, kOriginLamp, kSequenceLamp})
        SetLamp(lamp, kGreenOff);
    SetLamp(kEmergencyLamp, kRedOff);
    m_mode->clear();
    m_operable->clear();
    // Taking the view's palette drops the badge colour.
    m_operable->setPalette(palette());
    m_alarm->clear();
    m_reset->setEnabled(false);
    // Zeroed before ApplyAlarmColours so the alarm box turns white.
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
    // Reused across the checks below; StatusText leaves it unchanged on failure, and the && keeps
    // a stale value unused.
    QString text;
    if (StatusText(store, &core::IFDataManager::GetQueryModes, text) && text != m_modeText) {
        m_modeText = text;
        ShowMode(text);
    }
    if (StatusText(store, &core::IFDataManager::GetQueryAlms, text)) {
        // "0.0" means no alarm; the box and button clear only once, when an alarm had been
        // showing.
        if (text == QLatin1String("0.0")) {
            m_blink = 0;
            if (!m_alarmText.isEmpty()) {
                m_alarmText.clear();
                m_alarm->clear();
                m_reset->setEnabled(false);
            }
        } else {
            // For example, "12.3:4" splits into major "12" and minor "3", and the matching message
            // is appended after a comma.
            const qsizetype dot = text.indexOf(u'.');
            if (dot >= 0) {
                const QString major = text.left(dot);
                qsizetype end = text.indexOf(u':', dot + 1);
                if (end < 0)
                    end = text.size();
                const QString minor = text.mid(dot + 1, end - dot - 1);
                text += QStringLiteral(",") + common::ControllerErrorText(major, minor);
            }
            // The comparison includes the message, so a standing alarm keeps its text and scroll
            // position.
            if (text != m_alarmText) {
                m_alarmText = text;
                m_alarm->setText(text);
                m_alarm->setCursorPosition(0);
            }
            // The counter cycles from 1 to 16: ticks 1 to 8 show red and 9 to 16 white.
            m_blink = m_blink >= 2 * kBlinkHalf ? 1 : m_blink + 1;
            m_reset->setEnabled(true);
        }
        ApplyAlarmColours();
    }
    // Any text other than "0" lights the emergency lamp, and only "2" lights the servo lamp.
    if (StatusText(store, &core::IFDataManager::GetQueryEmgs, text) && text != m_emergencyText) {
        m_emergencyText = text;
        SetLamp(kEmergencyLamp, text == QLatin1String("0") ? kRedOff : kRedOn);
    }
    if (StatusText(store, &core::IFDataManager::GetQueryMotors, text) && text != m_servoText) {
        m_servoText = text;
        SetLamp(kServoLamp, text == QLatin1String("2") ? kGreenOn : kGreenOff);
    }
    if (StatusText(store, &core::IFDataManager::GetQueryOrigins, text) && text != m_originText) {
        m_originText = text;
        SetLamp(kOriginLamp, text.startsWith(u'1') ? kGreenOn : kGreenOff);
    }
    core::CSos ports;
    store.GetSos(ports);
    if (const core::CIO* port = ports.Find(1)) {
        // The eighth character of port 1's value; a shorter value gives an empty text and a dark
        // lamp.
        const QString bit = port->value.mid(7, 1);
        if (bit != m_sequenceText) {
            m_sequenceText = bit;
            SetLamp(kSequenceLamp, bit == QLatin1String("1") ? kGreenOn : kGreenOff);
        }
    }
}

void CZanMonitorFormView::ApplyAlarmColours() {
    if (AlarmShowsRed())
        SetBackground(m_alarm, kRed, Qt::white);
    else
        SetBackground(m_alarm, Qt::white, Qt::black);
}

void CZanMonitorFormView::OnReset() {
    // Only a target frame of type CZanTargetFrame receives the reset; otherwise the click does
    // nothing.
    if (auto* frame = dynamic_cast<frame::CZanTargetFrame*>(pane::FindTargetFrame(this)))
        frame->OnResetAlarm();
}

void CZanMonitorFormView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // For example, if AlarmBoxWidth yields 250 px, the alarm box and group get 250 px and the page
    // 264. Below 186 px, the page stays 200 wide.
    const int width = io::AlarmBoxWidth(viewport()->width());
    m_alarm->resize(width, m_alarm->height());
    // From y = 50 and 140 px tall, the group encloses the lamp rows at 65 to 185.
    m_group->setGeometry(9, 50, width, 140);
    m_page->resize(std::max(width + 14, 200), 200);
}

}  // namespace gui::zan::view
