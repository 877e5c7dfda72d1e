// The single-instance guard: the request line a later start sends, and the
// guard's socket against what may reach it (broken requests, a socket left
// by a program that died, folders others may enter).

#include "gui/app/singleinstance.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTimer>

#include <optional>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using gui::app::DecodeInstanceRequest;
using gui::app::EncodeInstanceRequest;
using gui::app::SingleInstance;

TEST(InstanceRequest, OnlyAWholeLineOfAKnownFormIsTaken) {
    const QByteArray longPath = "/" + QByteArray(gui::app::kMaxInstancePathBytes, 'a');
    const struct {
        QByteArray line;
        std::optional<QString> file;  // nothing: dropped
    } cases[] = {
        {"raise\n", QString()},
        {"open /home/ann/cell.prj\n", QStringLiteral("/home/ann/cell.prj")},
        {"open /home/ann/my%20cell%0A.prj\n", QStringLiteral("/home/ann/my cell\n.prj")},
        {"raise", std::nullopt},                    // no line end yet
        {"raise\nraise\n", std::nullopt},           // two lines
        {"RAISE\n", std::nullopt},                  // unknown word
        {"open\n", std::nullopt},                   // no path
        {"open \n", std::nullopt},                  // empty path
        {"open cell.prj\n", std::nullopt},          // relative
        {"open /a b.prj\n", std::nullopt},          // a blank not encoded
        {"open /a%00b.prj\n", std::nullopt},        // a NUL byte
        {"open /a\tb.prj\n", std::nullopt},         // a control byte
        {"open " + longPath + "\n", std::nullopt},  // longer than a path may be
        {QByteArray(gui::app::kMaxInstanceRequestBytes, 'x') + "\n", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.left(60).toStdString());
        const auto request = DecodeInstanceRequest(c.line);
        ASSERT_EQ(request.has_value(), c.file.has_value());
        if (request) {
            EXPECT_EQ(request->file, *c.file);
        }
    }
}

TEST(InstanceRequest, AnyPathComesThroughAsItWasGiven) {
    for (const QString& path :
         {QStringLiteral("/tmp/a.prj"), QStringLiteral("/tmp/with blank/and%25/new\nline.prj"),
          QString::fromUtf8("/tmp/ロボット/セル 1.all"),
          QStringLiteral("/tmp/open /raise\n.pnt")}) {
        const QByteArray line = EncodeInstanceRequest(path);
        ASSERT_LE(line.size(), gui::app::kMaxInstanceRequestBytes);
        EXPECT_EQ(line.count('\n'), 1);
        const auto request = DecodeInstanceRequest(line);
        ASSERT_TRUE(request) << line.toStdString();
        EXPECT_EQ(request->file, path);
    }
    EXPECT_EQ(EncodeInstanceRequest(QString()), "raise\n");
    // A relative name is made absolute where the later start runs.
    EXPECT_EQ(DecodeInstanceRequest(EncodeInstanceRequest(QStringLiteral("cell.prj")))->file,
              QDir::current().absoluteFilePath(QStringLiteral("cell.prj")));
}

TEST(SingleInstance, ASecondStartHandsItsFileToTheFirstAndEnds) {
    SingleInstance first(QStringLiteral("armdeck-test-handover"));
    ASSERT_TRUE(first.Acquire());
    QStringList received;
    first.SetReceiver([&](const QString& file) {
        received << file;
        return gui::app::HandOver::kTaken;
    });

    SingleInstance second(QStringLiteral("armdeck-test-handover"));
    EXPECT_FALSE(second.Acquire(QStringLiteral("/srv/cells/line 2.prj")));
    EXPECT_TRUE(second.Report().contains(QStringLiteral("/srv/cells/line 2.prj")));
    SingleInstance third(QStringLiteral("armdeck-test-handover"));
    EXPECT_FALSE(third.Acquire());
    EXPECT_EQ(received, (QStringList{QStringLiteral("/srv/cells/line 2.prj"), QString()}));

    // An instance that is ending takes nothing; the start waits for it to go
    // and runs on its own.
    first.SetReceiver([&](const QString&) {
        QTimer::singleShot(0, &first, [&] { first.Release(); });
        return gui::app::HandOver::kEnding;
    });
    SingleInstance fourth(QStringLiteral("armdeck-test-handover"));
    EXPECT_TRUE(fourth.Acquire(QStringLiteral("/srv/cells/line 3.prj")));
    EXPECT_EQ(received.size(), 2);
    EXPECT_TRUE(fourth.Report().contains(QStringLiteral("this start opens /srv/cells/line 3.prj")))
        << fourth.Report().toStdString();
}

// `running` holds each request while its user is `asking` (whether to
// end), and takes each file into `taken` once the user is not.
void HoldWhileAsking(SingleInstance& running, const bool& asking, QStringList& taken) {
    running.SetReceiver([&asking, &taken](const QString& file) {
        if (asking)
            return gui::app::HandOver::kLater;
        taken << file;
        return gui::app::HandOver::kTaken;
    });
}

// The running instance cannot answer yet (its user is asked whether to
// end): the start waits, however long the user takes, and hears the
// outcome: taken there, or the place is its own.
TEST(SingleInstance, AStartWaitsForTheOutcomeOfARequestTheRunningInstanceHolds) {
    const QString name = QStringLiteral("armdeck-test-held");
    for (const bool stays : {true, false}) {
        SCOPED_TRACE(stays ? "the running instance stays" : "the running instance ends");
        SingleInstance first(name);
        ASSERT_TRUE(first.Acquire());
        bool asking = true;
        QStringList taken;
        HoldWhileAsking(first, asking, taken);
        SingleInstance second(name);
        QStringList waiting;
        QObject::connect(&second, &SingleInstance::waitingForRunningInstance,
                         [&](const QString& report) { waiting << report; });
        // The user answers after longer than a start waits for a silent
        // instance.
        QTimer::singleShot(3000, &first, [&] {
            asking = false;
            if (stays)
                first.AnswerHeldRequests();
            else
                first.Release();
        });
        const QString file = QStringLiteral("/srv/cells/two.prj");
        EXPECT_EQ(second.Acquire(file), !stays);
        EXPECT_EQ(waiting.size(), 1);
        if (stays) {
            EXPECT_EQ(taken, QStringList{file});
            EXPECT_EQ(second.Report(),
                      QStringLiteral("Armdeck is already running; it opens ") + file + u'.');
        } else {
            EXPECT_EQ(taken, QStringList{});
            EXPECT_EQ(
                second.Report(),
                QStringLiteral("The running Armdeck has ended; this start opens ") + file + u'.');
        }
    }
}

// A waiting start that is told to stop (a signal ends it) returns at once;
// the running instance takes nothing for it even when its user keeps it
// before its loop has seen the start go.
TEST(SingleInstance, AStartThatStopsWaitingIsForgottenByTheRunningInstance) {
    const QString name = QStringLiteral("armdeck-test-cancelled");
    SingleInstance first(name);
    ASSERT_TRUE(first.Acquire());
    bool asking = true;
    QStringList taken;
    HoldWhileAsking(first, asking, taken);
    SingleInstance second(name);
    QObject::connect(&second, &SingleInstance::waitingForRunningInstance, [&] {
        EXPECT_TRUE(second.IsAsking());
        second.CancelWait();
    });
    EXPECT_FALSE(second.Acquire(QStringLiteral("/srv/cells/two.prj")));
    EXPECT_FALSE(second.IsAsking());
    EXPECT_EQ(second.Report(), QString());

    asking = false;
    first.AnswerHeldRequests();
    EXPECT_EQ(taken, QStringList{});
    // The guard goes on: the next start is answered.
    SingleInstance third(name);
    EXPECT_FALSE(third.Acquire(QStringLiteral("/srv/cells/three.prj")));
    EXPECT_EQ(taken, QStringList{QStringLiteral("/srv/cells/three.prj")});
}

// What a client sends that breaks the rules: the connection is dropped
// without an answer, nothing is raised, and the next start is answered.
TEST(SingleInstance, ABrokenRequestIsDroppedAndTheGuardGoesOn) {
    SingleInstance first(QStringLiteral("armdeck-test-broken"));
    ASSERT_TRUE(first.Acquire());
    QSignalSpy requests(&first, &SingleInstance::raiseRequested);
    for (const QByteArray& sent : {QByteArray("open cell.prj\n"), QByteArray("hello\n"),
                                   QByteArray(gui::app::kMaxInstanceRequestBytes + 10, 'x')}) {
        SCOPED_TRACE(sent.left(20).toStdString());
        QLocalSocket client;
        client.connectToServer(first.SocketPath());
        ASSERT_TRUE(client.waitForConnected(2000));
        client.write(sent);
        client.flush();
        ASSERT_TRUE(testsupport::WaitUntil(
            [&] { return client.state() == QLocalSocket::UnconnectedState; }));
        EXPECT_EQ(client.readAll(), QByteArray());
    }
    EXPECT_EQ(requests.count(), 0);

    SingleInstance second(QStringLiteral("armdeck-test-broken"));
    EXPECT_FALSE(second.Acquire(QStringLiteral("/srv/a.prj")));
    ASSERT_EQ(requests.count(), 1);
    EXPECT_EQ(requests.front().front().toString(), QStringLiteral("/srv/a.prj"));
}

// A program that was killed leaves its socket file behind, with nobody
// listening on it.
TEST(SingleInstance, ASocketLeftByAProgramThatDiedDoesNotStopAStart) {
    SingleInstance guard(QStringLiteral("armdeck-test-stale"));
    const QByteArray path = QFile::encodeName(guard.SocketPath());
    ASSERT_FALSE(path.isEmpty());
    QFile::remove(guard.SocketPath());
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(descriptor, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(std::size_t(path.size()), sizeof address.sun_path);
    std::copy(path.begin(), path.end(), address.sun_path);
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(descriptor, 1), 0);
    ::close(descriptor);
    ASSERT_TRUE(QFileInfo::exists(guard.SocketPath()));

    // ... and the lock of its turn, held by a process that is gone.
    {
        QFile lock(guard.SocketPath() + QStringLiteral(".lock"));
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
        lock.write("2147483646\nArmdeck\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    }

    QElapsedTimer took;
    took.start();
    EXPECT_TRUE(guard.Acquire());
    EXPECT_EQ(guard.Report(), QString());
    EXPECT_LT(took.elapsed(), 10000);
    SingleInstance later(QStringLiteral("armdeck-test-stale"));
    EXPECT_FALSE(later.Acquire());
}

TEST(SingleInstance, ItsSocketAndItsFolderAreTheUsersAlone) {
    SingleInstance guard(QStringLiteral("armdeck-test-private"));
    ASSERT_TRUE(guard.Acquire());
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(guard.SocketPath()).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_mode & (S_IRWXG | S_IRWXO), 0u);
    EXPECT_TRUE(gui::app::IsPrivateFolder(QFileInfo(guard.SocketPath()).path()));

    testsupport::TempDir dir;
    const QString open = dir.file(QStringLiteral("open"));
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    EXPECT_FALSE(gui::app::IsPrivateFolder(open));
    const QString own = dir.file(QStringLiteral("own"));
    ASSERT_TRUE(QDir().mkpath(own));
    ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0700), 0);
    EXPECT_TRUE(gui::app::IsPrivateFolder(own));
    // A link to a private folder is not one: whoever made it chose where it
    // leads.
    const QString link = dir.file(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(own, link));
    EXPECT_FALSE(gui::app::IsPrivateFolder(link));
    EXPECT_FALSE(gui::app::IsPrivateFolder(dir.file(QStringLiteral("missing"))));
}

}  // namespace
