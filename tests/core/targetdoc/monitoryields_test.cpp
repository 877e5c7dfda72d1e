// A user command beside the cyclic monitor: once the user-interface thread
// waits for the document command lock, the monitor starts no further query,
// so the user waits at most for the query in flight. Counted in the queries
// the fake controller answered meanwhile, never in time.

#include "core/documentcommandlock.h"
#include "core/ifcommand.h"
#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"
#include "tests/support/cyclicpolling.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"
#include "tests/support/zandocument.h"

#include <gtest/gtest.h>

#include <QMetaObject>
#include <QObject>

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <thread>

namespace {

using testsupport::FakeController;

// Not among the monitor's queries: "$where".
constexpr std::uint32_t kUserQuery = 0x0003;
const QByteArray kUserLine = "$where";

using testsupport::DuringNextPump;

class MonitorYields : public testing::TestWithParam<bool> {
protected:
    std::shared_ptr<core::IFTargetDoc> Connect() {
        return GetParam() ? testsupport::ConnectZanOverTcp(fake)
                          : testsupport::ConnectZanOverPty(fake);
    }

    FakeController fake;
};

INSTANTIATE_TEST_SUITE_P(Lines, MonitorYields, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Tcp" : "Pty"; });

TEST_P(MonitorYields, AUserCommandWaitsAtMostForTheQueryInFlight) {
    auto document = Connect();
    ASSERT_TRUE(document);
    testsupport::AnswerEveryCyclicQuery(fake);
    fake.Expect({.expect = kUserLine, .reply = "1 2 3 4 5 6\rOK\r", .repeat = true});
    // Every kind at full speed, the task and message passes (which keep the
    // lock across their queries) among them.
    testsupport::SubscribeCyclicKinds(*document, testsupport::EveryCyclicKind());
    document->SetCyclicPeriod(1);
    document->SetCyclicPause(false);
    for (int round = 0; round < 30; ++round) {
        // The monitor in full swing again.
        ASSERT_TRUE(fake.WaitForLines(int(fake.lines().size()) + 50));
        // The lines the fake had received when the user command began to
        // wait: taken from its first pump, which runs only while it waits.
        auto waitingFrom = std::make_shared<std::optional<qsizetype>>();
        auto open = std::make_shared<bool>(true);
        DuringNextPump([this, waitingFrom, open] {
            if (*open)
                *waitingFrom = fake.lines().size();
        });
        ASSERT_EQ(document->ExecuteCommand(core::CreateCommand(kUserQuery)), rc::kOk);
        *open = false;
        if (!waitingFrom->has_value())
            continue;  // it never had to wait
        const QList<QByteArray> lines = fake.lines();
        const qsizetype userLine = lines.lastIndexOf(kUserLine);
        ASSERT_GE(userLine, 0);
        const qsizetype overtaking = std::max<qsizetype>(0, userLine - **waitingFrom);
        EXPECT_LE(overtaking, 1) << "round " << round << ": the monitor sent " << overtaking
                                 << " queries while the user command waited";
    }
}

// A task pass holds the lock between its queries; a user command that waits
// goes between two of them, and the pass then carries on where it was: a
// task that left the list in that pass still has its end code asked for.
TEST(TaskPassYields, CarriesOnAfterTheUserCommand) {
    FakeController fake;
    auto document = testsupport::ConnectZanOverTcp(fake);
    ASSERT_TRUE(document);
    // The first pass lists tasks 1 and 2; the second pass's list comes only
    // while the user command waits, without task 2.
    fake.Expect({.expect = "@?TASKS", .reply = "1,2\rOK\r"});
    fake.Expect({.expect = "@?TASKS"});
    fake.Expect({.expect = kUserLine, .reply = "1 2 3 4 5 6\rOK\r"});
    testsupport::AnswerEveryCyclicQuery(fake);
    testsupport::SubscribeCyclicKinds(*document, {0});
    auto option = document->GetCyclicOption(0);
    ASSERT_TRUE(option);
    option->timeout = 600000;  // the held-back list must not time out
    ASSERT_EQ(document->SetCyclicOption(0, option), rc::kOk);
    document->SetCyclicPeriod(1);
    document->SetCyclicPause(false);

    const auto listQueries = [&] { return fake.lines().count("@?TASKS"); };
    ASSERT_TRUE(testsupport::WaitUntil([&] { return listQueries() >= 2; }));
    DuringNextPump([&fake] { fake.Send("1\rOK\r"); });
    ASSERT_EQ(document->ExecuteCommand(core::CreateCommand(kUserQuery)), rc::kOk);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return listQueries() >= 3; }));
    document->SetCyclicPause(true);

    const QList<QByteArray> lines = fake.lines();
    const qsizetype second = lines.indexOf("@?TASKS", lines.indexOf("@?TASKS") + 1);
    const qsizetype third = lines.indexOf("@?TASKS", second + 1);
    // Task 1 still runs ("R" before and now): its end code is dropped, not
    // asked for.
    EXPECT_EQ(lines.mid(second + 1, third - second - 1),
              (QList<QByteArray>{kUserLine, "@?TSKMON T1", "@?TSKECD T2"}));
}

// The monitor's side of the lock, with a user command waiting on this thread:
// refused even while the lock is free, but the monitor thread that already
// holds it (a task or message pass) takes it again, or the two would wait for
// each other.
TEST(DocumentCommandLock, TheMonitorDefersToAWaitingUserButFinishesItsOwnPass) {
    core::DocumentCommandLock lock;
    const auto fromMonitor = [](std::function<void()> task) {
        std::async(std::launch::async, std::move(task)).get();
    };

    // A query holds the lock and ends while the user waits.
    std::atomic<bool> queryHolds{false};
    std::atomic<bool> release{false};
    std::atomic<bool> released{false};
    std::thread query([&] {
        EXPECT_TRUE(lock.TryLockForMonitor());
        queryHolds = true;
        while (!release)
            std::this_thread::yield();
        lock.unlock();
        released = true;
    });
    while (!queryHolds)
        std::this_thread::yield();
    std::optional<bool> nextQueryTaken;
    lock.LockForUser([&] {
        if (nextQueryTaken)
            return;
        release = true;
        while (!released)
            std::this_thread::yield();
        fromMonitor([&] {
            nextQueryTaken = lock.TryLockForMonitor();
            if (*nextQueryTaken)
                lock.unlock();
        });
    });
    query.join();
    EXPECT_EQ(nextQueryTaken, false);
    lock.unlock();

    // A pass holds the lock across its queries; its next query goes while
    // the user waits, and the user gets the lock when the pass ends.
    std::atomic<bool> passHolds{false};
    std::atomic<bool> userWaits{false};
    std::optional<bool> ownQueryTaken;
    std::thread pass([&] {
        EXPECT_TRUE(lock.TryLockForMonitor());
        passHolds = true;
        while (!userWaits)
            std::this_thread::yield();
        ownQueryTaken = lock.TryLockForMonitor();
        if (*ownQueryTaken)
            lock.unlock();
        lock.unlock();
    });
    while (!passHolds)
        std::this_thread::yield();
    lock.LockForUser([&] { userWaits = true; });
    pass.join();
    EXPECT_EQ(ownQueryTaken, true);
    lock.unlock();
    EXPECT_FALSE(lock.IsUserWaiting());
}

}  // namespace
