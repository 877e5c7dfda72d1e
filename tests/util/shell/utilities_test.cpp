/*
 * Unit tests for the shared utility layer: the log manager's level filter and its switch file, the
 * signal event's manual and auto reset and how it releases waiting threads, the thread helper that
 * runs a bound member call on a worker and hands back its result on stop, the wrapping timer, the
 * path helpers and the version strings. Each test builds its own objects and uses temporary
 * program and data folders, so the switch file and log folder are created apart from the real
 * ones. Owner gives the thread helper tests two kinds of worker: one that waits on the helper's
 * stop signal, and one that spins until the test releases it.
 */
#include "util/logmng.h"
#include "util/mmtimer.h"
#include "util/paths.h"
#include "util/signal.h"
#include "util/threadhelper.h"
#include "util/versioninfo.h"

#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <atomic>
#include <thread>

namespace {

using util::CLogMng;
using util::CSignal;
using util::CThreadHelper;

TEST(Log, SwitchFileEnablesTraceAndDebug) {
    testsupport::TempDir program;
    testsupport::TempDir data;
    {
        CLogMng::CLogImpl log(program.path(), data.file("Korvell/Armdeck/"));
        EXPECT_FALSE(log.TraceEnabled());
        // Taken as a baseline so the check counts only the accepts made in this block.
        const std::uint64_t start = log.AcceptedCount();
        for (char level : {'E', 'I', 'W'})
            EXPECT_TRUE(log.Accept(level)) << level;
        for (char level : {'T', 'D', 'X', 'e'})
            EXPECT_FALSE(log.Accept(level)) << level;
        EXPECT_EQ(log.AcceptedCount(), start + 3);
    }

    // An empty file named _logging_ in the program folder is the switch. A log object constructed
    // after the file exists accepts trace and debug.
    QFile(program.file("_logging_")).open(QIODevice::WriteOnly);
    CLogMng::CLogImpl on(program.path(), data.file("Korvell/Armdeck/"));
    EXPECT_TRUE(on.Accept('T'));
    EXPECT_TRUE(on.Accept('D'));
    // With logging on, the log folder is the common folder plus log/, and constructing the log
    // object creates it.
    EXPECT_EQ(on.LogFolder(), data.file("Korvell/Armdeck/log/"));
    EXPECT_TRUE(QDir(on.LogFolder()).exists());

    // No log folder, no trace: an empty common folder, or one in a file's way.
    CLogMng::CLogImpl noFolder(program.path(), QString());
    EXPECT_FALSE(noFolder.TraceEnabled());
    EXPECT_TRUE(noFolder.LogFolder().isEmpty());
    // A plain file stands where the folder would go, so the log folder can't be made and debug
    // stays off.
    QFile(data.file("blocked")).open(QIODevice::WriteOnly);
    CLogMng::CLogImpl blocked(program.path(), data.file("blocked/"));
    EXPECT_FALSE(blocked.DebugEnabled());
    EXPECT_TRUE(blocked.LogFolder().isEmpty());
}

TEST(Log, SwitchFolderIsNotASwitch) {
    testsupport::TempDir program;
    testsupport::TempDir data;
    // A folder with the switch's name does not turn logging on; the switch has to be a file.
    QDir(program.path()).mkdir(QStringLiteral("_logging_"));
    CLogMng::CLogImpl log(program.path(), data.path());
    EXPECT_FALSE(log.TraceEnabled());
    EXPECT_FALSE(log.Accept('D'));
}

TEST(Signal, ManualAndAutoReset) {
    CSignal signal;
    // Before Create there is no event, so Wait fails rather than timing out.
    EXPECT_EQ(signal.Wait(0), CSignal::kWaitFailed);
    EXPECT_FALSE(signal.IsSet());

    // As the checks show, a true first argument keeps the event set after a wait until Reset is
    // called, and a false second argument starts it unset.
    signal.Create(true, false);
    EXPECT_EQ(signal.Wait(0), CSignal::kWaitTimeout);
    signal.Set();
    EXPECT_EQ(signal.Wait(0), CSignal::kWaitSignalled);
    EXPECT_TRUE(signal.IsSet());
    signal.Reset();
    EXPECT_FALSE(signal.IsSet());

    // Auto reset, created set: the first wait takes the signal and the second times out.
    signal.Create(false, true);
    EXPECT_EQ(signal.Wait(0), CSignal::kWaitSignalled);
    EXPECT_EQ(signal.Wait(0), CSignal::kWaitTimeout);

    // After Close, Set has no event to act on and Wait fails again.
    signal.Close();
    signal.Set();  // nothing to set
    EXPECT_EQ(signal.Wait(0), CSignal::kWaitFailed);
}

TEST(Signal, SetAndCloseReleaseAWaitingThread) {
    CSignal signal;
    signal.Create(false, false);
    std::atomic<std::uint32_t> result{1234};
    std::thread waiter([&] { result = signal.Wait(CSignal::kInfinite); });
    // Set may land before or after the thread reaches Wait. With auto reset the event stays set
    // until a wait takes it, so either order ends in kWaitSignalled.
    signal.Set();
    waiter.join();
    EXPECT_EQ(result, CSignal::kWaitSignalled);

    std::thread closed([&] { result = signal.Wait(CSignal::kInfinite); });
    // Close may come while the thread is blocked or before it reads the event. The join can only
    // return if Close wakes a blocked waiter.
    signal.Close();
    closed.join();  // released by the close, or finds no event at all
    EXPECT_TRUE(result == CSignal::kWaitSignalled || result == CSignal::kWaitFailed);
}

// A close that lands between a waiter's reading the event and its waiting
// must still release it (it used to strand the waiter for good). The window
// is narrow: many rounds give the race its chances.
TEST(Signal, ACloseRacingAWaitNeverStrandsTheWaiter) {
    for (int round = 0; round < 500; ++round) {
        CSignal signal;
        signal.Create(false, false);
        std::atomic<std::uint32_t> result{1234};
        std::thread waiter([&] { result = signal.Wait(CSignal::kInfinite); });
        signal.Close();
        // A waiter left blocked would hang this join, so a stranding shows up as a test that never
        // ends rather than as a failed assertion.
        waiter.join();
        ASSERT_TRUE(result == CSignal::kWaitSignalled || result == CSignal::kWaitFailed)
            << "round " << round;
    }
}

// A worker owner as the find pane is one: a member function that watches the
// stop signal, or one that ignores it until the test lets it go.
class Owner {
public:
    explicit Owner(CThreadHelper& helper) : m_helper(helper) {}

    // Blocks until the helper's stop signal reads as signalled, so Sum returns only after Stop.
    // Its result, 3 + 4 = 7, is the code Stop hands back.
    int Sum(std::uintptr_t a, std::uintptr_t b) {
        ++calls;
        while (m_helper.StopSignal().Wait(CSignal::kInfinite) != CSignal::kWaitSignalled) {
        }
        return int(a + b);
    }
    // Ignores the stop signal and spins until the test sets release, so the worker outlives a Stop
    // that times out.
    int Stubborn() {
        ++calls;
        while (!release)
            std::this_thread::yield();
        return 5;
    }
    int Twice(std::uintptr_t a) { return int(a * 2); }

    std::atomic<int> calls{0};
    std::atomic<bool> release{false};

private:
    CThreadHelper& m_helper;
};

TEST(ThreadHelper, RunsTheBoundCallAndStopsIt) {
    CThreadHelper helper;
    EXPECT_EQ(helper.Stop(0, 0), 0);  // no worker
    Owner owner(helper);
    // Binding a member with two arguments records the caller kind checked on the next line.
    helper.Bind(&owner, &Owner::Sum, 3, 4);
    EXPECT_EQ(helper.Kind(), CThreadHelper::CallerKind::TwoArguments);
    // Start returns 1 when it launches the worker. A second Start while that worker runs returns
    // kAlreadyRunning.
    ASSERT_EQ(helper.Start(), 1);
    EXPECT_EQ(helper.Start(), CThreadHelper::kAlreadyRunning);
    helper.Bind(&owner, &Owner::Twice, 9);  // ignored while it runs
    EXPECT_EQ(helper.Kind(), CThreadHelper::CallerKind::TwoArguments);
    // Stop sets the stop signal, which lets Sum return. The worker ends within the 5000 wait and
    // its 7 comes back.
    EXPECT_EQ(helper.Stop(0, 5000), 7);
    EXPECT_EQ(owner.calls, 1);
    EXPECT_FALSE(helper.IsRunning());

    helper.Bind(&owner, &Owner::Twice, 21);
    ASSERT_EQ(helper.Start(), 1);
    // Twice(21) doesn't wait on the signal and returns 42, which the Stop with an infinite wait
    // passes on.
    EXPECT_EQ(helper.Stop(0, CThreadHelper::kInfinite), 42);

    // A worker that ended before the stop request still hands over its code.
    helper.Bind(&owner, &Owner::Twice, 21);
    ASSERT_EQ(helper.Start(), 1);
    // Polls until the worker has ended on its own.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !helper.IsRunning(); }));
    EXPECT_EQ(helper.Stop(0, 0), 42);
    EXPECT_EQ(helper.Stop(0, 0), 0);  // handed over once; no worker left

    CThreadHelper unbound;
    // A helper with nothing bound still starts, and Stop then yields -1.
    ASSERT_EQ(unbound.Start(), 1);
    EXPECT_EQ(unbound.Stop(0, CThreadHelper::kInfinite), -1);
}

TEST(ThreadHelper, AWorkerThatIgnoresStopKeepsWhatItUses) {
    Owner* owner = nullptr;
    {
        CThreadHelper helper;
        Owner stubborn(helper);
        owner = &stubborn;
        helper.Bind(&stubborn, &Owner::Stubborn);
        ASSERT_EQ(helper.Start(), 1);
        const std::uint64_t logged = CLogMng::Instance().AcceptedCount();
        // A Stop with zero wait on a worker that ignores the signal times out. It returns -1 and
        // logs a line, while the worker keeps running and the stop signal stays set.
        EXPECT_EQ(helper.Stop(0, 0), -1);
        EXPECT_GT(CLogMng::Instance().AcceptedCount(), logged);  // "unexpected."
        EXPECT_TRUE(helper.IsRunning());
        EXPECT_TRUE(helper.StopSignal().IsSet());
        EXPECT_EQ(helper.Start(), CThreadHelper::kAlreadyRunning);
        EXPECT_EQ(stubborn.calls, 1);
        stubborn.release = true;
        EXPECT_EQ(helper.Stop(0, CThreadHelper::kInfinite), 0);  // no argument: exit code 0
        // Cleared before the second Start so that the new call spins until release is set again.
        stubborn.release = false;
        // After a completed Stop the helper can start again. This worker is still running when the
        // scope ends.
        ASSERT_EQ(helper.Start(), 1);
        stubborn.release = true;
    }  // the destructor waits for the worker
    // owner is only compared here, never dereferenced, after stubborn has gone out of scope.
    EXPECT_NE(owner, nullptr);
}

TEST(MMTimer, ElapsedWrapsAndFreezes) {
    util::CMMTimer timer;
    // With the start 0x40000000 ahead of now, now minus start in 32-bit unsigned arithmetic comes
    // to 0xC0000000 plus the time that has passed. The GE check accepts that value.
    timer.m_start = util::CMMTimer::Now() + 0x40000000u;  // as if the clock wrapped since
    EXPECT_GE(timer.Update(), 0xC0000000u);
    // A stopped timer reports its frozen value, and Update also stores that value in m_elapsed.
    timer.m_stopped = true;
    timer.m_frozen = 1000;
    EXPECT_EQ(timer.Update(), 1000u);
    EXPECT_EQ(timer.m_elapsed, 1000u);
}

TEST(Paths, FoldersAndLimits) {
    // PerUserFolder lies under the generic config location and exists once the call returns.
    // CommonFolder lies under the generic data location, and GetCommonDataFolder adds a trailing
    // slash.
    const QString perUser = util::PerUserFolder();
    EXPECT_EQ(perUser, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/Korvell/Armdeck"));
    EXPECT_TRUE(QDir(perUser).exists());
    EXPECT_EQ(util::CommonFolder(),
              QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                  QStringLiteral("/Korvell/Armdeck"));
    EXPECT_TRUE(util::GetCommonDataFolder().endsWith(QStringLiteral("/Korvell/Armdeck/")));

    // FormatPath takes 258 characters and copies them into path. At 259 it fails and empties path,
    // so the old contents are not left behind.
    QString path = QStringLiteral("old");
    EXPECT_TRUE(util::FormatPath(path, QString(258, u'a')));
    EXPECT_EQ(path.size(), 258);
    EXPECT_FALSE(util::FormatPath(path, QString(259, u'a')));
    EXPECT_TRUE(path.isEmpty());

    // Only the last dot splits the name from the extension, and dots in folder names don't count:
    // a name with two dots keeps the first dot and takes only .gz as its extension.
    const util::PathParts parts =
        util::SplitPath(QStringLiteral("/opt/arm.deck/bin/Armdeck.tar.gz"));
    EXPECT_EQ(parts.folder, QStringLiteral("/opt/arm.deck/bin/"));
    EXPECT_EQ(parts.name, QStringLiteral("Armdeck.tar"));
    EXPECT_EQ(parts.extension, QStringLiteral(".gz"));
    // A bare name has no folder and no extension.
    const util::PathParts bare = util::SplitPath(QStringLiteral("Armdeck"));
    EXPECT_TRUE(bare.folder.isEmpty());
    EXPECT_EQ(bare.name, QStringLiteral("Armdeck"));
    EXPECT_TRUE(bare.extension.isEmpty());
}

TEST(Paths, SafeFileNamesStayInTheirFolder) {
    // A name is refused if it could leave its folder: a parent reference, a slash, a doubled dot
    // or an embedded NUL. Single dots between parts are allowed.
    const struct {
        QString name;
        bool safe;
    } cases[] = {
        {QStringLiteral("cell.pnt"), true},  {QStringLiteral("a.b.prm"), true},
        {QStringLiteral("../a.pnt"), false}, {QStringLiteral("a/b.pnt"), false},
        {QStringLiteral("a..pnt"), false},   {QString(QChar(u'\0')) + "a.pnt", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(util::IsSafeFileName(c.name), c.safe) << c.name.toStdString();
}

TEST(VersionInfo, NamesOfTheProgram) {
    // Known keys give the company name, the product name and a non-empty file version.
    const util::CVersionInfo version;
    QString value;
    ASSERT_TRUE(version.GetString(QStringLiteral("CompanyName"), value));
    EXPECT_EQ(value, QStringLiteral("Korvell"));
    ASSERT_TRUE(version.GetString(QStringLiteral("ProductName"), value));
    EXPECT_EQ(value, QStringLiteral("Armdeck"));
    ASSERT_TRUE(version.GetString(QStringLiteral("FileVersion"), value));
    EXPECT_FALSE(value.isEmpty());
    // An unknown key returns false and empties the output string.
    EXPECT_FALSE(version.GetString(QStringLiteral("Nothing"), value));
    EXPECT_TRUE(value.isEmpty());
}

}  // namespace
