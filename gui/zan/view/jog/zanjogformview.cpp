/*
 * Builds the axis jog view: the shared settings from CZanJogSettingsView plus a minus and a plus
 * CZanJogButton per axis slot, all bound to one robot. The unit is read from and saved to the
 * connection info under the jog-unit key, and ApplyUnit switches the distance field and every
 * button's jog type. The applied speed and distance come from the selectors' stored texts for the
 * robot. Edits are clipped while typing, UpdateChangeColors marks values that differ from the
 * applied ones, and the Set buttons send commands and store the texts back on success. Relabel
 * asks LabelAxes which slots exist and what they are called, and LayOut fits buttons, icons and
 * font to the viewport.
 */
#include "gui/zan/view/jog/zanjogformview.h"

#include "core/commandids.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/uiservices.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/common/widget/numberedits.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/pane/panehooks.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace gui::zan::view {

namespace {

constexpr std::uint32_t kSetSpeed = core::cmdid::kSetSpeed;  // "@%sSPEED[%s] %s"
constexpr std::uint32_t kSetDistance = 0x100E;               // "@IDIST[%s] %s"
constexpr int kMinButtonHeight = 25;
// The distance limits are 1 to 10000 pulses, or 0.001 to 10 mm.
constexpr int kPulseLow = 1;
constexpr int kPulseHigh = 10000;
constexpr double kMmLow = 0.001;
constexpr double kMmHigh = 10.0;

}  // namespace

// Returns null when the pane's window offers no selectors or has no document.
CZanJogFormView* CZanJogFormView::Create(QWidget* pane) {
    auto* window = common::frame::FindPort<common::frame::IFDataHost>(pane);
    auto* selectors = common::frame::PortOf<frame::IFZanSelectors>(window);
    if (!selectors || !window->GetTargetDoc())
        return nullptr;
    return new CZanJogFormView(*selectors, window->GetTargetDoc(), pane);
}

CZanJogFormView::CZanJogFormView(frame::IFZanSelectors& selectors,
                                 std::shared_ptr<core::IFTargetDoc> document, QWidget* parent)
    : CZanJogSettingsView(std::move(document), parent), m_selectors(&selectors) {
    setObjectName(QStringLiteral("JogFormView"));
    const int selected = selectors.SelectedRobot();
    // A selected robot outside 1 to kRobotCount falls back to robot 1.
    m_robot = selected >= 1 && selected <= frame::kRobotCount ? selected : 1;

    ConnectSettings();
    for (int k = 1; k <= kAxisSlots; ++k) {
        for (const bool plus : {false, true}) {
            // Every button starts in pulse unit. InitialUpdate then applies the stored unit.
            auto* button = new widget::button::CZanJogButton(this, plus, m_robot, k, kUnitPulse,
                                                             m_document, m_content);
            NamedControl(button, (plus ? kFirstPlusId : kFirstMinusId) + k - 1);
            button->setText(QStringLiteral("A%1%2").arg(k).arg(QLatin1Char(plus ? '+' : '-')));
            (plus ? m_plus : m_minus)[k - 1] = button;
        }
    }
    setWidget(m_content);
    InitialUpdate();
}

CZanJogFormView::~CZanJogFormView() = default;

void CZanJogFormView::ConnectSettings() {
    auto* speedEdit = new common::widget::CNaturalNumberEdit;
    speedEdit->setMaxLength(3);
    BuildSettings(
        {kUnitId, kReloadId, kSpeedId, kSetSpeedId, kDistanceId, kDistanceUnitId, kSetDistanceId},
        true, speedEdit);
    m_distance->SetIntRange(kPulseLow, kPulseHigh);
    m_distance->SetRealRange(kMmLow, kMmHigh);

    connect(m_unit, &QComboBox::currentIndexChanged, this, &CZanJogFormView::OnUnitChanged);
    connect(m_reload, &QPushButton::clicked, this, &CZanJogFormView::Reload);
    connect(m_setSpeed, &QPushButton::clicked, this, &CZanJogFormView::OnApplySpeed);
    connect(m_setDistance, &QPushButton::clicked, this, &CZanJogFormView::OnApplyInchDistance);
    // textEdited fires only on user typing, so the clipping handlers never react to programmatic
    // text. textChanged and currentTextChanged also fire on setText, which keeps the colours
    // current.
    connect(speedEdit, &QLineEdit::textEdited, this, &CZanJogFormView::OnSpeedEdited);
    connect(m_speed, &QComboBox::currentTextChanged, this, &CZanJogFormView::UpdateChangeColors);
    connect(m_distance, &QLineEdit::textEdited, this, &CZanJogFormView::OnDistanceEdited);
    connect(m_distance, &QLineEdit::textChanged, this, &CZanJogFormView::UpdateChangeColors);
    speedEdit->installEventFilter(this);
}

void CZanJogFormView::InitialUpdate() {
    int unit = kUnitPulse;
    if (std::shared_ptr<core::IFConnectionInfo> info = m_document->GetConnectionInfo())
        unit = util::ParseInt(info->Get(common::viewkey::kJogUnit));
    if (unit < kUnitPulse || unit > kUnitTool)
        unit = kUnitPulse;
    {
        // Signals are blocked so OnUnitChanged does not run and store the unit back. ApplyUnit is
        // called directly instead.
        const QSignalBlocker block(m_unit);
        m_unit->setCurrentIndex(unit);
    }
    ApplyUnit(unit);
    const int kind = m_document->ConnectionKind();
    // Robot values are read only for serial and Ethernet connection kinds.
    if (kind == core::kConnectionSerial || kind == core::kConnectionEthernet)
        SetRobot(m_robot);
}

int CZanJogFormView::Unit() const {
    return std::max(m_unit->currentIndex(), 0);
}

bool CZanJogFormView::IsConnected() const {
    return m_document->IsConnected();
}

// The value is an integer in pulses or thousandths of a millimetre. Every non-pulse unit,
// including the tool unit, is shown as millimetres.
QString CZanJogFormView::DistanceTextInUnit(int value) const {
    return Unit() == kUnitPulse ? QString::number(value) : MillimetreText(value);
}

void CZanJogFormView::ApplyUnit(int unit) {
    // Signals are blocked so changing the field's format does not trigger UpdateChangeColors,
    // which would re-read m_shownDistance from half-converted text.
    const QSignalBlocker block(m_distance);
    if (unit == kUnitPulse) {
        m_distanceUnit->setText(QStringLiteral("pls"));
        m_distance->SetIntegerMode(true);
        m_distance->SetIntWidth(5);
    } else {
        m_distanceUnit->setText(QStringLiteral("mm"));
        m_distance->SetIntegerMode(false);
        m_distance->SetRealFormat(2, 3);
    }
    for (int k = 0; k < kAxisSlots; ++k) {
        m_plus[k]->SetJogType(unit);
        m_minus[k]->SetJogType(unit);
    }
}

void CZanJogFormView::StoreUnit(int unit) {
    // Kept at once, so that any save of the project from now on holds it.
    std::shared_ptr<core::IFConnectionInfo> info = m_document->GetConnectionInfo();
    const QString value = QString::number(unit);
    // The info is written back only when the key is missing or holds a different value, so
    // reselecting the same unit saves nothing.
    if (!info ||
        (info->Has(common::viewkey::kJogUnit) && info->Get(common::viewkey::kJogUnit) == value))
        return;
    info->Set(common::viewkey::kJogUnit, value);
    m_document->SetConnectionInfo(info);
}

void CZanJogFormView::OnUnitChanged(int unit) {
    if (unit < 0)
        return;
    StoreUnit(unit);
    ApplyUnit(unit);
    {
        // The same number, shown in the other unit.
        const QSignalBlocker block(m_distance);
        // For example, a shown 2500 in pulses becomes MillimetreText(2500) in millimetres.
        // m_shownDistance holds the value, so nothing is lost across units.
        m_distance->setText(DistanceTextInUnit(m_shownDistance));
    }
    UpdateChangeColors();
    // The labels depend on the unit through LabelAxes, so the buttons are relabelled and laid out
    // again.
    RefreshAxisButtons();
}

void CZanJogFormView::SetRobot(int robot) {
    // An out-of-range robot is ignored. The buttons are retargeted even when offline, but values
    // are read only while connected.
    if (robot < 1 || robot > frame::kRobotCount)
        return;
    m_robot = robot;
    for (int k = 0; k < kAxisSlots; ++k) {
        m_plus[k]->SetRobot(robot);
        m_minus[k]->SetRobot(robot);
    }
    if (!IsConnected())
        return;
    RefreshAxisButtons();
    ShowSpeed();
    ShowInchDistance();
}

void CZanJogFormView::Reload() {
    ShowSpeed();
    ShowInchDistance();
    RefreshAxisButtons();
}

void CZanJogFormView::RefreshAxisButtons() {
    Relabel();
    LayOut();
}

void CZanJogFormView::EnableSettings(bool enable) {
    for (QWidget* control : std::initializer_list<QWidget*>{m_unit, m_reload, m_speed, m_setSpeed,
                                                            m_distance, m_setDistance})
        control->setEnabled(enable);
}

// LabelAxes decides from the selectors' texts, the robot and the unit which slots are present and
// whether the settings are enabled. An empty minus label keeps the slot's current texts.
void CZanJogFormView::Relabel() {
    if (!m_selectors)
        return;
    m_labelling = LabelAxes(m_selectors->GetRobotCountText(), m_selectors->GetAxisCountText(),
                            m_selectors->GetCoordinateDataText(), m_robot, Unit());
    EnableSettings(m_labelling.settingsEnabled);
    for (int k = 0; k < kAxisSlots; ++k) {
        const AxisSlot& slot = m_labelling.axes[k];
        if (!slot.minusLabel.isEmpty()) {
            m_minus[k]->setText(slot.minusLabel);
            m_plus[k]->setText(slot.plusLabel);
        }
        m_minus[k]->setEnabled(slot.present);
        m_plus[k]->setEnabled(slot.present);
    }
}

void CZanJogFormView::LayOut() {
    const QRect set = PlaceSettings();
    JogLayoutInput input;
    input.client = viewport()->size();
    input.top = set.bottom() + 1;
    input.minButtonHeight = kMinButtonHeight;
    // At their narrowest the two columns span the settings.
    input.minButtonWidth = 8 * (set.right() + 1) / 19;
    input.settingsHeight = input.top;
    input.minViewWidth = m_settings->width();
    m_layout = LayOutAxisButtons(input);

    QFont font = m_plus[0]->font();
    font.setPixelSize(m_layout.fontHeight);
    const QSize imageSize = JogImageSize(m_layout.sizeClass);
    // Each label whole beside its picture: the font steps down where the
    // widest would not fit its button.
    QStyleOptionButton option;
    option.initFrom(m_plus[0]);
    const QStyle* style = m_plus[0]->style();
    // The room for text is the button width minus the icon, 4 pixels, the style's button margin
    // and two frame widths.
    const int room = m_layout.buttonWidth - imageSize.width() - 4 -
                     style->pixelMetric(QStyle::PM_ButtonMargin, &option, m_plus[0]) -
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_plus[0]);
    const auto widest = [this](const QFont& f) {
        const QFontMetrics metrics(f);
        int width = 0;
        for (int k = 0; k < kAxisSlots; ++k) {
            width = std::max({width, metrics.horizontalAdvance(m_plus[k]->text()),
                              metrics.horizontalAdvance(m_minus[k]->text())});
        }
        return width;
    };
    constexpr int kSmallestFont = 8;
    // The font shrinks one pixel at a time until the widest label fits. At 8 pixels it stops even
    // if a label is still too wide.
    while (font.pixelSize() > kSmallestFont && widest(font) > room)
        font.setPixelSize(font.pixelSize() - 1);
    for (int k = 0; k < kAxisSlots; ++k) {
        // The slot's kind character from the labelling chooses the icon for both of its buttons.
        const char kind = m_labelling.axes[k].kind;
        for (const bool plus : {false, true}) {
            widget::button::CZanJogButton* button = (plus ? m_plus : m_minus)[k];
            button->setGeometry(plus ? m_layout.plus[k] : m_layout.minus[k]);
            button->setIcon(common::ImageIcon(JogImagePath(kind, plus)));
            button->setIconSize(imageSize);
            button->setFont(font);
        }
    }
    FitContent(m_layout.scrollSize);
}

void CZanJogFormView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    LayOut();
}

bool CZanJogFormView::eventFilter(QObject* watched, QEvent* event) {
    // An emptied speed shows the kept one again.
    if (event->type() == QEvent::FocusOut && watched == m_speed->lineEdit() &&
        m_speed->currentText().isEmpty())
        ShowSpeed();
    return QScrollArea::eventFilter(watched, event);
}

void CZanJogFormView::ShowSpeed() {
    if (!m_selectors)
        return;
    // The stored text for the current robot becomes both the applied speed and the shown text.
    const QString text = WithoutLineEnds(m_selectors->GetManualSpeedText(m_robot));
    m_appliedSpeed = util::ParseInt(text);
    m_speed->setEditText(text);
    UpdateChangeColors();
}

void CZanJogFormView::ShowInchDistance() {
    if (!m_selectors)
        return;
    const QString kept = WithoutLineEnds(m_selectors->GetInchingDistanceText(m_robot));
    m_appliedDistance = util::ParseInt(kept);
    m_shownDistance = m_appliedDistance;
    const QSignalBlocker block(m_distance);
    // In pulses the stored text is shown as it is. Otherwise it is converted with MillimetreText.
    m_distance->setText(Unit() == kUnitPulse ? kept : MillimetreText(m_appliedDistance));
    UpdateChangeColors();
}

// This is called only for typed text. Clipped text replaces the typed text, and the cursor moves
// to the end.
void CZanJogFormView::OnSpeedEdited(const QString& text) {
    const QString limited = LimitedSpeedText(text);
    if (limited != text) {
        m_speed->setEditText(limited);
        m_speed->lineEdit()->end(false);
    }
}

void CZanJogFormView::OnDistanceEdited(const QString& text) {
    // Millimetre text is not clipped here, only pulse text.
    if (Unit() != kUnitPulse)
        return;
    const QString limited = LimitedPulseText(text);
    if (limited != text) {
        m_distance->setText(limited);
        m_distance->end(false);
    }
}

int CZanJogFormView::ShownDistanceFromText() const {
    const QString text = m_distance->text();
    // Both branches give the same integer scale as m_appliedDistance. In millimetres "2.5" gives
    // ThousandthsOf's value, 2500 pulse units.
    return Unit() == kUnitPulse ? util::ParseInt(text) : ThousandthsOf(text);
}

void CZanJogFormView::UpdateChangeColors() {
    const QString speed = m_speed->currentText();
    // An empty speed is never marked as changed.
    MarkChangedValue(*m_speed->lineEdit(),
                     !speed.isEmpty() && util::ParseInt(speed) != m_appliedSpeed);
    bool distanceChanged = false;
    // This also refreshes m_shownDistance, which OnUnitChanged and ConfirmPendingSettings rely on.
    // For the text "0" the old value is kept and the field is left unmarked.
    if (m_distance->text() != u"0") {
        m_shownDistance = ShownDistanceFromText();
        distanceChanged = m_shownDistance != m_appliedDistance;
    }
    MarkChangedValue(*m_distance, distanceChanged);
}

void CZanJogFormView::OnApplySpeed() {
    const QString text = WithoutLineEnds(m_speed->currentText());
    // The command carries type M, the robot number and the shown text.
    const common::CommandOutcome set =
        common::RunWindowCommand(*this, m_document, kSetSpeed,
                                 {{QStringLiteral("type"), QStringLiteral("M")},
                                  {QStringLiteral("robot"), QString::number(m_robot)},
                                  {QStringLiteral("speed"), text}});
    if (!set.windowAlive)
        return;
    const rc::Result result = set.result;
    // On success the text is stored in the selectors for this robot and becomes the applied speed.
    // A failure sets the applied speed to -1, so the field stays marked.
    if (result == rc::kOk) {
        if (m_selectors)
            m_selectors->SetManualSpeedText(m_robot, text);
        m_appliedSpeed = util::ParseInt(text);
        m_speed->setEditText(text);
    } else {
        m_appliedSpeed = -1;
    }
    UpdateChangeColors();
}

void CZanJogFormView::OnApplyInchDistance() {
    // The command carries the integer in pulse units, so 2.5 mm is sent as 2500.
    const int value = ShownDistanceFromText();
    const QString distance = QString::number(value);
    const common::CommandOutcome set =
        common::RunWindowCommand(*this, m_document, kSetDistance,
                                 {{QStringLiteral("robot"), QString::number(m_robot)},
                                  {QStringLiteral("distance"), distance}});
    if (!set.windowAlive)
        return;
    const rc::Result result = set.result;
    if (result == rc::kOk) {
        if (m_selectors)
            m_selectors->SetInchingDistanceText(m_robot, distance);
        m_appliedDistance = value;
        m_shownDistance = value;
        const QSignalBlocker block(m_distance);
        m_distance->setText(DistanceTextInUnit(value));
    } else {
        m_appliedDistance = -1;
        m_shownDistance = -1;
    }
    UpdateChangeColors();
}

// Returns true only when nothing is pending. Once the question has been asked the result is false,
// whatever the answer. The view is checked after the message and after each Set, because each of
// them may destroy it.
bool CZanJogFormView::ConfirmPendingSettings() {
    UpdateChangeColors();
    const bool speedChanged = util::ParseInt(m_speed->currentText()) != m_appliedSpeed;
    const bool distanceChanged = m_shownDistance != m_appliedDistance;
    if (!speedChanged && !distanceChanged)
        return true;
    QString question;
    if (!speedChanged)
        question =
            tr("Setting of \"Inch Dist.\" has changed. Save the change?\n"
               "(Axis does not move.)");
    else if (distanceChanged)
        question =
            tr("Setting of \"Speed\" and \"Inch Dist.\" has changed. Save the changes?\n"
               "(Axis does not move.)");
    else
        question = tr("Setting of \"Speed\" has changed. Save the change?\n(Axis does not move.)");
    QPointer<CZanJogFormView> self(this);
    const auto answer =
        common::Ui().ShowMessage(this, question, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Question, QMessageBox::NoButton, QString());
    if (self && answer == QMessageBox::Yes) {
        if (speedChanged)
            OnApplySpeed();
        if (self && distanceChanged)
            OnApplyInchDistance();
    }
    if (self)
        EnableControls();
    return false;
}

// Only slots the labelling marks present are enabled. Absent slots keep their current state.
void CZanJogFormView::EnableControls() {
    // A lost link wins over the end of a motion: the view stays inert until
    // the configuration is read again on a new connection (Reload).
    if (!IsConnected())
        return;
    for (int k = 0; k < kAxisSlots; ++k) {
        const bool present = m_labelling.axes[k].present;
        if (present) {
            m_plus[k]->setEnabled(true);
            m_minus[k]->setEnabled(true);
        }
    }
    EnableSettings(true);
}

// Disables the present slots and the settings, then lays the view out again.
void CZanJogFormView::DisableControls() {
    for (int k = 0; k < kAxisSlots; ++k) {
        if (m_labelling.axes[k].present) {
            m_plus[k]->setEnabled(false);
            m_minus[k]->setEnabled(false);
        }
    }
    EnableSettings(false);
    LayOut();
}

}  // namespace gui::zan::view
