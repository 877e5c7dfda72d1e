/*
 * Tests window-message delivery and the wait-cursor hook. Recorder logs each window message it
 * receives and sets an answer derived from lParam. This lets the tests tell immediate sends from
 * posts that wait for a pump.
 */
#include "platform/message.h"
#include "platform/waitcursor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>

#include <thread>
#include <vector>

namespace {

class Recorder : public QObject {
public:
    struct Entry {
        std::uint32_t message;
        platform::WPARAM wParam;
        platform::LPARAM lParam;
    };
    std::vector<Entry> entries;

protected:
    bool event(QEvent* e) override {
        if (e->type() != platform::WindowMessage::Type())
            return QObject::event(e);
        auto* msg = static_cast<platform::WindowMessage*>(e);
        entries.push_back({msg->message(), msg->wParam(), msg->lParam()});
        msg->setResult(msg->lParam() * 2);
        return true;
    }
};

TEST(WindowMessage, SendDeliversAtOnceAndReturnsTheAnswer) {
    Recorder r;
    // lParam 21 comes back as 42, Recorder's doubled answer, so the message was handled before
    // SendMessage returned.
    EXPECT_EQ(platform::SendMessage(&r, 0x9001, 1, 21), 42);
    ASSERT_EQ(r.entries.size(), 1u);
    EXPECT_EQ(r.entries[0].message, 0x9001u);
}

TEST(WindowMessage, PostFromAWorkerArrivesInOrderWhenPumped) {
    Recorder r;
    std::thread worker([&] {
        for (int i = 0; i < 5; ++i)
            platform::PostMessage(&r, 0xB001, platform::WPARAM(i), 0);
    });
    worker.join();
    // The worker has finished posting, yet nothing has arrived, because posted messages wait for
    // PumpMessages.
    EXPECT_TRUE(r.entries.empty());
    platform::PumpMessages();
    ASSERT_EQ(r.entries.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(r.entries[i].wParam, platform::WPARAM(i));
}

TEST(WindowMessage, NoReceiverIsNotAnError) {
    EXPECT_FALSE(platform::PostMessage(nullptr, 1));
    EXPECT_EQ(platform::SendMessage(nullptr, 1), 0);
}

TEST(WaitCursor, HookSeesEachWaitNested) {
    std::vector<bool> calls;
    platform::SetWaitCursorHook([&](bool busy) { calls.push_back(busy); });
    {
        platform::WaitCursor outer;
        platform::WaitCursor hidden(false);
        platform::WaitCursor inner;
    }
    // Clearing the hook keeps later tests from calling into the lambda that captures this test's
    // local vector.
    platform::SetWaitCursorHook({});
    // Three guards give four calls, so hidden(false) never reaches the hook: outer and inner
    // report busy, then each reports idle as it goes.
    EXPECT_EQ(calls, (std::vector<bool>{true, true, false, false}));
}

}  // namespace
