// Documents of both generations against the fake controller, over a
// pseudo-terminal and over loopback TCP: connecting with the probe, every
// command family with its effect on the store, time-outs, and commands that
// meet while others wait.

#include "core/conn/ifconnectioninfo.h"
#include "core/firstread.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/ruz2/ruz2datamanager.h"
#include "core/zan/zandatamanager.h"
#include "platform/message.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>

#include <atomic>
#include <thread>

using namespace core;
using namespace Qt::StringLiterals;
using testsupport::FakeController;
using testsupport::WaitUntil;

namespace {

constexpr std::uint32_t kProjectNotice = 0x9002;
constexpr std::uint32_t kMotionDone = 0x9400;

using testsupport::DuringNextPump;

// Runs `task` from a pump once the fake controller has received `line`: a
// special code goes to the line at once, so sent any earlier it would
// overtake the command it is meant to interrupt.
void AfterLineArrives(const FakeController& fake, QByteArray line, std::function<void()> task) {
    DuringNextPump([&fake, line, task = std::move(task)]() mutable {
        if (fake.lines().contains(line))
            task();
        else
            AfterLineArrives(fake, line, std::move(task));
    });
}

// A window: records the messages it receives.
class Window : public QObject {
public:
    struct Message {
        std::uint32_t id;
        platform::WPARAM wParam;
        platform::LPARAM lParam;
        rc::Result commandResult;
    };
    std::vector<Message> messages;

protected:
    bool event(QEvent* event) override {
        if (event->type() != platform::WindowMessage::Type())
            return QObject::event(event);
        auto& message = static_cast<platform::WindowMessage&>(*event);
        const auto& command = message.command();
        messages.push_back({message.message(), message.wParam(), message.lParam(),
                            command ? command->result : rc::kOk});
        return true;
    }
};

std::shared_ptr<IFCommand> Command(std::uint32_t id,
                                   std::initializer_list<std::pair<const char*, QString>> args = {},
                                   std::uint32_t timeout = IFCommand::kDefaultTimeoutMs) {
    auto command = CreateCommand(id);
    for (const auto& [name, value] : args)
        command->Param(QString::fromLatin1(name)) = value;
    command->timeout = timeout;
    return command;
}

struct Setup {
    int generation;
    int kind;
};

std::string NameOf(const Setup& setup) {
    return std::string(setup.generation == kZanController ? "Zan" : "Ruz2") +
           (setup.kind == kConnectionSerial ? "Serial" : "Ethernet");
}
void PrintTo(const Setup& setup, std::ostream* os) {
    *os << NameOf(setup);
}
std::string SetupName(const testing::TestParamInfo<Setup>& info) {
    return NameOf(info.param);
}

// A fake controller and a document set up to reach it.
class EndToEnd : public testing::TestWithParam<Setup> {
protected:
    void SetUp() override {
        document = CreateTargetDoc(GetParam().generation, GetParam().kind);
        ASSERT_TRUE(document);
        auto info = document->GetConnectionInfo();
        if (GetParam().kind == kConnectionSerial) {
            ASSERT_TRUE(fake.OpenPty());
            info->Set(conninfo::kSerialPort, fake.devicePath());
            info->Set(conninfo::kSerialBaudRate, u"38400"_s);
            info->Set(conninfo::kSerialDataBits, u"8"_s);
            info->Set(conninfo::kSerialParity, u"none"_s);
            info->Set(conninfo::kSerialStopBits, u"1"_s);
            info->Set(conninfo::kSerialFlowControl, u"none"_s);
        } else {
            ASSERT_TRUE(fake.ListenTcp());
            info->Set(conninfo::kEthAddress, u"127.0.0.1"_s);
            info->Set(conninfo::kEthPort, QString::number(fake.port()));
        }
        ASSERT_EQ(document->SetConnectionInfo(info), rc::kOk);
    }

    bool IsZan() const { return GetParam().generation == kZanController; }

    // Connects; the newer generation's probe is refused as by a controller.
    void ConnectAnswered() {
        fake.Expect("", "NG=0.1\r");
        ASSERT_EQ(document->Connect(), rc::kOk);
        ASSERT_TRUE(document->IsConnected());
    }

    template <class Read>
    auto Stored(Read read) {
        return read(*document->DataManager());
    }

    FakeController fake;
    std::shared_ptr<IFTargetDoc> document;
};

INSTANTIATE_TEST_SUITE_P(Lines, EndToEnd,
                         testing::Values(Setup{kZanController, kConnectionSerial},
                                         Setup{kZanController, kConnectionEthernet},
                                         Setup{kRuz2Controller, kConnectionSerial},
                                         Setup{kRuz2Controller, kConnectionEthernet}),
                         SetupName);

CWheres Wheres(IFDataManager& store) {
    CWheres wheres;
    store.GetWheres(wheres);
    return wheres;
}

CPnts Points(IFDataManager& store) {
    CPnts points;
    store.GetPnts(points);
    return points;
}

TEST_P(EndToEnd, ProbeAnswers) {
    struct Case {
        const char* answer;
        rc::Result zan;  // the newer generation keeps only a refusing controller
        rc::Result ruz2;
    };
    const Case cases[] = {
        {"NG=0.1\r", rc::kOk, rc::kOk},
        {"OK\r", rc::kOpenFailed, rc::kOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        fake.Expect("", c.answer);
        const rc::Result expected = IsZan() ? c.zan : c.ruz2;
        EXPECT_EQ(document->Connect(), expected);
        EXPECT_EQ(document->IsConnected(), expected == rc::kOk);
        EXPECT_EQ(fake.lines().back(), QByteArray());

        // Connecting again while connected opens nothing and sends no probe.
        const auto sent = fake.lines().size();
        if (expected == rc::kOk) {
            EXPECT_EQ(document->Connect(), rc::kOk);
            EXPECT_EQ(fake.lines().size(), sent);
        }
        document->Disconnect();
        EXPECT_FALSE(document->IsConnected());
    }
}

TEST_P(EndToEnd, EveryFamilyEndToEnd) {
    // Before connecting nothing goes out.
    EXPECT_EQ(document->ExecuteCommand(Command(0x0034)), rc::kNotConnected);
    EXPECT_EQ(document->TimeoutCount(), 0);
    ConnectAnswered();

    document->DataManager()->ModifyPgms([](CPgms& c) { c.Add({1, false, "A", "HALT"}); });
    fake.Expect("@?WHERE[2]", "10 20 30 40 50 60 1 2 3\rOK\r");
    fake.Expect("@RESET T1", "OK\r");
    fake.Expect({.expect = "@!ORIGIN 1,2", .reply = "RUN\r", .later = "END\r", .laterMs = 20});
    fake.Expect("@ERA <A>", "END\r");
    fake.Expect("@!READ PNT", "BEGIN\rP5=9 9 9 9 9 9\r\rEND\r");
    fake.Expect("@WRITE PNT", "READY\r");
    fake.Expect("P6=1 1 1 1 1 1", "OK\r");
    fake.Expect("\x03", "");

    EXPECT_EQ(document->ExecuteCommand(Command(0x0001, {{"robot", u"2"_s}})), rc::kOk);
    EXPECT_EQ(Wheres(*document->DataManager())[2].axis[0], 10);

    EXPECT_EQ(document->ExecuteCommand(Command(0x1004, {{"tskno", u"1"_s}})), rc::kOk);

    Window requester;
    auto motion = Command(0x2001, {{"robot", u"1"_s}, {"motor", u"2"_s}});
    motion->requesterWindow = &requester;
    motion->requesterMessage = kMotionDone;
    EXPECT_EQ(document->ExecuteCommand(motion), rc::kOk);
    ASSERT_TRUE(WaitUntil([&] { return !requester.messages.empty(); }));
    EXPECT_EQ(requester.messages[0].id, kMotionDone);
    EXPECT_EQ(requester.messages[0].wParam, reinterpret_cast<platform::WPARAM>(motion.get()));

    EXPECT_EQ(document->ExecuteCommand(Command(0x3002, {{"type", u"PGM"_s}, {"name", u"A"_s}})),
              rc::kOk);
    CPgms programs;
    document->DataManager()->GetPgms(programs);
    EXPECT_TRUE(programs.empty());

    EXPECT_EQ(document->ExecuteCommand(Command(0x4001)), rc::kOk);
    EXPECT_TRUE(Points(*document->DataManager()).contains(5));

    EXPECT_EQ(document->ExecuteCommand(Command(0x5002, {{"data", u"P6=1 1 1 1 1 1\r\n"_s}})),
              rc::kOk);
    EXPECT_TRUE(Points(*document->DataManager()).contains(6));

    EXPECT_EQ(document->ExecuteCommand(Command(0x6000)), rc::kOk);
    // A family beyond the last one is built by nobody and sent nowhere.
    EXPECT_EQ(document->ExecuteCommand(Command(0x7000)), rc::kCommandTypeError);

    ASSERT_TRUE(fake.WaitForLines(9));
    EXPECT_EQ(fake.lines(),
              (QList<QByteArray>{"", "@?WHERE[2]", "@RESET T1", "@!ORIGIN 1,2", "@ERA <A>",
                                 "@!READ PNT", "@WRITE PNT", "P6=1 1 1 1 1 1", "\x03"}));
    EXPECT_TRUE(fake.unexpected().isEmpty());
    EXPECT_EQ(document->TimeoutCount(), 0);
}

TEST_P(EndToEnd, RefusalsAndUnreadableReplies) {
    ConnectAnswered();
    document->DataManager()->ModifyPnts([](CPnts& c) { c.Add({1, false, false, {}, 0, 0, 0}); });
    fake.Expect("@!READ PNT", "BEGIN\rthis is no point\r\rEND\r");
    fake.Expect("@?WHERE[2]", "NG=3.7\r");

    // A read whose data cannot be taken in fails, and the store keeps its points.
    EXPECT_EQ(document->ExecuteCommand(Command(0x4001)), rc::kDataConvertError);
    EXPECT_TRUE(Points(*document->DataManager()).contains(1));

    // A refused query leaves no stale result behind.
    document->DataManager()->ModifyWheres([](CWheres& c) { c.Add({2, {5}}); });
    EXPECT_EQ(document->ExecuteCommand(Command(0x0001, {{"robot", u"2"_s}})),
              rc::MakeRefusal(3, 7));
    EXPECT_FALSE(Wheres(*document->DataManager()).contains(2));
}

// Whole collections go out and come in by the command of their kind; a kind
// not read or written whole, or the other generation's parameters, sends
// nothing.
TEST_P(EndToEnd, WholeCollectionsUseTheCommandOfTheirKind) {
    ConnectAnswered();
    fake.Expect("@WRITE PNT", "READY\r");
    fake.SetFallbackReply("OK\r");  // the written data
    fake.Expect("@!READ SGR", "NG=1.2\r");
    fake.Expect("@!READ PNT", "NG=1.2\r");
    CPnts points;
    points.Add({1, false, false, {}, 0, 0, 0});
    CDonms doNames;
    CSgrs sgr;
    EXPECT_EQ(document->WriteData(points, nullptr, false), rc::kOk);
    EXPECT_EQ(document->ReadData(sgr, nullptr), rc::MakeRefusal(1, 2));
    EXPECT_EQ(document->ReadData(points, nullptr), rc::MakeRefusal(1, 2));

    CDirs directory;
    zan::CPrms zanParameters;
    ruz2::CPrms ruz2Parameters;
    EXPECT_EQ(document->WriteData(directory, nullptr, false), rc::kIllegalArgument);
    EXPECT_EQ(document->ReadData(doNames, nullptr), rc::kIllegalArgument);
    if (IsZan())
        EXPECT_EQ(document->WriteData(ruz2Parameters, nullptr, false), rc::kIllegalArgument);
    else
        EXPECT_EQ(document->ReadData(zanParameters, nullptr), rc::kIllegalArgument);

    QList<QByteArray> commands;
    for (const QByteArray& line : fake.lines())
        if (line.startsWith('@'))
            commands << line;
    EXPECT_EQ(commands, (QList<QByteArray>{"@WRITE PNT", "@!READ SGR", "@!READ PNT"}));
}

TEST_P(EndToEnd, SpecialCodeGoesOutWhileAReadWaits) {
    ConnectAnswered();
    fake.Expect("@!READ PNT", "BEGIN\r");
    fake.Expect("\x03", "P5=9 9 9 9 9 9\r\rEND\r");

    rc::Result stop = rc::kError;
    AfterLineArrives(fake, "@!READ PNT", [&] { stop = document->ExecuteCommand(Command(0x6000)); });
    EXPECT_EQ(document->ExecuteCommand(Command(0x4001)), rc::kOk);
    EXPECT_EQ(stop, rc::kOk);
    EXPECT_EQ(fake.lines(), (QList<QByteArray>{"", "@!READ PNT", "\x03"}));
    EXPECT_TRUE(Points(*document->DataManager()).contains(5));
}

// A window's first read that waits behind another command is its own:
// cancelled while it waits, it sends nothing, and the command on the line
// ends with its reply. A command given from within that wait is no part of
// the read and keeps the busy rule.
TEST_P(EndToEnd, AFirstReadCancelledWhileItWaitsSendsNothing) {
    ConnectAnswered();
    fake.Expect({.expect = "@!READ PNT"});  // answered once the first read waits

    bool waited = false;
    rc::Result given = rc::kOk;
    rc::Result firstRead = rc::kOk;
    AfterLineArrives(fake, "@!READ PNT", [&] {
        FirstReadScope read;
        DuringNextPump([&] {
            waited = read.Waiting();
            given = document->ExecuteCommand(Command(0x0034));
            read.Cancel();
            fake.Send("BEGIN\rP5=9 9 9 9 9 9\r\rEND\r");
        });
        firstRead = document->ExecuteCommand(Command(0x4001));
    });
    EXPECT_EQ(document->ExecuteCommand(Command(0x4001)), rc::kOk);
    EXPECT_TRUE(waited);
    EXPECT_EQ(given, rc::kCommandBusy);
    EXPECT_EQ(firstRead, rc::kCommCommandError);
    EXPECT_EQ(fake.lines(), (QList<QByteArray>{"", "@!READ PNT"}));
    EXPECT_TRUE(Points(*document->DataManager()).contains(5));
}

TEST_P(EndToEnd, CyclicQueriesAndUserCommandsShareTheLock) {
    ConnectAnswered();
    fake.Expect({.expect = "@?WHERE[1]", .reply = "1 2 3 4 5 6\rOK\r", .repeat = true});

    // A cyclic query meeting a user command is turned away untouched. The
    // controller answers the user command only once the query has been
    // tried, from inside the command's wait.
    rc::Result turnedAway = rc::kOk;
    auto cyclic = Command(0x0001, {{"robot", u"1"_s}});
    fake.Expect({.expect = "@?MODE"});
    DuringNextPump([&] {
        std::thread monitor([&] { turnedAway = document->TryExecuteCyclic(cyclic); });
        monitor.join();
        fake.Send("AUTO\rOK\r");
    });
    EXPECT_EQ(document->ExecuteCommand(Command(0x0034)), rc::kOk);
    EXPECT_EQ(turnedAway, rc::kCriticalSectionLock);
    EXPECT_EQ(cyclic->result, rc::kOk);
    EXPECT_EQ(cyclic->commandText, QString());

    // With the lock free it runs and stores, from the monitor's thread.
    // The command's fields belong to the connection's threads until the call
    // returns; only then are they read here.
    std::atomic<bool> returned{false};
    std::thread monitor([&] {
        turnedAway = document->TryExecuteCyclic(cyclic);
        returned = true;
    });
    EXPECT_TRUE(WaitUntil([&] { return returned.load(); }));
    monitor.join();
    EXPECT_EQ(turnedAway, rc::kOk);
    EXPECT_EQ(cyclic->result, rc::kOk);
    EXPECT_FALSE(cyclic->replyText.isEmpty());
    EXPECT_EQ(Wheres(*document->DataManager())[1].axis[0], 1);

    // A user command waits for a cyclic query that holds the lock, and this
    // thread keeps handling its messages meanwhile.
    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    std::thread holder([&] {
        std::scoped_lock lock(document->CommandLock());
        held = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (!held)
        std::this_thread::yield();
    bool handled = false;
    DuringNextPump([&] {
        handled = true;
        release = true;
    });
    fake.Expect("@?MODE", "AUTO\rOK\r");
    EXPECT_EQ(document->ExecuteCommand(Command(0x0034)), rc::kOk);
    EXPECT_TRUE(handled);
    holder.join();
}

// The window that owns the document closes while one of its commands waits.
TEST_P(EndToEnd, TheLastOwnerLetsGoDuringACommand) {
    ConnectAnswered();
    fake.Expect({.expect = "@!READ PNT", .reply = "BEGIN\rP5=9 9 9 9 9 9\r\rEND\r", .delayMs = 30});
    IFTargetDoc* const address = document.get();
    bool aliveDuringTheWait = false;
    DuringNextPump([&] {
        document.reset();
        aliveDuringTheWait = FindTargetDoc(address) != nullptr;
    });
    CPnts points;
    EXPECT_EQ(address->ReadData(points, nullptr), rc::kOk);
    EXPECT_TRUE(aliveDuringTheWait);
    EXPECT_TRUE(points.contains(5));
    EXPECT_EQ(FindTargetDoc(address), nullptr);
}

TEST_P(EndToEnd, ThreeTimeOutsInARowSuspendTheDocument) {
    ConnectAnswered();
    Window project;
    document->SetNotify(&project, kProjectNotice);

    // No answer to these: each ends in a time-out.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(document->ExecuteCommand(Command(0x0034, {}, 100)), rc::kTimeout);
    EXPECT_TRUE(document->IsConnected());
    EXPECT_EQ(document->TimeoutCount(), 2);
    document->DataManager()->ModifyWheres([](CWheres& c) { c.Add({2, {5}}); });
    EXPECT_EQ(document->ExecuteCommand(Command(0x0001, {{"robot", u"2"_s}}, 100)), rc::kTimeout);
    EXPECT_FALSE(Wheres(*document->DataManager()).contains(2));

    EXPECT_FALSE(document->IsConnected());
    EXPECT_EQ(document->TimeoutCount(), 0);
    ASSERT_TRUE(WaitUntil([&] { return !project.messages.empty(); }));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(project.messages.size(), 1u);
    EXPECT_EQ(project.messages[0].id, kProjectNotice);
    EXPECT_EQ(project.messages[0].wParam, reinterpret_cast<platform::WPARAM>(document.get()));
    EXPECT_EQ(project.messages[0].lParam, platform::LPARAM(rc::kDisconnected));

    // Suspended, it still runs user commands on the open line; connecting
    // again probes and lifts the suspension.
    fake.SetFallbackReply("NG=0.1\r");
    fake.Expect("@?MODE", "AUTO\rOK\r");
    EXPECT_EQ(document->ExecuteCommand(Command(0x0034)), rc::kOk);
    EXPECT_EQ(document->Connect(), rc::kOk);
    EXPECT_TRUE(document->IsConnected());
}

// The probe's own time-out: the newer generation gives up the connection,
// the older one keeps it.
TEST(EndToEndProbe, UnansweredProbe) {
    for (int generation : {kZanController, kRuz2Controller}) {
        FakeController fake;
        ASSERT_TRUE(fake.ListenTcp());
        auto document = CreateTargetDoc(generation, kConnectionEthernet);
        auto info = document->GetConnectionInfo();
        info->Set(conninfo::kEthAddress, u"127.0.0.1"_s);
        info->Set(conninfo::kEthPort, QString::number(fake.port()));
        ASSERT_EQ(document->SetConnectionInfo(info), rc::kOk);
        const bool zan = generation == kZanController;
        EXPECT_EQ(document->Connect(), zan ? rc::kTimeout : rc::kOk);
        EXPECT_EQ(document->IsConnected(), !zan);
        EXPECT_EQ(fake.lines(), QList<QByteArray>{""});
    }
}

TEST(EndToEndLifecycle, DestroyingAConnectedDocumentWithItsMonitorRunning) {
    FakeController fake;
    ASSERT_TRUE(fake.ListenTcp());
    auto document = CreateTargetDoc(kZanController, kConnectionEthernet);
    auto info = document->GetConnectionInfo();
    info->Set(conninfo::kEthAddress, u"127.0.0.1"_s);
    info->Set(conninfo::kEthPort, QString::number(fake.port()));
    ASSERT_EQ(document->SetConnectionInfo(info), rc::kOk);
    fake.Expect("", "NG=0.1\r");
    ASSERT_EQ(document->Connect(), rc::kOk);

    document->SetCyclicPeriod(1);
    ASSERT_EQ(document->StartCyclic(1), rc::kOk);
    ASSERT_EQ(document->StartCyclic(40), rc::kParameterError);
    document->SetCyclicPause(false);
    const IFTargetDoc* address = document.get();
    document.reset();
    EXPECT_EQ(FindTargetDoc(address), nullptr);
}

}  // namespace
