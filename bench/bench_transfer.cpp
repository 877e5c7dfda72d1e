// The source side of a data transfer from a controller: a target document
// reads 1, 5 or 25 MB of controller data (programs and points) from the fake
// controller over loopback TCP into its store and composes the transfer
// text. Each READ is measured cold (the first READ into a fresh document, in
// a fresh process) and warm (read again), beside the floor of reading the
// same bytes (lines split, numbers read into vectors) measured the same way,
// and the same bytes over a bare loopback TCP socket. The goals are printed
// as ratios at the end; every run reports the fresh memory it touched per
// reply byte ("fresh_B/B", from its page faults).
#include "core/conn/connectioninfofactory.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/zan/zanconnection.h"
#include "tests/support/fakecontroller.h"

#include "bench/coldrun.h"
#include "bench/floor.h"
#include "bench/ratios.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// About 5 MB of replies; the benchmarks' argument scales them in MB.
constexpr int kPrograms = 20;
constexpr int kProgramLinesPer5MB = 2500;
constexpr int kPointsPer5MB = 45000;

QCoreApplication& App() {
    static int argc = 1;
    static char name[] = "bench_transfer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    return app;
}

QByteArray ProgramReply(int number, int lines) {
    // With its number, so that every read replaces the stored program.
    QByteArray reply = "BEGIN\rNAME=PROGRAM" + QByteArray::number(number) +
                       "\rPGN=" + QByteArray::number(number) + "\r";
    for (int line = 0; line < lines; ++line)
        reply += "MOVE P,P" + QByteArray::number(line) + ",S=50,Z=0 ' step\r";
    return reply + "\rEND\r";
}

QByteArray PointReply(int points) {
    QByteArray reply = "BEGIN\r";
    for (int n = 1; n <= points; ++n) {
        reply += "P" + QByteArray::number(n) +
                 "=  100.000   200.000   300.000     0.000     0.000     0.000 1 0 0\r";
    }
    return reply + "\rEND\r";
}

// Every reply of one transfer read of about `megabytes` MB, by the command
// line that asks for it.
std::vector<std::pair<QByteArray, QByteArray>> Replies(std::int64_t megabytes) {
    const int lines = int(kProgramLinesPer5MB * megabytes / 5);
    const int points = int(kPointsPer5MB * megabytes / 5);
    std::vector<std::pair<QByteArray, QByteArray>> replies;
    for (int n = 1; n <= kPrograms; ++n) {
        replies.emplace_back("@!READ <PROGRAM" + QByteArray::number(n) + ">",
                             ProgramReply(n, lines));
    }
    replies.emplace_back("@!READ PNT", PointReply(points));
    return replies;
}

std::int64_t TotalBytes(const std::vector<std::pair<QByteArray, QByteArray>>& replies) {
    std::int64_t total = 0;
    for (const auto& reply : replies)
        total += reply.second.size();
    return total;
}

// The fake controller listening on loopback with the replies scripted (and
// the connect probe answered, as often as asked); false when no listener
// can be made.
bool ListenWithReplies(testsupport::FakeController& fake,
                       const std::vector<std::pair<QByteArray, QByteArray>>& replies) {
    if (!fake.ListenTcp())
        return false;
    fake.Expect({.expect = "", .reply = "NG=0.0\r", .repeat = true});
    for (const auto& [line, reply] : replies)
        fake.Expect({.expect = line, .reply = reply, .repeat = true});
    return true;
}

std::shared_ptr<core::IFConnectionInfo> SettingsOf(quint16 port) {
    auto info = core::CreateConnectionInfo(core::kConnectionEthernet);
    info->Set(core::conninfo::kEthAddress, QStringLiteral("127.0.0.1"));
    info->Set(core::conninfo::kEthPort, QString::number(port));
    return info;
}

// A fresh document connected to the fake at `port`, every program and the
// points chosen for the transfer; null when it cannot connect.
std::shared_ptr<core::IFTargetDoc> ConnectedDocument(quint16 port) {
    auto document = core::CreateTargetDoc(core::kZanController, core::kConnectionEthernet);
    if (document->SetConnectionInfo(SettingsOf(port)) != rc::kOk || document->Connect() != rc::kOk)
        return nullptr;
    core::TransferSet& set = document->Transfer();
    set.sections[QStringLiteral("PNT")] = 1;
    set.sections[QStringLiteral("PGM")] = 1;
    for (int n = 1; n <= kPrograms; ++n)
        set.programs[n - 1] = {QStringLiteral("PROGRAM%1").arg(n), 1};
    return document;
}

bool ReadTransfer(core::IFTargetDoc& document) {
    if (document.ReadTransferData(false) != rc::kOk)
        return false;
    benchmark::DoNotOptimize(document.Transfer().text.size());
    return true;
}

// A connection of its own to the fake at `port`, without a document.
std::unique_ptr<core::zan::ZanConnection> OpenConnection(quint16 port) {
    auto connection =
        std::make_unique<core::zan::ZanConnection>(nullptr, core::kConnectionEthernet);
    if (connection->SetConnectionInfo(SettingsOf(port)) != rc::kOk || connection->Open() != rc::kOk)
        return nullptr;
    return connection;
}

// Every READ of the transfer through the connection alone.
bool ReadThroughConnection(core::zan::ZanConnection& connection,
                           const std::vector<std::pair<QByteArray, QByteArray>>& replies) {
    for (const auto& reply : replies) {
        auto command = core::CreateCommand(0);
        command->replyType = core::reply::kRead;
        command->commandText = QString::fromLatin1(reply.first);
        if (connection.Execute(command) != rc::kOk)
            return false;
        benchmark::DoNotOptimize(command->replyText.size());
    }
    return true;
}

void ReadFloor(benchsupport::FloorParse& floor,
               const std::vector<std::pair<QByteArray, QByteArray>>& replies) {
    floor.Clear();
    for (const auto& reply : replies)
        floor.Add(std::string_view(reply.second.constData(), std::size_t(reply.second.size())));
    benchmark::DoNotOptimize(floor.numbers.data());
}

// The work of one cold sample, in its fresh process: "read", "connection"
// or "floor", the size in MB, and the fake's port.
std::optional<benchsupport::Sample> ColdSample(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2)
        return std::nullopt;
    const std::string& what = arguments[0];
    const std::int64_t megabytes = std::stoll(arguments[1]);
    const quint16 port = arguments.size() > 2 ? quint16(std::stoi(arguments[2])) : 0;
    if (what == "floor") {
        const auto replies = Replies(megabytes);
        benchsupport::FloorParse floor;
        benchsupport::EmptyAllocatorCache();
        return benchsupport::Measure([&] { ReadFloor(floor, replies); });
    }
    App();
    if (what == "read") {
        const auto document = ConnectedDocument(port);
        if (!document)
            return std::nullopt;
        bool read = false;
        benchsupport::EmptyAllocatorCache();
        const auto sample = benchsupport::Measure([&] { read = ReadTransfer(*document); });
        return read ? std::optional(sample) : std::nullopt;
    }
    if (what == "connection") {
        // Only the command lines of the replies are needed here.
        auto replies = Replies(megabytes);
        for (auto& reply : replies)
            reply.second.clear();
        const auto connection = OpenConnection(port);
        if (!connection)
            return std::nullopt;
        bool read = false;
        benchsupport::EmptyAllocatorCache();
        const auto sample =
            benchsupport::Measure([&] { read = ReadThroughConnection(*connection, replies); });
        return read ? std::optional(sample) : std::nullopt;
    }
    return std::nullopt;
}

// The first READ into a fresh document, in a fresh process.
void BM_TransferReadCold(benchmark::State& state) {
    App();
    const auto replies = Replies(state.range(0));
    testsupport::FakeController fake;
    if (!ListenWithReplies(fake, replies)) {
        state.SkipWithError("no loopback listener");
        return;
    }
    benchsupport::ColdLoop(state,
                           {"read", std::to_string(state.range(0)), std::to_string(fake.port())},
                           TotalBytes(replies));
}

// The same READ again into the same document.
void BM_TransferReadWarm(benchmark::State& state) {
    App();
    const auto replies = Replies(state.range(0));
    testsupport::FakeController fake;
    if (!ListenWithReplies(fake, replies)) {
        state.SkipWithError("no loopback listener");
        return;
    }
    const auto document = ConnectedDocument(fake.port());
    if (!document || !ReadTransfer(*document)) {
        state.SkipWithError("no transfer read from the fake controller");
        return;
    }
    const benchsupport::WarmFaults faults;
    for (auto _ : state) {
        if (!ReadTransfer(*document)) {
            state.SkipWithError("the transfer read failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(replies));
    faults.Report(state, TotalBytes(replies));
    document->Disconnect();
}

// The floor of the reads above: the same reply bytes split into lines and
// their numbers read into vectors, first in a fresh process, then again.
void BM_FloorReadCold(benchmark::State& state) {
    benchsupport::ColdLoop(state, {"floor", std::to_string(state.range(0))},
                           TotalBytes(Replies(state.range(0))));
}

void BM_FloorReadWarm(benchmark::State& state) {
    const auto replies = Replies(state.range(0));
    benchsupport::FloorParse floor;
    ReadFloor(floor, replies);
    const benchsupport::WarmFaults faults;
    for (auto _ : state)
        ReadFloor(floor, replies);
    state.SetBytesProcessed(state.iterations() * TotalBytes(replies));
    faults.Report(state, TotalBytes(replies));
}

// The same reads through the connection alone, without the document's
// command building and data store: the share of the transport and the reply
// recognition.
void BM_ConnectionReadCold(benchmark::State& state) {
    App();
    const auto replies = Replies(state.range(0));
    testsupport::FakeController fake;
    if (!ListenWithReplies(fake, replies)) {
        state.SkipWithError("no loopback listener");
        return;
    }
    benchsupport::ColdLoop(
        state, {"connection", std::to_string(state.range(0)), std::to_string(fake.port())},
        TotalBytes(replies));
}

void BM_ConnectionReadWarm(benchmark::State& state) {
    App();
    const auto replies = Replies(state.range(0));
    testsupport::FakeController fake;
    if (!ListenWithReplies(fake, replies)) {
        state.SkipWithError("no loopback listener");
        return;
    }
    const auto connection = OpenConnection(fake.port());
    if (!connection || !ReadThroughConnection(*connection, replies)) {
        state.SkipWithError("no read from the fake controller");
        return;
    }
    const benchsupport::WarmFaults faults;
    for (auto _ : state) {
        if (!ReadThroughConnection(*connection, replies)) {
            state.SkipWithError("a read failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(replies));
    faults.Report(state, TotalBytes(replies));
    connection->Close();
}

// Cold samples cost a process each: three per run.
BENCHMARK(BM_TransferReadCold)
    ->Arg(1)
    ->Arg(5)
    ->Arg(25)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_FloorReadCold)
    ->Arg(1)
    ->Arg(5)
    ->Arg(25)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_TransferReadWarm)
    ->Arg(1)
    ->Arg(5)
    ->Arg(25)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_FloorReadWarm)->Arg(1)->Arg(5)->Arg(25)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ConnectionReadCold)
    ->Arg(5)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(BM_ConnectionReadWarm)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

// A connected pair of loopback TCP sockets; -1s when it cannot be made.
std::pair<int, int> LoopbackPair() {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener, 1) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (listener >= 0)
            ::close(listener);
        return {-1, -1};
    }
    const int client = ::socket(AF_INET, SOCK_STREAM, 0);
    if (client < 0 || ::connect(client, reinterpret_cast<sockaddr*>(&address), length) != 0) {
        ::close(listener);
        if (client >= 0)
            ::close(client);
        return {-1, -1};
    }
    const int server = ::accept(listener, nullptr, nullptr);
    ::close(listener);
    return {server, client};
}

void BM_BareLoopbackSocket(benchmark::State& state) {
    const auto replies = Replies(state.range(0));
    const std::int64_t total = TotalBytes(replies);
    const auto [server, client] = LoopbackPair();
    if (server < 0) {
        state.SkipWithError("no loopback socket pair");
        return;
    }
    std::vector<char> buffer(64 * 1024);
    for (auto _ : state) {
        std::thread writer([&, server = server] {
            for (const auto& reply : replies) {
                for (qsizetype sent = 0; sent < reply.second.size();) {
                    const ssize_t n = ::send(server, reply.second.constData() + sent,
                                             std::size_t(reply.second.size() - sent), 0);
                    if (n <= 0)
                        return;
                    sent += n;
                }
            }
        });
        std::int64_t received = 0;
        while (received < total) {
            const ssize_t n = ::recv(client, buffer.data(), buffer.size(), 0);
            if (n <= 0)
                break;
            received += n;
        }
        writer.join();
        benchmark::DoNotOptimize(received);
    }
    state.SetBytesProcessed(state.iterations() * total);
    ::close(server);
    ::close(client);
}
BENCHMARK(BM_BareLoopbackSocket)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (const auto arguments = benchsupport::ColdSampleArguments(argc, argv)) {
        const int code = benchsupport::PrintSample(ColdSample(*arguments));
        // No teardown: the sample is taken and printed.
        std::_Exit(code);
    }
    App();
    std::vector<benchsupport::Ratio> ratios{
        {"connection READ 5 MB warm / bare socket", "BM_ConnectionReadWarm/5/real_time",
         "BM_BareLoopbackSocket/5/real_time", 3.0},
    };
    for (const char* mb : {"1", "5", "25"}) {
        ratios.push_back({std::string("cold READ ") + mb + " MB / cold floor",
                          std::string("BM_TransferReadCold/") + mb + "/iterations:3/manual_time",
                          std::string("BM_FloorReadCold/") + mb + "/iterations:3/manual_time",
                          3.0});
    }
    for (const char* mb : {"1", "5", "25"}) {
        ratios.push_back({std::string("warm READ ") + mb + " MB / warm floor",
                          std::string("BM_TransferReadWarm/") + mb + "/real_time",
                          std::string("BM_FloorReadWarm/") + mb + "/real_time", 1.5});
    }
    ratios.push_back({"cold READ 25 MB / 5 MB (linear: 5)",
                      "BM_TransferReadCold/25/iterations:3/manual_time",
                      "BM_TransferReadCold/5/iterations:3/manual_time", 6.0});
    ratios.push_back({"warm READ 25 MB / 5 MB (linear: 5)", "BM_TransferReadWarm/25/real_time",
                      "BM_TransferReadWarm/5/real_time", 6.0});
    return benchsupport::RunWithRatios(argc, argv, std::move(ratios));
}
