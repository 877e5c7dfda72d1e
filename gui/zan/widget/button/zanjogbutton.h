#pragma once

// The press-and-hold jog buttons of the newer generation: the axis button of
// the jog view and the gripper button of the gripper jog view. What they
// send is their protocol's (zanjogprotocol.h); the buttons turn it into
// commands, watch the hold on every tick of the press button's timer and
// receive the ends of their motions (0x405 the step, 0x406 the jog).
//
// A hold counts as ended on a tick that finds the button no longer down,
// the left mouse button up, the button hidden or disabled, or its window no
// longer active: after a lost pointer grab the release may never arrive.
// Jog buttons take no keyboard focus.

#include "gui/common/widget/button/pressbutton.h"
#include "gui/zan/widget/button/zanjogprotocol.h"

#include <QPointer>

#include <functional>

namespace gui::zan::widget::button {

namespace msg {
constexpr std::uint32_t kStepEnded = 0x405;  // wParam: the motion command
constexpr std::uint32_t kJogEnded = 0x406;
}  // namespace msg

// The view that owns axis buttons.
class IFJogOwner {
public:
    virtual ~IFJogOwner() = default;
    // False when the press only dealt with changed settings.
    virtual bool ConfirmPendingSettings() = 0;
    virtual void EnableControls() = 0;
    virtual void DisableControls() = 0;
};

// How a button reads the hold: a millisecond clock and whether the pointer
// still holds it. Empty fields mean the program's own.
struct HoldWatch {
    std::function<std::uint32_t()> now;
    // The left mouse button is down, and no other window than the one
    // active at the press (or the button's own) became active.
    std::function<bool(const QWidget& button)> pointerHolds;
};

// The hold clock and release test both buttons share.
class HoldTracker {
public:
    void SetWatch(HoldWatch watch) { m_watch = std::move(watch); }
    void Started();
    // The time held, none once the press stopwatch is gone (mouse up).
    std::optional<std::uint32_t> HeldMs(const common::widget::button::CPressButton& button) const;
    bool Lost(const common::widget::button::CPressButton& button) const;

private:
    std::uint32_t Now() const;

    HoldWatch m_watch;
    std::uint32_t m_pressedAt = 0;
    QPointer<QWidget> m_activeAtPress;
};

class CZanJogButton : public common::widget::button::CJogButton, private IFJogPort {
    Q_OBJECT

public:
    CZanJogButton(IFJogOwner* owner, bool plusDirection, int robot, int axis, int jogType,
                  std::shared_ptr<core::IFTargetDoc> document, QWidget* parent = nullptr);
    ~CZanJogButton() override;

    void SetHoldWatch(HoldWatch watch) { m_hold.SetWatch(std::move(watch)); }
    const AxisJogProtocol& Protocol() const { return m_protocol; }

protected:
    void OnPressed() override;
    void OnReleased() override;
    void OnHoldTick() override;
    bool event(QEvent* event) override;

private:
    // IFJogPort
    bool HasDocument() const override { return Document() != nullptr; }
    void StartHold() override;
    void EndHold() override;
    bool IsHolding() const override { return IsHeld(); }
    rc::Result Execute(JogCommand command) override;
    void ShowResult(rc::Result result) override;
    bool ConfirmPendingSettings() override;
    void EnableControls() override;
    void DisableControls() override;

    IFJogOwner* m_owner;
    HoldTracker m_hold;
    AxisJogProtocol m_protocol{*this};
};

class CZanGripperJogButton : public common::widget::button::CPressButton, private IFJogPort {
    Q_OBJECT

public:
    explicit CZanGripperJogButton(QWidget* parent = nullptr);
    ~CZanGripperJogButton() override;

    void SetGripper(const QString& gripper) { m_gripper = gripper; }
    void SetDirection(const QString& direction) { m_direction = direction; }
    // 1 mm, anything else pulse.
    void SetUnit(int unit) { m_unit = unit; }
    QString Gripper() const { return m_gripper; }
    QString Direction() const { return m_direction; }
    int Unit() const { return m_unit; }
    void SetHoldWatch(HoldWatch watch) { m_hold.SetWatch(std::move(watch)); }
    GripperJogProtocol::State GetState() const { return m_protocol.GetState(); }

protected:
    void OnPressed() override;
    void OnReleased() override;
    void OnHoldTick() override;
    bool event(QEvent* event) override;

private:
    std::shared_ptr<core::IFTargetDoc> FrameDocument() const;

    // IFJogPort
    bool HasDocument() const override { return FrameDocument() != nullptr; }
    void StartHold() override;
    void EndHold() override;
    bool IsHolding() const override { return IsHeld(); }
    rc::Result Execute(JogCommand command) override;
    void ShowResult(rc::Result result) override;

    QString m_gripper = QStringLiteral("1");
    QString m_direction = QStringLiteral("+");
    int m_unit = 0;
    HoldTracker m_hold;
    GripperJogProtocol m_protocol{*this};
};

}  // namespace gui::zan::widget::button
