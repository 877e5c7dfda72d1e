// A link lost and found, as the user lives it: the controller stops
// answering, the program tells it once and shows the controller cut off in
// the project tree; the controller comes back and the user reconnects from
// the tree to the window still open, which reads the configuration again,
// once, and polls on. Also the reconnects that go wrong: a configuration
// read that fails, another controller at the address, a controller that
// stays silent.

#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/tree/projecttreemodel.h"
#include "gui/common/tree/treeitemmodel.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/zaniopane.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/support/journey.h"
#include "tests/support/journeywindows.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDockWidget>
#include <QMessageBox>
#include <QStatusBar>

namespace {

using gui::common::frame::CTargetFrame;
using gui::zan::frame::CZanTargetFrame;
using testsupport::FakeController;
using testsupport::Journey;
namespace caption = gui::common::frame::caption;
namespace tree = gui::common::tree;

const QString kLine1 = QStringLiteral("Line1");
const QString kReconnectQuestion = QStringLiteral("Reconnect to the controller.");

struct LinkCase {
    const char* name;
    bool serial;
};

void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << c.name;
}

// What the DO pane polls: its three ports of outputs.
// Every output port the pane may show, by its octal number.
const QList<QByteArray> kDOPolling = [] {
    QList<QByteArray> lines;
    for (int port = 0; port < 32; ++port)
        lines << "@?DO" + QByteArray::number(port, 8) + "()";
    return lines;
}();

// What the DO pane reads as it opens and on every new connection (the
// names of the outputs, the enabled option boards and the boards) and what
// it polls.
void ExpectDOPane(FakeController& fake) {
    for (const QByteArray& line : kDOPolling)
        fake.Expect({.expect = line, .reply = "0\rOK\r", .repeat = true});
    fake.Expect({.expect = "@!READ DONM()", .reply = "DONM2(0)=Gripper\r\rEND\r", .repeat = true});
    fake.Expect(
        {.expect = "@!READ /OPTENBL/", .reply = "/OPTENBL/\rC1O=1,0,0,0\rEND\r", .repeat = true});
    fake.Expect({.expect = "@!READ OPT", .reply = "C1O1:DIO_NS\r\rEND\r", .repeat = true});
}

// The lines that are not polling.
QList<QByteArray> WithoutPolling(QList<QByteArray> lines) {
    const QList<QByteArray> polling = testsupport::WindowPollingLines() + kDOPolling;
    lines.removeIf([&](const QByteArray& line) { return polling.contains(line); });
    return lines;
}

class LostLink : public ::testing::TestWithParam<LinkCase> {
protected:
    FakeController& AddLine1() {
        FakeController& fake = GetParam().serial ? journey.AddSerialController(kLine1)
                                                 : journey.AddEthernetController(kLine1);
        testsupport::ExpectWindowPolling(fake);
        return fake;
    }

    int TreeImage() {
        const QModelIndex item = testsupport::FindItem(journey.ProjectTree(), kLine1);
        return item.data(tree::TreeItemModel::ImageRole).toInt();
    }

    // The controller answers nothing any more; every line it gets is one
    // the journey expects.
    static void FallSilent(FakeController& fake) {
        fake.Rescript([](FakeController& f) {
            f.ForgetSteps();
            f.SetFallbackReply({});
            f.Expect({.expect = "", .reply = "NG=0.1\r", .repeat = true});
            for (const QByteArray& line : testsupport::WindowPollingLines() + kDOPolling)
                f.Expect({.expect = line, .reply = {}, .repeat = true});
        });
    }

    // The controller answers again as it did at first.
    static void ComeBack(FakeController& fake) {
        fake.Rescript([](FakeController& f) {
            f.ForgetSteps();
            f.Expect({.expect = "", .reply = "NG=0.1\r", .repeat = true});
            testgui::ExpectOpening(f);
            testsupport::ExpectWindowPolling(f);
            ExpectDOPane(f);
        });
    }

    // A double-click on the controller in the project tree, the question
    // before the reconnect answered OK.
    void ReconnectFromTheTree() {
        journey.Boxes().Answer(kReconnectQuestion, QMessageBox::Ok);
        testsupport::DoubleClick(journey.ProjectTree(),
                                 testsupport::FindItem(journey.ProjectTree(), kLine1));
    }

    Journey journey;
};

TEST_P(LostLink, ToldOnceShownCutOffAndReconnectedFromTheTree) {
    FakeController& fake = AddLine1();
    ExpectDOPane(fake);
    ASSERT_TRUE(journey.Start());
    auto* window = qobject_cast<CZanTargetFrame*>(journey.OpenController(kLine1));
    ASSERT_TRUE(window);
    auto* pane = qobject_cast<gui::zan::pane::CZanIOPane*>(
        testsupport::OpenPane(window, caption::kDO, CTargetFrame::kDOPane));
    ASSERT_TRUE(pane);
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return pane->NamesLoaded() && fake.lines().contains("@?ALM") &&
               fake.lines().contains("@?DO0()");
    }));
    EXPECT_EQ(TreeImage(), tree::kImageConnected);

    // The controller stops answering: three time-outs, one box.
    journey.Boxes().Answer(QStringLiteral("Connection Error."), QMessageBox::Ok);
    FallSilent(fake);
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered(30000));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return TreeImage() == tree::kImageWindowDown; }));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{"Connection Error."});
    EXPECT_EQ(window->statusBar()->currentMessage(), "Offline");

    // It answers again; the user reconnects the open window from the tree.
    ComeBack(fake);
    fake.ClearRecord();
    journey.Boxes().ClearShown();
    ReconnectFromTheTree();
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    ASSERT_TRUE(testsupport::WaitUntil([&] { return TreeImage() == tree::kImageConnected; }));
    // The configuration read again, each table once, the DO pane's boards
    // once, and the polling on.
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        return fake.lines().contains("@?ALM") && fake.lines().contains("@!READ /OPTENBL/");
    }));
    ASSERT_TRUE(testsupport::WaitUntil(
        [&] { return fake.lines().count("@?ALM") > 3 && fake.lines().count("@?DO0()") > 3; }));
    const QList<QByteArray> reread =
        QList<QByteArray>{""} + testgui::OpeningLines() + QList<QByteArray>{"@!READ DIR"};
    const QList<QByteArray> lines = fake.lines();
    EXPECT_EQ(lines.mid(0, reread.size()), reread);
    EXPECT_EQ(WithoutPolling(lines.mid(reread.size())),
              (QList<QByteArray>{"@!READ /OPTENBL/", "@!READ OPT"}));
    EXPECT_EQ(journey.Boxes().Texts().size(), 1);
    EXPECT_TRUE(journey.Boxes().Texts().value(0).startsWith(kReconnectQuestion));
    EXPECT_EQ(window->statusBar()->currentMessage(), "Online");
}

// A reconnect to the controller at the address, by what its configuration
// line says then and at the first connection.
struct ReconnectCase {
    const char* name;
    QByteArray firstConfiguration;  // the reply to "@!READ CFG" at the first connection
    QByteArray configuration;       // its reply at the reconnect
    QStringList boxes;              // after the question before the reconnect
    bool online;                    // the window is online again
    bool silent = false;            // the controller answers nothing at all
};

void PrintTo(const ReconnectCase& c, std::ostream* os) {
    *os << c.name;
}

class Reconnect : public ::testing::TestWithParam<ReconnectCase> {};

TEST_P(Reconnect, AcceptsOnlyTheControllerFirstConnected) {
    const ReconnectCase& c = GetParam();
    Journey journey;
    FakeController& fake = journey.AddEthernetController(
        kLine1, {}, [&](FakeController& f) { f.Expect("@!READ CFG", c.firstConfiguration); });
    testsupport::ExpectWindowPolling(fake);
    ASSERT_TRUE(journey.Start());
    auto* window = qobject_cast<CZanTargetFrame*>(journey.OpenController(kLine1));
    ASSERT_TRUE(window);
    ASSERT_TRUE(testsupport::WaitUntil([&] { return fake.lines().contains("@?ALM"); }));

    // The cable is pulled and put back.
    journey.Boxes().Answer(QStringLiteral("Connection Error."), QMessageBox::Ok);
    fake.Disconnect();
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{"Connection Error."})
        << fake.lines().join(' ').toStdString();
    fake.Rescript([&](FakeController& f) {
        f.ForgetSteps();
        if (c.silent) {
            f.SetFallbackReply({});
            f.Expect({.expect = "", .reply = "NG=0.1\r", .repeat = true});
            f.Expect({.expect = "@!READ CFG", .reply = {}, .repeat = true});
            // The reconnect goes on past the failed read, to the controller
            // type.
            f.Expect({.expect = "@!READ /CNTTYP/", .reply = {}, .repeat = true});
        } else {
            f.Expect({.expect = "", .reply = "NG=0.1\r", .repeat = true});
            f.Expect("@!READ CFG", c.configuration);
            testgui::ExpectOpening(f);
            testsupport::ExpectWindowPolling(f);
        }
    });
    fake.ClearRecord();
    journey.Boxes().ClearShown();

    journey.Boxes().Answer(kReconnectQuestion, QMessageBox::Ok);
    for (const QString& box : c.boxes)
        journey.Boxes().Answer(box, QMessageBox::Ok);
    testsupport::DoubleClick(journey.ProjectTree(),
                             testsupport::FindItem(journey.ProjectTree(), kLine1));
    // A silent controller takes three time-outs to be let go.
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered(60000));
    EXPECT_EQ(journey.Boxes().Texts().mid(1).join(u'|').toStdString(),
              c.boxes.join(u'|').toStdString())
        << fake.lines().join(' ').toStdString();
    if (c.online) {
        // The whole configuration read again, and the polling on.
        ASSERT_TRUE(testsupport::WaitUntil([&] { return fake.lines().contains("@?ALM"); }));
        const QList<QByteArray> reread =
            QList<QByteArray>{""} + testgui::OpeningLines() + QList<QByteArray>{"@!READ DIR"};
        EXPECT_EQ(fake.lines().mid(0, reread.size()), reread);
        EXPECT_EQ(window->statusBar()->currentMessage(), "Online");
    } else {
        // Let go again, and shown so in the project tree.
        EXPECT_TRUE(testsupport::WaitUntil([&] { return !fake.hasClient(); }));
        EXPECT_EQ(testsupport::FindItem(journey.ProjectTree(), kLine1)
                      .data(tree::TreeItemModel::ImageRole)
                      .toInt(),
                  tree::kImageWindowDown);
        if (!c.silent) {
            EXPECT_EQ(fake.lines(), (QList<QByteArray>{"", "@!READ CFG"}));
        }
        EXPECT_EQ(window->statusBar()->currentMessage(), "Offline");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Reconnect,
    ::testing::Values(
        ReconnectCase{"TheSameController",
                      "C0:1,A\rC1:2,00-11-22-33-44-55\r\rEND\r",
                      "C0:1,A\rC1:2,00-11-22-33-44-55\r\rEND\r",
                      {},
                      true},
        ReconnectCase{"AnotherController",
                      "C0:1,A\rC1:2,00-11-22-33-44-55\r\rEND\r",
                      "C0:1,A\rC1:2,FF-EE-DD-CC-BB-AA\r\rEND\r",
                      {"MAC Address mismatch."},
                      false},
        ReconnectCase{"AFailedAddressRead",
                      "C0:1,A\rC1:2,00-11-22-33-44-55\r\rEND\r",
                      "NG=3.1\r",
                      {"3.1:Undefined Error"},
                      true},
        ReconnectCase{"NoAddressEitherTime", "C0:1,A\r\rEND\r", "C0:1,A\r\rEND\r", {}, true},
        ReconnectCase{"AnAddressWhereThereWasNone",
                      "C0:1,A\r\rEND\r",
                      "C0:1,A\rC1:2,00-11-22-33-44-55\r\rEND\r",
                      {"MAC Address mismatch."},
                      false},
        ReconnectCase{"ASilentController",
                      "C0:1,A\rC1:2,00-11-22-33-44-55\r\rEND\r",
                      {},
                      {"Command Time Out.", "Command Time Out.", "Failed to reconnect."},
                      false,
                      true}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Links, LostLink,
                         ::testing::Values(LinkCase{"Ethernet", false}, LinkCase{"Serial", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
