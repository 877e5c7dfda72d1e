// The vision calibration wizard against the recording document: the status
// and result rules, both paths' steps, the search page's polling and
// closing, and the automatic runs with their pauses on a test clock.

#include "core/ifcyclicopt.h"
#include "gui/zan/dlg/calibration/zancalibrationwizdlg.h"
#include "gui/zan/dlg/calibration/zancalibrationwizpages.h"
#include "tests/gui/wizards/wizardfixture.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace gui::zan::dlg {
namespace {

using common::dlg::WizardSheet;
using testsupport::FakeDocument;
using testsupport::WaitUntil;
using Wiz = CZanCalibrationWizDlg;

// Command ids used to filter the recording: kAuto holds the "$vcalib_a" lines, kManual the
// "$vcalib_m" lines, and kMove the "@MOVE" lines.
constexpr std::uint32_t kAuto = 0x1031;
constexpr std::uint32_t kManual = 0x1030;
constexpr std::uint32_t kMove = 0x3004;

TEST(CalibrationRules, MarkStatus) {
    const struct {
        const char* text;
        MarkStatus status;
    } cases[] = {
        {"1", MarkStatus::kDetected},     {"1,0", MarkStatus::kNotDetected},
        {"0", MarkStatus::kNotDetected},  {"", MarkStatus::kNotDetected},
        {"-1,123", MarkStatus::kRefused}, {",1,", MarkStatus::kDetected},
        {"-1", MarkStatus::kNotDetected},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EvaluateMarkStatus(QLatin1String(c.text)), c.status) << c.text;
    QString error;
    // For a refusal, the code after "-1" is returned through the error pointer: "-1,123" gives
    // "123".
    EvaluateMarkStatus(QStringLiteral("-1,123"), &error);
    EXPECT_EQ(error, QStringLiteral("123"));
}

TEST(CalibrationRules, ResultFields) {
    // The first of ten fields is dropped and nine are kept. With only nine fields the result is
    // empty.
    EXPECT_EQ(CalibrationResultFields(QStringLiteral("0,1,2,3,4,5,6,7,8,9")),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    EXPECT_TRUE(CalibrationResultFields(QStringLiteral("0,1,2,3,4,5,6,7,8")).isEmpty());
    // An empty field is dropped: the later values move one place left.
    EXPECT_EQ(CalibrationResultFields(QStringLiteral("0,1,,2,3,4,5,6,7,8,9,10")).first(3),
              (QStringList{"1", "2", "3"}));
}

// The wizard reads time only through context.steadyNow. Each reading moves the clock 500 ms ahead,
// so the wizard's pauses end after a few readings without any real waiting.
class CalibrationWizardTest : public ::testing::Test, public testgui::WizardFixture {
protected:
    CalibrationWizardTest() {
        // Each reading of the clock moves it on by 500 ms.
        context.steadyNow = [this] { return now += std::chrono::milliseconds(500); };
    }
    void Open() {
        sheet = std::make_unique<Wiz>(context, 1);
        sheet->show();
        QApplication::processEvents();
    }
    // Looks up a widget by object name within one page. It returns null if the name is absent,
    // which Click asserts against.
    template <class T>
    T* Child(int page, const char* name) {
        return sheet->Page(page)->findChild<T*>(QLatin1String(name));
    }
    void Click(int page, const char* name) {
        auto* button = Child<QAbstractButton>(page, name);
        ASSERT_TRUE(button) << name;
        button->click();
        QApplication::processEvents();
    }
    // Writes a result element straight into the data manager, as if the controller had answered.
    // The polling pages pick it up on their next tick.
    void StoreVcalib(int key, const QString& text) {
        document->DataManager()->ModifyQuerySecretVcalibs([&](auto& all) { all.Add({key, text}); });
    }
    // Fills a result element while step `cmdno` executes.
    FakeDocument::Step Storing(int key, const QString& text) {
        return {.action = [key, text](core::IFCommand&, core::IFDataManager& store) {
            store.ModifyQuerySecretVcalibs([&](auto& all) { all.Add({key, text}); });
        }};
    }
    int Lines(const QString& line, std::uint32_t id = kAuto) const {
        return static_cast<int>(Texts(id).count(line));
    }
    // Opens the wizard and walks the automatic path with a fixed camera to
    // the search page.
    void ToAutoSearch() {
        Open();
        Next(*sheet);
        Next(*sheet);  // calibration settings
        Next(*sheet);  // field width
    }

    // Starts at the clock's epoch and moves only when steadyNow is read.
    std::chrono::steady_clock::time_point now{};
    std::unique_ptr<Wiz> sheet;
};

TEST_F(CalibrationWizardTest, PagesShowTheirPicturesAndLamps) {
    Open();
    const auto pictures = sheet->findChildren<QLabel*>(QStringLiteral("illustration"));
    // Seven pages carry an illustration, and each must have loaded a pixmap. The parent's class
    // name identifies the failing page.
    EXPECT_EQ(pictures.size(), 7);
    for (QLabel* picture : pictures)
        EXPECT_FALSE(picture->pixmap().isNull())
            << qPrintable(picture->parent()->metaObject()->className());
    const auto lamps = sheet->findChildren<QLabel*>(QStringLiteral("lamp0"));
    ASSERT_EQ(lamps.size(), 2);
    EXPECT_FALSE(lamps[0]->pixmap().isNull());
}

TEST_F(CalibrationWizardTest, AutomaticSettingsLeadToTheSearchPage) {
    Open();
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Calibration - Step 1"));
    Next(*sheet);
    // The first Next sends step 0.
    EXPECT_EQ(Texts(kAuto), QStringList{"$vcalib_a[1] 0"});
    ASSERT_EQ(sheet->ActiveIndex(), Wiz::kAutoInit);
    EXPECT_TRUE(Enabled(*sheet, WizardSheet::kBackName));

    // The mounting radios are coupled: a fixed camera looks up.
    Click(Wiz::kAutoInit, "down");
    EXPECT_TRUE(Child<QRadioButton>(Wiz::kAutoInit, "arm2")->isChecked());
    EXPECT_FALSE(Child<QRadioButton>(Wiz::kAutoInit, "fix")->isChecked());
    Click(Wiz::kAutoInit, "fix");
    EXPECT_TRUE(Child<QRadioButton>(Wiz::kAutoInit, "up")->isChecked());

    Child<QLineEdit>(Wiz::kAutoInit, "cameraChannel")->clear();
    Next(*sheet);
    // An empty camera channel stops at a message, and no further command is sent.
    EXPECT_EQ(ui->Texts().back(), QStringLiteral("Please enter the value."));
    EXPECT_EQ(Texts(kAuto).size(), 1);
    Child<QLineEdit>(Wiz::kAutoInit, "cameraChannel")->setText(QStringLiteral("1"));
    Next(*sheet);
    Next(*sheet);
    // Step 6 with 1 starts the search. Next then stays disabled until a mark is detected, and
    // cyclic option 33 is subscribed once with the robot option set to 1.
    EXPECT_EQ(Texts(kAuto), (QStringList{"$vcalib_a[1] 0", "$vcalib_a[1] 3,1,0,0,1",
                                         "$vcalib_a[1] 4,10,0", "$vcalib_a[1] 6,1"}));
    ASSERT_EQ(sheet->ActiveIndex(), Wiz::kAutoSearch);
    EXPECT_FALSE(Enabled(*sheet, WizardSheet::kNextName));
    EXPECT_EQ(document->Subscribers(33), 1);
    EXPECT_EQ(document->GetCyclicOption(33)->options.at(
                  QStringLiteral("CORE_ZAN_CYCLIC_OPT_VCALIBA_SEARCH_0_ROBOT")),
              QStringLiteral("1"));
}

TEST_F(CalibrationWizardTest, SecondArmGoesThroughTheMarkPage) {
    Open();
    Next(*sheet);
    // The second arm looks down and adds the mark page, which sends step 5.
    Click(Wiz::kAutoInit, "arm2");
    EXPECT_TRUE(Child<QRadioButton>(Wiz::kAutoInit, "down")->isChecked());
    Next(*sheet);
    Next(*sheet);
    ASSERT_EQ(sheet->ActiveIndex(), Wiz::kAutoMark);
    Next(*sheet);
    ASSERT_EQ(sheet->ActiveIndex(), Wiz::kAutoSearch);
    // Going back while searching sends "6,0" and drops the subscription to 33.
    Back(*sheet);  // searching: the search goes off, back to the mark page
    EXPECT_EQ(sheet->ActiveIndex(), Wiz::kAutoMark);
    EXPECT_EQ(Texts(kAuto).mid(3),
              (QStringList{"$vcalib_a[1] 5", "$vcalib_a[1] 6,1", "$vcalib_a[1] 6,0"}));
    EXPECT_EQ(document->Subscribers(33), 0);
}

TEST_F(CalibrationWizardTest, SearchPollsTheStatusAndARefusalIsShownOnce) {
    ToAutoSearch();
    // Element 7 "1" enables Next and shows "Detection", "1,0" disables it again, and "-1,123" ends
    // the search with the single box "NG=123".
    StoreVcalib(7, QStringLiteral("1"));
    ASSERT_TRUE(WaitUntil([&] { return Enabled(*sheet, WizardSheet::kNextName); }));
    EXPECT_EQ(Child<QLineEdit>(Wiz::kAutoSearch, "status0")->text(), QStringLiteral("Detection"));
    StoreVcalib(7, QStringLiteral("1,0"));
    ASSERT_TRUE(WaitUntil([&] { return !Enabled(*sheet, WizardSheet::kNextName); }));
    StoreVcalib(7, QStringLiteral("-1,123"));
    auto* page = static_cast<CZanCalibrationWizAutoSearch*>(sheet->Page(Wiz::kAutoSearch));
    ASSERT_TRUE(WaitUntil([&] { return !page->IsSearching(); }));
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Texts().back(), QStringLiteral("NG=123"));
    EXPECT_EQ(document->Subscribers(33), 0);
}

TEST_F(CalibrationWizardTest, CancelWhileSearchingSwitchesTheSearchOffOnce) {
    ToAutoSearch();
    // Even when the switch-off is refused, cancelling shows no box. Destroying the sheet
    // afterwards does not send "6,0" a second time.
    document->SetDefault(kAuto, {.result = kRefused});
    Press(*sheet, WizardSheet::kCancelName);
    EXPECT_EQ(Lines(QStringLiteral("$vcalib_a[1] 6,0")), 1);
    EXPECT_EQ(document->Subscribers(33), 0);
    EXPECT_TRUE(ui->Boxes().empty());  // not even the refusal
    sheet.reset();
    EXPECT_EQ(Lines(QStringLiteral("$vcalib_a[1] 6,0")), 1);
}

TEST_F(CalibrationWizardTest, TemporaryCalibrationSkipsARefusedPointSilently) {
    Open();
    sheet->SetActivePage(Wiz::kAutoClbTmp);
    // The scripts are queued in the order the commands go out. A refused point has only its step 9
    // answered, because its step 10 is never sent.
    for (int point = 0; point < 4; ++point) {
        if (point == 1)
            document->Script(kAuto, {.result = kRefused});
        else
            document->Script(kAuto, Storing(9, QStringLiteral("P%1").arg(point)));
        if (point != 1)
            document->Script(kAuto, {});  // step 10
    }
    document->Script(kAuto, {});                                   // 11
    document->Script(kAuto, Storing(12, QStringLiteral("LAST")));  // 12
    Click(Wiz::kAutoClbTmp, "start");
    // Point 1's refusal removes its "10,1" and its move without any box. The last move goes to the
    // position stored by step 12.
    EXPECT_EQ(Texts(kAuto),
              (QStringList{"$vcalib_a[1] 9,0", "$vcalib_a[1] 10,0", "$vcalib_a[1] 9,1",
                           "$vcalib_a[1] 9,2", "$vcalib_a[1] 10,2", "$vcalib_a[1] 9,3",
                           "$vcalib_a[1] 10,3", "$vcalib_a[1] 11", "$vcalib_a[1] 12"}));
    EXPECT_EQ(Texts(kMove),
              (QStringList{"@MOVE P,P0", "@MOVE P,P2", "@MOVE P,P3", "@MOVE P,LAST"}));
    EXPECT_TRUE(ui->Boxes().empty());
    auto* page = static_cast<CZanCalibrationWizAutoClbTmp*>(sheet->Page(Wiz::kAutoClbTmp));
    // After a full run the page is back at Step() 1, and Next leads to the calibration settings
    // page.
    EXPECT_EQ(page->Step(), 1);
    EXPECT_TRUE(Enabled(*sheet, WizardSheet::kNextName));
    Next(*sheet);
    EXPECT_EQ(sheet->ActiveIndex(), Wiz::kAutoClbSet);
}

// A point's step answered without a position moves the robot nowhere, not
// to the point before it; a last step without one makes no last move, what
// an earlier run left notwithstanding.
TEST_F(CalibrationWizardTest, AStepAnsweredWithoutAPositionMovesNowhere) {
    Open();
    sheet->SetActivePage(Wiz::kAutoClbTmp);
    // A value left from an earlier run in element 12; the run below must not move to it.
    StoreVcalib(12, QStringLiteral("EARLIER"));
    for (int point = 0; point < 4; ++point) {
        if (point == 1) {
            document->Script(kAuto, {});  // step 9 answered without a position
            continue;
        }
        document->Script(kAuto, Storing(9, QStringLiteral("P%1").arg(point)));
        document->Script(kAuto, {});  // step 10
    }
    document->Script(kAuto, {});  // 11
    document->Script(kAuto, {});  // 12, without a position
    Click(Wiz::kAutoClbTmp, "start");
    // A point answered without a position loses its step 10 as well, just like a refused point.
    EXPECT_EQ(Texts(kAuto),
              (QStringList{"$vcalib_a[1] 9,0", "$vcalib_a[1] 10,0", "$vcalib_a[1] 9,1",
                           "$vcalib_a[1] 9,2", "$vcalib_a[1] 10,2", "$vcalib_a[1] 9,3",
                           "$vcalib_a[1] 10,3", "$vcalib_a[1] 11", "$vcalib_a[1] 12"}));
    EXPECT_EQ(Texts(kMove), (QStringList{"@MOVE P,P0", "@MOVE P,P2", "@MOVE P,P3"}));
    EXPECT_TRUE(ui->Boxes().empty());
}

// The result step answered without a result shows none, not an earlier
// run's.
TEST_F(CalibrationWizardTest, AResultStepAnsweredWithoutAResultShowsNone) {
    Open();
    sheet->SetActivePage(Wiz::kAutoClbSet);
    // Every kAuto command is answered without storing anything, including the result step 2 sent
    // by Next.
    document->SetDefault(kAuto, {});
    Click(Wiz::kAutoClbSet, "start");
    // Stored before Next, yet the finish page shows empty fields, so a result that was there
    // before step 2 is not displayed.
    StoreVcalib(2, QStringLiteral("0,1,2,1,0.5,90,7,8,320,240"));
    Next(*sheet);
    ASSERT_EQ(sheet->ActiveIndex(), Wiz::kFinish);
    EXPECT_EQ(Texts(kAuto).last(), QStringLiteral("$vcalib_a[1] 2"));
    EXPECT_EQ(Child<QLineEdit>(Wiz::kFinish, "result1")->text(), QString());
    EXPECT_EQ(Child<QLineEdit>(Wiz::kFinish, "result9")->text(), QString());
}

TEST_F(CalibrationWizardTest, ARefusedClosingStepIsShownAndLeavesTheButtonsOff) {
    Open();
    sheet->SetActivePage(Wiz::kAutoClbTmp);
    // All four points are refused silently. Only the refusal of closing step 11 produces a box,
    // after which Back and Next stay disabled and start is enabled again.
    for (int point = 0; point < 4; ++point)
        document->Script(kAuto, {.result = kRefused});
    document->Script(kAuto, {.result = kRefused});  // 11
    Click(Wiz::kAutoClbTmp, "start");
    EXPECT_EQ(Texts(kAuto).last(), QStringLiteral("$vcalib_a[1] 11"));
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(Child<QPushButton>(Wiz::kAutoClbTmp, "start")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(Wiz::kAutoClbTmp, "stop")->isEnabled());
    EXPECT_FALSE(Enabled(*sheet, WizardSheet::kBackName));
    EXPECT_FALSE(Enabled(*sheet, WizardSheet::kNextName));
}

TEST_F(CalibrationWizardTest, StopDuringAPauseEndsTheRunAtOnce) {
    int readings = 0;
    // The second clock reading falls in the pause after the first step, and stop is clicked there.
    // The count staying at 2 shows the pause ended without reading the clock again.
    context.steadyNow = [&] {
        if (++readings == 2)  // inside the first pause
            Child<QPushButton>(Wiz::kAutoClbSet, "stop")->click();
        return now += std::chrono::milliseconds(100);
    };
    Open();
    sheet->SetActivePage(Wiz::kAutoClbSet);
    document->Script(kAuto, Storing(13, QStringLiteral("A")));
    Click(Wiz::kAutoClbSet, "start");
    // Only the first step went out, and one stop command was sent.
    EXPECT_EQ(Texts(kAuto), QStringList{"$vcalib_a[1] 13,0,0"});
    EXPECT_EQ(document->CommandsWithId(core::spcode::kStop).size(), 1u);
    EXPECT_EQ(readings, 2);
    EXPECT_TRUE(Child<QPushButton>(Wiz::kAutoClbSet, "start")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(Wiz::kAutoClbSet, "stop")->isEnabled());
    // Unlike a refused closing step, a stopped run leaves Back enabled and the sheet open.
    EXPECT_TRUE(Enabled(*sheet, WizardSheet::kBackName));
    EXPECT_FALSE(Enabled(*sheet, WizardSheet::kNextName));
    EXPECT_TRUE(sheet->isVisible());
}

TEST_F(CalibrationWizardTest, CancelDuringARunStopsItAndClosesAfterwards) {
    bool visibleInRun = false;
    int readings = 0;
    context.steadyNow = [&] {
        if (++readings == 2) {
            // Rejecting during the run keeps the sheet visible until the run has stopped. It hides
            // only once the pending events are processed.
            sheet->reject();
            visibleInRun = sheet->isVisible();
        }
        return now += std::chrono::milliseconds(100);
    };
    Open();
    sheet->SetActivePage(Wiz::kAutoClbSet);
    document->Script(kAuto, Storing(13, QStringLiteral("A")));
    Click(Wiz::kAutoClbSet, "start");
    EXPECT_TRUE(visibleInRun);
    EXPECT_EQ(document->CommandsWithId(core::spcode::kStop).size(), 1u);
    EXPECT_EQ(Texts(kAuto).size(), 1);
    QApplication::processEvents();
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(CalibrationWizardTest, CalibrationRunsFourPassesAndShowsTheResult) {
    Open();
    sheet->SetActivePage(Wiz::kAutoClbSet);
    document->SetDefault(kAuto, Storing(13, QStringLiteral("A")));
    Click(Wiz::kAutoClbSet, "start");
    const QStringList texts = Texts(kAuto);
    // Seven commands for each of the four passes plus the final step 18 make 29 lines.
    EXPECT_EQ(texts.size(), 4 * 7 + 1);
    EXPECT_EQ(texts.mid(0, 6),
              (QStringList{"$vcalib_a[1] 13,0,0", "$vcalib_a[1] 14,0,0", "$vcalib_a[1] 13,0,1",
                           "$vcalib_a[1] 14,0,1", "$vcalib_a[1] 15,0", "$vcalib_a[1] 16,0"}));
    EXPECT_EQ(texts.last(), QStringLiteral("$vcalib_a[1] 18"));
    EXPECT_EQ(Texts(kMove).size(), 8);  // no position of a pass stored: no pass move

    document->SetDefault(kAuto, {});
    // The next command, step 2, stores ten fields. The finish page shows fields 1 to 9, so
    // "result1" is "1" and "result9" is "240".
    document->Script(kAuto, Storing(2, QStringLiteral("0,1,2,1,0.5,90,7,8,320,240")));
    Next(*sheet);
    ASSERT_EQ(sheet->ActiveIndex(), Wiz::kFinish);
    EXPECT_EQ(Child<QLineEdit>(Wiz::kFinish, "result1")->text(), QStringLiteral("1"));
    EXPECT_EQ(Child<QLineEdit>(Wiz::kFinish, "result9")->text(), QStringLiteral("240"));
    // Answering No to the finish question keeps the wizard open. Yes sends step 1 and closes it.
    ui->QueueAnswer(QMessageBox::No);
    Finish(*sheet);
    EXPECT_TRUE(sheet->isVisible());
    ui->QueueAnswer(QMessageBox::Yes);
    Finish(*sheet);
    EXPECT_EQ(Texts(kAuto).last(), QStringLiteral("$vcalib_a[1] 1"));
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(CalibrationWizardTest, AFailedPassStepEndsTheRunWithoutStep18) {
    Open();
    sheet->SetActivePage(Wiz::kAutoClbSet);
    document->SetDefault(kAuto, Storing(13, QStringLiteral("A")));
    // Together with the default, these four answers cover pass 0's two points at steps 13 and 14.
    // The fifth command, "15,0", is refused, which ends the run with one box and no step 18.
    for (int i = 0; i < 4; ++i)
        document->Script(kAuto, Storing(13, QStringLiteral("A")));  // pass 0's points
    document->Script(kAuto, {.result = kRefused});                  // step 15 of pass 0
    Click(Wiz::kAutoClbSet, "start");
    EXPECT_EQ(Texts(kAuto).last(), QStringLiteral("$vcalib_a[1] 15,0"));
    EXPECT_EQ(ui->Boxes().size(), 1u);
}

TEST_F(CalibrationWizardTest, ManualPathTeachesBothMarks) {
    Open();
    Click(Wiz::kStart, "manual");
    Next(*sheet);
    ASSERT_EQ(sheet->ActiveIndex(), Wiz::kManualInit);
    // On the manual path, "down" stays selected with a fixed camera.
    Click(Wiz::kManualInit, "down");  // accepted here with a fixed camera
    Next(*sheet);
    ASSERT_EQ(sheet->ActiveIndex(), Wiz::kManualSearch);
    // The manual search watches two marks, on options 31 and 32, through elements 5 and 6. Next is
    // enabled only once both are "1".
    EXPECT_EQ(document->Subscribers(31), 1);
    EXPECT_EQ(document->Subscribers(32), 1);
    StoreVcalib(5, QStringLiteral("1"));
    StoreVcalib(6, QStringLiteral("0"));
    ASSERT_TRUE(WaitUntil([&] {
        return Child<QLineEdit>(Wiz::kManualSearch, "status0")->text() ==
               QLatin1String("Detection");
    }));
    EXPECT_FALSE(Enabled(*sheet, WizardSheet::kNextName));
    StoreVcalib(6, QStringLiteral("1"));
    ASSERT_TRUE(WaitUntil([&] { return Enabled(*sheet, WizardSheet::kNextName); }));
    Next(*sheet);
    ASSERT_EQ(sheet->ActiveIndex(), Wiz::kManualMark);
    EXPECT_EQ(document->Subscribers(31), 0);
    Next(*sheet);  // mark 0
    document->Script(kManual, {.result = kRefused});
    Next(*sheet);  // mark 1 refused: no results asked
    EXPECT_EQ(sheet->ActiveIndex(), Wiz::kManualMark);
    Next(*sheet);
    ASSERT_EQ(sheet->ActiveIndex(), Wiz::kFinish);
    Back(*sheet);
    EXPECT_EQ(sheet->ActiveIndex(), Wiz::kManualMark);
    // Going back from the finish page lands on the mark page at step 1. The full list of manual
    // commands below includes step 9 twice.
    EXPECT_EQ(static_cast<CZanCalibrationWizManualMark*>(sheet->Page(Wiz::kManualMark))->Step(), 1);
    EXPECT_EQ(Texts(kManual), (QStringList{"$vcalib_m[1] 0", "$vcalib_m[1] 3,1,0,0,0",
                                           "$vcalib_m[1] 4,1", "$vcalib_m[1] 7", "$vcalib_m[1] 8",
                                           "$vcalib_m[1] 9", "$vcalib_m[1] 9", "$vcalib_m[1] 2"}));
}

}  // namespace
}  // namespace gui::zan::dlg
