// The newer generation's table views on the recording document: opening
// reads, writes of the changed entries only, the questions before a reload
// or a close, the store before an export, and the pallet's Edit Point.

#include "gui/zan/view/grid/zantableviews.h"
#include "core/storeaccess.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowtreeops.h"
#include "gui/common/grid/gridtable.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/gui/grids/opentableview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFileInfo>
#include <QMdiArea>
#include <QPointer>
#include <QPrinter>
#include <QTest>

#include <gtest/gtest.h>

namespace gui::zan::view {
namespace {

using testsupport::FakeDocument;
namespace cf = common::frame;

// The data window around a view.
cf::CTargetChildFrame* ChildOf(QWidget* view) {
    // Walks up the parent chain starting at the view itself, so it returns the nearest enclosing
    // data window, or null once the view no longer has one.
    for (QObject* object = view; object; object = object->parent()) {
        if (auto* child = qobject_cast<cf::CTargetChildFrame*>(object))
            return child;
    }
    return nullptr;
}

// Each test gets a fresh fixture. Members are built in declaration order, so the scripted UI
// services are installed before the fake controller document (on an Ethernet connection) and the
// window built on it exist. They are destroyed in reverse order, so the window goes first and the
// services are uninstalled last.
class ZanTableViews : public ::testing::Test {
protected:
    // Opens a view in a data window of the controller window.
    template <class View, class Frame = cf::CTargetAcoFrame>
    View* Open() {
        return testgui::OpenTableView<View, Frame>(window);
    }
    // Writes straight into the document's data manager, so a view opened afterwards reads this
    // collection when it opens.
    template <class Collection>
    void Store(const Collection& collection) {
        core::SetStoredCollection(*document->DataManager(), collection);
    }
    // Reads what the data manager holds at this moment; this is how the tests see what a view's
    // write sent.
    template <class Collection>
    Collection Stored() {
        Collection collection;
        core::GetStoredCollection(*document->DataManager(), collection);
        return collection;
    }
    // Names of the operations the fake document recorded, in order. ClearRecords empties this
    // record, so a test can look at a single step alone.
    std::vector<QString> Operations() {
        std::vector<QString> names;
        for (const auto& operation : document->Operations())
            names.push_back(operation.name);
        return names;
    }
    // Makes the cell current before setting it through the model with EditRole, as a user edit
    // would. The ASSERT inside this void helper ends only the helper, not the calling test.
    static void Type(common::view::CCustomGridView& view, int row, int column,
                     const QString& text) {
        view.Table().selectionModel()->setCurrentIndex(view.Grid().index(row, column),
                                                       QItemSelectionModel::ClearAndSelect);
        ASSERT_TRUE(view.Grid().setData(view.Grid().index(row, column), text, Qt::EditRole));
    }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document =
        FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    frame::CZanTargetFrame window{document};
};

TEST_F(ZanTableViews, RefusedOpeningReadShowsTheResultAndClosesTheWindow) {
    // The opening read answers with a failing result code. The window closes some time after the
    // box, so it is tracked with a QPointer and waited for rather than checked at once.
    document->SetResult("ReadData", 0x40050001);
    auto* view = Open<CZanACOGridView>();
    QPointer<QWidget> child = ChildOf(view);
    ASSERT_TRUE(child);
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].icon, QMessageBox::Critical);
    EXPECT_TRUE(testsupport::WaitUntil([&] { return child.isNull(); }));
}

TEST_F(ZanTableViews, OpeningFillsTheGridAndSaveWritesChangedEntriesOnly) {
    core::zan::CAcos acos;
    // Builds one ACO from its fields in the order of the parameters and adds it to the collection.
    const auto add = [&](int number, int robot, int point1, int point2, int portType, int portNo,
                         int logic) {
        core::CAco aco;
        aco.number = number;
        aco.robot = robot;
        aco.point1 = point1;
        aco.point2 = point2;
        aco.portType = portType;
        aco.portNo = portNo;
        aco.logic = logic;
        acos.Add(aco);
    };
    add(0, 1, 5, 6, 2, 21, 1);
    add(1, 2, 7, 8, 0, 22, 0);
    add(2, 0, 9, 9, 3, 23, 0);
    Store(acos);
    auto* view = Open<CZanACOGridView>();
    // The rectangle runs from column 0, row 0 to column 5, row 2, one line per entry. Robot 0
    // shows as INVALID, port types 2, 0 and 3 show as SO, DO/SO and MO, and logic 1 and 0 show as
    // ON and Off.
    EXPECT_EQ(
        view->Grid().CopyText({0, 0, 5, 2}, false, false),
        "Robot 1\t5\t6\tSO\t21\tON\nRobot 2\t7\t8\tDO/SO\t22\tOff\nINVALID\t9\t9\tMO\t23\tOff");
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(view->Grid().PrintTitle(), " - Table");

    // Entry 0's point1 becomes 100, then every column of row 1 is cleared. The store afterwards
    // holds only these two entries, not entry 2, so the write carried the changed rows only.
    Type(*view, 0, 1, "100");
    view->Table().SelectRange({0, 1, 5, 1});
    view->Table().Clear();
    view->OnSave();
    const auto written = Stored<core::zan::CAcos>();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written.Find(0)->point1, 100);
    EXPECT_FALSE(written.Find(0)->deleted);
    // A cleared row is sent as a deleted entry with robot -1 rather than being left out.
    EXPECT_TRUE(written.Find(1)->deleted);
    EXPECT_EQ(written.Find(1)->robot, -1);
    EXPECT_FALSE(view->IsModified());
    // Nothing changed: nothing is sent, and that is a success.
    document->ClearRecords();
    EXPECT_TRUE(view->WriteData(false));
    EXPECT_TRUE(document->Operations().empty());
}

TEST_F(ZanTableViews, HandsAreReadBackAfterAWrite) {
    core::zan::CHnds hands;
    core::CHnd hand;
    hand.number = 3;
    hand.robot = 1;
    hand.param = {1500, 2, 3};
    hands.Add(hand);
    Store(hands);
    auto* view = Open<CZanHandGridView, cf::CTargetHandFrame>();
    // Rows follow entry numbers, so hand 3 appears in row 3.
    EXPECT_EQ(view->Grid().GetCellText(3, 1), "1500");
    // Retyping the same value with a decimal point still counts as an edit. The write is followed
    // by a read, so the cell then shows the value read back, with three decimals, and mm is set.
    Type(*view, 3, 1, "1500.0");
    document->ClearRecords();
    EXPECT_TRUE(view->WriteData(false));
    EXPECT_EQ(Operations(), (std::vector<QString>{"WriteData", "ReadData"}));
    EXPECT_TRUE(Stored<core::zan::CHnds>().Find(3)->mm);
    EXPECT_EQ(view->Grid().GetCellText(3, 1), "1500.000");
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(ZanTableViews, StoreForExportKeepsTheGridModified) {
    auto* view = Open<CZanShiftGridView, cf::CTargetShiftFrame>();
    Type(*view, 4, 2, "1.5");
    // Storing for export writes the grid with the operation's flag set. Unlike a save, it leaves
    // the grid modified.
    platform::SendMessage(ChildOf(view), cf::msg::kStoreForExport, 0, 0);
    ASSERT_FALSE(document->Operations().empty());
    EXPECT_EQ(document->Operations().back().name, "WriteData");
    EXPECT_TRUE(document->Operations().back().flag);
    EXPECT_TRUE(view->IsModified());
    // The whole shift was completed before it was handed over.
    EXPECT_EQ(Stored<core::zan::CSfts>().Find(1)->sp[2], 1.5);
}

TEST_F(ZanTableViews, QuestionsBeforeAReloadAndAClose) {
    auto* view = Open<CZanPalletGridView, cf::CTargetPalletFrame>();
    // One edit makes the grid modified. Cancel to the reload question keeps the edit and sends
    // nothing.
    Type(*view, 0, 1, "4");
    document->ClearRecords();
    ui->QueueAnswer(QMessageBox::Cancel);
    view->OnReload();
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_EQ(ui->Texts()[0],
              "Data has been changed.\nChanges will be discarded but Are you sure?");
    EXPECT_TRUE(document->Operations().empty());
    EXPECT_TRUE(view->IsModified());

    ui->QueueAnswer(QMessageBox::Cancel);
    // QueryClose returns the answer given to its question.
    EXPECT_EQ(view->QueryClose(), QMessageBox::Cancel);
    // The question names the controller and the window before its text.
    EXPECT_TRUE(ui->Texts()[1].endsWith(
        "\n\nData has been changed.\nWould you like to save the changes before closing?"))
        << ui->Texts()[1].toStdString();
    // Yes with a failing write keeps the window.
    QPointer<QWidget> child = ChildOf(view);
    document->SetResult("WriteData", 0x40050001);
    ui->QueueAnswer(QMessageBox::Yes);
    // Closing the child frame asks the question again; the queued Yes answers it, and the write
    // then fails.
    static_cast<QWidget*>(child)->close();
    EXPECT_FALSE(child.isNull());
    // Four boxes in all: the reload question, QueryClose's question, the question asked by
    // close(), and the failed write's result.
    EXPECT_EQ(ui->Boxes().size(), 4u);  // the question and the write's result
}

TEST_F(ZanTableViews, ToolbarFunctionsFollowTheGrid) {
    auto* view = Open<CZanGepGridView, cf::CTargetGepFrame>();
    QAction action;
    // One QAction is reused: each OnUpdate call sets its enabled state from the grid. A freshly
    // opened grid has nothing to save or undo.
    view->OnUpdateSave(action);
    EXPECT_FALSE(action.isEnabled());
    view->OnUpdateUndo(action);
    EXPECT_FALSE(action.isEnabled());
    Type(*view, 0, 2, "80");
    view->OnUpdateSave(action);
    EXPECT_TRUE(action.isEnabled());
    // Undo empties the edited cell again and makes Redo available.
    view->OnUndo();
    EXPECT_EQ(view->Grid().GetCellText(0, 2), "");
    view->OnUpdateRedo(action);
    EXPECT_TRUE(action.isEnabled());
    view->OnUpdateReload(action);
    EXPECT_TRUE(action.isEnabled());
}

TEST_F(ZanTableViews, EthernetPortTypeIsKeptFromTheRead) {
    core::zan::CGeps geps;
    core::CGep gep;
    gep.number = 1;
    gep.mode = 1;
    gep.ipadrs = "10.1.2.3";
    gep.ipadrsSet = true;
    gep.port = 7;
    gep.eol = 1;
    gep.type = 2;
    geps.Add(gep);
    Store(geps);
    auto* view = Open<CZanGepGridView, cf::CTargetGepFrame>();
    // The copied columns 0 to 3 hold mode, address, port and end of line. The gep's type is not
    // among them, yet the write must carry the read value 2 while the port goes from 7 to 8.
    EXPECT_EQ(view->Grid().CopyText({0, 1, 3, 1}, false, false), "Client\t10.1.2.3\t7\tCR");
    Type(*view, 1, 2, "8");
    ASSERT_TRUE(view->WriteData(false));
    const auto stored = Stored<core::zan::CGeps>();
    const core::CGep* written = stored.Find(1);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->type, 2);
    EXPECT_EQ(written->port, 8);
    EXPECT_EQ(written->ipadrs, "10.1.2.3");
}

// A pallet plane the data name freely and a calibration's camera values
// outside the grid's choices are shown as read and written back unchanged
// when another cell of the row is saved.
TEST_F(ZanTableViews, ValuesTheChoicesDoNotNameAreShownAndWrittenAsRead) {
    core::zan::CPlts pallets;
    pallets.Add({1, false, "TRAY", 3, 2, 1, 10});
    Store(pallets);
    auto* palletView = Open<CZanPalletGridView, cf::CTargetPalletFrame>();
    // Row 1 is pallet 1. Its plane shows as read even though TRAY is not one of the grid's
    // choices.
    EXPECT_EQ(palletView->Grid().GetCellText(1, 0), "TRAY");
    Type(*palletView, 1, 1, "4");
    ASSERT_TRUE(palletView->WriteData(false));
    const auto written = Stored<core::zan::CPlts>();
    const core::CPlt* pallet = written.Find(1);
    ASSERT_TRUE(pallet);
    EXPECT_EQ(pallet->pln, "TRAY");
    EXPECT_EQ(pallet->nx, 4);
    // A plane the user picks replaces it.
    Type(*palletView, 1, 0, "YZ");
    ASSERT_TRUE(palletView->WriteData(false));
    EXPECT_EQ(Stored<core::zan::CPlts>().Find(1)->pln, "YZ");

    core::zan::CClbs calibrations;
    calibrations.Add({2, false, 1, 5, 7, 1.5, 90, 12, 3.5, 640, 480});
    Store(calibrations);
    auto* clbView = Open<CZanClbGridView, cf::CTargetClbFrame>();
    // Row 2 is calibration 2. Its axis 5 and direction 7 show as read. Editing column 7 to 800
    // changes hPixel only.
    EXPECT_EQ(clbView->Grid().GetCellText(2, 1), "5");
    EXPECT_EQ(clbView->Grid().GetCellText(2, 2), "7");
    Type(*clbView, 2, 7, "800");
    ASSERT_TRUE(clbView->WriteData(false));
    const auto writtenCalibrations = Stored<core::zan::CClbs>();
    const core::CClb* calibration = writtenCalibrations.Find(2);
    ASSERT_TRUE(calibration);
    EXPECT_EQ(calibration->cameraSettingAxis, 5);
    EXPECT_EQ(calibration->cameraDirection, 7);
    EXPECT_EQ(calibration->hPixel, 800);
}

TEST_F(ZanTableViews, EditKeysSelectionRulesAndPrinting) {
    auto* view = Open<CZanShiftGridView, cf::CTargetShiftFrame>();
    // The window has to be shown and active, with the table focused, for the key clicks to reach
    // the table as Undo (Ctrl+Z) and Redo (Ctrl+Y).
    view->window()->show();
    QApplication::setActiveWindow(view->window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view->window()));
    view->Table().setFocus();
    Type(*view, 0, 0, "5");
    QTest::keyClick(&view->Table(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view->Grid().GetCellText(0, 0), "");
    EXPECT_TRUE(view->Grid().CanRedo());
    QTest::keyClick(&view->Table(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(view->Grid().GetCellText(0, 0), "5.000");

    // Two ranges: Copy refuses with a message and copies nothing.
    QApplication::clipboard()->clear();
    view->Table().SelectRange({0, 0, 0, 0});
    // Adds a second, separate range next to the single cell already selected, so the selection
    // holds two ranges.
    view->Table().selectionModel()->select(
        QItemSelection(view->Grid().index(2, 2), view->Grid().index(2, 2)),
        QItemSelectionModel::Select);
    view->OnEditCopy();
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_EQ(ui->Texts()[0], "This command can't be used on multiple selection.");
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());

    testsupport::TempDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.file("shift.pdf"));
    EXPECT_TRUE(view->IsPrintEnabled());
    // Prints to a PDF in a temporary directory; a file larger than zero bytes shows that something
    // was drawn.
    EXPECT_TRUE(view->PrintTo(printer));
    EXPECT_GT(QFileInfo(dir.file("shift.pdf")).size(), 0);
    // With no records left, printing is no longer offered.
    view->Model().SetRecordCount(0);
    EXPECT_FALSE(view->IsPrintEnabled());
}

TEST_F(ZanTableViews, ConfigurationReadAgainOffersAFileAndRereadsAModifiedGrid) {
    auto* view = Open<CZanClbGridView, cf::CTargetClbFrame>();
    Type(*view, 0, 3, "1");
    document->ClearRecords();
    ui->QueueAnswer(QMessageBox::No);
    // The grid is modified, so the reread first asks whether to save it to a file. No discards the
    // edit, and one ReadData follows. The window counts one question asked before the read.
    platform::SendMessage(ChildOf(view), cf::msg::kConfigurationReread, 0, 0);
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].startsWith("Data has been changed.\nSave to a file"));
    EXPECT_EQ(Operations(), std::vector<QString>{"ReadData"});
    EXPECT_FALSE(view->IsModified());
    EXPECT_EQ(window.AskedBeforeRead(), 1);
    // Asked once per configuration read.
    Type(*view, 0, 3, "2");
    platform::SendMessage(ChildOf(view), cf::msg::kConfigurationReread, 0, 0);
    EXPECT_EQ(ui->Texts().size(), 1u);
}

// On a file connection without a path, saving opens a file dialog. No path is queued, so the
// dialog returns empty as a cancel: the write fails, nothing is sent, and the grid stays modified.
TEST(ZanTableFile, SaveOnAFileWithoutPathAsksForOneAndCancelWritesNothing) {
    testgui::ScopedUiServices ui;
    auto document = FakeDocument::Create(core::kZanController, core::kConnectionFile);
    frame::CZanTargetFrame window(document);
    auto* view = testgui::OpenTableView<CZanACOGridView, cf::CTargetAcoFrame>(window);
    view->Table().setCurrentIndex(view->Grid().index(0, 1));
    ASSERT_TRUE(view->Grid().setData(view->Grid().index(0, 1), "5", Qt::EditRole));
    document->ClearRecords();
    EXPECT_FALSE(view->WriteData(false));
    EXPECT_EQ(ui->FileDialogs(), 1);
    EXPECT_TRUE(document->Operations().empty());
    EXPECT_TRUE(view->IsModified());
}

// A window tree that records the points it was asked to show.
class RecordingTree : public QDockWidget, public cf::CWindowTreeOps {
public:
    // Collects every point passed to ShowPoint, in order. The other overrides do nothing and
    // return fixed values.
    std::vector<int> points;
    bool OnChildFrameClosed(cf::CTargetChildFrame*) override { return true; }
    bool OpenNodeByCaption(const QString&) override { return false; }
    cf::CTargetChildFrame* NodeWindowByCaption(const QString&) const override { return nullptr; }
    void OpenProgramAtLine(const QString&, int, int) override {}
    void ShowPoint(int point) override { points.push_back(point); }
    void AddProgramNode(const QString&, cf::CTargetChildFrame*) override {}
};

// Exposes AddPane so the test can put its recording tree into the window-tree pane on the left.
class TreeWindow : public frame::CZanTargetFrame {
public:
    using CZanTargetFrame::CZanTargetFrame;
    void InstallTree(QDockWidget* tree) {
        AddPane(kWindowTreePane, tree, 0, Qt::LeftDockWidgetArea);
    }
};

TEST(ZanPalletView, EditPointOpensThePointWindowAtThePalletPointAndIsGreyedWithoutOne) {
    testgui::ScopedUiServices ui;
    auto document = FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    core::zan::CPlts pallets;
    core::CPlt pallet;
    pallet.number = 2;
    pallet.pln = "YZ";
    pallet.nx = pallet.ny = pallet.nz = 1;
    // The pallet's point: Edit Point should pass 345 to the window tree.
    pallet.plp = 345;
    pallets.Add(pallet);
    core::SetStoredCollection(*document->DataManager(), pallets);
    TreeWindow window(document);
    auto* tree = new RecordingTree;
    window.InstallTree(tree);
    auto* view = testgui::OpenTableView<CZanPalletGridView, cf::CTargetPalletFrame>(window);

    QAction* editPoint = ChildOf(view)->ToolBarAction(CZanPalletGridView::kEditPointCommand);
    ASSERT_TRUE(editPoint);
    // An empty pallet has no point to show.
    view->Table().setCurrentIndex(view->Grid().index(1, 0));
    EXPECT_FALSE(editPoint->isEnabled());
    view->Table().setCurrentIndex(view->Grid().index(2, 0));
    EXPECT_TRUE(editPoint->isEnabled());
    editPoint->trigger();
    EXPECT_EQ(tree->points, std::vector<int>{345});
}

}  // namespace
}  // namespace gui::zan::view
