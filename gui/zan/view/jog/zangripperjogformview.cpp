/*
 * Builds the gripper jog view on top of CZanJogSettingsView: BuildSettings supplies the unit,
 * speed and distance controls, and this class adds eight gripper buttons and the handlers behind
 * them. Speed and distance each keep an entered and an applied value. Leaving an edit updates the
 * entered value, a Set button sends it with RunWindowCommand and records it as applied on success,
 * and UpdateChangeColors marks any field whose two values differ. While m_loading is set, reads
 * use the data manager's stored query results instead of commands and LayOut does nothing.
 * SetLoading(false) performs the first layout.
 */
#include "gui/zan/view/jog/zangripperjogformview.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/resultmessage.h"
#include "gui/common/widget/numberedits.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/pane/panehooks.h"
#include "util/numbers.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace gui::zan::view {

namespace {

constexpr std::uint32_t kQueryDistance = core::cmdid::kQueryGripperDistance;  // "@?GIDIST"
constexpr std::uint32_t kQuerySpeed = core::cmdid::kQueryGripperSpeed;        // "@?GMSPEED"
constexpr std::uint32_t kSetDistance = 0x102D;                                // "@GIDIST %s"
constexpr std::uint32_t kSetSpeed = 0x102E;                                   // "@GMSPEED %s"
// ReadValue uses these to pick the stored list to read while loading. Only kSpeedKind is tested,
// so any other value reads distances.
constexpr int kDistanceKind = 83;
constexpr int kSpeedKind = 84;

}  // namespace

CZanGripperJogFormView* CZanGripperJogFormView::Create(QWidget* pane) {
    auto* window = common::frame::FindPort<common::frame::IFDataHost>(pane);
    auto* selectors = common::frame::PortOf<frame::IFZanSelectors>(window);
    if (!selectors || !window->GetTargetDoc())
        return nullptr;
    return new CZanGripperJogFormView(*selectors, window->GetTargetDoc(), pane);
}

CZanGripperJogFormView::CZanGripperJogFormView(frame::IFZanSelectors& selectors,
                                               std::shared_ptr<core::IFTargetDoc> document,
                                               QWidget* parent)
    : CZanJogSettingsView(std::move(document), parent), m_selectors(&selectors) {
    setObjectName(QStringLiteral("GripperJogFormView"));
    BuildControls();
    setWidget(m_content);

    // m_loading starts true, so these reads use stored values. All jog buttons are disabled, then
    // those of fitted grippers are enabled. SetLoading(false) lays the view out last, once every
    // control holds its value.
    ReadSpeed();
    ReadDistance();
    DisableJogButtons();
    EnableGripperButtons();
    EnableControls(true);
    SetLoading(false);
}

void CZanGripperJogFormView::BuildControls() {
    m_speedEdit = new common::widget::CNumberEdit2;
    // Speed is an integer from 1 to 100, shown with three digits.
    m_speedEdit->SetIntRange(1, 100);
    m_speedEdit->SetIntegerMode(true);
    m_speedEdit->SetIntWidth(3);
    BuildSettings(
        {kUnitId, kReloadId, kSpeedId, kSetSpeedId, kDistanceId, kDistanceUnitId, kSetDistanceId},
        false, m_speedEdit);
    // The pulse range of 1 to 10000 matches the millimetre range of 0.001 to 10.0 through the
    // factor of 1000 used by ShowDistance and OnDistanceLeft.
    m_distance->SetIntRange(1, 10000);
    m_distance->SetRealRange(0.001, 10.0);
    m_distance->SetIntegerMode(true);
    m_distance->SetIntWidth(5);

    for (int gripper = 1; gripper <= kGrippers; ++gripper) {
        for (const bool plus : {false, true}) {
            auto* button = new widget::button::CZanGripperJogButton(m_content);
            // Buttons alternate minus and plus. Gripper 3 plus gets index 2*2+1 = 5 and control id
            // kFirstButtonId + 5, which is 1763.
            const int index = 2 * (gripper - 1) + (plus ? 1 : 0);
            NamedControl(button, kFirstButtonId + index);
            const QString direction = plus ? QStringLiteral("+") : QStringLiteral("-");
            button->setText(QStringLiteral("G%1%2").arg(gripper).arg(direction));
            button->SetGripper(QString::number(gripper));
            button->SetDirection(direction);
            m_buttons[index] = button;
        }
    }

    connect(m_unit, &QComboBox::currentIndexChanged, this, &CZanGripperJogFormView::OnUnitChanged);
    connect(m_reload, &QPushButton::clicked, this, &CZanGripperJogFormView::OnReload);
    connect(m_setSpeed, &QPushButton::clicked, this, &CZanGripperJogFormView::OnApplySpeed);
    connect(m_setDistance, &QPushButton::clicked, this, &CZanGripperJogFormView::OnApplyDistance);
    m_speedEdit->installEventFilter(this);
    // The speed box takes the focus for its edit: leaving it leaves the edit.
    m_speed->installEventFilter(this);
    m_distance->installEventFilter(this);
}

// Returns null outside 1 to kGrippers. The calls in this file pass only that range.
widget::button::CZanGripperJogButton* CZanGripperJogFormView::Button(int gripper, bool plus) const {
    if (gripper < 1 || gripper > kGrippers)
        return nullptr;
    return m_buttons[2 * (gripper - 1) + (plus ? 1 : 0)];
}

// An index of -1, meaning no selection, counts as 0. Index 0 is pulses and 1 is millimetres, as
// OnUnitChanged sets.
int CZanGripperJogFormView::Unit() const {
    return std::max(m_unit->currentIndex(), 0);
}

// While loading, the text comes from the first stored element. A missing element gives empty text
// and still returns true, so the caller treats it as out of range. Otherwise the query runs, and a
// failure returns false with the fields untouched.
bool CZanGripperJogFormView::ReadValue(std::uint32_t query, int kind, QString& text) {
    if (m_loading) {
        const core::CBaseQuery* element = nullptr;
        core::CQueryGMSpeeds speeds;
        core::CQueryGIdists distances;
        if (kind == kSpeedKind) {
            m_document->DataManager()->GetQueryGMSpeeds(speeds);
            element = speeds.Find(0);
        } else {
            m_document->DataManager()->GetQueryGIdists(distances);
            element = distances.Find(0);
        }
        text = element ? element->text : QString();
        return true;
    }
    const common::CommandOutcome read = common::RunWindowCommand(*this, m_document, query);
    if (!read.Ok())
        return false;
    text = read.reply;
    return true;
}

void CZanGripperJogFormView::ReadSpeed() {
    QString text;
    if (!ReadValue(kQuerySpeed, kSpeedKind, text))
        return;
    text = WithoutLineEnds(text).trimmed();
    const int value = util::ParseInt(text);
    // An out-of-range reply shows 1 with an applied speed of 0. The entered 1 then differs from
    // the applied value and stays marked until Set succeeds.
    if (value < 1 || value > 100) {
        m_speed->setEditText(QStringLiteral("1"));
        m_appliedSpeed = 0;
        m_enteredSpeed = 1;
    } else {
        m_speed->setEditText(text);
        m_appliedSpeed = m_enteredSpeed = value;
    }
    UpdateChangeColors();
}

void CZanGripperJogFormView::ReadDistance() {
    QString text;
    if (!ReadValue(kQueryDistance, kDistanceKind, text))
        return;
    const int value = util::ParseInt(WithoutLineEnds(text));
    // As with speed, an out-of-range distance gets an applied value of 0 and an entered value of
    // 1, so it shows as changed.
    if (value < 1 || value > 10000) {
        m_appliedDistance = 0;
        m_enteredDistance = 1;
    } else {
        m_appliedDistance = m_enteredDistance = value;
    }
    ShowDistance();
}

// The distance is held as an integer in pulse units. In millimetres it is shown divided by 1000,
// so 2500 is shown as 2.5.
void CZanGripperJogFormView::ShowDistance() {
    if (Unit() == 1)
        m_distance->SetReal(m_enteredDistance / 1000.0);
    else
        m_distance->SetInt(m_enteredDistance);
    UpdateChangeColors();
}

void CZanGripperJogFormView::EnableControls(bool enable) {
    // Controls are enabled only when selectors exist and a gripper is fitted. Any other case
    // disables them and empties both value fields.
    const bool on = enable && m_selectors && m_selectors->HasAnyGripper();
    for (QWidget* control : std::initializer_list<QWidget*>{m_unit, m_speed, m_distance, m_reload,
                                                            m_setSpeed, m_setDistance})
        control->setEnabled(on);
    if (!on) {
        m_speed->setEditText(QString());
        m_distance->clear();
    }
}

void CZanGripperJogFormView::DisableJogButtons() {
    for (auto* button : m_buttons)
        button->setEnabled(false);
}

// This only enables buttons, so DisableJogButtons must run first to clear grippers that are not
// fitted, as the constructor does.
void CZanGripperJogFormView::EnableGripperButtons() {
    if (!m_selectors)
        return;
    for (int gripper = 1; gripper <= kGrippers; ++gripper) {
        if (!m_selectors->HasGripper(gripper))
            continue;
        Button(gripper, false)->setEnabled(true);
        Button(gripper, true)->setEnabled(true);
    }
}

void CZanGripperJogFormView::SetLoading(bool loading) {
    m_loading = loading;
    if (!loading)
        LayOut();
}

void CZanGripperJogFormView::OnReload() {
    // The local shared_ptr keeps the document alive through both reads, so the cyclic pause is
    // always lifted. ReadDistance runs only if the view survived ReadSpeed.
    const std::shared_ptr<core::IFTargetDoc> document = m_document;
    QPointer<CZanGripperJogFormView> self(this);
    document->SetCyclicPause(true);
    ReadSpeed();
    if (self)
        ReadDistance();
    document->SetCyclicPause(false);
}

// An index of -1 comes from an emptied combo and is ignored. The entered distance is shown again
// in the new unit, and every button gets the new unit.
void CZanGripperJogFormView::OnUnitChanged(int unit) {
    if (unit < 0)
        return;
    if (unit == 1) {
        m_distanceUnit->setText(QStringLiteral("mm"));
        m_distance->SetIntegerMode(false);
        m_distance->SetRealFormat(2, 3);
    } else {
        m_distanceUnit->setText(QStringLiteral("pls"));
        m_distance->SetIntegerMode(true);
        m_distance->SetIntWidth(5);
    }
    ShowDistance();
    for (auto* button : m_buttons)
        button->SetUnit(unit);
}

bool CZanGripperJogFormView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Focus may leave either the edit or the speed box around it, and both count as leaving
        // the speed.
        if (watched == m_speedEdit || watched == m_speed)
            OnSpeedLeft();
        else if (watched == m_distance)
            OnDistanceLeft();
    }
    return QScrollArea::eventFilter(watched, event);
}

// Empty text restores the last entered speed. Any other text is normalized and then parsed as the
// new entered value.
void CZanGripperJogFormView::OnSpeedLeft() {
    if (m_speedEdit->text().isEmpty()) {
        m_speed->setEditText(QString::number(m_enteredSpeed));
    } else {
        m_speedEdit->Normalize();
        m_enteredSpeed = util::ParseInt(m_speedEdit->text());
    }
    UpdateChangeColors();
}

void CZanGripperJogFormView::OnDistanceLeft() {
    if (m_distance->text().isEmpty()) {
        ShowDistance();
        return;
    }
    m_distance->Normalize();
    const double value = util::ParseReal(m_distance->text());
    // Millimetres are converted back to the integer scale by truncation, so 2.5 becomes 2500.
    // Pulses are truncated as they are.
    m_enteredDistance = int(std::trunc(Unit() == 1 ? value * 1000.0 : value));
    UpdateChangeColors();
}

void CZanGripperJogFormView::UpdateChangeColors() {
    MarkChangedValue(*m_speedEdit, m_enteredSpeed != m_appliedSpeed);
    MarkChangedValue(*m_distance, m_enteredDistance != m_appliedDistance);
}

void CZanGripperJogFormView::OnApplySpeed() {
    // A value typed and not yet left counts as entered. The edit sits in the
    // speed box, which holds the focus for it: the edit's own focus tells
    // nothing, so the shown text is taken whatever has the focus.
    OnSpeedLeft();
    // An unchanged value sends no command.
    if (m_enteredSpeed == m_appliedSpeed)
        return;
    const int value = m_enteredSpeed;
    const common::CommandOutcome set = common::RunWindowCommand(
        *this, m_document, kSetSpeed, {{QStringLiteral("speed"), QString::number(value)}});
    // If the window is gone, no member is touched.
    if (!set.windowAlive)
        return;
    const rc::Result result = set.result;
    if (result != rc::kOk) {
        // A failed Set sets the applied value to -1, so the entered value stays marked as changed
        // until a later Set succeeds.
        m_appliedSpeed = -1;
    } else {
        m_appliedSpeed = value;
        m_speed->setEditText(QString::number(value));
    }
    UpdateChangeColors();
}

void CZanGripperJogFormView::OnApplyDistance() {
    // The distance edit holds its own focus, unlike the speed edit, so a pending value exists only
    // while the edit has the focus.
    if (m_distance->hasFocus())
        OnDistanceLeft();
    if (m_enteredDistance == m_appliedDistance)
        return;
    const int value = m_enteredDistance;
    const common::CommandOutcome set = common::RunWindowCommand(
        *this, m_document, kSetDistance, {{QStringLiteral("distance"), QString::number(value)}});
    if (!set.windowAlive)
        return;
    const rc::Result result = set.result;
    if (result != rc::kOk) {
        m_appliedDistance = -1;
        UpdateChangeColors();
        return;
    }
    m_appliedDistance = value;
    // ShowDistance redraws the field in the current unit and also updates the colours.
    ShowDistance();
}

void CZanGripperJogFormView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    LayOut();
}

void CZanGripperJogFormView::LayOut() {
    // Layout is skipped while loading and before BuildSettings has created m_setDistance. The
    // buttons are placed relative to the settings rectangle returned by PlaceSettings.
    if (m_loading || !m_setDistance)
        return;
    const QRect reference = PlaceSettings();
    GripperLayoutInput input;
    input.client = viewport()->size();
    input.referenceRight = reference.right();
    input.referenceBottom = reference.bottom();
    m_layout = LayOutGripperButtons(input);

    // Every button gets button 0's font with the computed pixel size, and the icon size follows
    // the layout's image class.
    QFont font = m_buttons[0]->font();
    font.setPixelSize(m_layout.fontHeight);
    const QSize imageSize = JogImageSize(m_layout.imageClass);
    for (int gripper = 1; gripper <= kGrippers; ++gripper) {
        for (const bool plus : {false, true}) {
            auto* button = Button(gripper, plus);
            button->setGeometry(plus ? m_layout.plus[gripper - 1] : m_layout.minus[gripper - 1]);
            button->setIcon(common::ImageIcon(JogImagePath('1', plus)));
            button->setIconSize(imageSize);
            button->setFont(font);
        }
    }
    // FitContent makes the scroll content the size the layout needs.
    FitContent(m_layout.scrollSize);
}

}  // namespace gui::zan::view
