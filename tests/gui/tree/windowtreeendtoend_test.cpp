// The window tree's program operations through the real core to the fake
// controller over loopback TCP: the exact command lines and what the tree
// shows from the replies.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/tree/zantargettree.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/tree/treewindow.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"
#include "tests/support/zandocument.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiArea>

namespace gui::zan::tree {
namespace {

using common::tree::TreeItem;
using common::tree::TreeView;
namespace cap = common::frame::caption;

using testgui::TreeWindow;

// Fixture that connects a document over loopback TCP to the fake controller, then counts the lines
// sent during connecting so that Sent() returns only what the tree operations send afterwards.
class WindowTreeEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // Connects as "Line1"; if no document comes back, the ASSERT in SetUp stops the test
        // before any step uses the null pointer.
        document = testsupport::ConnectZanOverTcp(fake, "Line1");
        ASSERT_TRUE(document);
        // Snapshot of the connection's own traffic. Every later expectation on Sent() relies on
        // this offset.
        probeLines = fake.lines().size();
        // Program views open through this factory during the test, and here it yields a bare
        // QWidget. TearDown resets it, and the save-dialog factory, to nullptr so the next test
        // starts without either override.
        common::tree::TreeViewFactoryOf(TreeView::kProgram) =
            [](common::frame::IFDataHost&, const QString&) { return new QWidget; };
    }
    // Clears the factories, destroys the window and then disconnects, so the tree is gone before
    // its document disconnects.
    void TearDown() override {
        common::tree::TreeViewFactoryOf(TreeView::kProgram) = nullptr;
        common::tree::SaveProgramDialogFactory() = nullptr;
        window.reset();
        document->Disconnect();
    }
    QList<QByteArray> Sent() { return fake.lines().mid(probeLines); }
    // Lists each child of the open-program node as "NAME:image", for example "FOO:4". The result
    // of FindByCaption is used without a null check, so the tree must already have that node.
    QStringList Programs() {
        QStringList names;
        for (const auto& child :
             common::tree::FindByCaption(tree->Model(), cap::kOpenProgram)->Children())
            names << child->text + QStringLiteral(":%1").arg(child->image);
        return names;
    }
    TreeItem* Node(const QString& text) {
        return common::tree::FindTreeItemByText(tree->Model(), text);
    }
    // Each entry already ends in "\r", so the reply is the entries, an empty line and "END". For
    // example "1,,,100,10,m,,FOO\r" becomes "1,,,100,10,m,,FOO\r\rEND\r".
    void ExpectDir(const QByteArray& entries) { fake.Expect("@!READ DIR", entries + "\rEND\r"); }

    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
    // Owns the window. `tree` points into it and is valid only while `window` lives.
    std::unique_ptr<TreeWindow> window;
    CZanTargetTreeCtrl* tree = nullptr;
    int probeLines = 0;
};

TEST_F(WindowTreeEndToEnd, ProgramOperationsSendTheirCommands) {
    // FOO has the "m" attribute and gets image 4, and COMMON gets 6. By the model test's icon rule
    // these are the main-program and common-program icons.
    const QByteArray fooCommon = "1,,,100,10,m,,FOO\r2,,,50,5,,,COMMON\r";
    ExpectDir(fooCommon);
    // Building and installing the window reads the directory once, which uses up the first
    // ExpectDir.
    window = std::make_unique<TreeWindow>(document);
    tree = window->Install()->ZanTree();
    EXPECT_EQ(Programs(), (QStringList{"FOO:4", "COMMON:6"}));

    // Rename: the directory again, then the main program by number.
    fake.Expect("@REN <FOO> TO <BAR>", "END\r");
    ExpectDir("1,,,100,10,m,,BAR\r2,,,50,5,,,COMMON\r");
    fake.Expect("@?MAINPG", "1\rOK\r");
    fake.Expect("@?PGM$(1)", "BAR\rOK\r");
    // Renaming with lowercase "bar" sends "BAR". The replies to the directory and main-program
    // queries arrive asynchronously, so the test waits for the fake to use every step and then
    // lets the tree handle what is queued.
    tree->Model().setData(tree->Model().IndexOf(Node("FOO")), "bar");
    ASSERT_TRUE(testsupport::WaitUntil([&] { return fake.pendingSteps() == 0; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(Programs(), (QStringList{"BAR:4", "COMMON:6"}));

    // Copy under a new name and number.
    common::tree::SaveProgramDialogFactory() = [](QWidget*) {
        // Stands in for the save dialog: it returns the name FOO and the number 5 without showing
        // anything.
        return std::optional(common::tree::SavedProgram{"FOO", 5});
    };
    const QByteArray three = "1,,,100,10,m,,BAR\r2,,,50,5,,,COMMON\r5,,,100,10,,,FOO\r";
    // The copy is expected to read the directory, copy, reread it, ask for the main program and
    // read the directory again, in exactly this order.
    ExpectDir("1,,,100,10,m,,BAR\r2,,,50,5,,,COMMON\r");
    fake.Expect("@COPY <BAR> TO <FOO>,5", "END\r");
    ExpectDir(three);
    fake.Expect("@?MAINPG", "1\rOK\r");
    fake.Expect("@?PGM$(1)", "BAR\rOK\r");
    ExpectDir(three);
    EXPECT_TRUE(tree->CopyProgram(Node("BAR")));
    // The new FOO has no attribute, so it gets the plain image 2.
    EXPECT_EQ(Programs(), (QStringList{"BAR:4", "COMMON:6", "FOO:2"}));

    // Main program by name.
    fake.Expect("@?PGN(\"FOO\")", "5\rOK\r");
    // Sent only after ?PGN maps the name FOO to number 5. The following directory read moves the
    // main icon from BAR (now 2) to FOO (now 4).
    fake.Expect("@MAINPG 5", "OK\r");
    ExpectDir("1,,,100,10,,,BAR\r2,,,50,5,,,COMMON\r5,,,100,10,m,,FOO\r");
    EXPECT_TRUE(tree->SetMainProgram(Node("FOO")));
    EXPECT_EQ(Programs(), (QStringList{"BAR:2", "COMMON:6", "FOO:4"}));

    // Open, then delete with its editor open.
    fake.Expect("@!READ <FOO>", "NAME=FOO\rHALT\r\rEND\r");
    EXPECT_TRUE(tree->OpenItem(Node("FOO")));
    EXPECT_EQ(window->MdiArea().subWindowList().size(), 1);
    // Queued before the delete so that its confirmation box is answered Yes.
    ui->QueueAnswer(QMessageBox::Yes);
    fake.Expect("@ERA <FOO>", "END\r");
    ExpectDir("1,,,100,10,,,BAR\r2,,,50,5,,,COMMON\r");
    // Deleting also closes the editor opened above, as the empty subwindow list checks.
    EXPECT_TRUE(tree->DeleteProgram(Node("FOO")));
    EXPECT_EQ(Programs(), (QStringList{"BAR:2", "COMMON:6"}));
    EXPECT_TRUE(window->MdiArea().subWindowList().isEmpty());

    // The complete wire order of the test. An extra or reordered command anywhere fails here even
    // if the tree looks right.
    EXPECT_EQ(Sent(), (QList<QByteArray>{
                          "@!READ DIR",
                          "@REN <FOO> TO <BAR>",
                          "@!READ DIR",
                          "@?MAINPG",
                          "@?PGM$(1)",
                          "@!READ DIR",
                          "@COPY <BAR> TO <FOO>,5",
                          "@!READ DIR",
                          "@?MAINPG",
                          "@?PGM$(1)",
                          "@!READ DIR",
                          "@?PGN(\"FOO\")",
                          "@MAINPG 5",
                          "@!READ DIR",
                          "@!READ <FOO>",
                          "@ERA <FOO>",
                          "@!READ DIR",
                      }));
    EXPECT_TRUE(ui->Boxes().size() == 1u);  // the delete question only
}

TEST_F(WindowTreeEndToEnd, ARefusedCommandIsShownAndChangesNothing) {
    // The tree starts with the single plain program FOO.
    ExpectDir("1,,,100,10,,,FOO\r");
    window = std::make_unique<TreeWindow>(document);
    tree = window->Install()->ZanTree();
    // "NG=3.1" is a refusal: SetMainProgram returns false, shows one box, sends no @MAINPG and
    // leaves FOO with the plain image.
    fake.Expect("@?PGN(\"FOO\")", "NG=3.1\r");
    EXPECT_FALSE(tree->SetMainProgram(Node("FOO")));
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(Programs(), QStringList{"FOO:2"});
    EXPECT_EQ(Sent(), (QList<QByteArray>{"@!READ DIR", "@?PGN(\"FOO\")"}));
}

}  // namespace
}  // namespace gui::zan::tree
