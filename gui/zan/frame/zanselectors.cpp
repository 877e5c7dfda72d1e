// The selectors of the newer generation's controller toolbar: the robot the
// window works on, and that robot's shift, hand, arm type and automatic
// speed, each change sent to the controller, kept current from the cyclic
// monitor while the toolbar is shown.

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/resultmessage.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/frame/controllertoolbar.h"
#include "gui/zan/frame/zancommandids.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/widget/toolbarbuttons.h"

#include <QPointer>
#include <QToolBar>

namespace gui::zan::frame {

namespace {

using widget::CPLQToolBarComboBoxButton;
using widget::CPLQToolBarEditBoxButton;

// Requests of the selectors.
namespace req {
// The query ids read a robot's current value, and kShift, kHand, kRighty and kLefty set it. Each
// is sent through RunWindowCommand with the robot's arguments; the two speed ids come from the
// shared command id table.
constexpr std::uint32_t kQuerySpeed = core::cmdid::kQuerySpeed;
constexpr std::uint32_t kQueryShift = 0x12;
constexpr std::uint32_t kQueryHand = 0x13;
constexpr std::uint32_t kQueryArmSel = 0x14;
constexpr std::uint32_t kSetSpeed = core::cmdid::kSetSpeed;
constexpr std::uint32_t kShift = 0x100F;
constexpr std::uint32_t kHand = 0x1010;
constexpr std::uint32_t kRighty = 0x1011;
constexpr std::uint32_t kLefty = 0x1012;
}  // namespace req

// Cyclic items of the selected robot's values.
namespace item {
// The monitor items are stopped and started together in EnableToolBarMonitor, and their cached
// answers are read back in RefreshToolBarFromMonitor.
constexpr int kShift = 36;
constexpr int kHand = 37;
constexpr int kArmSel = 38;
constexpr int kSpeed = 39;
}  // namespace item

// Robot type 0 has no shift, hand or arm selection, and only type kArmSelectable also reads arm
// selection. The shift and hand counts give the combo sizes, and each combo adds a blank item in
// front.
constexpr int kArmSelectable = 2;
constexpr int kShiftCount = 40;
constexpr int kHandCount = 32;
constexpr int kMaxSpeed = 100;
constexpr int kMinSpeed = 1;

// The "num" argument of a selector's item: none for its first item.
core::IFCommand::Arguments SelectionNumber(int index) {
    // Combo item i stands for value i - 1 because item 0 is blank. For example, "Shift 5" sits at
    // index 6 and sends num "5". Index 0 sends no num argument.
    if (index < 1)
        return {};
    return {{QStringLiteral("num"), QString::number(index - 1)}};
}

// Only CR and LF are removed, not spaces. Callers that parse a number also call QString::trimmed.
QString Trimmed(QString text) {
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// The edit's text held to 1..100; empty stays empty.
QString ClampedSpeed(const QString& text) {
    // Some worked values: "250" gives "100", "100" gives "100", "0" and "-5" give "1", and "007"
    // gives "7". Text that is not a number also becomes "100".
    if (text.isEmpty())
        return text;
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value >= kMaxSpeed)
        return QString::number(kMaxSpeed);
    if (value < kMinSpeed)
        return QString::number(kMinSpeed);
    return QString::number(value);
}

}  // namespace

// Looks the combo up by its object name "Selector" followed by the command id. Returns null when
// there is no controller bar or no such child.
CPLQToolBarComboBoxButton* CZanTargetFrame::Selector(int commandId) const {
    if (!m_controllerBar)
        return nullptr;
    return m_controllerBar->findChild<CPLQToolBarComboBoxButton*>(
        QStringLiteral("Selector%1").arg(commandId));
}

// Returns at once if the robot selector already exists, so a second call adds no duplicate
// widgets. Shift, hand and arm lists start with a blank item, which is shown while their value is
// unknown (-1).
void CZanTargetFrame::ResetToolBars() {
    QToolBar* bar = m_controllerBar;
    if (!bar || Selector(zcmd::kRobot))
        return;
    QStringList robots;
    for (int robot = 1; robot <= kRobotCount; ++robot)
        robots << tr("Robot %1").arg(robot);
    QStringList shifts{QString()};
    for (int shift = 0; shift < kShiftCount; ++shift)
        shifts << tr("Shift %1").arg(shift);
    QStringList hands{QString()};
    for (int hand = 0; hand < kHandCount; ++hand)
        hands << tr("Hand %1").arg(hand);
    const QStringList arms{QString(), tr("Righty"), tr("Lefty")};

    // Everything is inserted before the bar's first action, so the selectors lead the bar. On an
    // empty bar `first` is null and the widgets are appended.
    QAction* first = bar->actions().value(0);
    auto* robot = new CPLQToolBarComboBoxButton(zcmd::kRobot, 85, robots, bar);
    auto* shift = new CPLQToolBarComboBoxButton(zcmd::kShiftSelector, 75, shifts, bar);
    auto* hand = new CPLQToolBarComboBoxButton(zcmd::kHandSelector, 75, hands, bar);
    auto* arm = new CPLQToolBarComboBoxButton(zcmd::kArmType, 75, arms, bar);
    m_autoSpeedEdit = new CPLQToolBarEditBoxButton(zcmd::kAutoSpeed, 75, bar);
    m_autoSpeedEdit->setToolTip(tr("Auto Speed(%)"));
    robot->setToolTip(tr("Robot"));
    shift->setToolTip(tr("Shift"));
    hand->setToolTip(tr("Hand"));
    arm->setToolTip(tr("Arm Type"));
    // Inserting each widget before the same action keeps them in the listed order: robot, shift,
    // hand, arm, a separator, then the speed edit.
    for (QWidget* selector : std::initializer_list<QWidget*>{robot, shift, hand, arm})
        bar->insertWidget(first, selector);
    bar->insertSeparator(first);
    bar->insertWidget(first, m_autoSpeedEdit);

    connect(robot, &QComboBox::activated, this, [this] { OnRobotSelected(); });
    connect(robot, &CPLQToolBarComboBoxButton::focused, this, [this] { OnRobotComboFocus(); });
    connect(shift, &QComboBox::activated, this, [this] { OnShiftSelected(); });
    connect(hand, &QComboBox::activated, this, [this] { OnHandSelected(); });
    connect(arm, &QComboBox::activated, this, [this] { OnArmSelected(); });
    // Clamping is skipped while the edit reports IsSettingContents. Without this check, the
    // SetContents calls of this file would feed back into OnAutoSpeedEditUpdate.
    connect(m_autoSpeedEdit, &QLineEdit::textChanged, this, [this] {
        if (!m_autoSpeedEdit->IsSettingContents())
            OnAutoSpeedEditUpdate();
    });
    connect(m_autoSpeedEdit, &CPLQToolBarEditBoxButton::focusLost, this,
            [this] { OnAutoSpeedEditKillFocus(); });
    // Enter goes through the command table's kApplyAutoSpeed rather than applying the speed
    // directly.
    connect(m_autoSpeedEdit, &QLineEdit::returnPressed, this,
            [this] { Commands().Execute(zcmd::kApplyAutoSpeed); });
}

// The robot is the combo index plus one. Choosing the robot already selected only pauses and
// resumes the cyclic monitor.
void CZanTargetFrame::OnRobotSelected() {
    CPLQToolBarComboBoxButton* combo = Selector(zcmd::kRobot);
    if (!combo)
        return;
    const auto document = GetTargetDoc();
    // ReadRobotSettings runs controller commands. The guard below stops here if the frame was
    // destroyed while they ran.
    QPointer<CZanTargetFrame> self(this);
    combo->setEnabled(false);
    document->SetCyclicPause(true);
    const int robot = combo->currentIndex() + 1;
    if (robot != SelectedRobot()) {
        SetSelectedRobot(robot);
        // Closing and the project window stay blocked while the new robot's values are read. Then
        // the toolbar is refreshed, open windows are told of the change, and the monitor restarts
        // for the new robot.
        EnableClose(false);
        SetProjectWindowEnabled(false);
        ReadRobotSettings();
        if (!self)
            return;
        UpdateToolBarSelection();
        OnRobotChanged();
        EnableToolBarMonitor(true);
        EnableClose(true);
        SetProjectWindowEnabled(true);
    }
    document->SetCyclicPause(false);
    combo->setEnabled(true);
}

// Only warns while the standard coordinate wizard is open. It does not itself stop the combo from
// being used.
void CZanTargetFrame::OnRobotComboFocus() {
    if (DialogOf(kStdCoordWizard))
        common::Message(this, tr("Displaying Standard Coordinate wizard, you can't change the "
                                 "robot."));
}

// Sends kRobotChanged with the robot number as WPARAM to whichever of these six panes and dialogs
// are open; null entries are skipped.
void CZanTargetFrame::OnRobotChanged() {
    for (QObject* window :
         {static_cast<QObject*>(PaneOf(kCurrentPositionPane)),
          static_cast<QObject*>(PaneOf(kJogPane)), static_cast<QObject*>(DialogOf(kServoDialog)),
          static_cast<QObject*>(m_originDialog.data()),
          static_cast<QObject*>(DialogOf(kPointTraceDialog)),
          static_cast<QObject*>(m_gripperTraceDialog.data())}) {
        if (window)
            platform::SendMessage(window, common::frame::msg::kRobotChanged,
                                  static_cast<platform::WPARAM>(SelectedRobot()), 0);
    }
}

// On success the stored shift becomes index - 1. On failure the combo goes back to the stored
// value plus one, which shows the blank item when the value is -1.
void CZanTargetFrame::OnShiftSelected() {
    CPLQToolBarComboBoxButton* combo = Selector(zcmd::kShiftSelector);
    if (!combo)
        return;
    const int index = combo->currentIndex();
    const common::CommandOutcome outcome =
        common::RunWindowCommand(*this, GetTargetDoc(), req::kShift,
                                 common::RobotArguments(SelectedRobot(), SelectionNumber(index)));
    // If the window died during the command, no member or widget is touched.
    if (!outcome.windowAlive)
        return;
    if (outcome.result == rc::kOk) {
        m_selectedShift = index - 1;
        return;
    }
    // The combo is looked up again after the command and used only if it is still present.
    if (Selector(zcmd::kShiftSelector))
        Selector(zcmd::kShiftSelector)->setCurrentIndex(m_selectedShift + 1);
}

// Works like OnShiftSelected, with the hand request and m_selectedHand.
void CZanTargetFrame::OnHandSelected() {
    CPLQToolBarComboBoxButton* combo = Selector(zcmd::kHandSelector);
    if (!combo)
        return;
    const int index = combo->currentIndex();
    const common::CommandOutcome outcome =
        common::RunWindowCommand(*this, GetTargetDoc(), req::kHand,
                                 common::RobotArguments(SelectedRobot(), SelectionNumber(index)));
    if (!outcome.windowAlive)
        return;
    if (outcome.result == rc::kOk) {
        m_selectedHand = index - 1;
        return;
    }
    if (Selector(zcmd::kHandSelector))
        Selector(zcmd::kHandSelector)->setCurrentIndex(m_selectedHand + 1);
}

// The arm selection is kept as the index of its item (1 righty, 2 lefty,
// -1 unknown), the number the controller's query answers, so that the
// stored value and the shown item always agree.
void CZanTargetFrame::OnArmSelected() {
    CPLQToolBarComboBoxButton* combo = Selector(zcmd::kArmType);
    if (!combo)
        return;
    const int index = combo->currentIndex();
    // Choosing the blank item sends nothing.
    if (index < 1)
        return;
    const common::CommandOutcome outcome =
        common::RunWindowCommand(*this, GetTargetDoc(), index == 1 ? req::kRighty : req::kLefty,
                                 common::RobotArguments(SelectedRobot()));
    if (!outcome.windowAlive)
        return;
    if (outcome.result == rc::kOk) {
        m_armSelection = index;
        return;
    }
    // Restores the previous item, with -1 clamped to the blank item 0.
    if (Selector(zcmd::kArmType))
        Selector(zcmd::kArmType)->setCurrentIndex(std::max(m_armSelection, 0));
}

// An empty edit is allowed while typing. Otherwise the text is clamped, for example "250" is shown
// as "100", and the cursor is moved to the end after the text is replaced.
void CZanTargetFrame::OnAutoSpeedEditUpdate() {
    if (!m_autoSpeedEdit)
        return;
    const QString text = m_autoSpeedEdit->GetContents();
    if (text.isEmpty())
        return;
    const QString clamped = ClampedSpeed(text);
    if (clamped != text)
        m_autoSpeedEdit->SetContents(clamped);
    m_autoSpeedEdit->setCursorPosition(static_cast<int>(m_autoSpeedEdit->text().size()));
}

// Leaving the edit empty restores the last speed known from the controller.
void CZanTargetFrame::OnAutoSpeedEditKillFocus() {
    if (m_autoSpeedEdit && m_autoSpeedEdit->GetContents().isEmpty())
        m_autoSpeedEdit->SetContents(m_autoSpeedText);
}

// Asks for confirmation through a message box whose answer can be remembered under the "AutoSpeed"
// value name. The frame may be destroyed while it is open, hence the guard after it.
void CZanTargetFrame::OnApplyAutoSpeed() {
    QPointer<CZanTargetFrame> self(this);
    const auto answer = common::dlg::MessageBoxCheck(
        this, QString(), tr("Change the setting for auto speed?"),
        common::dlg::GetMessageCheckValueName(QStringLiteral("AutoSpeed")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (!self)
        return;
    if (answer == QMessageBox::Yes) {
        // An empty edit resends the current speed. A clamped value is written back so the edit
        // shows what is sent.
        QString speed = m_autoSpeedEdit ? ClampedSpeed(m_autoSpeedEdit->GetContents()) : QString();
        if (speed.isEmpty())
            speed = m_autoSpeedText;
        else if (m_autoSpeedEdit)
            m_autoSpeedEdit->SetContents(speed);
        const common::CommandOutcome outcome = common::RunWindowCommand(
            *this, GetTargetDoc(), req::kSetSpeed,
            common::RobotArguments(SelectedRobot(),
                                   {{"type", QStringLiteral("A")}, {"speed", speed}}));
        if (!outcome.windowAlive)
            return;
        // A refused change reverts the edit. An accepted one becomes the known speed with CR and
        // LF removed.
        if (outcome.result != rc::kOk) {
            if (m_autoSpeedEdit)
                m_autoSpeedEdit->SetContents(m_autoSpeedText);
        } else {
            m_autoSpeedText = Trimmed(speed);
            if (m_autoSpeedEdit)
                m_autoSpeedEdit->SetContents(m_autoSpeedText);
        }
    } else if (m_autoSpeedEdit) {
        m_autoSpeedEdit->SetContents(m_autoSpeedText);
    }
    if (!self)
        return;
    // The trace dialogs are notified and the speed colour updated whatever the answer, including
    // No.
    for (QObject* dialog : {static_cast<QObject*>(DialogOf(kPointTraceDialog)),
                            static_cast<QObject*>(m_gripperTraceDialog.data())}) {
        if (dialog)
            platform::SendMessage(dialog, common::frame::msg::kAutoSpeedApplied, 0, 0);
    }
    if (m_controllerBar)
        m_controllerBar->UpdateSpeedColour();
}

// Returns false with -1 when the command fails. It returns true but with -1 when the reply is not
// a number; a reply "3\r\n" gives 3. The command runs silently, so no message box is shown.
bool CZanTargetFrame::ReadSelectorValue(int robot, std::uint32_t id, int& value) {
    const common::CommandOutcome read = common::RunWindowCommand(
        *this, GetTargetDoc(), id, common::RobotArguments(robot), common::Silently());
    if (read.result != rc::kOk) {
        value = -1;
        return false;
    }
    bool ok = false;
    value = Trimmed(read.reply).trimmed().toInt(&ok);
    if (!ok)
        value = -1;
    return true;
}

// Indexes m_robotTypes, so only robots 1 to kRobotCount are read. All three selections are reset
// to -1 first, so a robot of type 0 shows blank shift, hand and arm items.
void CZanTargetFrame::ReadRobotSettings() {
    const int robot = SelectedRobot();
    if (robot < 1 || robot > kRobotCount)
        return;
    QPointer<CZanTargetFrame> self(this);
    const int type = m_robotTypes[robot - 1];
    m_selectedShift = m_selectedHand = m_armSelection = -1;
    if (type != 0) {
        int value = -1;
        ReadSelectorValue(robot, req::kQueryShift, value);
        if (!self)
            return;
        m_selectedShift = value;
        ReadSelectorValue(robot, req::kQueryHand, value);
        if (!self)
            return;
        m_selectedHand = value;
        if (type == kArmSelectable) {
            ReadSelectorValue(robot, req::kQueryArmSel, value);
            if (!self)
                return;
            m_armSelection = value;
        }
    }
    // The automatic speed is read for every robot type. A failed read leaves the known speed
    // empty.
    const common::CommandOutcome speed = common::RunWindowCommand(
        *this, GetTargetDoc(), req::kQuerySpeed,
        common::RobotArguments(robot, {{"type", QStringLiteral("A")}}), common::Silently());
    if (!speed.windowAlive)
        return;
    m_autoSpeedText = speed.result == rc::kOk ? Trimmed(speed.reply) : QString();
}

void CZanTargetFrame::UpdateToolBarSelection() {
    // An index outside the combo's items falls back to the blank item 0. For example, a shift of
    // 45 gives index 46, which is beyond 41 items.
    auto select = [this](int command, int index) {
        if (CPLQToolBarComboBoxButton* combo = Selector(command))
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
    };
    select(zcmd::kShiftSelector, m_selectedShift + 1);
    select(zcmd::kHandSelector, m_selectedHand + 1);
    select(zcmd::kArmType, std::max(m_armSelection, 0));
    if (m_autoSpeedEdit)
        m_autoSpeedEdit->SetContents(m_autoSpeedText);
}

// All four items are stopped first, so hiding the toolbar or switching robots leaves none running
// for the previous robot. Items are then started for the selected robot, following the same type
// rules as ReadRobotSettings.
void CZanTargetFrame::EnableToolBarMonitor(bool show) {
    const auto document = GetTargetDoc();
    for (int cyclic : {item::kShift, item::kHand, item::kArmSel, item::kSpeed})
        document->StopCyclic(cyclic);
    const int robot = SelectedRobot();
    if (!show || robot < 1 || robot > kRobotCount)
        return;
    const QString number = QString::number(robot);
    // Each item's option, naming the robot, is set before the item is started.
    auto start = [&document](int cyclic,
                             std::initializer_list<std::pair<const char*, QString>> keys) {
        auto option = core::CreateCyclicOpt();
        for (const auto& [key, value] : keys)
            option->SetString(QString::fromLatin1(key), value);
        document->SetCyclicOption(cyclic, option);
        document->StartCyclic(cyclic);
    };
    const int type = m_robotTypes[robot - 1];
    if (type != 0) {
        start(item::kShift, {{"CORE_ZAN_CYCLIC_OPT_SHIFT_ROBOT", number}});
        start(item::kHand, {{"CORE_ZAN_CYCLIC_OPT_HAND_ROBOT", number}});
        if (type == kArmSelectable)
            start(item::kArmSel, {{"CORE_ZAN_CYCLIC_OPT_ARMSEL_ROBOT", number}});
    }
    start(item::kSpeed, {{"CORE_ZAN_CYCLIC_OPT_SPEED_ROBOT", number},
                         {"CORE_ZAN_CYCLIC_OPT_SPEED_TYPE", QStringLiteral("A")}});
}

void CZanTargetFrame::RefreshToolBarFromMonitor() {
    const int robot = SelectedRobot();
    if (robot < 1 || robot > kRobotCount)
        return;
    const auto store = GetTargetDoc()->DataManager();
    // Returns true only when the cached answer for this robot parses and differs from the stored
    // value, so a combo is changed only on an actual change. Unparsable text keeps the old value.
    auto refresh = [robot](const auto& results, int& value) {
        const core::CBaseQuery* entry = results.Find(robot);
        if (!entry)
            return false;
        bool ok = false;
        const int current = Trimmed(entry->text).trimmed().toInt(&ok);
        if (!ok || current == value)
            return false;
        value = current;
        return true;
    };
    const int type = m_robotTypes[robot - 1];
    if (type != 0) {
        core::CQueryShifts shifts;
        store->GetQueryShifts(shifts);
        if (refresh(shifts, m_selectedShift) && Selector(zcmd::kShiftSelector))
            Selector(zcmd::kShiftSelector)->setCurrentIndex(m_selectedShift + 1);
        core::CQueryHands hands;
        store->GetQueryHands(hands);
        if (refresh(hands, m_selectedHand) && Selector(zcmd::kHandSelector))
            Selector(zcmd::kHandSelector)->setCurrentIndex(m_selectedHand + 1);
        if (type == kArmSelectable) {
            core::CQueryArmSels arms;
            store->GetQueryArmSels(arms);
            if (refresh(arms, m_armSelection) && Selector(zcmd::kArmType))
                Selector(zcmd::kArmType)->setCurrentIndex(std::max(m_armSelection, 0));
        }
    }
    core::CQuerySpeeds speeds;
    store->GetQuerySpeeds(speeds);
    // The speed is compared as text after CR and LF are removed, and the edit is rewritten only
    // when that text differs from the known speed.
    if (const core::CBaseQuery* entry = speeds.Find(robot)) {
        const QString speed = Trimmed(entry->text);
        if (speed != m_autoSpeedText) {
            m_autoSpeedText = speed;
            if (m_autoSpeedEdit)
                m_autoSpeedEdit->SetContents(speed);
        }
    }
}

// With no edit the speed counts as unchanged.
bool CZanTargetFrame::IsAutoSpeedUnchanged() const {
    return !m_autoSpeedEdit || Trimmed(m_autoSpeedEdit->GetContents()) == m_autoSpeedText;
}

// Empty when there is no robot selector.
QString CZanTargetFrame::GetSelectedRobotText() const {
    CPLQToolBarComboBoxButton* combo = Selector(zcmd::kRobot);
    return combo ? combo->currentText() : QString();
}

}  // namespace gui::zan::frame
