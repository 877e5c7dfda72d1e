// The newer generation's point window on the recording document: the
// opening read, which kinds a save writes and in which order, the name
// question, cancel, teach refusals, the points-in-use setting, hidden
// deletions, and the find requests of the find form.

#include "core/storeaccess.h"
#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/common/grammexlibrary.h"
#include "gui/common/grid/gridtable.h"
#include "gui/common/panel/find/findresultpane.h"
#include "gui/common/view/findformview.h"
#include "gui/common/view/printdirect.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/zan/frame/zancommandids.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/frame/zantargetpntgridframe.h"
#include "gui/zan/pane/zansyntaxcheckpane.h"
#include "gui/zan/view/grid/zanpntgridview.h"
#include "gui/zan/widget/toolbarbuttons.h"
#include "tests/gui/grids/opentableview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"
#include "tests/support/waituntil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace gui::zan::view {
namespace {

using common::grid::CPntGridCtrl;
using testsupport::FakeDocument;

class PointView : public ::testing::Test {
protected:
    // Clears the remembered "do not ask again" answers, so that a question silenced in an earlier
    // test is still asked here.
    void SetUp() override { common::dlg::ResetSilencedQuestions(); }

    CZanPntGridView* Open() {
        return testgui::OpenTableView<CZanPntGridView, frame::CZanTargetPntGridFrame>(window,
                                                                                      "Point");
    }
    // Store and Stored put a collection into, and take it from, the fake document's data manager,
    // which is what the view reads and saves.
    template <class Collection>
    void Store(const Collection& collection) {
        core::SetStoredCollection(*document->DataManager(), collection);
    }
    template <class Collection>
    Collection Stored() {
        Collection collection;
        core::GetStoredCollection(*document->DataManager(), collection);
        return collection;
    }
    // "ReadData:1"-style names of the data operations since the last clear.
    std::vector<QString> Operations() {
        std::vector<QString> names;
        for (const auto& operation : document->Operations())
            names.push_back(QStringLiteral("%1:%2").arg(operation.name).arg(operation.kind));
        return names;
    }
    // Point 3 is in pulses with axes 1 to 6, a name and a comment. Point 120 is in millimetres
    // with arm type 2 and has no comment. The same CPnt is reused, so every field meant for point
    // 120 is set again.
    void StorePoints() {
        core::zan::CPnms names;
        names.Add({3, false, QStringLiteral("HOME")});
        names.Add({120, false, QStringLiteral("WORK")});
        Store(names);
        core::zan::CPnts points;
        core::CPnt point;
        point.number = 3;
        point.axis = {1, 2, 3, 4, 5, 6};
        points.Add(point);
        point.number = 120;
        point.mm = true;
        point.axis = {10.5, 0, 0, 0, 0, 0};
        point.armType = 2;
        points.Add(point);
        Store(points);
        core::zan::CPcms comments;
        comments.Add({3, false, QStringLiteral("start")});
        Store(comments);
    }
    // The current cell is moved first, as a user's click would, so the row being left and
    // completed is the one the view tracks.
    static void Type(CZanPntGridView& view, int row, int column, const QString& text) {
        view.Table().setCurrentIndex(view.Grid().index(row, column));
        ASSERT_TRUE(view.Grid().setData(view.Grid().index(row, column), text, Qt::EditRole));
    }
    // Targets default to 7, the three target bits used in these tests.
    static common::panel::FindRequest Request(int kind, const QString& text, int targets = 7,
                                              const QString& replacement = QString()) {
        common::panel::FindRequest request;
        request.kind = kind;
        request.findText = text;
        request.replaceText = replacement;
        request.scope = targets;
        return request;
    }

    // Members are built in declaration order, so the scripted UI services exist before the
    // document and the window, and outlive them.
    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document =
        FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    frame::CZanTargetFrame window{document};
};

TEST_F(PointView, OpeningReadsNamesPointsAndCommentsIntoTheGrid) {
    StorePoints();
    auto* view = Open();
    // The save tests show kind 1 is points, 2 is names and 3 is comments, so opening reads names,
    // then points, then comments.
    EXPECT_EQ(Operations(), std::vector<QString>({"ReadData:2", "ReadData:1", "ReadData:3"}));
    const auto& grid = view->PointGrid();
    EXPECT_EQ(grid.GetCellText(3, 0), "HOME");
    EXPECT_EQ(grid.GetCellText(3, 1), "1");
    // The arm type column is empty for a point in pulses.
    EXPECT_EQ(grid.GetCellText(3, 7), "");
    EXPECT_EQ(grid.GetCellText(3, 10), "start");
    EXPECT_EQ(grid.GetCellText(120, 1), "10.500");
    // Point 120's arm type 2 is shown as "Lefty".
    EXPECT_EQ(grid.GetCellText(120, 7), "Lefty");
    EXPECT_FALSE(view->IsModified());
}

TEST_F(PointView, SaveWritesOnlyTheChangedKindsPointsFirst) {
    StorePoints();
    auto* view = Open();
    // Only a comment changes, so the save must write kind 3 alone.
    Type(*view, 3, 10, "moved");
    document->ClearRecords();
    ASSERT_TRUE(view->WriteData(false));
    const auto written = Operations();
    EXPECT_EQ(written[0], "WriteData:3");
    EXPECT_EQ(std::count(written.begin(), written.end(), "WriteData:1"), 0);
    EXPECT_EQ(std::count(written.begin(), written.end(), "WriteData:2"), 0);
    EXPECT_EQ(Stored<core::zan::CPcms>().Find(3)->comment, "moved");

    // Data and a name: points, then names; the unchecked name asks first.
    StorePoints();
    // ReadTable(true) reloads the restored store into the view before the second edit.
    view->ReadTable(true);
    Type(*view, 5, 1, "7");
    Type(*view, 5, 0, "NEW");
    document->ClearRecords();
    // The name was typed without a name check, so the save asks first, and Yes lets it go on.
    ui->QueueAnswer(QMessageBox::Yes);
    ASSERT_TRUE(view->WriteData(false));
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(ui->Boxes()[0].text.startsWith("Name check is not executed."));
    const auto operations = Operations();
    ASSERT_GE(operations.size(), 2u);
    EXPECT_EQ(operations[0], "WriteData:1");
    EXPECT_EQ(operations[1], "WriteData:2");
    EXPECT_EQ(Stored<core::zan::CPnts>().Find(5)->axis[0], 7);
}

TEST_F(PointView, NoToTheNameQuestionWritesNothing) {
    auto* view = Open();
    Type(*view, 1, 0, "A");
    document->ClearRecords();
    ui->QueueAnswer(QMessageBox::No);
    EXPECT_FALSE(view->WriteData(false));
    EXPECT_TRUE(Operations().empty());
    EXPECT_TRUE(view->IsModified());
    EXPECT_TRUE(view->PointGrid().NamesEdited());
}

TEST_F(PointView, ARefusedWriteAsksWhetherToShowTheControllersValues) {
    StorePoints();
    auto* view = Open();
    // Every WriteData now fails with this code. The same view is used in both rounds: after Cancel
    // the edit stays, so the second round still has something to save.
    document->SetResult("WriteData", 0xF0030010);
    // Cancel keeps the edit; OK reads back what the controller holds.
    const struct {
        QMessageBox::StandardButton answer;
        const char* shown;
    } kCases[] = {{QMessageBox::Cancel, "9"}, {QMessageBox::Ok, "1"}};
    Type(*view, 3, 1, "9");
    for (const auto& c : kCases) {
        ui->Clear();
        document->ClearRecords();
        // The first box tells of the refusal and is answered Ok. The second asks whether to
        // discard the edits and read the controller's values.
        ui->QueueAnswer(QMessageBox::Ok);  // the refusal
        ui->QueueAnswer(c.answer);
        EXPECT_FALSE(view->WriteData(false));
        ASSERT_EQ(ui->Boxes().size(), 2u);
        EXPECT_EQ(ui->Boxes()[1].text,
                  "Data has been changed.\nChanges will be discarded but Are you sure?");
        EXPECT_EQ(view->PointGrid().GetCellText(3, 1), c.shown);
        // Only OK rereads the stored "1" and clears the modified state.
        EXPECT_EQ(view->IsModified(), c.answer == QMessageBox::Cancel);
    }
}

// A comment the code page cannot hold stops the whole save before anything
// is written, the changed point data included.
TEST_F(PointView, ACommentTheCodePageCannotHoldWritesNothing) {
    StorePoints();
    auto* view = Open();
    Type(*view, 5, 1, "7");
    // Characters that the fake document's code page cannot hold, typed into point 3's comment.
    Type(*view, 3, 10, QString::fromUtf16(u"\u539f\u70b9"));
    document->ClearRecords();
    EXPECT_FALSE(view->WriteData(false));
    // The check runs before any write, so the changed axis in row 5 is not written either.
    EXPECT_TRUE(Operations().empty());
    ASSERT_EQ(ui->Texts().size(), 1u);
    // The message names the point and the first character that does not fit.
    EXPECT_TRUE(ui->Texts()[0].startsWith(
        QString::fromUtf16(u"The comment of point 3 holds the character \"\u539f\"")))
        << ui->Texts()[0].toStdString();
    EXPECT_TRUE(view->IsModified());
    EXPECT_EQ(view->PointGrid().GetCellText(3, 10), QString::fromUtf16(u"\u539f\u70b9"));
}

TEST_F(PointView, PrintDirectPrintsTheGridWithoutADialog) {
    StorePoints();
    auto* view = Open();
    testsupport::TempDir dir;
    const QString pdf = dir.file("points.pdf");
    // The hook redirects the printer to a PDF file instead of asking the user. It is reset right
    // after printing so other tests get the normal printer.
    common::view::DirectPrinterSetup() = [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    };
    view->OnFilePrintDirect();
    common::view::DirectPrinterSetup() = nullptr;
    // A non-empty PDF shows the grid was printed, and no box shows that no dialog was raised.
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(PointView, ACancelWhileCollectingWritesNothing) {
    auto* view = Open();
    QString rows;
    // Each line starts with a tab, so column 0 is left empty and the numbers go into column 1 of
    // rows 0 to 1999. That gives the save enough rows to show its wait dialog.
    for (int point = 0; point < 2000; ++point)
        rows += QStringLiteral("\t%1\n").arg(point);
    view->Grid().PasteText(0, 0, rows);
    document->ClearRecords();
    // The zero-time timer runs once WriteData spins the event loop, and cancels the wait dialog if
    // one is open.
    QTimer::singleShot(0, &window, [this] {
        if (auto* wait = window.findChild<common::dlg::CommandWaitDlg*>())
            wait->OnCancel();
    });
    EXPECT_FALSE(view->WriteData(false));
    EXPECT_TRUE(Operations().empty());
    EXPECT_TRUE(view->IsModified());
}

TEST_F(PointView, APointClearedAndThenHiddenIsStillDeleted) {
    StorePoints();
    auto* view = Open();
    // Selects all 11 columns of point 3 and clears them.
    view->Table().SelectRange({0, 3, 10, 3});
    view->Table().Clear();
    // Hiding unused points after the clear leaves only point 120 in view.
    view->HideUnusedBox().click();
    ASSERT_TRUE(view->PointGrid().ShowsOnlyPointsInUse());
    EXPECT_EQ(view->PointGrid().rowCount(), 1);
    EXPECT_TRUE(view->IsModified());
    document->ClearRecords();
    // Clearing the name counts as a name edit, so the save asks the name question.
    ui->QueueAnswer(QMessageBox::Yes);
    ASSERT_TRUE(view->WriteData(false));
    ASSERT_TRUE(Stored<core::zan::CPnts>().Find(3));
    // The cleared point is saved as deleted in all three kinds, though it had no row when the save
    // ran.
    EXPECT_TRUE(Stored<core::zan::CPnts>().Find(3)->deleted);
    EXPECT_TRUE(Stored<core::zan::CPnms>().Find(3)->deleted);
    EXPECT_TRUE(Stored<core::zan::CPcms>().Find(3)->deleted);
}

TEST_F(PointView, ThePointsInUseSettingIsReadAtOpeningAndKeptAtClosing) {
    StorePoints();
    auto info = document->GetConnectionInfo();
    // The stored setting "1" makes the view open with only points in use shown.
    info->Set(common::viewkey::kPointViewShowOnlyPointInUse, "1");
    document->SetConnectionInfo(info);
    auto* view = Open();
    EXPECT_TRUE(view->HideUnusedBox().isChecked());
    EXPECT_EQ(view->PointGrid().rowCount(), 2);
    EXPECT_EQ(view->PointGrid().GetRowHeaderText(0), "P3");
    // Two clicks turn the box off and on again, so the setting to keep at closing is still "1".
    view->HideUnusedBox().click();
    view->HideUnusedBox().click();
    QPointer<QWidget> child = view->parentWidget();
    // Climbs from the view to its child frame, whose closing is what stores the setting.
    while (child && !qobject_cast<common::frame::CTargetChildFrame*>(child.data()))
        child = child->parentWidget();
    ASSERT_TRUE(child);
    child->close();
    EXPECT_EQ(document->GetConnectionInfo()->Get(common::viewkey::kPointViewShowOnlyPointInUse),
              "1");
}

TEST_F(PointView, TeachRefusesWithoutAnEstablishedOrigin) {
    auto* view = Open();
    document->SetConnected(true);
    view->Table().setCurrentIndex(view->Grid().index(4, 0));
    // The scripted answer "0" makes the teach refuse after its question.
    document->Script(0x000D, {rc::kOk, "0"});
    view->OnTeachPosition(false);
    document->Script(0x002D, {rc::kOk, "0"});
    view->OnTeachGripperPosition(true);
    const auto texts = ui->Texts();
    // Each refusal comes after the question of its own teach.
    ASSERT_EQ(texts.size(), 4u);  // two teach questions, two refusals
    EXPECT_EQ(texts[0], "Teach current position to P4?");
    EXPECT_EQ(texts[1], "6.302:Origin incomplete");
    EXPECT_EQ(texts[3], "26.435:Gripper origin incomplete");
    // The command that the pulse teach in the loaded window sends is never sent, and nothing in
    // the grid changes.
    EXPECT_EQ(document->CommandsWithId(0x0003).size(), 0u);
    EXPECT_FALSE(view->IsModified());
}

TEST_F(PointView, TeachInMillimetresFillsTheRowFromTheStoredPosition) {
    auto* view = Open();
    document->SetConnected(true);
    view->Table().setCurrentIndex(view->Grid().index(9, 0));
    document->Script(0x000D, {rc::kOk, "1"});
    // The scripted command stores a position with number -1, axis 1.5 and the extra values {1, 0,
    // 1}. The view takes this stored position for the row.
    document->Script(0x0004, {rc::kOk, "", [](core::IFCommand&, core::IFDataManager& store) {
                                  core::zan::CSecretWhrxys positions;
                                  core::CWhrxy position;
                                  position.number = -1;
                                  position.axis = {1.5, 2, 3, 4, 5, 6};
                                  position.extra = {1, 0, 1};
                                  positions.Add(position);
                                  core::SetStoredCollection(store, positions);
                              }});
    view->OnTeachPosition(true);
    // The millimetre teach asks with the "motor" argument "0".
    EXPECT_EQ(document->CommandsWithId(0x000D)[0].arguments.at("motor"), "0");
    EXPECT_EQ(view->PointGrid().GetCellText(9, 1), "1.500");
    // The stored extra values come out as "Righty" in column 7 and "1" in column 9.
    EXPECT_EQ(view->PointGrid().GetCellText(9, 7), "Righty");
    EXPECT_EQ(view->PointGrid().GetCellText(9, 9), "1");
    EXPECT_TRUE(view->IsModified());
}

// The gripper position stored before (by the monitoring or an earlier read)
// is not what a read answered without a position gives: the row keeps its
// cells and the failed read is told.
TEST_F(PointView, GripperTeachAnsweredWithoutAPositionTeachesNothing) {
    auto* view = Open();
    document->SetConnected(true);
    // The stored gripper positions are numbered 0, in pulses and in millimetres. The scripted read
    // then answers OK with no text and stores nothing new.
    for (const bool mm : {true, false}) {
        SCOPED_TRACE(mm ? "millimetres" : "pulses");
        core::zan::CGWheres wheres;
        core::CWhere where;
        where.number = 0;
        where.axis = {1, 2, 3, 4, 0, 0};
        wheres.Add(where);
        Store(wheres);
        core::zan::CGWhrxys whrxys;
        core::CWhrxy whrxy;
        whrxy.number = 0;
        whrxy.axis = {1.5, 2, 3, 4, 0, 0};
        whrxys.Add(whrxy);
        Store(whrxys);
        view->Table().setCurrentIndex(view->Grid().index(9, 0));
        ui->Clear();
        document->Script(0x002D, {rc::kOk, "1"});
        document->Script(mm ? 0x0030 : 0x002F, {rc::kOk, ""});
        view->OnTeachGripperPosition(mm);
        const auto texts = ui->Texts();
        ASSERT_EQ(texts.size(), 2u);
        // Two texts: the teach question, then the error. Row 9 stays empty, so the old stored
        // position was not used.
        EXPECT_EQ(texts[1], "Get Error.");
        EXPECT_EQ(view->PointGrid().GetCellText(9, 1), "");
        EXPECT_FALSE(view->IsModified());
    }
}

TEST_F(PointView, FindRequestsSelectReplaceAndReport) {
    StorePoints();
    auto* view = Open();
    common::panel::FindRequest request = Request(common::panel::FindRequest::kFind, "p120", 1);
    // A find request sent as a window message, with a pointer to the request as the LPARAM, takes
    // the same path as one from the find form.
    platform::SendMessage(view, common::panel::msg::kFindRequest, 0,
                          reinterpret_cast<platform::LPARAM>(&request));
    // "p120" with targets 1 moves to point 120's name cell, although the name is "WORK". Point
    // 120's label matches, case ignored.
    EXPECT_EQ(view->Table().currentIndex(), view->Grid().index(120, 0));
    EXPECT_TRUE(ui->Boxes().empty());

    request = Request(common::panel::FindRequest::kFind, "(");
    view->OnFindRequest(request);
    ASSERT_EQ(ui->Boxes().size(), 1u);
    // "(" is searched as a plain character, and no cell holds it.
    EXPECT_EQ(ui->Boxes()[0].text, "Not Found: (");

    // "O" in HOME and WORK, starting on HOME.
    view->Table().setCurrentIndex(view->Grid().index(3, 0));
    ui->Clear();
    // Replace-all of "o" ignores case, so "HOME" and "WORK" each change once. The report counts
    // changed cells.
    view->OnFindRequest(Request(common::panel::FindRequest::kReplaceAll, "o", 1, "0"));
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].text, "Replaced the 2 data.");
    EXPECT_EQ(view->PointGrid().GetCellText(3, 0), "H0ME");
    EXPECT_EQ(view->PointGrid().GetCellText(120, 0), "W0RK");
}

}  // namespace
}  // namespace gui::zan::view

namespace gui::zan::view {
namespace {

// In a loaded controller window: the name check with the built library and
// the robot of the window's selector.
class PointViewInLoadedWindow : public PointView {
protected:
    // The document is connected before LoadFrame, so the window loads as a connected controller
    // window.
    void SetUp() override {
        PointView::SetUp();
        document->SetConnected(true);
        ASSERT_TRUE(window.LoadFrame());
        common::SetGrammexLibraryFolder(QStringLiteral(ARMDECK_PROGRAM_DIR));
    }
    void TearDown() override { common::SetGrammexLibraryFolder(QString()); }
};

TEST_F(PointViewInLoadedWindow, NameCheckSendsCrLfLinesAndShowsTheDuplicate) {
    core::zan::CPnms names;
    names.Add({1, false, QStringLiteral("ABC")});
    names.Add({2, false, QStringLiteral("ABC")});
    Store(names);
    auto* view = Open();
    // The name-check text is one "PNn=name" line per point, each ending in CRLF.
    EXPECT_EQ(view->GetPointNameText(), "PN1=ABC\r\nPN2=ABC\r\n");
    view->OnPointNameCheck();
    auto* pane = qobject_cast<pane::CZanSyntaxCheckPane*>(
        window.PaneOf(common::frame::CTargetFrame::kSyntaxCheckPane));
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->HeaderText(), "Total Error : 1");
    EXPECT_TRUE(view->NamesChecked());
    // Checked and not edited since: a save asks nothing.
    Type(*view, 1, 1, "5");
    Type(*view, 3, 0, "XYZ");
    // After a check, only the names-edited flag decides the question. Cleared here, it makes the
    // save go ahead without asking even though a name was typed.
    view->PointGrid().SetNamesEdited(false);
    ui->Clear();
    ASSERT_TRUE(view->WriteData(false));
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(PointViewInLoadedWindow, TeachInPulsesAsksTheSelectedRobot) {
    auto* robots = window.Selector(frame::zcmd::kRobot);
    ASSERT_TRUE(robots);
    // Adding and selecting "Robot 1" makes the window's robot selector give "1" to the teach
    // commands.
    robots->addItem(QStringLiteral("Robot 1"));
    robots->setCurrentIndex(robots->count() - 1);
    auto* view = Open();
    view->Table().setCurrentIndex(view->Grid().index(4, 7));
    // Setting an arm type first shows that a teach in pulses empties it again, as in any pulse
    // row.
    view->PointGrid().StoreField(4, 7, "Righty");
    document->Script(0x000D, {rc::kOk, "1"});
    document->Script(0x0003, {rc::kOk, "", [](core::IFCommand&, core::IFDataManager& store) {
                                  core::zan::CSecretWheres positions;
                                  core::CWhere position;
                                  position.number = 1;
                                  position.axis = {100, 200, 300, 400, 500, 600};
                                  positions.Add(position);
                                  core::SetStoredCollection(store, positions);
                              }});
    view->OnTeachPosition(false);
    ASSERT_EQ(document->CommandsWithId(0x000D).size(), 1u);
    EXPECT_EQ(document->CommandsWithId(0x000D)[0].arguments.at("robot"), "1");
    ASSERT_EQ(document->CommandsWithId(0x0003).size(), 1u);
    EXPECT_EQ(document->CommandsWithId(0x0003)[0].arguments.at("robot"), "1");
    EXPECT_EQ(view->PointGrid().GetCellText(4, 1), "100");
    EXPECT_EQ(view->PointGrid().GetCellText(4, 7), "");
}

}  // namespace
}  // namespace gui::zan::view

namespace gui::zan::view {
namespace {

TEST_F(PointView, TheFindFormSearchesTheActivePointWindow) {
    StorePoints();
    auto* view = Open();
    common::view::CFindFormView form;
    // Point mode ties the form to this view, so its find button searches the view's grid.
    form.SetMode(common::view::CFindFormView::kPointMode, view);
    const auto& controls = form.Ui();
    controls.pointName->setChecked(true);
    controls.pointComment->setChecked(true);
    // "work" ignores case and finds the name "WORK".
    controls.findBox->setEditText(QStringLiteral("work"));
    controls.find->click();
    EXPECT_EQ(view->Table().currentIndex(), view->Grid().index(120, 0));
    // Comments only: the name no longer matches.
    controls.pointName->setChecked(false);
    // With only comments searched, "START" finds "start" in column 10 of point 3.
    controls.findBox->setEditText(QStringLiteral("START"));
    controls.find->click();
    EXPECT_EQ(view->Table().currentIndex(), view->Grid().index(3, 10));
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(PointViewInLoadedWindow, GripperTeachButtonsShowOnlyWithAGripper) {
    auto* view = Open();
    auto* child =
        qobject_cast<frame::CZanTargetPntGridFrame*>(window.MdiArea().subWindowList().constLast());
    ASSERT_TRUE(child);
    ASSERT_TRUE(child->ToolBarAction(CZanPntGridView::kGripperTeachMmCommand));
    // No gripper is configured in this window, so both gripper teach actions are hidden while the
    // normal teach stays visible.
    EXPECT_FALSE(child->ToolBarAction(CZanPntGridView::kGripperTeachMmCommand)->isVisible());
    EXPECT_FALSE(child->ToolBarAction(CZanPntGridView::kGripperTeachPulseCommand)->isVisible());
    EXPECT_TRUE(child->ToolBarAction(CZanPntGridView::kTeachMmCommand)->isVisible());
    (void)view;
}

}  // namespace
}  // namespace gui::zan::view

namespace gui::zan::view {
namespace {

// A point trace dialog that records what it was asked to trace.
class RecordingTrace : public QWidget, public common::frame::CPointTraceOps {
public:
    // Records only what the tests check: the point number, the unit argument of SetPosition and
    // the first axis.
    void SetPointNumber(int value) override { point = value; }
    void SetPosition(int, int value, const double (&axes)[6], const double (&)[3]) override {
        unit = value;
        a1 = axes[0];
    }
    int point = -1;
    int unit = -1;
    double a1 = 0;
};

TEST_F(PointView, TraceGoesToTheStoredPointOrToTheGridsValues) {
    StorePoints();
    QPointer<RecordingTrace> trace;
    auto& factories = common::frame::DialogFactories();
    // The factory is saved and put back at the end of the test, so later tests get the normal
    // trace dialog.
    const auto saved = factories.pointTrace;
    // The dialog deletes itself on close. The QPointer then becomes null, so the final delete acts
    // only on a live dialog.
    factories.pointTrace = [&trace](common::frame::IFDataHost&, QWidget* owner) {
        trace = new RecordingTrace;
        trace->setParent(owner, Qt::Dialog);
        trace->setAttribute(Qt::WA_DeleteOnClose);
        return trace.data();
    };
    auto* view = Open();
    document->SetConnected(true);
    view->Table().setCurrentIndex(view->Grid().index(120, 0));
    view->OnPointTrace();
    ASSERT_TRUE(trace);
    EXPECT_EQ(trace->point, 120);
    // For a point that is unchanged in the store, the unit reads -1.
    EXPECT_EQ(trace->unit, -1);
    // Once the row is edited, the trace gets the grid's values: unit 1 and 12.5 as the first axis.
    Type(*view, 120, 1, "12.5");
    view->OnPointTrace();
    EXPECT_EQ(trace->unit, 1);
    EXPECT_DOUBLE_EQ(trace->a1, 12.5);
    factories.pointTrace = saved;
    delete trace.data();
}

}  // namespace
}  // namespace gui::zan::view
