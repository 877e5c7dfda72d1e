// The cyclic monitor against the fake controller over loopback TCP: passes
// and queries per second of a controller window's tasks, position and output
// polling at a 1 ms period, and the time of a user command with and without
// that polling running.

#include "core/conn/connectioninfofactory.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/cyclickinds.h"
#include "core/ifcommand.h"
#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"
#include "tests/support/fakecontroller.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

using namespace Qt::StringLiterals;
using testsupport::FakeController;

// Each iteration waits for this many polling passes' worth of new lines at the fake (20 × 6 =
// 120), so one iteration's time spans many passes rather than a single one.
constexpr int kPassesPerIteration = 20;

// A connected document of the newer generation whose controller answers the
// polled queries and the user's command at once.
class Line {
public:
    // On any failure the constructor leaves `document` null, and every user checks it before
    // calling into it; the replies are scripted before Connect so the fake can answer from the
    // first line it receives.
    Line() {
        if (!fake.ListenTcp())
            return;
        // Marked repeat so the same reply is given as often as it is asked for, not only once.
        fake.Expect({.expect = "", .reply = "NG=0.0\r", .repeat = true});
        // Every polled query gets a fixed reply ending in OK; with repeat set, every pass receives
        // the same answers.
        const std::pair<const char*, const char*> answers[] = {
            {"@?TASKS", "1,2\rOK\r"},     {"@?TSKMON T1", "3,12,R,32\rOK\r"},
            {"@?TSKECD T1", "0.0\rOK\r"}, {"@?TSKMON T2", "4,1,S,32\rOK\r"},
            {"@?TSKECD T2", "0.0\rOK\r"}, {"@?WHERE[1]", "100 200 300 400 0 0\rOK\r"},
            {"@?DO0()", "1\rOK\r"},       {"@?DO1()", "0\rOK\r"},
            {"@?ALM", "0\rOK\r"},
        };
        for (const auto& [line, reply] : answers)
            fake.Expect({.expect = line, .reply = reply, .repeat = true});
        document = core::CreateTargetDoc(core::kZanController, core::kConnectionEthernet);
        auto info = core::CreateConnectionInfo(core::kConnectionEthernet);
        info->Set(core::conninfo::kEthAddress, u"127.0.0.1"_s);
        info->Set(core::conninfo::kEthPort, QString::number(fake.port()));
        // Resetting on either failure makes a null `document` the one signal of a failed setup.
        if (document->SetConnectionInfo(info) != rc::kOk || document->Connect() != rc::kOk)
            document.reset();
    }

    // Stops the three kinds StartPolling uses before disconnecting, whether or not polling was
    // started.
    ~Line() {
        if (document) {
            for (int kind : {0, 1, 11})
                document->StopCyclic(kind);
            document->Disconnect();
        }
    }

    // Needs a connected document; polling only begins once the pause is lifted at the end, after
    // all three kinds are configured and started.
    void StartPolling() {
        document->SetCyclicPeriod(1);
        // Each kind gets its option before StartCyclic, so it starts with that setting.
        const auto set = [&](int kind, const char* key, const char* value) {
            auto option = core::CreateCyclicOpt();
            option->SetString(core::CyclicOptionKey(core::Generation::kZan, key), value);
            document->SetCyclicOption(kind, option);
            document->StartCyclic(kind);
        };
        set(0, "TASK_NO", "0");
        set(1, "WHERE_ROBOT", "1");
        set(11, "DO_NO", "3");
        document->SetCyclicPause(false);
    }

    // Declared before `document`, so the fake is destroyed after the document it serves.
    FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
};

void BM_PollingTasksPositionOutputs(benchmark::State& state) {
    Line line;
    if (!line.document) {
        state.SkipWithError("no connection to the fake controller");
        return;
    }
    line.StartPolling();
    long passes = 0;
    long queries = 0;
    for (auto _ : state) {
        const QList<QByteArray> before = line.fake.lines();
        // Counts from the snapshot: with 500 lines already seen, the wait is for 620.
        const int wanted = before.size() + kPassesPerIteration * 6;  // six queries a pass
        // Gives up after the 10000 timeout and marks the run as skipped instead of hanging.
        if (!line.fake.WaitForLines(wanted, 10000)) {
            state.SkipWithError("polling stalled");
            break;
        }
        const QList<QByteArray> after = line.fake.lines();
        queries += after.size() - before.size();
        // Each "@?TASKS" among the new lines counts as one pass.
        for (qsizetype i = before.size(); i < after.size(); ++i)
            passes += after[i] == "@?TASKS";
    }
    // kIsRate divides the totals by the elapsed time, giving per-second figures.
    state.counters["passes/s"] = benchmark::Counter(double(passes), benchmark::Counter::kIsRate);
    state.counters["queries/s"] = benchmark::Counter(double(queries), benchmark::Counter::kIsRate);
}
// Real time, because the polling work runs on the connection's threads rather than on the
// benchmark thread.
BENCHMARK(BM_PollingTasksPositionOutputs)->UseRealTime()->Unit(benchmark::kMillisecond);

// Argument 0: polling off; 1: the same polling as above running.
void BM_UserCommand(benchmark::State& state) {
    Line line;
    if (!line.document) {
        state.SkipWithError("no connection to the fake controller");
        return;
    }
    // With argument 1 the command competes with the running polls, so the two timings show the
    // cost of polling.
    if (state.range(0))
        line.StartPolling();
    for (auto _ : state) {
        auto command = core::CreateCommand(0x0E);
        if (line.document->ExecuteCommand(command) != rc::kOk) {
            state.SkipWithError("user command failed");
            break;
        }
    }
}
BENCHMARK(BM_UserCommand)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The application instance exists before any benchmark constructs the Qt objects of the fake
    // and the document.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
