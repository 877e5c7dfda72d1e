/*
 * Tracks a left-button hold with a repeating timer whose id doubles as the held flag. A press
 * starts the stopwatch and sends "pressed"; OnPressed then starts the timer and sends "hold
 * started". The hold ends on the mouse release, or on a tick that finds the button no longer down;
 * either way OnReleased sends "released" and kills the timer. Messages go to the owner, or to the
 * parent widget when no owner is set. CJogButton keeps its document, robot, axis and jog type and
 * turns them into request codes.
 */
#include "gui/common/widget/button/pressbutton.h"

#include "core/iftargetdoc.h"
#include "gui/common/messageids.h"

#include <QMouseEvent>
#include <QTimerEvent>

namespace gui::common::widget::button {

CPressButton::CPressButton(QWidget* parent) : QPushButton(parent) {}

CPressButton::~CPressButton() {
    EndHold();
}

platform::LRESULT CPressButton::NotifyOwner(std::uint32_t message) {
    // QPointer turns null once the owner is destroyed, so messages then go to the parent.
    QObject* owner = m_owner ? m_owner.data() : parent();
    if (!owner)
        return 1;
    return platform::SendMessage(owner, message, platform::WPARAM(this), 0);
}

void CPressButton::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    // A second press during a hold is ignored, so no second timer starts.
    if (event->button() != Qt::LeftButton || IsHeld())
        return;
    m_stopwatch = std::make_unique<util::CMMTimer>();
    NotifyOwner(msg::kButtonPressed);
    OnPressed();
}

void CPressButton::OnPressed() {
    if (IsHeld())
        return;
    // The nonzero timer id is what IsHeld tests.
    m_holdTimer = startTimer(kHoldCheckMs);
    NotifyOwner(msg::kButtonHoldStarted);
}

void CPressButton::timerEvent(QTimerEvent* event) {
    if (event->timerId() != m_holdTimer) {
        QPushButton::timerEvent(event);
        return;
    }
    OnHoldTick();
}

void CPressButton::OnHoldTick() {
    // The pointer left the held button, or the button lost the mouse.
    if (!isDown())
        OnReleased();
}

void CPressButton::mouseReleaseEvent(QMouseEvent* event) {
    QPushButton::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !IsHeld())
        return;
    // The stopwatch is dropped before OnReleased runs. A hold already ended by a tick keeps its
    // stopwatch until the next press, because this release then returns early.
    m_stopwatch.reset();
    OnReleased();
}

void CPressButton::OnReleased() {
    if (!IsHeld())
        return;
    NotifyOwner(msg::kButtonReleased);
    killTimer(m_holdTimer);
    // Clearing the id ends the hold, so a later OnReleased does nothing.
    m_holdTimer = 0;
}

void CPressButton::EndHold() {
    // Not through the virtual: a derived part is gone by now.
    if (IsHeld())
        CPressButton::OnReleased();
}

CJogButton::CJogButton(std::shared_ptr<core::IFTargetDoc> document, bool plusDirection, int robot,
                       int axis, int jogType, QWidget* parent)
    : CPressButton(parent),
      m_document(std::move(document)),
      m_direction(plusDirection ? 1 : 0),
      m_robot(robot),
      m_axis(axis),
      m_jogType(jogType) {}

char CJogButton::GetDirectionCode() const {
    return m_direction ? '+' : '-';
}

char CJogButton::GetJogTypeCode() const {
    switch (m_jogType) {
        case 0:
            return 'P';
        case 1:
            return 'M';
        case 2:
            return 'T';
        default:
            return 0;
    }
}

}  // namespace gui::common::widget::button
