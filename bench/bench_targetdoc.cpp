// Round trip of one query through a target document (ExecuteCommand: lock,
// build, connection threads, reply recognition, reply step into the store)
// against the fake controller over loopback TCP, and in the same run the
// same bytes exchanged over a bare socket. Prints the medians and their
// ratio after the benchmarks.

#include "core/conn/ifconnection.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "tests/support/fakecontroller.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The command code of the query; the fake answers the line below with the reply under it.
constexpr std::uint32_t kModeQuery = 0x0034;
const QByteArray kQueryLine = "@?MODE";
// The bare-socket benchmark waits for exactly these bytes, so they must stay identical to the
// fake's scripted reply.
const QByteArray kReply = "AUTO\rOK\r";

using Clock = std::chrono::steady_clock;

// One sample in microseconds per iteration, kept globally so main can take the medians after all
// benchmarks have run.
std::vector<double> g_documentUs;
std::vector<double> g_connectionUs;
std::vector<double> g_socketUs;

// Takes a copy, so sorting leaves the samples untouched; empty gives 0, and an even count takes
// the upper middle: {1, 2, 3, 4} gives values[2] = 3.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Answering(testsupport::FakeController& fake) {
    // Repeating, so each of the 2000 iterations gets an answer.
    fake.Expect({.expect = kQueryLine, .reply = kReply, .repeat = true});
}

// A connected newer-generation document on the fake; empty when it fails.
std::shared_ptr<core::IFTargetDoc> ConnectedDocument(testsupport::FakeController& fake) {
    if (!fake.ListenTcp())
        return nullptr;
    Answering(fake);
    fake.Expect("", "NG=0.1\r");
    auto document = core::CreateTargetDoc(core::kZanController, core::kConnectionEthernet);
    auto info = document->GetConnectionInfo();
    info->Set(core::conninfo::kEthAddress, QStringLiteral("127.0.0.1"));
    info->Set(core::conninfo::kEthPort, QString::number(fake.port()));
    // Either failing step yields null, which callers report as a skip.
    if (document->SetConnectionInfo(info) != rc::kOk || document->Connect() != rc::kOk)
        return nullptr;
    return document;
}

void BM_ExecuteCommandQuery(benchmark::State& state) {
    testsupport::FakeController fake;
    auto document = ConnectedDocument(fake);
    if (!document) {
        state.SkipWithError("document does not connect");
        return;
    }
    for (auto _ : state) {
        auto command = core::CreateCommand(kModeQuery);
        command->waitCursor = false;
        // Only the ExecuteCommand call is timed; building the command stays outside.
        const auto start = Clock::now();
        const rc::Result result = document->ExecuteCommand(command);
        g_documentUs.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        // The sample is already recorded when a failure is detected, so a failing iteration still
        // adds one.
        if (result != rc::kOk) {
            state.SkipWithError("query failed");
            break;
        }
    }
    document->Disconnect();
}

// The connection alone, with the text already built: what the document adds
// is the difference to the query above.
void BM_ConnectionExecute(benchmark::State& state) {
    testsupport::FakeController fake;
    auto document = ConnectedDocument(fake);
    if (!document) {
        state.SkipWithError("document does not connect");
        return;
    }
    for (auto _ : state) {
        auto command = core::CreateCommand(kModeQuery);
        // Text and reply type are set by hand, since calling the connection directly skips the
        // document's command building.
        command->commandText = QString::fromLatin1(kQueryLine);
        command->replyType = core::reply::kQuery;
        const auto start = Clock::now();
        const rc::Result result = document->Connection()->Execute(command);
        g_connectionUs.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (result != rc::kOk) {
            state.SkipWithError("exchange failed");
            break;
        }
    }
    document->Disconnect();
}

// Reads until `want` has arrived; false on a closed socket or after 3 s.
bool ReadUntil(int fd, const QByteArray& want, QByteArray& buffer) {
    // Appends chunks until `want` appears; a poll timeout of 3000 ms or a read of zero or less
    // ends the wait with false.
    while (!buffer.contains(want)) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 3000) <= 0)
            return false;
        char chunk[512];
        const ssize_t got = read(fd, chunk, sizeof chunk);
        if (got <= 0)
            return false;
        buffer.append(chunk, got);
    }
    // Drops everything up to and including the first `want`, keeping later bytes for the next
    // call: "xAUTO\rOK\rY" leaves "Y".
    buffer.remove(0, buffer.indexOf(want) + want.size());
    return true;
}

void BM_BareSocketPingPong(benchmark::State& state) {
    testsupport::FakeController fake;
    if (!fake.ListenTcp()) {
        state.SkipWithError("no loopback listener");
        return;
    }
    Answering(fake);
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(fake.port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int one = 1;
    // TCP_NODELAY sends each small request at once instead of holding it back to combine with
    // later writes.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    QByteArray buffer;
    // The greeting is consumed before timing, so the first exchange does not include it.
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        !ReadUntil(fd, testsupport::FakeController::kGreeting, buffer)) {
        state.SkipWithError("no greeting");
        close(fd);
        return;
    }
    const QByteArray line = kQueryLine + "\r\n";
    for (auto _ : state) {
        const auto start = Clock::now();
        if (write(fd, line.constData(), line.size()) != line.size() ||
            !ReadUntil(fd, kReply, buffer)) {
            state.SkipWithError("exchange failed");
            break;
        }
        // Recorded only after a successful exchange.
        g_socketUs.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    close(fd);
}

// A fixed count of 2000 gives each benchmark the same number of samples.
BENCHMARK(BM_ExecuteCommandQuery)->UseRealTime()->Iterations(2000);
BENCHMARK(BM_ConnectionExecute)->UseRealTime()->Iterations(2000);
BENCHMARK(BM_BareSocketPingPong)->UseRealTime()->Iterations(2000);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double document = Median(g_documentUs);
    const double connection = Median(g_connectionUs);
    const double socket = Median(g_socketUs);
    std::printf(
        "median round trip: ExecuteCommand %.1f us, bare socket %.1f us, ratio %.2f "
        "(the connection alone %.1f us)\n",
        document, socket, socket > 0 ? document / socket : 0.0, connection);
    return 0;
}
