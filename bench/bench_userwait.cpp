// How long a user's query waits beside the cyclic monitor: a connected
// document against the fake controller over loopback TCP, all forty cyclic
// kinds subscribed with every robot, port, task and variable the fake knows,
// polling at the 1 ms period. Each user query is timed from its call to its
// reply, beside the same query with monitoring paused, in the same run.

#include "bench/ratios.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/pumpinglock.h"
#include "tests/support/cyclicpolling.h"
#include "tests/support/fakecontroller.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kUserQueries = 1000;
// Not among the monitor's queries: "$where".
constexpr std::uint32_t kUserQuery = 0x0003;
const QByteArray kUserLine = "$where";

// A connected newer-generation document on the fake, its controller
// answering every query at once; empty document when that fails.
struct Line {
    Line() {
        if (!fake.ListenTcp())
            return;
        fake.Expect("", "NG=0.1\r");
        fake.Expect({.expect = kUserLine, .reply = "1 2 3 4 5 6\rOK\r", .repeat = true});
        testsupport::AnswerEveryCyclicQuery(fake);
        document = core::CreateTargetDoc(core::kZanController, core::kConnectionEthernet);
        auto info = document->GetConnectionInfo();
        info->Set(core::conninfo::kEthAddress, QStringLiteral("127.0.0.1"));
        info->Set(core::conninfo::kEthPort, QString::number(fake.port()));
        if (document->SetConnectionInfo(info) != rc::kOk || document->Connect() != rc::kOk)
            document.reset();
    }

    ~Line() {
        if (!document)
            return;
        for (int kind : testsupport::EveryCyclicKind())
            document->StopCyclic(kind);
        document->Disconnect();
    }

    testsupport::FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
};

// Argument 0: monitoring subscribed but paused; 1: polling. Reports the
// median, the 99th percentile and the slowest wait as counters, in seconds,
// and what happened in the process during the slowest one.
void BM_UserQuery(benchmark::State& state) {
    Line line;
    if (!line.document) {
        state.SkipWithError("no connection to the fake controller");
        return;
    }
    testsupport::SubscribeCyclicKinds(*line.document, testsupport::EveryCyclicKind());
    line.document->SetCyclicPeriod(1);
    if (state.range(0)) {
        line.document->SetCyclicPause(false);
        // Let the monitor get going: a few passes of every kind.
        if (!line.fake.WaitForLines(int(line.fake.lines().size()) + 500)) {
            state.SkipWithError("polling did not start");
            return;
        }
    }
    std::vector<double> waits;
    waits.reserve(kUserQueries);
    // Of each query: the wait for the command lock, which is the monitor's
    // share, and the monitor's lines the fake received before the user's.
    double slowestLockWait = 0;
    qsizetype mostAhead = 0;
    // Of the slowest query: the process's page faults (fresh memory touched)
    // and its threads' involuntary and voluntary switches meanwhile, to tell
    // a pause of the program from one of the machine.
    double slowestSeconds = 0, slowestFaults = 0, slowestSwitches = 0, slowestVoluntary = 0;
    for (auto _ : state) {
        // The fake keeps a record of every line it received; at thousands
        // of queries a second its growth would be timed with the queries.
        line.fake.ClearRecord();
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        const auto start = Clock::now();
        rc::Result result;
        double lockWait;
        {
            // The lock ExecuteCommand takes, taken the same way first so that
            // its wait is seen apart; the command takes it again at once.
            core::PumpingLock lock(line.document->CommandLock());
            lockWait = std::chrono::duration<double>(Clock::now() - start).count();
            result = line.document->ExecuteCommand(core::CreateCommand(kUserQuery));
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        if (result != rc::kOk) {
            state.SkipWithError("user query failed");
            return;
        }
        state.SetIterationTime(seconds);
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        if (seconds > slowestSeconds) {
            slowestSeconds = seconds;
            slowestFaults = double(after.ru_minflt - before.ru_minflt);
            slowestSwitches = double(after.ru_nivcsw - before.ru_nivcsw);
            slowestVoluntary = double(after.ru_nvcsw - before.ru_nvcsw);
        }
        waits.push_back(seconds);
        slowestLockWait = std::max(slowestLockWait, lockWait);
        mostAhead = std::max(mostAhead, line.fake.lines().indexOf(kUserLine));
    }
    std::sort(waits.begin(), waits.end());
    state.counters["median_s"] = waits[waits.size() / 2];
    state.counters["p99_s"] = waits[waits.size() * 99 / 100];
    state.counters["slowest_s"] = waits.back();
    state.counters["slowest_lock_s"] = slowestLockWait;
    state.counters["slowest_faults"] = slowestFaults;
    state.counters["slowest_preemptions"] = slowestSwitches;
    state.counters["slowest_waits"] = slowestVoluntary;
    // At most the query in flight, and one the monitor may have sent
    // between the record's clearing and the call.
    state.counters["most_ahead"] = double(mostAhead);
}
BENCHMARK(BM_UserQuery)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kUserQueries)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const std::string paused = "BM_UserQuery/0/iterations:1000/manual_time";
    const std::string polling = "BM_UserQuery/1/iterations:1000/manual_time";
    return benchsupport::RunWithRatios(argc, argv, {}, {},
                                       {
                                           {"user query while polling 40 kinds / paused, medians",
                                            polling, "median_s", paused, "median_s", 2.0},
                                           {"slowest of 1,000 while polling / paused median",
                                            polling, "slowest_s", paused, "median_s", 5.0},
                                           // The same without the monitor: what the machine
                                           // itself adds to a slowest query.
                                           {"slowest of 1,000 while paused / paused median",
                                            paused, "slowest_s", paused, "median_s", 5.0},
                                       });
}
