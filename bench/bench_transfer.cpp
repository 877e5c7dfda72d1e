// The source side of a data transfer from a controller: a target document
// reads 1, 5 or 25 MB of controller data (programs and points) from the fake
// controller over loopback TCP into its store and composes the transfer
// text. Beside it, in the same run: the same reply bytes over a bare
// loopback TCP socket, and the floor of reading them (lines split, numbers
// read into vectors). The goals are printed as ratios at the end.
#include "core/conn/connectioninfofactory.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/zan/zanconnection.h"
#include "tests/support/fakecontroller.h"

#include "bench/floor.h"
#include "bench/ratios.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// The fake controller listening on loopback with the replies scripted, and
// settings that reach it; null settings (and a skipped benchmark) when no
// listener can be made.
std::shared_ptr<core::IFConnectionInfo> ListenWithReplies(
    testsupport::FakeController& fake,
    const std::vector<std::pair<QByteArray, QByteArray>>& replies, benchmark::State& state) {
    if (!fake.ListenTcp()) {
        state.SkipWithError("no loopback listener");
        return nullptr;
    }
    for (const auto& [line, reply] : replies)
        fake.Expect({.expect = line, .reply = reply, .repeat = true});
    auto info = core::CreateConnectionInfo(core::kConnectionEthernet);
    info->Set(core::conninfo::kEthAddress, QStringLiteral("127.0.0.1"));
    info->Set(core::conninfo::kEthPort, QString::number(fake.port()));
    return info;
}

void BM_TransferReadFromController(benchmark::State& state) {
    App();
    const auto replies = Replies(state.range(0));
    testsupport::FakeController fake;
    // The connect probe first.
    fake.Expect("", "NG=0.0\r");
    const auto info = ListenWithReplies(fake, replies, state);
    if (!info)
        return;
    auto document = core::CreateTargetDoc(core::kZanController, core::kConnectionEthernet);
    if (document->SetConnectionInfo(info) != rc::kOk || document->Connect() != rc::kOk) {
        state.SkipWithError("no connection to the fake controller");
        return;
    }
    core::TransferSet& set = document->Transfer();
    set.sections[QStringLiteral("PNT")] = 1;
    for (int n = 1; n <= kPrograms; ++n) {
        set.sections[QStringLiteral("PGM")] = 1;
        set.programs[n - 1] = {QStringLiteral("PROGRAM%1").arg(n), 1};
    }
    for (auto _ : state) {
        if (const rc::Result r = document->ReadTransferData(false); r != rc::kOk) {
            state.SkipWithError(("the transfer read failed with " + QByteArray::number(r, 16) +
                                 " after " + QByteArray::number(set.text.size()) + " characters")
                                    .constData());
            break;
        }
        benchmark::DoNotOptimize(set.text.size());
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(replies));
    document->Disconnect();
}
BENCHMARK(BM_TransferReadFromController)
    ->Arg(1)
    ->Arg(5)
    ->Arg(25)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The floor of the reads above: the same reply bytes split into lines and
// their numbers read into vectors.
void BM_FloorRead(benchmark::State& state) {
    const auto replies = Replies(state.range(0));
    benchsupport::FloorParse floor;
    for (auto _ : state) {
        floor.Clear();
        for (const auto& reply : replies)
            floor.Add(std::string_view(reply.second.constData(), std::size_t(reply.second.size())));
        benchmark::DoNotOptimize(floor.numbers.data());
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(replies));
}
BENCHMARK(BM_FloorRead)->Arg(1)->Arg(5)->Arg(25)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same reads through the connection alone, without the document's
// command building and data store: the share of the transport and the reply
// recognition.
void BM_ConnectionReadFromController(benchmark::State& state) {
    App();
    const auto replies = Replies(state.range(0));
    testsupport::FakeController fake;
    const auto info = ListenWithReplies(fake, replies, state);
    if (!info)
        return;
    core::zan::ZanConnection connection(nullptr, core::kConnectionEthernet);
    if (connection.SetConnectionInfo(info) != rc::kOk || connection.Open() != rc::kOk) {
        state.SkipWithError("no connection to the fake controller");
        return;
    }
    for (auto _ : state) {
        for (const auto& reply : replies) {
            auto command = core::CreateCommand(0);
            command->replyType = core::reply::kRead;
            command->commandText = QString::fromLatin1(reply.first);
            if (connection.Execute(command) != rc::kOk) {
                state.SkipWithError("a read failed");
                return;
            }
            benchmark::DoNotOptimize(command->replyText.size());
        }
    }
    state.SetBytesProcessed(state.iterations() * TotalBytes(replies));
    connection.Close();
}
BENCHMARK(BM_ConnectionReadFromController)->Arg(5)->Unit(benchmark::kMillisecond)->UseRealTime();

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
        std::thread writer([&] {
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
    App();
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"connection READ 5 MB / bare socket", "BM_ConnectionReadFromController/5/real_time",
             "BM_BareLoopbackSocket/5/real_time", 3.0},
            {"document READ 5 MB into the store / floor",
             "BM_TransferReadFromController/5/real_time", "BM_FloorRead/5/real_time", 3.0},
            {"document READ 1 MB into the store / floor",
             "BM_TransferReadFromController/1/real_time", "BM_FloorRead/1/real_time", 3.0},
            {"document READ 25 MB into the store / floor",
             "BM_TransferReadFromController/25/real_time", "BM_FloorRead/25/real_time", 3.0},
            {"document READ 5 MB / 1 MB (linear: 5)", "BM_TransferReadFromController/5/real_time",
             "BM_TransferReadFromController/1/real_time", 6.0},
            {"document READ 25 MB / 5 MB (linear: 5)", "BM_TransferReadFromController/25/real_time",
             "BM_TransferReadFromController/5/real_time", 6.0},
        });
}
