/*
 * Tests the threading and window helpers the transports build on: a ThreadDerivation subclass and
 * a rebindable ThreadFunction, auto- and manual-reset events, and a notification window that drops
 * messages posted while it has no window.
 */
#include "core/utility/event.h"
#include "core/utility/ifthread.h"
#include "platform/message.h"
#include "transporttest.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <atomic>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// Run counts itself and then blocks on release, so the thread stays alive while the test calls
// Start again.
class CountingThread : public core::utility::ThreadDerivation {
public:
    std::atomic<int> runs{0};
    core::utility::Event release;

protected:
    void Run() override {
        ++runs;
        release.Wait();
    }
};

TEST(WorkerThread, StartTwiceRunsOneThreadAndJoinOnIdleDoesNothing) {
    CountingThread thread;
    // Join before any Start returns at once.
    thread.Join();  // never started
    EXPECT_FALSE(thread.IsRunning());

    ASSERT_TRUE(thread.Start());
    const auto id = thread.Id();
    // A second Start while running returns true and keeps the same thread id.
    ASSERT_TRUE(thread.Start());
    EXPECT_EQ(thread.Id(), id);
    thread.release.Set();
    thread.Join();
    // runs is 1, so only one Run took place.
    EXPECT_EQ(thread.runs.load(), 1);
    EXPECT_FALSE(thread.IsRunning());

    // Started again after the join, with the function bound anew.
    core::utility::ThreadFunction function;
    std::atomic<int> calls{0};
    function.Bind([&calls] { ++calls; });
    ASSERT_TRUE(function.Start());
    function.Join();
    // Binding again after Join replaces the function: 1 from the first run plus 10 from the second
    // gives 11.
    function.Bind([&calls] { calls += 10; });
    ASSERT_TRUE(function.Start());
    function.Join();
    EXPECT_EQ(calls.load(), 11);
}

TEST(WorkerThread, AutoResetEventReleasesOneWaitPerSet) {
    core::utility::Event automatic;
    automatic.Set();
    // An auto-reset event lets exactly one wait through for each Set.
    EXPECT_TRUE(automatic.WaitFor(0ms));
    EXPECT_FALSE(automatic.WaitFor(0ms));

    core::utility::Event manual(core::utility::Event::Reset::Manual);
    manual.Set();
    EXPECT_TRUE(manual.WaitFor(0ms));
    EXPECT_TRUE(manual.WaitFor(0ms));
    manual.Clear();
    EXPECT_FALSE(manual.WaitFor(0ms));

    // A set from another thread wakes the waiter.
    core::utility::ThreadFunction setter;
    setter.Bind([&automatic] { automatic.Set(); });
    ASSERT_TRUE(setter.Start());
    // Wait returns only once the setter thread has run.
    automatic.Wait();
    setter.Join();
}

TEST(NotificationWindow, DropsMessagesWhileItHasNoWindow) {
    transporttest::NoticeRecorder window;
    EXPECT_TRUE(window.CreateIfNeeded());  // already there
    platform::PostMessage(&window, transporttest::kNotifyMessage, 1);
    platform::PostMessage(&window, transporttest::kNotifyMessage, 2);
    // Destroying the window drops the two messages already posted as well as the one posted after
    // it.
    window.DestroyWindow();
    EXPECT_FALSE(window.HasWindow());
    platform::PostMessage(&window, transporttest::kNotifyMessage, 4);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.notices.empty());

    // CreateIfNeeded makes a new window, and only the message posted after it arrives.
    EXPECT_TRUE(window.CreateIfNeeded());
    platform::PostMessage(&window, transporttest::kNotifyMessage, 8);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.notices, std::vector<std::uintptr_t>{8});
}

}  // namespace
