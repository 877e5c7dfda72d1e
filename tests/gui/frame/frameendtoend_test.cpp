// Controller windows opened from the project tree through the real core and
// the fake controller: placement, closing, a missing port, reconnecting, a
// busy window and a never-saved data file.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/app/producerframe.h"
#include "gui/app/producerview.h"
#include "gui/common/commandtable.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/screenplacement.h"
#include "gui/common/tree/producertreectrl.h"
#include "gui/common/viewsettingkeys.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/gui/harness/modal.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPointer>
#include <QTest>

namespace {

using gui::common::frame::CTargetFrame;
using gui::common::tree::CProducerTreeCtrl;
using gui::common::tree::ProjectTreeModel;
using gui::common::tree::TreeItem;
namespace key = core::conninfo;
namespace viewkey = gui::common::viewkey;

// Runs a real project window. The project ini's target list is cleared before and after each test,
// so targets added by one test never show up in the next.
class FrameEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        gui::common::file::CProjectIniFile::GetInstance().ClearTargets();
        project = std::make_unique<gui::app::CProducerFrame>(false);
        project->show();
        tree = project->View()->ProjectTreeCtrl();
    }
    void TearDown() override {
        // Controller windows are closed while the tree still exists, and only then is the project
        // window destroyed.
        tree->Operations().CloseAllWindows();
        project.reset();
        gui::common::file::CProjectIniFile::GetInstance().ClearTargets();
    }

    // An Ethernet controller of the project that reaches the fake one.
    std::shared_ptr<core::IFTargetDoc> AddController(const QString& name, const QRect& placement,
                                                     int showState) {
        // The placement is stored as edges: right is left plus width and bottom is top plus
        // height. For QRect(50, 60, 640, 480) that gives left 50, top 60, right 690 and bottom
        // 540. The port is the fake's, so ListenTcp must already have run.
        auto document = core::CreateTargetDoc(core::kZanController, core::kConnectionEthernet);
        auto info = document->GetConnectionInfo();
        info->Set(key::kName, name);
        info->Set(key::kEthAddress, "127.0.0.1");
        info->Set(key::kEthPort, QString::number(fake.port()));
        info->SetInt(viewkey::kWndLeft, placement.left());
        info->SetInt(viewkey::kWndTop, placement.top());
        info->SetInt(viewkey::kWndRight, placement.left() + placement.width());
        info->SetInt(viewkey::kWndBottom, placement.top() + placement.height());
        info->SetInt(viewkey::kWndShowCmd, showState);
        document->SetConnectionInfo(info);
        return Insert(document);
    }
    // Data files go under the file group and every other connection kind under the controller
    // group. The document is also added to the project ini, which is what makes TargetCount see
    // it.
    std::shared_ptr<core::IFTargetDoc> Insert(const std::shared_ptr<core::IFTargetDoc>& document) {
        auto& model = tree->Model();
        model.InsertTargetItem(document->ConnectionKind() == core::kConnectionFile
                                   ? model.FileGroup()
                                   : model.ControllerGroup(),
                               false, document);
        gui::common::file::CProjectIniFile::GetInstance().AddTarget(document);
        return document;
    }
    // Looks the document up by its pointer in the tree model.
    TreeItem* Item(const std::shared_ptr<core::IFTargetDoc>& document) {
        return tree->Model().FindTargetItem(document.get());
    }
    CTargetFrame* Window(const std::shared_ptr<core::IFTargetDoc>& document) {
        // qobject_cast yields null when the item has no window or its window is not a
        // CTargetFrame, which the tests use to check that no window opened.
        return qobject_cast<CTargetFrame*>(ProjectTreeModel::GetItemWindow(Item(document)));
    }
    // Connects the controller as the menu command does.
    void Connect(const std::shared_ptr<core::IFTargetDoc>& document) {
        // The replies are queued before Connect runs, so the fake has them ready when the
        // controller's opening exchange reaches it.
        fake.Expect("", "NG=0.1\r");
        testgui::ExpectOpening(fake);
        tree->SelectItem(Item(document));
        tree->Operations().Connect();
    }

    // Collects the message texts and boxes that would otherwise be shown, so tests can assert on
    // them instead of blocking on a dialog.
    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    std::unique_ptr<gui::app::CProducerFrame> project;
    CProducerTreeCtrl* tree = nullptr;
};

TEST_F(FrameEndToEnd, ConnectOpensAtThePlacementAndCloseStoresItAndDisconnects) {
    // Must succeed before AddController, because every added controller takes its port from
    // fake.port().
    ASSERT_TRUE(fake.ListenTcp());
    const QRect rect(50, 60, 640, 480);
    auto maximised = AddController("Max", rect, gui::common::kShowMaximized);
    // The second target's rectangle is moved by 10 in each direction, so its corner is (60, 70)
    // and its size is still 640 by 480.
    auto minimised = AddController("Min", rect.translated(10, 10), gui::common::kShowMinimized);

    Connect(maximised);
    // A QPointer, because the window deletes itself after closing and the pointer then turns null,
    // which the waits below poll for.
    QPointer<CTargetFrame> window = Window(maximised);
    ASSERT_TRUE(window);
    EXPECT_TRUE(maximised->IsConnected());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->windowTitle(), "Max");
    EXPECT_EQ(Item(maximised)->image, gui::common::tree::kImageConnected);
    EXPECT_TRUE(project->isEnabled());

    // Closing the window ends the connection and keeps its placement.
    window->showNormal();
    window->setGeometry(70, 80, 600, 400);
    // Stored by the frame's corner and the inside's size.
    const QMargins frame = gui::common::WindowFrame(window);
    window->close();
    EXPECT_TRUE(testsupport::WaitUntil([&] { return window.isNull(); }));
    EXPECT_FALSE(maximised->IsConnected());
    EXPECT_EQ(ProjectTreeModel::GetItemWindow(Item(maximised)), nullptr);
    EXPECT_EQ(Item(maximised)->image, gui::common::tree::kImageDisconnected);
    const auto info = maximised->ConnectionInfo();
    // The geometry was set to (70, 80, 600, 400), so the inside's bottom is 80 + 400 = 480. The
    // stored left is 70 minus the frame's left margin, and the stored bottom is 480 minus its top
    // margin. For example, margins of 4 left and 24 top would store 66 and 456.
    EXPECT_EQ(info->Get(viewkey::kWndLeft), QString::number(70 - frame.left()));
    EXPECT_EQ(info->Get(viewkey::kWndBottom), QString::number(480 - frame.top()));
    // The window was restored with showNormal before closing, and the show state stored then reads
    // "1".
    EXPECT_EQ(info->Get(viewkey::kWndShowCmd), "1");

    // A window closed minimised opens normal in its rectangle.
    Connect(minimised);
    // The same QPointer now tracks the second target's window.
    window = Window(minimised);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->isMinimized());
    EXPECT_FALSE(window->isMaximized());
    // The stored corner is the frame's.
    EXPECT_EQ(window->frameGeometry().topLeft(), rect.translated(10, 10).topLeft());
    EXPECT_EQ(window->size(), rect.size());
    tree->SelectItem(Item(minimised));
    tree->Operations().Disconnect();
    EXPECT_TRUE(testsupport::WaitUntil([&] { return window.isNull(); }));
    EXPECT_FALSE(minimised->IsConnected());
    // The whole connect, close and disconnect sequence raised no message box.
    EXPECT_TRUE(ui->Boxes().empty());
}

// A serial device path that does not exist: Connect reports exactly one text, opens no window and
// leaves the item's image disconnected.
TEST_F(FrameEndToEnd, AMissingSerialDeviceIsNamed) {
    auto document = core::CreateTargetDoc(core::kZanController, core::kConnectionSerial);
    auto info = document->GetConnectionInfo();
    info->Set(key::kName, "Serial");
    info->Set(key::kSerialPort, "/dev/armdeck-no-such-port");
    document->SetConnectionInfo(info);
    Insert(document);
    tree->SelectItem(Item(document));
    tree->Operations().Connect();
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_EQ(ui->Texts()[0], "COM port can not be found.");
    EXPECT_EQ(Window(document), nullptr);
    EXPECT_EQ(Item(document)->image, gui::common::tree::kImageDisconnected);
}

// ConnectAll skips the target that is already connected, reports the missing serial device and
// still goes on to connect the target after it.
TEST_F(FrameEndToEnd, ConnectAllConnectsTheOthersEachFailureWithItsBox) {
    ASSERT_TRUE(fake.ListenTcp());
    auto first = AddController("First", QRect(0, 0, 500, 400), gui::common::kShowNormal);
    Connect(first);
    QPointer<CTargetFrame> firstWindow = Window(first);
    ASSERT_TRUE(firstWindow);
    auto missing = core::CreateTargetDoc(core::kZanController, core::kConnectionSerial);
    auto info = missing->GetConnectionInfo();
    info->Set(key::kName, "Missing");
    info->Set(key::kSerialPort, "/dev/armdeck-no-such-port");
    missing->SetConnectionInfo(info);
    Insert(missing);
    auto second = AddController("Second", QRect(20, 20, 500, 400), gui::common::kShowNormal);

    // Only one set of replies is queued, because only "Second" needs the TCP fake: "First" is
    // already connected and the serial target never reaches the fake.
    fake.Expect("", "NG=0.1\r");
    testgui::ExpectOpening(fake);
    tree->Operations().ConnectAll();
    // "First" keeps the window it already had instead of getting a new one.
    EXPECT_EQ(Window(first), firstWindow.data());
    EXPECT_EQ(Window(missing), nullptr);
    ASSERT_NE(Window(second), nullptr);
    EXPECT_TRUE(second->IsConnected());
    // The fake serves one client: the first window may see its link go.
    const auto texts = ui->Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], "COM port can not be found.");
    // The serial failure is always the first text. Any later texts must be connection errors, and
    // there may be none, depending on whether the first window lost its link.
    for (std::size_t i = 1; i < texts.size(); ++i)
        EXPECT_EQ(texts[i], "Connection Error.");
}

TEST_F(FrameEndToEnd, ConnectAfterALossReconnectsTheOpenWindow) {
    ASSERT_TRUE(fake.ListenTcp());
    auto document = AddController("Lost", QRect(0, 0, 500, 400), gui::common::kShowNormal);
    Connect(document);
    QPointer<CTargetFrame> window = Window(document);
    ASSERT_TRUE(window);
    int reconnects = 0;
    // Registers a handler under kReconnect that only counts its calls, so the test can see whether
    // the open window was asked to reconnect.
    window->Commands().Add(gui::common::frame::cmd::kReconnect, "Reconnect", [&] { ++reconnects; });

    // The project window disconnects a document that stopped answering.
    document->Disconnect();
    // The fake drops its client too, so the later Connect starts a fresh TCP session. The replies
    // are queued again inside Connect.
    fake.Disconnect();
    EXPECT_TRUE(window->isVisible());
    Connect(document);
    EXPECT_TRUE(document->IsConnected());
    // The reconnect is waited for rather than checked at once, because it reaches the window after
    // Connect has returned.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return reconnects == 1; }));
    // Connecting again reuses the open window rather than making a second one.
    EXPECT_EQ(Window(document), window.data());
}

TEST_F(FrameEndToEnd, DisconnectAllNamesABusyWindowAndClosesNone) {
    ASSERT_TRUE(fake.ListenTcp());
    auto document = AddController("Busy", QRect(0, 0, 500, 400), gui::common::kShowNormal);
    Connect(document);
    QPointer<CTargetFrame> window = Window(document);
    ASSERT_TRUE(window);
    // Holding the guard makes DisconnectAll refuse. It shows one text with the window's name in
    // quotes, and it leaves the window open and the document connected.
    window->EnableClose(false);
    tree->Operations().DisconnectAll();
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_EQ(ui->Texts()[0], "\"Busy\"\nYou can not end because there is a process not completed");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(document->IsConnected());
    // The guard is released here, so the final DisconnectAll below is free to close the window.
    window->EnableClose(true);

    // A modal dialog over the window counts as busy too.
    bool refused = false;
    // Runs once the modal dialog is showing. CheckNotBusy is called while the dialog is open, and
    // closing the dialog ends exec so the test can go on.
    testgui::WhenModal([&](QWidget& dialog) {
        refused = !tree->Operations().CheckNotBusy(nullptr, true);
        dialog.close();
    });
    {
        QDialog modal(window);
        modal.exec();
    }
    EXPECT_TRUE(refused);
    // The refusal during the modal dialog adds a second text to the one from the busy guard.
    EXPECT_EQ(ui->Texts().size(), 2u);

    // With no hold and no dialog left, DisconnectAll closes the window and ends the connection.
    tree->Operations().DisconnectAll();
    EXPECT_TRUE(testsupport::WaitUntil([&] { return window.isNull(); }));
    EXPECT_FALSE(document->IsConnected());
}

TEST_F(FrameEndToEnd, ANeverSavedDataFileLeavesWithItsWindow) {
    auto document = core::CreateTargetDoc(core::kZanController, core::kConnectionFile);
    auto info = document->GetConnectionInfo();
    // A ".pnt" data file that has not been saved before its window opens and closes.
    info->Set(key::kFileExtension, ".pnt");
    info->Set(key::kName, "New");
    document->SetConnectionInfo(info);
    Insert(document);
    tree->SelectItem(Item(document));
    tree->Operations().Connect();
    QPointer<CTargetFrame> window = Window(document);
    ASSERT_TRUE(window);
    // A data file shows the file-open image rather than the connected one.
    EXPECT_EQ(Item(document)->image, gui::common::tree::kImageFileOpen);
    window->close();
    EXPECT_TRUE(testsupport::WaitUntil([&] { return window.isNull(); }));
    // Closing the window removes both the tree item and the project target, so FindTargetItem
    // finds nothing and TargetCount is 0.
    EXPECT_EQ(Item(document), nullptr);
    EXPECT_EQ(gui::common::file::CProjectIniFile::GetInstance().TargetCount(), 0u);
}

TEST_F(FrameEndToEnd, EnterOnATargetOpensItsWindowAndOnAnActionRunsIt) {
    ASSERT_TRUE(fake.ListenTcp());
    auto document = AddController("Enter", QRect(0, 0, 500, 400), gui::common::kShowNormal);
    fake.Expect("", "NG=0.1\r");
    testgui::ExpectOpening(fake);
    tree->SelectItem(Item(document));
    // Return on a target item opens its window, which appears later, so it is polled for.
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return Window(document) != nullptr; }));

    bool asked = false;
    testgui::WhenModal([&](QWidget& dialog) {
        // Matches the dialog class by its fully qualified name, so the test needs no header for
        // that dialog.
        asked = dialog.inherits("gui::common::dlg::CTargetPropertyDlg");
        dialog.close();
    });
    tree->SelectItem(
        gui::common::tree::FindTreeItemByText(tree->Model(), ProjectTreeModel::ConnectNewText()));
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return asked; }));
}

}  // namespace
