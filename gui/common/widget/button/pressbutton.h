#pragma once

// A button that reports a hold to its owner: pressed (0x9100) and hold
// started (0x9101) at the press, released (0x9102) when the mouse button
// goes up or the pointer leaves the held button. A 50 ms timer watches for
// the pointer leaving; derived buttons act on its ticks through OnHoldTick.

#include "platform/message.h"
#include "util/criticalsection.h"
#include "util/mmtimer.h"

#include <QPointer>
#include <QPushButton>

#include <memory>

namespace core {
class IFTargetDoc;
}

namespace gui::common::widget::button {

class CPressButton : public QPushButton, protected util::CriticalSection {
    Q_OBJECT

public:
    static constexpr int kHoldCheckMs = 50;

    explicit CPressButton(QWidget* parent = nullptr);
    ~CPressButton() override;

    // The window told about holds; the parent when none is set.
    void SetOwner(QObject* owner) { m_owner = owner; }
    bool IsHeld() const { return m_holdTimer != 0; }
    // Started at each press; derived buttons read the time held.
    util::CMMTimer* PressStopwatch() const { return m_stopwatch.get(); }

protected:
    virtual void OnPressed();
    virtual void OnReleased();
    // Sends `message` to the owner (wParam: this button) and returns its
    // answer; 1 when there is no owner.
    virtual platform::LRESULT NotifyOwner(std::uint32_t message);
    // Every tick of the hold timer while a hold runs; the base ends the hold
    // when the button is no longer down.
    virtual void OnHoldTick();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void EndHold();

    QPointer<QObject> m_owner;
    std::unique_ptr<util::CMMTimer> m_stopwatch;
    int m_holdTimer = 0;
};

// A jog button: the press-and-hold button of one axis of one robot, with the
// codes its jog requests carry.
class CJogButton : public CPressButton {
    Q_OBJECT

public:
    CJogButton(std::shared_ptr<core::IFTargetDoc> document, bool plusDirection, int robot, int axis,
               int jogType, QWidget* parent = nullptr);

    // '+' or '-'.
    virtual char GetDirectionCode() const;
    // 'P', 'M' or 'T' for the jog types 0, 1, 2; 0 for any other.
    virtual char GetJogTypeCode() const;

    const std::shared_ptr<core::IFTargetDoc>& Document() const { return m_document; }
    int Robot() const { return m_robot; }
    int Axis() const { return m_axis; }
    int JogType() const { return m_jogType; }
    // The owner view moves its buttons to another robot or unit.
    void SetRobot(int robot) { m_robot = robot; }
    void SetJogType(int jogType) { m_jogType = jogType; }

private:
    std::shared_ptr<core::IFTargetDoc> m_document;
    int m_direction;
    int m_robot;
    int m_axis;
    int m_jogType;
};

}  // namespace gui::common::widget::button
