// The I/O panes and their bit form views against the recording fake
// document: the port masks of what is on screen, the bit writes, the
// option boards, and the names (read, edited, written, guarded).

#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/grammexlibrary.h"
#include "gui/common/list/customlistctrl.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/zaniopane.h"
#include "gui/zan/pane/zansiowpane.h"
#include "gui/zan/pane/zansyntaxcheckpane.h"
#include "gui/zan/view/io/zanioformview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/panes/fakezanframe.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace gui::zan::pane {
namespace {

using testsupport::FakeDocument;

// Each test docks one CZanIOPane in a FakeZanFrame whose FakeDocument records commands,
// subscribers and cyclic options; Open must run before view, Mask or Sent are used, since view
// stays null until then.
class IOPaneTest : public ::testing::Test {
protected:
    // The pane takes the frame as parent, so the frame owns and deletes it; waiting for the window
    // to be exposed gives the view a real size, which the port subscriptions depend on.
    CZanIOPane* Open(const char* kind) {
        pane = new CZanIOPane(QLatin1String(kind), QLatin1String(kind), &frame);
        frame.addDockWidget(Qt::BottomDockWidgetArea, pane);
        frame.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
        view = pane->FormView();
        return pane;
    }
    FakeDocument& Document() { return *frame.Document(); }
    // Reads the mask the view stored under its kind's key in its kind's cyclic option; with no
    // option the string stays empty and toUInt gives 0, which the tests read as no port polled.
    std::uint32_t Mask() const {
        QString value;
        if (auto option = frame.Document()->GetCyclicOption(view->Kind().cyclicItem))
            option->GetString(QLatin1String(view->Kind().maskKey), value);
        return value.toUInt();
    }
    // Returns only the commands with that id, in the order the fake recorded them, so index 0 is
    // the first send.
    std::vector<FakeDocument::RecordedCommand> Sent(std::uint32_t id) const {
        return frame.Document()->CommandsWithId(id);
    }

    // ui is declared before frame, so it is built first and destroyed last, outliving the panes
    // whose boxes it records.
    testgui::ScopedUiServices ui;
    testgui::FakeZanFrame frame;
    CZanIOPane* pane = nullptr;
    view::CZanIOFormView* view = nullptr;
};

TEST_F(IOPaneTest, OnlyThePortsOnScreenArePolled) {
    Open("MO");
    // Opening subscribes item 13 once, even though no port is yet set in the mask.
    EXPECT_EQ(Document().Subscribers(13), 1);
    EXPECT_EQ(Mask(), 0u) << "the pane starts with no port";
    EXPECT_FALSE(view->NamesShown()) << "MO has no names";
    // At 300 by 100 only the first rows fit, so port 0 is polled and port 31 is not; the test
    // calls UpdateSubscriptions after each geometry change before reading the mask.
    view->resize(300, 100);
    view->UpdateSubscriptions();
    ASSERT_TRUE(view->IsPortSubscribed(0));
    EXPECT_EQ(Mask() & 1u, 1u);
    EXPECT_FALSE(view->IsPortSubscribed(31));

    // Scrolled to the end, port 0 leaves the screen and its bit clears while port 31 comes in.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    view->UpdateSubscriptions();
    EXPECT_FALSE(view->IsPortSubscribed(0));
    EXPECT_EQ(Mask() & 1u, 0u);
    EXPECT_TRUE(view->IsPortSubscribed(31));
    // Port 31 is bit 0x80000000; shifting right by 31 gives 1 only because Mask returns an
    // unsigned 32-bit value.
    EXPECT_EQ(Mask() >> 31, 1u) << "the mask stays unsigned for port 31";

    // Scrolling back sets bit 0 again, so the mask follows the scroll both ways.
    view->verticalScrollBar()->setValue(0);
    view->UpdateSubscriptions();
    EXPECT_EQ(Mask() & 1u, 1u);

    // A hidden pane polls nothing, so the whole mask drops to 0.
    pane->hide();
    view->UpdateSubscriptions();
    EXPECT_EQ(Mask(), 0u);
}

TEST_F(IOPaneTest, LampsFollowTheStoreAndClicksSendTheBit) {
    Open("SO");
    // A 600 by 400 view shows enough rows for port 2 to be subscribed before the store changes.
    view->resize(600, 400);
    view->UpdateSubscriptions();
    // Port 2 holds &B00000001, bit 0 set; at eight entries per port, entry 16 is port 2 bit 0 (2 ×
    // 8 + 0), so its lamp reads 1 after RefreshStates.
    Document().DataManager()->ModifySos([](core::CSos& ports) { ports.Add({2, "&B00000001"}); });
    view->RefreshStates();
    EXPECT_EQ(view->BitState(16), 1);

    // Entry 15 is the last bit of port 1; the view refuses it and sends nothing.
    view->OnBitClicked(15);
    EXPECT_TRUE(Sent(0x1014).empty()) << "SO 15 is the controller's";
    // Each click sends the opposite of its lamp: entry 16 is lit so it sends value 0, entry 17
    // (port 2 bit 1) is dark so it sends 1.
    view->OnBitClicked(16);
    view->OnBitClicked(17);
    const auto sent = Sent(0x1014);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].arguments, (core::IFCommand::Arguments{
                                     {"type", "O"}, {"port", "2"}, {"bit", "0"}, {"value", "0"}}));
    EXPECT_EQ(sent[1].arguments.at("value"), "1");
    // The lamp keeps the store's state after the click instead of flipping by itself.
    EXPECT_EQ(view->BitState(16), 1) << "the lamp waits for the controller";

    // With the command scripted to return this result, the click ends in exactly one message box.
    Document().Script(0x1014, {.result = 0xF0030010});
    view->OnBitClicked(16);
    EXPECT_EQ(ui->Boxes().size(), 1u);
}

TEST_F(IOPaneTest, MOClicksAndRefusals) {
    Open("MO");
    // MO entry 200 lies beyond the pane's range and sends nothing.
    view->OnBitClicked(200);
    // 191 is 8 × 23 + 7, so it goes out as bit 7 of port 27 with value 1; it is the only command
    // sent.
    view->OnBitClicked(191);
    const auto sent = Sent(0x1016);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].arguments,
              (core::IFCommand::Arguments{{"port", "27"}, {"bit", "7"}, {"value", "1"}}));
}

TEST_F(IOPaneTest, AnEnabledDioBoardHoldsDOEightToFifteen) {
    Open("DO");
    // Before the option reads, entry 9 carries the general-purpose text.
    EXPECT_EQ(view->NameEdit(9)->text(), "General-purpose output");
    // The first reply reports the option enabled (its leading 1) and the second lists one DIO
    // board; together they make entries 8 to 15 dedicated.
    Document().Script(0x4004, {.reply = "C1O=1,0,0,0\rOK\r"});
    Document().Script(0x4021, {.reply = "C1O1:DIO_NS\rEND\r"});
    view->ReadOptionEnable();
    view->ReadOptionBoards();
    // The enable read is sent under the /OPTENBL/ name.
    EXPECT_EQ(Sent(0x4004)[0].arguments.at("name"), "/OPTENBL/");
    EXPECT_TRUE(view->HasDioBoard());
    EXPECT_TRUE(view->IsDedicated());
    // Dedicated entries take fixed names, and one with no fixed name, like 14, is left empty.
    EXPECT_EQ(view->NameEdit(8)->text(), "AUTO mode output");
    EXPECT_EQ(view->NameEdit(14)->text(), "");
    // A dedicated output is refused, so clicking entry 9 sends no 0x1013 command.
    view->OnBitClicked(9);
    EXPECT_TRUE(Sent(0x1013).empty());

    // The same board, not enabled: the bits switch again.
    Document().Script(0x4004, {.reply = "C1O=0,0,0,0\rOK\r"});
    Document().Script(0x4021, {.reply = "C1O1:DIO_NS\rEND\r"});
    view->ReadOptionEnable();
    view->ReadOptionBoards();
    // Both reads run again before the change shows; the click on entry 9 then sends exactly one
    // 0x1013.
    view->OnBitClicked(9);
    EXPECT_EQ(Sent(0x1013).size(), 1u);
}

TEST_F(IOPaneTest, NamesLoadOntoTheirEntries) {
    // The document is connected before the pane opens, and the scripted read stores three DI
    // names, one of them, DINM30(0), matching no entry of the pane.
    Document().SetConnected(true);
    Document().Script(0x4013, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                          core::CDinms names;
                          names.Add({"DINM12(7)", "LOADED"});
                          names.Add({"DINM2(0)", "FIRST"});
                          names.Add({"DINM30(0)", "BEYOND"});
                          store.SetDinms(names);
                      }});
    Open("DI");
    // One Tick loads the names, fills the entries and counts the name check as done.
    pane->Tick();
    EXPECT_TRUE(pane->NamesLoaded());
    // Entry 87 takes DINM12(7) and entry 16 DINM2(0); loaded text is not marked changed.
    EXPECT_EQ(view->NameEdit(87)->text(), "LOADED");
    EXPECT_EQ(view->NameEdit(16)->text(), "FIRST");
    EXPECT_FALSE(view->IsNameChanged(87));
    EXPECT_TRUE(view->NameCheckDone());

    view->NameEdit(20)->setFocus();
    // keyClicks types into the focused entry the way a user would; the edit marks entry 20, paints
    // its base kChangedColor and resets the check.
    QTest::keyClicks(view->NameEdit(20), "NEW");
    EXPECT_FALSE(view->NameCheckDone()) << "an edit needs a new check";
    EXPECT_TRUE(view->IsNameChanged(20));
    EXPECT_EQ(view->NameEdit(20)->palette().color(QPalette::Base),
              QColor(view::CZanIOFormView::kChangedColor));
    QString unchanged;
    QString changed;
    // GetIONameText splits the names into unchanged and changed lines, each NAME=text ended by CR
    // LF; unchanged ones follow entry order, so DINM2(0) precedes DINM12(7), and DINM30(0), having
    // no entry, is absent.
    view->GetIONameText(unchanged, changed);
    EXPECT_EQ(unchanged, "DINM2(0)=FIRST\r\nDINM12(7)=LOADED\r\n");
    // Entry 20 is four bits after entry 16, so its key is DINM2(4).
    EXPECT_EQ(changed, "DINM2(4)=NEW\r\n");
}

TEST_F(IOPaneTest, AClearedNameIsWrittenEmptyAndAFailureKeepsTheMark) {
    Open("DO");
    // The first write succeeds and clears the marks, so only the later edits are pending.
    view->NameEdit(16)->setText("START");
    ASSERT_TRUE(view->WriteNames());
    view->NameEdit(16)->clear();
    view->NameEdit(17)->setText("MORE");
    // Writes now fail with this result: WriteNames returns false, shows one box and leaves entry
    // 16 marked for the next try.
    Document().SetResult("WriteData", 0xF0030010);
    EXPECT_FALSE(view->WriteNames());
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(view->IsNameChanged(16));

    Document().SetResult("WriteData", 0);
    // With the result reset, the same pending edits are written: the cleared entry as DONM2(0)
    // with an empty name, entry 17 as DONM2(1).
    ASSERT_TRUE(view->WriteNames());
    core::CDonms stored;
    Document().DataManager()->GetDonms(stored);
    ASSERT_NE(stored.Find("DONM2(0)"), nullptr);
    EXPECT_EQ(stored.Find("DONM2(0)")->name, "");
    EXPECT_EQ(stored.Find("DONM2(1)")->name, "MORE");
    EXPECT_FALSE(view->IsNameChanged(16));
    // With no marked entry the write has nothing to send and still reports success.
    EXPECT_TRUE(view->WriteNames()) << "nothing left to write";
}

// A name the code page cannot hold writes nothing and keeps its mark.
TEST_F(IOPaneTest, ANameTheCodePageCannotHoldWritesNothing) {
    Open("DO");
    view->NameEdit(16)->setText("START");
    view->NameEdit(17)->setText(QString::fromUtf16(u"\u958b\u59cb"));
    // Records are cleared so Operations shows only what this write does.
    Document().ClearRecords();
    // The write stops before any operation, so START on entry 16 is not sent either, and the one
    // text names DONM2(1) and the first character it cannot take.
    EXPECT_FALSE(view->WriteNames());
    EXPECT_TRUE(Document().Operations().empty());
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].startsWith(
        QString::fromUtf16(u"The name of DONM2(1) holds the character \"\u958b\"")))
        << ui->Texts()[0].toStdString();
    EXPECT_TRUE(view->IsNameChanged(16));
    EXPECT_TRUE(view->IsNameChanged(17));
}

TEST_F(IOPaneTest, AnswersToTheSaveQuestion) {
    Open("SO");
    // ConfirmDiscardNames returns true when the caller must stop; with nothing changed it returns
    // false.
    EXPECT_FALSE(view->ConfirmDiscardNames()) << "nothing changed";
    view->NameEdit(30)->setText("X");

    // Cancel stops, and the box carries the pane's caption, here SO.
    ui->QueueAnswer(QMessageBox::Cancel);
    EXPECT_TRUE(view->ConfirmDiscardNames());
    EXPECT_EQ(ui->Boxes().back().caption, "SO");

    // Yes to saving, then No to going on without a check, also stops; the second box is the
    // unchecked-name question.
    view->SetNameCheckDone(false);
    ui->QueueAnswer(QMessageBox::Yes);
    ui->QueueAnswer(QMessageBox::No);
    EXPECT_TRUE(view->ConfirmDiscardNames()) << "no to going on unchecked";
    EXPECT_TRUE(ui->Boxes().back().text.startsWith("Name check is not executed."));

    // No discards: the call returns false, entry 30 goes back to its unedited empty text and loses
    // its mark.
    ui->QueueAnswer(QMessageBox::No);
    EXPECT_FALSE(view->ConfirmDiscardNames());
    EXPECT_EQ(view->NameEdit(30)->text(), "");
    EXPECT_FALSE(view->IsNameChanged(30));
}

TEST_F(IOPaneTest, ClosingIsRefusedOnlyWhileTheAnswerSaysStop) {
    Open("DI");
    // The labels-changed notice makes the pane ready and starts its timer.
    platform::SendMessage(pane, gui::common::frame::msg::kTextLabelsChanged);
    ASSERT_TRUE(pane->IsReady());
    EXPECT_TRUE(pane->IsTimerRunning());
    // With no changed name the close goes through.
    EXPECT_TRUE(pane->close()) << "no changed name";
    pane->show();
    view->NameEdit(16)->setText("X");
    // A changed name asks first; Cancel refuses the close and the pane stays shown.
    ui->QueueAnswer(QMessageBox::Cancel);
    EXPECT_FALSE(pane->close());
    EXPECT_TRUE(pane->isVisible());
}

TEST_F(IOPaneTest, SaveAsksOnlyWithoutACheck) {
    Open("DO");
    // A freshly opened view counts its names as checked, so saving writes at once with no box.
    view->NameEdit(16)->setText("A");
    pane->SaveNames();
    EXPECT_TRUE(ui->Boxes().empty()) << "the check counts as done";
    EXPECT_EQ(Document().Operations().size(), 1u);
    view->NameEdit(16)->setText("B");
    // With the check marked undone, saving asks first; No leaves the operation count at one, so
    // nothing more was written.
    view->SetNameCheckDone(false);
    ui->QueueAnswer(QMessageBox::No);
    pane->SaveNames();
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(Document().Operations().size(), 1u);
}

TEST_F(IOPaneTest, StoredHiddenNamesDisableTheNameCommands) {
    auto info = Document().GetConnectionInfo();
    // The stored flag at "0" before opening makes the DI view start with its names hidden.
    info->Set(0x506, "0");
    Document().SetConnectionInfo(info);
    Open("DI");
    EXPECT_FALSE(view->NamesShown());
    EXPECT_FALSE(view->NameEdit(20)->isVisible());
    // UpdateAll refreshes the enabled states before they are read; saving is off while names are
    // hidden, while the toggle stays on.
    pane->Commands().UpdateAll();
    EXPECT_FALSE(pane->Commands().Action(CZanIOPane::kSaveNames)->isEnabled());
    EXPECT_TRUE(pane->Commands().Action(CZanIOPane::kToggleNames)->isEnabled());
    // Toggling shows the names, enables the name check and stores "1" back in the connection info.
    pane->Commands().Execute(CZanIOPane::kToggleNames);
    pane->Commands().UpdateAll();
    EXPECT_TRUE(pane->Commands().Action(CZanIOPane::kNameCheck)->isEnabled());
    EXPECT_TRUE(view->NameEdit(20)->isVisible());
    EXPECT_EQ(Document().GetConnectionInfo()->Get(0x506), "1");
}

TEST(IOPaneFile, ADataFileControllersPanesStayEmpty) {
    testgui::ScopedUiServices ui;
    // The document is connected to a file rather than to a controller.
    auto document = FakeDocument::Create(core::kZanController, core::kConnectionFile);
    // A minimal pane host that hands out the document and opens no program.
    struct Host : QMainWindow, common::panel::IFPaneHost {
        std::shared_ptr<core::IFTargetDoc> doc;
        std::shared_ptr<core::IFTargetDoc> GetTargetDoc() const override { return doc; }
        bool OpenProgramAtLine(const QString&, int) override { return false; }
    } host;
    host.doc = document;
    // A serial-word pane is built alongside, and it too must leave the cyclic calls empty.
    CZanSIOWPane words{QStringLiteral("SOW"), QStringLiteral("SOW"), &host};
    for (const char* text : {"DI", "DO", "MO", "LO", "TO", "SI", "SO"}) {
        // Each pane is built and destroyed within its loop pass; for every one of the seven kinds
        // no form view is created.
        CZanIOPane pane{QString::fromLatin1(text), QString::fromLatin1(text), &host};
        EXPECT_EQ(pane.FormView(), nullptr) << text;
    }
    // No pane subscribed anything on the file document.
    EXPECT_TRUE(document->CyclicCalls().empty());
}

}  // namespace
}  // namespace gui::zan::pane

namespace gui::zan::pane {
namespace {

// A window holding a DO pane and the syntax-check pane.
class NameFrame : public frame::CZanTargetFrame {
public:
    using CZanTargetFrame::CreateSyntaxCheckPane;
    using CZanTargetFrame::CZanTargetFrame;
    // Hold places a pane in one of the frame's slots, docked at the bottom.
    void Hold(Pane slot, QDockWidget* pane) { AddPane(slot, pane, 301, Qt::BottomDockWidgetArea); }
};

TEST(IONameCheck, TheLibraryChecksThePanesNames) {
    testgui::ScopedUiServices ui;
    // The name check runs through the library found in this folder.
    common::SetGrammexLibraryFolder(QStringLiteral(ARMDECK_PROGRAM_DIR));
    auto document = FakeDocument::Create();
    document->SetConnected(true);
    // The scripted DO name read stores START on DONM2(0).
    document->Script(0x4011, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                         core::CDonms names;
                         names.Add({"DONM2(0)", "START"});
                         store.SetDonms(names);
                     }});
    NameFrame window(document);
    // The check pane is created first and then found through its slot.
    ASSERT_TRUE(window.CreateSyntaxCheckPane());
    auto* check = qobject_cast<CZanSyntaxCheckPane*>(
        window.PaneOf(common::frame::CTargetFrame::kSyntaxCheckPane));
    ASSERT_NE(check, nullptr);
    auto* pane = new CZanIOPane(QStringLiteral("DO"), QStringLiteral("DO"), &window);
    window.Hold(common::frame::CTargetFrame::kDOPane, pane);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Tick loads START onto entry 16.
    pane->Tick();
    ASSERT_TRUE(pane->NamesLoaded());
    // The check is marked undone so that CheckNames setting it done again can be seen.
    pane->FormView()->SetNameCheckDone(false);
    // START is flagged: one row, listed as a DO Name at 2(0), and the check pane is shown.
    pane->CheckNames();
    EXPECT_TRUE(check->isVisible());
    ASSERT_EQ(check->List()->rowCount(), 1) << "a reserved word is no name";
    EXPECT_EQ(check->List()->GetItemText(0, 0), "DO Name");
    EXPECT_EQ(check->List()->GetItemText(0, 1), "2(0)");
    EXPECT_TRUE(pane->FormView()->NameCheckDone());

    // STARTUP passes, so the list empties and the header counts zero errors.
    pane->FormView()->NameEdit(16)->setText("STARTUP");
    pane->CheckNames();
    EXPECT_EQ(check->List()->rowCount(), 0);
    EXPECT_EQ(check->HeaderText(), "Total Error : 0");

    // A finding's double-click comes back as the window's jump to the entry.
    window.resizeDocks({pane}, {90}, Qt::Vertical);
    QApplication::processEvents();
    view::CZanIOFormView* view = pane->FormView();
    window.ShowIONameEntry(0, 70);
    // The entry's geometry is in the inner widget's coordinates; offsetting by the widget's
    // position puts it in the viewport's, where at least 18 pixels of it must show.
    const QRect shown = view->NameEdit(70)->geometry().translated(view->widget()->pos());
    EXPECT_GE(shown.intersected(view->viewport()->rect()).height(), 18);
    EXPECT_GT(view->verticalScrollBar()->value(), 0) << "entry 70 lies below the first band";
    // Clearing the folder keeps later tests from using the library.
    common::SetGrammexLibraryFolder({});
}

// Only the DO pane has loaded its names. The other kinds come from the
// controller, or from the store where that read fails; the text is one line
// per name with no empty line, whatever the reads replied.
TEST(IONameCheck, TheTextHoldsEveryNameTheControllerHolds) {
    testgui::ScopedUiServices ui;
    common::SetGrammexLibraryFolder(QStringLiteral(ARMDECK_PROGRAM_DIR));
    auto document = FakeDocument::Create();
    document->SetConnected(true);
    document->Script(0x4011, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                         core::CDonms names;
                         names.Add({"DONM2(0)", "LAMP"});
                         store.SetDonms(names);
                     }});
    // The DI read replies with a trailing empty DINM2(1)= and stores that empty name too; neither
    // adds a line to the text.
    document->Script(0x4013, {.reply = "DINM2(0)=SENSOR\r\nDINM2(1)=",
                              .action = [](core::IFCommand&, core::IFDataManager& store) {
                                  core::CDinms names;
                                  names.Add({"DINM2(0)", "SENSOR"});
                                  names.Add({"DINM2(1)", ""});
                                  store.SetDinms(names);
                              }});
    core::CSinms kept;
    kept.Add({"SINM3(7)", "KEPT"});
    document->DataManager()->SetSinms(kept);
    // The SI read times out, so the text falls back to SINM3(7), which the store already holds.
    document->Script(0x4017, {.result = rc::kTimeout});
    NameFrame window(document);
    ASSERT_TRUE(window.CreateSyntaxCheckPane());
    auto* pane = new CZanIOPane(QStringLiteral("DO"), QStringLiteral("DO"), &window);
    window.Hold(common::frame::CTargetFrame::kDOPane, pane);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    pane->Tick();
    ASSERT_TRUE(pane->NamesLoaded());
    // Entry 20 now repeats DONM2(0)'s LAMP as DONM2(4), an unsaved change.
    pane->FormView()->NameEdit(20)->setText("LAMP");

    QString text;
    // The text lists DI, then DO, then SI names, and the pane's changed names last.
    window.GetIONamesText(text);
    EXPECT_EQ(text, "DINM2(0)=SENSOR\r\nDONM2(0)=LAMP\r\nSINM3(7)=KEPT\r\nDONM2(4)=LAMP\r\n");
    // The only DO read is the one Tick made; the text takes the DO names from the loaded pane.
    EXPECT_EQ(document->CommandsWithId(0x4011).size(), 1u) << "the loaded pane's names";
    // Each other kind's read, whatever it replied, is sent exactly once.
    for (std::uint32_t read : {0x4013u, 0x4015u, 0x4017u})
        EXPECT_EQ(document->CommandsWithId(read).size(), 1u) << read;

    // Only the second LAMP, at 2(4), is listed, and its message starts with 5.300:.
    pane->CheckNames();
    auto* check = qobject_cast<CZanSyntaxCheckPane*>(
        window.PaneOf(common::frame::CTargetFrame::kSyntaxCheckPane));
    ASSERT_EQ(check->List()->rowCount(), 1) << check->HeaderText().toStdString();
    EXPECT_EQ(check->List()->GetItemText(0, 1), "2(4)");
    EXPECT_TRUE(check->List()->GetItemText(0, 2).startsWith("5.300:"))
        << check->List()->GetItemText(0, 2).toStdString();
    common::SetGrammexLibraryFolder({});
}

}  // namespace
}  // namespace gui::zan::pane
