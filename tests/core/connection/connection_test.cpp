// The connection against the fake controller, through the real transports:
// a pseudo-terminal for the serial line, loopback TCP for Ethernet.

#include "core/conn/connectioninfofactory.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/conn/ifiobase.h"
#include "core/ifcommand.h"
#include "core/ruz2/ruz2connection.h"
#include "core/zan/zanconnection.h"
#include "platform/message.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"
#include "util/codec.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QStringDecoder>

#include <cerrno>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

using namespace core;
using namespace Qt::StringLiterals;
using testsupport::FakeController;
using testsupport::WaitUntil;

namespace {

constexpr std::uint32_t kMotionDone = 0x9400;

std::shared_ptr<IFCommand> Command(int replyType, const QString& text,
                                   std::uint32_t timeout = 3000) {
    auto command = CreateCommand(0);
    command->replyType = replyType;
    command->commandText = text;
    command->timeout = timeout;
    return command;
}

// Runs `task` from the message pump of the current thread, that is from
// inside the next wait that pumps.
void DuringNextWait(std::function<void()> task) {
    static QObject context;
    QMetaObject::invokeMethod(&context, std::move(task), Qt::QueuedConnection);
}

// A window that asked for a motion: records the end-of-motion messages.
class Requester : public QObject {
public:
    struct Notice {
        std::uint32_t message;
        std::shared_ptr<IFCommand> command;
        rc::Result result;
    };
    std::vector<Notice> notices;
    std::function<void(const std::shared_ptr<IFCommand>&)> onNotice;

protected:
    bool event(QEvent* event) override {
        if (event->type() != platform::WindowMessage::Type())
            return QObject::event(event);
        auto& message = static_cast<platform::WindowMessage&>(*event);
        auto command = CommandFromPointer(reinterpret_cast<const IFCommand*>(message.wParam()));
        notices.push_back({message.message(), command, command ? command->result : 0});
        if (onNotice)
            onNotice(command);
        return true;
    }
};

std::shared_ptr<IFCommand> Motion(const QString& text, Requester& requester) {
    auto command = Command(reply::kMotion, text);
    command->requesterWindow = &requester;
    command->requesterMessage = kMotionDone;
    return command;
}

// A fake controller and a connection to it, over one kind of line.
class Line {
public:
    explicit Line(int kind, int generation = 1) : m_kind(kind) {
        if (generation == 1)
            connection = std::make_unique<zan::ZanConnection>(nullptr, kind);
        else
            connection = std::make_unique<ruz2::Ruz2Connection>(nullptr, kind);
    }

    // Starts the fake and hands its address to the connection.
    bool Listen() {
        auto info = CreateConnectionInfo(m_kind);
        if (m_kind == kConnectionSerial) {
            if (!fake.OpenPty())
                return false;
            info->Set(conninfo::kSerialPort, fake.devicePath());
            info->Set(conninfo::kSerialBaudRate, u"38400"_s);
            info->Set(conninfo::kSerialDataBits, u"8"_s);
            info->Set(conninfo::kSerialParity, u"none"_s);
            info->Set(conninfo::kSerialStopBits, u"1"_s);
            info->Set(conninfo::kSerialFlowControl, u"none"_s);
        } else {
            if (!fake.ListenTcp())
                return false;
            info->Set(conninfo::kEthAddress, u"127.0.0.1"_s);
            info->Set(conninfo::kEthPort, QString::number(fake.port()));
        }
        return connection->SetConnectionInfo(info) == rc::kOk;
    }

    FakeController fake;
    std::unique_ptr<conn::ConnectionBase> connection;

private:
    int m_kind;
};

const char* KindName(const testing::TestParamInfo<int>& info) {
    return info.param == kConnectionSerial ? "Serial" : "Ethernet";
}

class ConnectionTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(line.Listen());
        ASSERT_EQ(line.connection->Open(), rc::kOk);
        ASSERT_TRUE(line.connection->IsOpen());
    }

    Line line{GetParam()};
    FakeController& fake = line.fake;
    conn::ConnectionBase& connection = *line.connection;
};

INSTANTIATE_TEST_SUITE_P(Lines, ConnectionTest,
                         testing::Values(int(kConnectionSerial), int(kConnectionEthernet)),
                         KindName);

TEST_P(ConnectionTest, ExchangesCommandsOfEachReplyType) {
    fake.Expect("@?TSKMON T1", "1,0,R,5\rOK\r");
    fake.Expect("@!READ PNT", "BEGIN\rP1=1.0 2.0\rP2=3.0 4.0\r\rEND\r");
    fake.Expect("@?MOTOR", "NG=12.3\r");
    fake.Expect("@RESET", "OK\r");

    auto query = Command(reply::kQuery, u"@?TSKMON T1"_s);
    EXPECT_EQ(connection.Execute(query), rc::kOk);
    EXPECT_EQ(query->replyText, u"1,0,R,5\r\n"_s);

    auto read = Command(reply::kRead, u"@!READ PNT"_s);
    EXPECT_EQ(connection.Execute(read), rc::kOk);
    EXPECT_EQ(read->replyText, u"P1=1.0 2.0\r\nP2=3.0 4.0"_s);

    auto refused = Command(reply::kQuery, u"@?MOTOR"_s);
    EXPECT_EQ(connection.Execute(refused), 0xF00C0003);
    EXPECT_EQ(refused->result, 0xF00C0003);
    EXPECT_EQ(refused->replyText, u"NG=12.3"_s);

    auto behaviour = Command(reply::kBehavior, u"@RESET"_s);
    EXPECT_EQ(connection.Execute(behaviour), rc::kOk);

    EXPECT_EQ(fake.lines(), (QList<QByteArray>{"@?TSKMON T1", "@!READ PNT", "@?MOTOR", "@RESET"}));
    EXPECT_TRUE(fake.unexpected().isEmpty());
}

TEST_P(ConnectionTest, WritesItsPayloadAfterReady) {
    fake.Expect("@WRITE PNT", "READY\r");
    fake.Expect("P2=3 4", "OK\r");
    auto write = Command(reply::kWrite, u"@WRITE PNT"_s);
    write->Param(u"data"_s) = u"P1=1 2\r\nP2=3 4\r\ntail without line end"_s;

    EXPECT_EQ(connection.Execute(write), rc::kOk);
    EXPECT_EQ(write->replyText, u""_s);
    // One line per drained buffer; the piece without a line end never goes.
    EXPECT_EQ(fake.lines(), (QList<QByteArray>{"@WRITE PNT", "P1=1 2", "P2=3 4"}));
    EXPECT_FALSE(fake.received().contains("tail"));
    EXPECT_EQ(write->timeout, GetParam() == kConnectionEthernet ? 5000u : 3000u);
}

TEST_P(ConnectionTest, RefusesCommandTextHoldingControlCharacters) {
    fake.SetFallbackReply("OK\r");
    for (const QString& text : {u"@START PG1\r@STOP"_s, u"@?VAR\nX"_s, u"@TAB\tX"_s}) {
        auto command = Command(reply::kQuery, text);
        EXPECT_EQ(connection.Execute(command), rc::kCommandArgumentError);
        EXPECT_EQ(command->result, rc::kCommandArgumentError);
    }
    // A special code is nothing but its control character.
    auto stop = Command(reply::kSpecialCode, u"\x03"_s);
    EXPECT_EQ(connection.Execute(stop), rc::kOk);
    ASSERT_TRUE(fake.WaitForLines(1));
    EXPECT_EQ(fake.lines(), (QList<QByteArray>{"\x03"}));
}

TEST_P(ConnectionTest, SilentControllerTimesOut) {
    auto silent = Command(reply::kQuery, u"@?SILENT"_s, 200);
    EXPECT_EQ(connection.Execute(silent), rc::kTimeout);
    EXPECT_EQ(silent->replyText, u""_s);
    EXPECT_EQ(connection.PendingState(), conn::ExchangeState::kIdle);
}

TEST_P(ConnectionTest, SecondCommandWhileOneIsPendingIsBusyButSpecialCodesGoOut) {
    // The controller answers only after the nested commands.
    fake.Expect("@?SLOW", "");
    fake.Expect("\x03", "");
    auto query = Command(reply::kQuery, u"@?SLOW"_s);
    rc::Result second = rc::kOk;
    rc::Result stop = rc::kError;
    DuringNextWait([&] {
        ASSERT_TRUE(fake.WaitForLines(1));
        second = connection.Execute(Command(reply::kQuery, u"@?OTHER"_s));
        stop = connection.Execute(Command(reply::kSpecialCode, u"\x03"_s));
        ASSERT_TRUE(fake.WaitForLines(2));
        fake.Send("DONE\rOK\r");
    });
    EXPECT_EQ(connection.Execute(query), rc::kOk);
    EXPECT_EQ(query->replyText, u"DONE\r\n"_s);
    EXPECT_EQ(second, rc::kCommandBusy);
    EXPECT_EQ(stop, rc::kOk);
    EXPECT_EQ(fake.lines(), (QList<QByteArray>{"@?SLOW", "\x03"}));
}

TEST_P(ConnectionTest, CancelEndsALongReadAtItsClosingLine) {
    fake.Expect("@!READ PGM", "BEGIN\rNAME=A\rLINE 1\r");
    // The controller stops the read and closes its reply.
    fake.Expect("\x18", "LINE 2\r\rEND\r");
    fake.Expect("@?MODE", "AUTO\rOK\r");
    auto read = Command(reply::kRead, u"@!READ PGM"_s);
    DuringNextWait([&] {
        ASSERT_TRUE(WaitUntil(
            [&] { return connection.PendingState() == conn::ExchangeState::kInDataBlock; }));
        connection.CancelReply();
        connection.Execute(Command(reply::kSpecialCode, u"\x18"_s));
    });
    EXPECT_EQ(connection.Execute(read), rc::kCommCommandError);

    // Nothing of the cancelled reply is left for the next command.
    auto mode = Command(reply::kQuery, u"@?MODE"_s);
    EXPECT_EQ(connection.Execute(mode), rc::kOk);
    EXPECT_EQ(mode->replyText, u"AUTO\r\n"_s);
}

TEST_P(ConnectionTest, MotionEndsLaterAndIsReportedToItsRequester) {
    Requester requester;
    fake.Expect("@MOVE P,P1", "RUN\r");
    fake.Expect({.expect = "@MOVE P,P2", .reply = "RUN\r", .later = "!NG=2.4\r", .laterMs = 100});

    auto first = Motion(u"@MOVE P,P1"_s, requester);
    EXPECT_EQ(connection.Execute(first), rc::kOk);
    // Another motion while the first one runs is refused.
    EXPECT_EQ(connection.Execute(Motion(u"@MOVE P,P9"_s, requester)), rc::kCommandBusy);
    fake.Send("END\r");
    ASSERT_TRUE(WaitUntil([&] { return requester.notices.size() == 1; }));
    EXPECT_EQ(requester.notices[0].message, kMotionDone);
    EXPECT_EQ(requester.notices[0].command, first);
    EXPECT_EQ(requester.notices[0].result, rc::kOk);

    // The requester may start its next motion as soon as it is told.
    auto second = Motion(u"@MOVE P,P2"_s, requester);
    auto third = Motion(u"@MOVE P,P3"_s, requester);
    fake.Expect({.expect = "@MOVE P,P3", .reply = "RUN\r", .later = "END\r", .laterMs = 50});
    rc::Result started = rc::kError;
    bool once = false;
    requester.onNotice = [&](const std::shared_ptr<IFCommand>&) {
        if (!std::exchange(once, true))
            started = connection.Execute(third);
    };
    EXPECT_EQ(connection.Execute(second), rc::kOk);
    ASSERT_TRUE(WaitUntil([&] { return requester.notices.size() == 3; }));
    EXPECT_EQ(requester.notices[1].command, second);
    EXPECT_EQ(requester.notices[1].result, 0xF0020004);
    EXPECT_EQ(started, rc::kOk);
    EXPECT_EQ(requester.notices[2].command, third);
    EXPECT_EQ(requester.notices[2].result, rc::kOk);
    EXPECT_TRUE(fake.unexpected().isEmpty());
}

// The end of one motion may still be on its way to the requester when the
// next motion starts; each end must reach the motion it belongs to.
TEST_P(ConnectionTest, MotionEndStillQueuedIsNotTakenForTheNextMotion) {
    Requester requester;
    fake.Expect("@MOVE P,P1", "RUN\r");
    fake.Expect({.expect = "@MOVE P,P2", .reply = "RUN\r", .later = "END\r", .laterMs = 100});
    auto first = Motion(u"@MOVE P,P1"_s, requester);
    ASSERT_EQ(connection.Execute(first), rc::kOk);
    // The end comes only once Execute, which pumps while it waits, has
    // returned: it is seen but not delivered, as nothing pumps here.
    fake.Send("END\r");
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (connection.IsMotionPending() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::yield();
    ASSERT_FALSE(connection.IsMotionPending());
    ASSERT_TRUE(requester.notices.empty());

    auto second = Motion(u"@MOVE P,P2"_s, requester);
    ASSERT_EQ(connection.Execute(second), rc::kOk);
    ASSERT_TRUE(WaitUntil([&] { return requester.notices.size() == 2; }));
    EXPECT_EQ(requester.notices[0].command, first);
    EXPECT_EQ(requester.notices[1].command, second);
    EXPECT_EQ(second->result, rc::kOk);
}

TEST_P(ConnectionTest, ClosingWhileAMotionRunsTellsItsRequester) {
    Requester requester;
    fake.Expect("@MOVE P,P1", "RUN\r");
    fake.Expect({.expect = "@MOVE P,P2", .reply = "RUN\r", .later = "END\r", .laterMs = 50});
    auto motion = Motion(u"@MOVE P,P1"_s, requester);
    ASSERT_EQ(connection.Execute(motion), rc::kOk);

    connection.Close();
    ASSERT_EQ(requester.notices.size(), 1u);
    EXPECT_EQ(requester.notices[0].result, rc::kNotConnected);
    EXPECT_FALSE(connection.IsOpen());

    // The slot is free again: the next motion is not refused as busy.
    ASSERT_EQ(connection.Open(), rc::kOk);
    EXPECT_EQ(connection.Execute(Motion(u"@MOVE P,P2"_s, requester)), rc::kOk);
    ASSERT_TRUE(WaitUntil([&] { return requester.notices.size() == 2; }));
    EXPECT_EQ(requester.notices[1].result, rc::kOk);
}

TEST_P(ConnectionTest, PeerThatVanishesMidReplyEndsTheCommand) {
    fake.Expect("@!READ PNT", "BEGIN\rP1=1\r");
    auto read = Command(reply::kRead, u"@!READ PNT"_s, 5000);
    DuringNextWait([&] {
        ASSERT_TRUE(fake.WaitForLines(1));
        fake.Disconnect();
    });
    EXPECT_EQ(connection.Execute(read), rc::kNotConnected);
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_EQ(connection.Execute(Command(reply::kQuery, u"@?MODE"_s)), rc::kNotConnected);
}

// A loss reported by the last line may still wait in the queue when the
// connection opens again: it must not close the new line.
TEST_P(ConnectionTest, ALossStillQueuedFromTheLastLineLeavesTheNextOneOpen) {
    connection.Close();
    // The notice the first line's reader posts on its loss (the first open
    // is notice generation 1).
    platform::PostMessage(&connection, conn::ConnectionBase::kIoNotifyMessage,
                          conn::notify::kClosed, 1);
    EXPECT_EQ(connection.Open(), rc::kOk);
    QCoreApplication::processEvents();  // the notice is delivered by now
    EXPECT_TRUE(connection.IsOpen());
    fake.Expect("@?MODE", "AUTO\rOK\r");
    EXPECT_EQ(connection.Execute(Command(reply::kQuery, u"@?MODE"_s)), rc::kOk);
}

// The receiver decodes whole blocks of lines: a character or an end marker
// cut between two reads must come out whole, and text of ASCII bytes alone
// must read as the code page reads it.
TEST_P(ConnectionTest, ReplyCutBetweenReadsComesOutWhole) {
    struct Restore {
        ~Restore() { util::SetCodePage(util::kDefaultCodePage); }
    } restore;
    struct Cut {
        const char* name;
        QByteArray before;  // sent first; the rest only once the block began
    };
    for (const char* codePage : {"Shift_JIS", "GBK"}) {
        SCOPED_TRACE(codePage);
        ASSERT_TRUE(util::SetCodePage(codePage));
        const auto decode = [codePage](const QByteArray& bytes) {
            return QString(QStringDecoder(codePage).decode(bytes));
        };
        const QByteArray name = util::ToLocal8Bit(u"\u30ed\u30dc \u673a\u5668"_s);
        ASSERT_EQ(name.size(), 9);
        const QByteArray whole = "BEGIN\rNAME=" + name + "\rPATH=C:\\A~B\r\rEND\r";
        const Cut cuts[] = {
            {"inside a two-byte character", "BEGIN\rNAME=" + name.left(3)},
            {"inside the end marker", whole.left(whole.size() - 3)},
        };
        for (const Cut& cut : cuts) {
            SCOPED_TRACE(cut.name);
            fake.Expect("@!READ PGM", cut.before);
            DuringNextWait([&] {
                ASSERT_TRUE(WaitUntil([&] {
                    return connection.PendingState() == conn::ExchangeState::kInDataBlock;
                }));
                fake.Send(whole.mid(cut.before.size()));
            });
            auto read = Command(reply::kRead, u"@!READ PGM"_s);
            EXPECT_EQ(connection.Execute(read), rc::kOk);
            EXPECT_EQ(read->replyText,
                      u"NAME="_s + decode(name) + u"\r\nPATH="_s + decode("C:\\A~B"));
        }
        fake.Expect("@?DIR", "C:\\A~B\rOK\r");
        auto ascii = Command(reply::kQuery, u"@?DIR"_s);
        EXPECT_EQ(connection.Execute(ascii), rc::kOk);
        EXPECT_EQ(ascii->replyText, decode("C:\\A~B") + u"\r\n"_s);
        // A lead byte without its second byte does not take the CR along.
        fake.Expect("@?TAIL", "X\x83\rOK\r");
        auto tail = Command(reply::kQuery, u"@?TAIL"_s);
        EXPECT_EQ(connection.Execute(tail), rc::kOk);
        EXPECT_EQ(tail->replyText, decode("X\x83\r").replace(u"\r"_s, u"\r\n"_s));
    }
}

// Lines end at CR alone: an LF byte goes wherever it falls, before the bytes
// are decoded, and a reply cut anywhere comes out as it does whole.
TEST_P(ConnectionTest, LinesEndAtCrWhereverTheReplyIsCut) {
    struct Case {
        QByteArray whole;
        rc::Result result;
        QString expected;
    };
    const Case cases[] = {
        {"BEGIN\r\nNAME=A\r\nP1=1\nX\rP2=caf\xe9\r\n\r\nP3=2\r\r\nEND\r\n", rc::kOk,
         u"NAME=A\r\nP1=1X\r\nP2=caf\u00e9\r\n\r\nP3=2"_s},
        // Data lines that look like the words that end a reply, a byte
        // above ASCII inside a run, CR LF and LF CR.
        {"BEGIN\r\nA=1\r\nEND\r\nB=2\r\nC=\xe9\xe9\r\nGOOD\n\rD=4]\n\r\n!X\r\n\r\nEND\r\n", rc::kOk,
         u"A=1\r\nEND\r\nB=2\r\nC=\u00e9\u00e9\r\nGOOD\r\nD=4]\r\n!X"_s},
        {"BEGIN\rA=1\rB=2\r!NG=3.1\r", 0xF0030001, u"\r\n!NG=3.1"_s},
    };
    for (const Case& c : cases) {
        // The rest a little later, so that it arrives in a read of its own.
        for (qsizetype cut = 1; cut < c.whole.size(); ++cut) {
            SCOPED_TRACE(c.whole.left(cut).toStdString());
            fake.Expect({.expect = "@!READ PGM",
                         .reply = c.whole.left(cut),
                         .later = c.whole.mid(cut),
                         .laterMs = 2});
            auto read = Command(reply::kRead, u"@!READ PGM"_s);
            EXPECT_EQ(connection.Execute(read), c.result);
            EXPECT_EQ(read->replyText, c.expected);
        }
    }
    // The LF after the closing line belongs to nothing.
    fake.Expect("@?DIR", "\nC:\\A\r\nOK\r\n");
    auto query = Command(reply::kQuery, u"@?DIR"_s);
    EXPECT_EQ(connection.Execute(query), rc::kOk);
    EXPECT_EQ(query->replyText, u"C:\\A\r\n"_s);
    EXPECT_TRUE(fake.unexpected().isEmpty());
}

// A reply far larger than one read, with a line longer than the receiver
// decodes at once, arrives whole and in order.
TEST_P(ConnectionTest, LongReplyWithALongLineArrivesWhole) {
    QByteArrayList lines;
    for (int n = 1; n <= 4000; ++n)
        lines << "P" + QByteArray::number(n) + "=1.000 2.000 3.000 0.000 0.000 0.000";
    lines[2000] = QByteArray(100 * 1024, 'x');
    fake.Expect("@!READ PNT", "BEGIN\r" + lines.join('\r') + "\r\rEND\r");
    auto read = Command(reply::kRead, u"@!READ PNT"_s, 10000);
    EXPECT_EQ(connection.Execute(read), rc::kOk);
    EXPECT_TRUE(read->replyText == QString::fromLatin1(lines.join("\r\n")));
}

TEST(Connection, SerialOpensWithoutAGreeting) {
    Line line(kConnectionSerial);
    line.fake.SetGreeting("");
    ASSERT_TRUE(line.Listen());
    EXPECT_EQ(line.connection->Open(), rc::kOk);
    EXPECT_TRUE(line.connection->IsOpen());
    EXPECT_EQ(line.connection->Open(), rc::kOk) << "already open";
}

TEST(Connection, EthernetDiscardsEverythingBeforeTheGreeting) {
    for (int generation : {1, 2}) {
        SCOPED_TRACE(generation);
        Line line(kConnectionEthernet, generation);
        // An "OK" before the greeting must not end the first command.
        line.fake.SetGreeting("OK\rNG=1.1\rhello Welcome to TVL500\r");
        line.fake.Expect("@?MODE", "AUTO\rOK\r");
        ASSERT_TRUE(line.Listen());
        ASSERT_EQ(line.connection->Open(), rc::kOk);
        auto mode = Command(reply::kQuery, u"@?MODE"_s);
        EXPECT_EQ(line.connection->Execute(mode), rc::kOk);
        EXPECT_EQ(mode->replyText, u"AUTO\r\n"_s);
    }
}

TEST(Connection, EthernetWithoutGreetingFailsAndClosesAgain) {
    Line line(kConnectionEthernet);
    line.fake.SetGreeting("");
    ASSERT_TRUE(line.Listen());
    EXPECT_EQ(line.connection->Open(), rc::kOpenFailed);
    // Closed again, so the next open really connects instead of reporting a
    // silent line as open.
    EXPECT_FALSE(line.connection->IsOpen());
    DuringNextWait([&] {
        ASSERT_TRUE(line.fake.WaitForClients(2));
        line.fake.Send(FakeController::kGreeting);
    });
    EXPECT_EQ(line.connection->Open(), rc::kOk);
}

TEST(Connection, ClosedLineAbortsTheGreetingWait) {
    Line line(kConnectionEthernet);
    line.fake.SetGreeting("");
    ASSERT_TRUE(line.Listen());
    DuringNextWait([&] {
        ASSERT_TRUE(line.fake.WaitForClients(1));
        line.fake.Disconnect();
    });
    EXPECT_EQ(line.connection->Open(), rc::kOpenFailed);
    EXPECT_FALSE(line.connection->IsOpen());
}

TEST(Connection, MissingPortFailsAndTellsWhy) {
    zan::ZanConnection connection(nullptr, kConnectionSerial);
    auto info = CreateConnectionInfo(kConnectionSerial);
    info->Set(conninfo::kSerialPort, u"/dev/armdeck-no-such-port"_s);
    ASSERT_EQ(connection.SetConnectionInfo(info), rc::kOk);
    EXPECT_EQ(connection.Open(), rc::kOpenFailed);
    EXPECT_FALSE(connection.IsOpen());
    EXPECT_EQ(connection.LastSystemError(), ENOENT);
}

TEST(Connection, FileConnectionNeverOpens) {
    Line line(kConnectionFile);
    EXPECT_EQ(line.connection->Open(), rc::kConnectionTypeError);
    EXPECT_FALSE(line.connection->IsOpen());
    EXPECT_EQ(line.connection->Execute(Command(reply::kQuery, u"@?MODE"_s)), rc::kNotConnected);
}

TEST(Connection, ClosingWhatNeverOpenedIsHarmless) {
    for (int kind : {int(kConnectionSerial), int(kConnectionEthernet), int(kConnectionFile)}) {
        Line line(kind);
        line.connection->Close();
        line.connection->Close();
        EXPECT_FALSE(line.connection->IsOpen());
    }
}

}  // namespace
