/*
 * Drives a press button with synthetic mouse events. Checks the window messages it sends its owner
 * on press, hold and release, that dragging off the button ends a hold, and that it runs without
 * an owner. Also checks the direction and type codes a jog button reports for its constructor
 * arguments.
 */
#include "gui/common/widget/button/pressbutton.h"
#include "gui/common/messagewindow.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>

namespace {

using gui::common::widget::button::CJogButton;
using gui::common::widget::button::CPressButton;

// Records the number of each message delivered to the window and marks it handled with result 0,
// so the tests can compare the exact order of notices.
class Owner : public gui::common::MessageWindow<QWidget> {
public:
    std::vector<std::uint32_t> received;

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override {
        received.push_back(message.message());
        message.setResult(0);
        return true;
    }
};

TEST(PressButton, ReportsPressHoldAndRelease) {
    Owner owner;
    owner.resize(200, 100);
    auto* button = new CPressButton(&owner);
    button->setGeometry(10, 10, 80, 30);
    owner.show();

    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_TRUE(button->IsHeld());
    // A single press sends two notices in this order before any release.
    EXPECT_EQ(owner.received, (std::vector<std::uint32_t>{0x9100, 0x9101}));
    QTest::mousePress(button, Qt::LeftButton);  // a press during a hold changes nothing
    EXPECT_EQ(owner.received.size(), 2u);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_FALSE(button->IsHeld());
    EXPECT_EQ(owner.received.back(), 0x9102u);
    EXPECT_EQ(owner.received.size(), 3u);
}

TEST(PressButton, LeavingTheHeldButtonReleasesIt) {
    Owner owner;
    owner.resize(300, 100);
    auto* button = new CPressButton(&owner);
    button->setGeometry(10, 10, 80, 30);
    owner.show();

    QTest::mousePress(button, Qt::LeftButton);
    // The pointer moves off the button with the mouse button still down.
    QMouseEvent move(QEvent::MouseMove, QPointF(250, 60), button->mapToGlobal(QPointF(250, 60)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers at once, so the button is already up on the next line. The end of the
    // hold may come later through the event loop, hence the wait of up to five seconds.
    QCoreApplication::sendEvent(button, &move);
    ASSERT_FALSE(button->isDown());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !button->IsHeld(); }, 5000));
    // Leaving the button ends the hold with the same release notice a mouse release sends, and
    // sends nothing more.
    EXPECT_EQ(owner.received, (std::vector<std::uint32_t>{0x9100, 0x9101, 0x9102}));
}

TEST(PressButton, WithoutOwnerNotifiesNobody) {
    CPressButton button;
    button.resize(80, 30);
    button.show();
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    EXPECT_FALSE(button.IsHeld());
}

TEST(JogButton, Codes) {
    const struct {
        bool plus;
        int type;
        char direction;
        char typeCode;
    } cases[] = {
        {true, 0, '+', 'P'}, {false, 1, '-', 'M'}, {true, 2, '+', 'T'}, {false, 3, '-', 0}};
    // Each case builds a button with only the sign and type varied. Type 3 gives a type code of 0
    // while its direction code still follows the sign.
    for (const auto& c : cases) {
        CJogButton button(nullptr, c.plus, 1, 2, c.type);
        EXPECT_EQ(button.GetDirectionCode(), c.direction);
        EXPECT_EQ(button.GetJogTypeCode(), c.typeCode);
    }
}

}  // namespace
