// The dialogs' kit: the close lock gives back exactly its own share, also
// when its dialog goes; cyclic subscriptions stop only what they started;
// a motion's end that arrives inside the executing call leaves the dialog
// idle; the input lock disables the window's parts, not the window.

#include "core/ifcommand.h"
#include "core/ifcyclicopt.h"
#include "gui/common/dlg/command/closelock.h"
#include "gui/common/dlg/command/cyclicsubscriptions.h"
#include "gui/common/dlg/command/inputlock.h"
#include "gui/common/dlg/command/motionend.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/messagewindow.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDockWidget>
#include <QMenuBar>
#include <QToolBar>

#include <optional>

namespace gui::common::dlg {
namespace {

using testsupport::FakeDocument;

// kMotion is the command id being run, and kEndMessage is the message id the motion end is posted
// with.
constexpr std::uint32_t kMotion = 0x2000;
constexpr std::uint32_t kEndMessage = 0x401;

class DialogKit : public ::testing::Test {
protected:
    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    frame::CTargetFrame window{document};
};

// A dialog that holds its share of the window's close lock.
struct LockedDialog : QDialog {
    // The lock is built from this dialog and the window, so the share belongs to the dialog.
    explicit LockedDialog(frame::CTargetFrame* window) : QDialog(window), lock(this, window) {}
    CloseLock lock;
};

TEST_F(DialogKit, CloseLockReleasesOnlyItsOwnShareAndSwallowsClose) {
    auto* first = new LockedDialog(&window);
    QDialog second(&window);
    CloseLock secondLock(&second, &window);
    // The first dialog holds two shares and the second holds one, so the window's close stays off
    // until all three are given back.
    first->lock.Lock(2);
    secondLock.Lock();
    EXPECT_FALSE(window.IsCloseEnabled());

    QCloseEvent close;
    QApplication::sendEvent(&second, &close);
    // While a dialog holds a share, its close event is left unaccepted.
    EXPECT_FALSE(close.isAccepted());

    secondLock.Release();
    // The second Release has no share left to return, so Held stays at 0.
    secondLock.Release();
    EXPECT_EQ(secondLock.Held(), 0);
    EXPECT_FALSE(window.IsCloseEnabled());  // the first dialog's two remain
    // A dialog that goes while locked gives its share back.
    delete first;
    EXPECT_TRUE(window.IsCloseEnabled());
    // Close is turned off directly on the window. Releasing a lock that holds nothing must not
    // turn it back on.
    window.EnableClose(false);
    secondLock.Release();
    EXPECT_FALSE(window.IsCloseEnabled());  // someone else's lock is untouched
    window.EnableClose(true);
}

TEST_F(DialogKit, CyclicSubscriptionsStopWhatTheyStartedWithTheirStopOptions) {
    // This subscription does not belong to the object under test; it must survive both Stop(26)
    // and the destructor.
    document->StartCyclic(26);  // another subscriber's
    {
        CyclicSubscriptions subscriptions(document);
        subscriptions.Start(8, {{"SERVO_ROBOT", QStringLiteral("2")}});
        // The second option set is applied when subscription 6 stops, which is why
        // ORIGIN_ROBOT_OFF reads "2" after the scope ends.
        subscriptions.Start(
            6,
            {{"ORIGIN_ROBOT_ON", QStringLiteral("2")}, {"ORIGIN_ROBOT_OFF", QStringLiteral("0")}},
            {{"ORIGIN_ROBOT_ON", QStringLiteral("0")}, {"ORIGIN_ROBOT_OFF", QStringLiteral("2")}});
        // Starting 8 a second time adds a second subscription, which Started and the two
        // subscribers show.
        subscriptions.Start(8);
        EXPECT_EQ(document->Subscribers(8), 2);
        QString robot;
        document->GetCyclicOption(8)->GetString(QStringLiteral("CORE_ZAN_CYCLIC_OPT_SERVO_ROBOT"),
                                                robot);
        EXPECT_EQ(robot, u"2");
        subscriptions.Stop(26);  // never started here
        EXPECT_EQ(document->Subscribers(26), 1);
        // One Stop ends one of the two starts. The destructor then stops the one that is left.
        subscriptions.Stop(8);
        EXPECT_EQ(subscriptions.Started(8), 1);
    }
    EXPECT_EQ(document->Subscribers(8), 0);
    EXPECT_EQ(document->Subscribers(6), 0);
    EXPECT_EQ(document->Subscribers(26), 1);
    QString off;
    document->GetCyclicOption(6)->GetString(QStringLiteral("CORE_ZAN_CYCLIC_OPT_ORIGIN_ROBOT_OFF"),
                                            off);
    EXPECT_EQ(off, u"2");

    // When setting the options fails, Start returns that result and neither records nor opens a
    // subscription.
    document->SetResult(QStringLiteral("SetCyclicOption"), rc::kParameterError);
    CyclicSubscriptions failing(document);
    EXPECT_EQ(failing.Start(7, {{"ORIGIN_SENSOR_ROBOT", QStringLiteral("1")}}),
              rc::kParameterError);
    EXPECT_FALSE(failing.IsStarted(7));
    EXPECT_EQ(document->Subscribers(7), 0);
}

// A requester that hands every message to its MotionEnd.
class Requester : public MessageWindow<QObject> {
public:
    MotionEnd motion{this};
    std::vector<rc::Result> ends;

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override {
        // Take returns a result only for the message that ends the running motion, and that
        // message is then consumed.
        if (const std::optional<rc::Result> end = motion.Take(message)) {
            ends.push_back(*end);
            return true;
        }
        return false;
    }
};

TEST_F(DialogKit, MotionEndMayArriveInsideTheExecutingCall) {
    Requester requester;
    auto command = core::CreateCommand(kMotion);
    // The scripted end arrives while Run is still executing, so Run reports kEnded and the dialog
    // is idle again.
    document->Script(kMotion, {.endMotion = true, .motionResult = rc::MakeRefusal(3, 1)});
    EXPECT_EQ(requester.motion.Run(*document, command, kEndMessage), MotionEnd::Start::kEnded);
    EXPECT_TRUE(requester.motion.IsReady());
    EXPECT_EQ(requester.ends, (std::vector<rc::Result>{rc::MakeRefusal(3, 1)}));

    // Without a scripted end the motion keeps running until Stop sends kStop and the document
    // posts the end.
    EXPECT_EQ(requester.motion.Run(*document, core::CreateCommand(kMotion), kEndMessage),
              MotionEnd::Start::kRunning);
    EXPECT_TRUE(requester.motion.IsRunning());
    EXPECT_FALSE(requester.motion.IsReady());
    EXPECT_EQ(MotionEnd::Stop(*document), rc::kOk);
    EXPECT_EQ(document->Commands().back().id, core::spcode::kStop);
    ASSERT_TRUE(document->EndMotion());
    EXPECT_TRUE(requester.motion.IsReady());
    EXPECT_EQ(requester.ends.size(), 2u);

    // When the command itself fails, Run reports kFailed, keeps the result and leaves the
    // requester ready.
    document->Script(kMotion, {.result = rc::kTimeout});
    EXPECT_EQ(requester.motion.Run(*document, core::CreateCommand(kMotion), kEndMessage),
              MotionEnd::Start::kFailed);
    EXPECT_EQ(requester.motion.LastResult(), rc::kTimeout);
    EXPECT_TRUE(requester.motion.IsReady());
}

TEST_F(DialogKit, InputLockDisablesTheWindowsPartsNotTheWindow) {
    auto* bar = window.addToolBar(QStringLiteral("bar"));
    auto* off = window.addToolBar(QStringLiteral("off"));
    off->setEnabled(false);
    auto* dock = new QDockWidget(&window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    QDialog dialog(&window);
    {
        // The locks nest and are counted per window. The window and its dialog stay enabled, while
        // its bars, docks and central widget are disabled.
        InputLock outer(&window);
        InputLock inner(&window);
        EXPECT_EQ(InputLock::Count(&window), 2);
        EXPECT_TRUE(window.isEnabled());
        EXPECT_TRUE(dialog.isEnabled());
        EXPECT_FALSE(bar->isEnabled());
        EXPECT_FALSE(dock->isEnabled());
        EXPECT_FALSE(window.centralWidget()->isEnabled());
        // While the inner lock is held, unlocking the outer one enables nothing.
        outer.Unlock();
        EXPECT_FALSE(bar->isEnabled());
    }
    EXPECT_EQ(InputLock::Count(&window), 0);
    EXPECT_TRUE(bar->isEnabled());
    EXPECT_TRUE(dock->isEnabled());
    EXPECT_TRUE(window.centralWidget()->isEnabled());
    // A part that was disabled before the lock stays disabled afterwards.
    EXPECT_FALSE(off->isEnabled());
}

}  // namespace
}  // namespace gui::common::dlg
