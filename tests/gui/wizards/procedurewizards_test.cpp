// The hand, pallet and shift wizards against the recording document: what
// each step sends, where a refusal leaves the wizard, what the pages show.

#include "gui/zan/dlg/calibration/zancalibrationwizdlg.h"
#include "gui/zan/dlg/handwizard/zanhandwizard.h"
#include "gui/zan/dlg/shiftwizard/zanshiftwizard.h"
#include "gui/zan/dlg/stdcoord/zanstdcoordwizdlg.h"
#include "gui/zan/dlg/zanpalletwizard.h"
#include "tests/gui/wizards/wizardfixture.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace gui::zan::dlg {
namespace {

using common::dlg::WizardSheet;
using testgui::WizardFixture;

QString Field(QWidget& sheet, const char* name) {
    auto* edit = sheet.findChild<QLineEdit*>(QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("<none>");
}

// Children of one page by name (the method pages share their names).
template <class T>
T* In(WizardSheet& sheet, int page, const char* name) {
    // The search starts at the given page rather than at the sheet, because a sheet-wide findChild
    // would return the first of several same-named children.
    return sheet.Page(page)->findChild<T*>(QLatin1String(name));
}

// Expects the active page to own a QPlainTextEdit named "guidance". The result is dereferenced
// without a check.
QString Guidance(WizardSheet& sheet) {
    return sheet.ActivePage()
        ->findChild<QPlainTextEdit*>(QStringLiteral("guidance"))
        ->toPlainText();
}

TEST(WizardFirstPages, EachWizardOpensWithItsGuidanceAndNext) {
    using Make = std::function<std::unique_ptr<WizardSheet>(const WizardContext&)>;
    const QString choose =
        QStringLiteral("Select the desired options and press [Next] to continue.");
    // Each row pairs a factory with the start of the text its first page must show. Both
    // coordinate dialogs are built with the argument 1.
    const struct {
        const char* name;
        Make make;
        QString guidance;
    } wizards[] = {
        {"standard coordinates",
         [](const WizardContext& c) { return std::make_unique<CZanStdCoordWizDlg>(c, 1); }, choose},
        {"calibration",
         [](const WizardContext& c) { return std::make_unique<CZanCalibrationWizDlg>(c, 1); },
         QStringLiteral("Please register the reference mark in advance")},
        {"hand", [](const WizardContext& c) { return std::make_unique<CZanHandWizard>(c); },
         choose},
        {"shift", [](const WizardContext& c) { return std::make_unique<CZanShiftWizard>(c); },
         choose},
        {"pallet", [](const WizardContext& c) { return std::make_unique<CZanPalletWizard>(c); },
         QStringLiteral("Select the pallet number and dimension of this pallet")},
    };
    for (const auto& wizard : wizards) {
        // A fresh fixture for each wizard keeps one wizard's recorded commands out of the next
        // wizard's "empty" check.
        WizardFixture f;
        const std::unique_ptr<WizardSheet> sheet = wizard.make(f.context);
        sheet->show();
        EXPECT_TRUE(Guidance(*sheet).startsWith(wizard.guidance)) << wizard.name;
        EXPECT_TRUE(f.Enabled(*sheet, WizardSheet::kNextName)) << wizard.name;
        // Opening and showing a wizard must send nothing. Commands start only once a button is
        // pressed.
        EXPECT_TRUE(f.document->Commands().empty()) << wizard.name;
    }
}

// All three sheets share one fixture because this test only inspects widgets and sends no
// commands.
TEST(WizardPictures, EachPageWithAPictureShowsItBesideItsFields) {
    WizardFixture f;
    CZanStdCoordWizDlg stdCoord(f.context, 1);
    CZanShiftWizard shift(f.context);
    CZanPalletWizard pallet(f.context);
    const struct {
        WizardSheet* sheet;
        int page;
    } pages[] = {{&stdCoord, CZanStdCoordWizDlg::k3Pt},
                 {&stdCoord, CZanStdCoordWizDlg::k4Pt},
                 {&stdCoord, CZanStdCoordWizDlg::kSimple},
                 {&shift, CZanShiftWizard::kMethod1},
                 {&shift, CZanShiftWizard::kMethod2},
                 {&shift, CZanShiftWizard::kFinish},
                 {&pallet, 0}};
    for (const auto& shown : pages) {
        SCOPED_TRACE(shown.sheet->Page(shown.page)->Caption().toStdString());
        const auto pictures =
            shown.sheet->Page(shown.page)->findChildren<QLabel*>(QStringLiteral("illustration"));
        // Exactly one "illustration" label per listed page. A second label or none fails before
        // the pixmap is checked.
        ASSERT_EQ(pictures.size(), 1);
        EXPECT_FALSE(pictures[0]->pixmap().isNull());
    }
}

// Command ids passed to Script and Texts. The expected lines below show that commands with this id
// render as "$hnd_arm2_xy" and with the next as "$hnd_r_axis".
constexpr std::uint32_t kHandArm2Xy = 0x1036;
constexpr std::uint32_t kHandRAxis = 0x1038;

class HandWizardTest : public ::testing::Test, public WizardFixture {
protected:
    // Scripts the next kHandArm2Xy command to add a result for `hand` to the store, with offsets
    // 12.3459 and -1.2341. The finish page reads these back as 12.345 and -1.235, because the
    // display truncates downward.
    void StoreArm2XyResult(int hand) {
        document->Script(kHandArm2Xy,
                         {.action = [hand](core::IFCommand&, core::IFDataManager& store) {
                             core::CSecretHndArm2Xy result;
                             result.number = hand;
                             result.offset = {12.3459, -1.2341, 0};
                             store.ModifySecretHndArm2Xys([&](auto& all) { all.Add(result); });
                         }});
    }
};

TEST_F(HandWizardTest, TeachesCalculatesAndSetsTheChosenHand) {
    CZanHandWizard sheet(context);
    sheet.show();
    Next(sheet);
    ASSERT_EQ(sheet.ActiveIndex(), CZanHandWizard::kMethod1);
    auto* hand = In<QComboBox>(sheet, CZanHandWizard::kMethod1, "handNumber");
    // The 32 entries end at "H31", so index 5 selects hand 5. This matches the "3,5" argument sent
    // for it below.
    ASSERT_EQ(hand->count(), 32);
    EXPECT_EQ(hand->itemText(31), QStringLiteral("H31"));
    hand->setCurrentIndex(5);

    Next(sheet);  // hand number
    // Once the hand number step is passed, the combo is locked.
    EXPECT_FALSE(hand->isEnabled());
    ScriptPosition({100.12345, 200.5, 30.0, 0, 0, 0});
    // The third entry is 0, so robotAxisPosition("3") yields 0. Teach 1 then shows Z as 0.000 even
    // though the scripted position carries 30.0.
    axisPlaces = {1, 2, 0, 0};  // the robot has no Z axis
    Next(sheet);                // teach 1
    // The X value 100.12345 shows as "100.123": three decimals, with the rest cut off.
    EXPECT_EQ(In<QLineEdit>(sheet, CZanHandWizard::kMethod1, "teach1X")->text(),
              QStringLiteral("100.123"));
    EXPECT_EQ(In<QLineEdit>(sheet, CZanHandWizard::kMethod1, "teach1Z")->text(),
              QStringLiteral("0.000"));
    // Switching to robot 2 makes the next command carry index [2], as the fourth expected line
    // shows. ScriptPosition was consumed by teach 1, so no position exists for robot 2.
    robot = 2;    // a later step goes to the robot selected now
    Next(sheet);  // teach 2, no position stored for robot 2: fields stay empty
    EXPECT_EQ(In<QLineEdit>(sheet, CZanHandWizard::kMethod1, "teach2X")->text(), QString());
    robot = 1;
    StoreArm2XyResult(5);
    Next(sheet);  // calculate

    // Order of the hand steps: the start "0", the hand number "3,5", teach 1 "4", teach 2 "5" sent
    // for robot 2, and the calculation "2" back on robot 1.
    EXPECT_EQ(Texts(kHandArm2Xy),
              (QStringList{"$hnd_arm2_xy[1] 0", "$hnd_arm2_xy[1] 3,5", "$hnd_arm2_xy[1] 4",
                           "$hnd_arm2_xy[2] 5", "$hnd_arm2_xy[1] 2"}));
    ASSERT_EQ(sheet.ActiveIndex(), CZanHandWizard::kMethod1Finish);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Hand Wizard - Finish"));
    auto* finishPage = sheet.Page(CZanHandWizard::kMethod1Finish);
    EXPECT_EQ(Field(*finishPage, "resultHand"), QStringLiteral("5"));
    EXPECT_EQ(Field(*finishPage, "result1"), QStringLiteral("12.345"));
    EXPECT_EQ(Field(*finishPage, "result2"), QStringLiteral("-1.235"));
    EXPECT_TRUE(Enabled(sheet, WizardSheet::kFinishName));

    // Only the next kHandArm2Xy command is refused. That is the "1" sent by the first Finish
    // press.
    document->Script(kHandArm2Xy, {.result = kRefused});
    Finish(sheet);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(reloads.isEmpty());
    // The refusal is reported in a single message box, and no data window is reloaded until a
    // Finish succeeds.
    EXPECT_EQ(ui->Boxes().size(), 1u);
    Finish(sheet);
    EXPECT_FALSE(sheet.isVisible());
    // The second Finish sends "1" again, closes the sheet and asks for the "HND" reload exactly
    // once.
    EXPECT_EQ(reloads, QStringList{"HND"});
    EXPECT_EQ(Texts(kHandArm2Xy).last(), QStringLiteral("$hnd_arm2_xy[1] 1"));
}

TEST_F(HandWizardTest, RefusedStepStaysAndBackRecalculates) {
    CZanHandWizard sheet(context);
    sheet.show();
    sheet.findChild<QRadioButton*>(QStringLiteral("method3"))->setChecked(true);
    Next(sheet);
    ASSERT_EQ(sheet.ActiveIndex(), CZanHandWizard::kMethod3);
    auto* page = static_cast<CZanHandWizardMethod*>(sheet.ActivePage());
    // Method 3 pages carry an R field besides X, Y and Z.
    EXPECT_TRUE(In<QLineEdit>(sheet, CZanHandWizard::kMethod3, "teach1R"));  // X, Y, Z and R

    // The first step's command is refused. The page must stay at step 0 and report it in one box.
    document->Script(kHandRAxis, {.result = kRefused});
    Next(sheet);
    EXPECT_EQ(page->Step(), 0);
    EXPECT_EQ(ui->Boxes().size(), 1u);
    // Steps 0 to 3 followed by the calculation move the sheet to the method 3 finish page.
    for (int i = 0; i < 4; ++i)
        Next(sheet);
    ASSERT_EQ(sheet.ActiveIndex(), CZanHandWizard::kMethod3Finish);
    Back(sheet);
    EXPECT_EQ(sheet.ActiveIndex(), CZanHandWizard::kMethod3);
    // Back from the finish page returns to the last step, 3, not to the start of the method.
    EXPECT_EQ(page->Step(), 3);
    Next(sheet);
    EXPECT_EQ(sheet.ActiveIndex(), CZanHandWizard::kMethod3Finish);
    const QStringList texts = Texts(kHandRAxis);
    // Next from step 3 resends the calculation "2", so it is recorded once for each pass.
    EXPECT_EQ(texts.count(QStringLiteral("$hnd_r_axis[1] 2")), 2);
    // Four Backs walk steps 3 to 0 within the method page. The fifth leaves it for the first page.
    for (int i = 0; i < 4; ++i)
        Back(sheet);
    Back(sheet);
    EXPECT_EQ(sheet.ActiveIndex(), CZanHandWizard::kPage1);
}

// Commands with this id render as "$plt_def" lines in the expected lists below.
constexpr std::uint32_t kPallet = 0x1039;

TEST(PalletWizardTest, StepsThroughAThreeDimensionalPallet) {
    WizardFixture f;
    CZanPalletWizard sheet(f.context);
    sheet.show();
    auto* page = static_cast<CZanPalletWizardPage1*>(sheet.ActivePage());
    // Back is disabled on the first pallet page because there is no earlier step.
    EXPECT_FALSE(f.Enabled(sheet, WizardSheet::kBackName));
    sheet.findChild<QComboBox*>(QStringLiteral("palletNumber"))->setCurrentIndex(7);
    f.Next(sheet);
    sheet.findChild<QLineEdit*>(QStringLiteral("nx"))->setText(QStringLiteral("3"));
    sheet.findChild<QLineEdit*>(QStringLiteral("ny"))->setText(QStringLiteral("4"));
    // An empty NZ is accepted and filled with 1, which is sent as the third count in "5,3,4,1".
    f.Next(sheet);  // NZ empty: 1
    EXPECT_EQ(Field(sheet, "nz"), QStringLiteral("1"));
    sheet.findChild<QLineEdit*>(QStringLiteral("startPoint"))->setText(QStringLiteral("100"));
    f.Next(sheet);
    QStringList labels;
    for (QLabel* label : sheet.findChildren<QLabel*>()) {
        if (label->text().startsWith(QLatin1String("P[")))
            labels << label->text();
    }
    // With start point 100, row n is labelled with point 99+n, which gives P100 to P104 for the
    // five rows.
    EXPECT_EQ(labels, (QStringList{"P[1] : (P100)", "P[2] : (P101)", "P[3] : (P102)",
                                   "P[4] : (P103)", "P[5] : (P104)"}));
    // Steps 0 to 2 cover the pallet number, the counts and the start point, so step 3 asks for
    // P[1].
    EXPECT_EQ(page->Step(), 3);
    EXPECT_EQ(Guidance(sheet),
              QStringLiteral("Enter the value of P1  or move the robot to P1 and press [Next] to "
                             "continue."));
    sheet.findChild<QLineEdit*>(QStringLiteral("p1a1"))->setText(QStringLiteral("5.5"));
    // Untouched fields of P[1] go out as 0.000, as the "12,5.5,0.000,..." line shows. The teach
    // button of a passed point is disabled.
    f.Next(sheet);  // P[1] typed, the rest 0.000
    EXPECT_FALSE(sheet.findChild<QPushButton*>(QStringLiteral("teach1"))->isEnabled());

    f.ScriptPosition({12.3459, 1, 2, 3, 4, 5});
    // Clicking teach 2 reads the scripted position and advances the step by itself, so no Next is
    // pressed.
    sheet.findChild<QPushButton*>(QStringLiteral("teach2"))->click();
    QApplication::processEvents();
    // The X value 12.3459 shows truncated to "12.345".
    EXPECT_EQ(Field(sheet, "p2a1"), QStringLiteral("12.345"));
    EXPECT_EQ(page->Step(), 5);

    // Six commands so far. The pallet number "3,7" follows combo index 7, and P[1] carries its one
    // typed value and five zeros.
    EXPECT_EQ(
        f.Texts(kPallet),
        (QStringList{"$plt_def[1] 0", "$plt_def[1] 3,7", "$plt_def[1] 5,3,4,1", "$plt_def[1] 6,100",
                     "$plt_def[1] 12,5.5,0.000,0.000,0.000,0.000,0.000", "$plt_def[1] 8"}));
    for (int i = 0; i < 4; ++i)
        f.Next(sheet);  // P[3] to P[5], calculate
    EXPECT_EQ(page->Step(), 9);
    // The next four commands are P[3] to P[5] and the calculation. Three untouched points with six
    // 0.000 values each give 18.
    EXPECT_EQ(f.Texts(kPallet).mid(6, 4).join(QLatin1Char('|')).count(QLatin1String("0.000")), 18);
    f.document->Script(kPallet, {.result = WizardFixture::kRefused});
    f.Finish(sheet);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(f.reloads.isEmpty());
    f.Finish(sheet);
    EXPECT_FALSE(sheet.isVisible());
    // A successful pallet Finish asks for two reloads, "PLT" then "PNT".
    EXPECT_EQ(f.reloads, (QStringList{"PLT", "PNT"}));
}

TEST(PalletWizardTest, ThePointColumnsStayWhereTheyAreWhenTheLabelsShorten) {
    WizardFixture f;
    CZanPalletWizard sheet(f.context);
    sheet.show();
    // Lets the layout settle before the column's x position is measured.
    QApplication::processEvents();
    QLineEdit* firstValue = sheet.findChild<QLineEdit*>(QStringLiteral("p1a1"));
    const int before = firstValue->mapTo(&sheet, QPoint()).x();
    f.Next(sheet);
    f.Next(sheet);
    sheet.findChild<QLineEdit*>(QStringLiteral("startPoint"))->setText(QStringLiteral("1"));
    // Start point 1 gives labels such as "P[1] : (P1)", shorter than the ones shown before the
    // start point was set.
    f.Next(sheet);  // the labels become "P[1] : (P1)" ...
    QApplication::processEvents();
    // The first value column must keep its x position within the sheet when the labels shorten.
    EXPECT_EQ(firstValue->mapTo(&sheet, QPoint()).x(), before);
}

TEST(PalletWizardTest, TwoDimensionsSkipTheFifthPointAndRefusalsKeepTheStep) {
    WizardFixture f;
    CZanPalletWizard sheet(f.context);
    sheet.show();
    auto* page = static_cast<CZanPalletWizardPage1*>(sheet.ActivePage());
    // Dimension index 0 is the two-dimensional case. NZ is then forced to 1 and disabled.
    sheet.findChild<QComboBox*>(QStringLiteral("dimension"))->setCurrentIndex(0);
    // Scripts apply to kPallet commands in order. The empty one lets the first command pass, and
    // the refusal hits the pallet number, so the first Next stays at step 0.
    f.document->Script(kPallet, {});
    f.document->Script(kPallet, {.result = WizardFixture::kRefused});  // the pallet number
    f.Next(sheet);
    EXPECT_EQ(page->Step(), 0);
    f.Next(sheet);
    EXPECT_EQ(page->Step(), 1);
    EXPECT_EQ(Field(sheet, "nz"), QStringLiteral("1"));
    EXPECT_FALSE(sheet.findChild<QLineEdit*>(QStringLiteral("nz"))->isEnabled());
    for (int i = 0; i < 5; ++i)
        f.Next(sheet);  // counts, start point, P[1] to P[3]
    // Starting at step 1, five presses reach step 6, which is P[4].
    EXPECT_EQ(page->Step(), 6);
    f.Next(sheet);  // P[4]
    // In two dimensions step 7 (P[5]) is skipped, so P[4] goes straight to the calculation at step
    // 8 and teach 5 stays disabled.
    EXPECT_EQ(page->Step(), 8);
    EXPECT_EQ(Guidance(sheet), QStringLiteral("Press [Next] to calculate."));
    EXPECT_FALSE(sheet.findChild<QPushButton*>(QStringLiteral("teach5"))->isEnabled());
    f.Back(sheet);
    // Back skips step 7 in the same way.
    EXPECT_EQ(page->Step(), 6);
    // No command starting with "$plt_def[1] 16" is sent during the two-dimensional run.
    for (const QString& text : f.Texts(kPallet))
        EXPECT_FALSE(text.startsWith(QLatin1String("$plt_def[1] 16"))) << qPrintable(text);
}

// Commands for shift methods 1 and 2 render as "$sft_mtd1" and "$sft_mtd2" lines.
constexpr std::uint32_t kShift1 = 0x1034;
constexpr std::uint32_t kShift2 = 0x1035;

TEST(ShiftWizardTest, MethodOneTeachesTwoPointsAndTheDirection) {
    WizardFixture f;
    CZanShiftWizard sheet(f.context);
    sheet.show();
    f.Next(sheet);
    ASSERT_EQ(sheet.ActiveIndex(), CZanShiftWizard::kMethod1);
    In<QComboBox>(sheet, CZanShiftWizard::kMethod1, "shiftNumber")->setCurrentIndex(3);
    f.Next(sheet);
    f.ScriptPosition({1.5, 2.25, 3.125, 0, 0, 0});
    // Teach 1 both captures the position and advances, like Next. Z shows 3.125 exactly because
    // the value has three decimals.
    In<QPushButton>(sheet, CZanShiftWizard::kMethod1, "teach1")->click();  // as Next
    QApplication::processEvents();
    EXPECT_EQ(In<QLineEdit>(sheet, CZanShiftWizard::kMethod1, "point1Z")->text(),
              QStringLiteral("3.125"));
    f.Next(sheet);  // point 2
    // Direction "Y-" is sent as the "6,3" argument.
    In<QRadioButton>(sheet, CZanShiftWizard::kMethod1, "directionY-")->setChecked(true);
    f.Next(sheet);
    f.document->Script(kShift1, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                           core::CSecretSftMtd1 result;
                           result.number = 3;
                           result.delta = {1.0005, 2, -3, 4.5};
                           store.ModifySecretSftMtd1s([&](auto& all) { all.Add(result); });
                       }});
    f.Next(sheet);
    ASSERT_EQ(sheet.ActiveIndex(), CZanShiftWizard::kFinish);
    EXPECT_EQ(Field(sheet, "resultShift"), QStringLiteral("3"));
    // dX 1.0005 is cut to "1.000", and dZ -3 shows as "-3.000".
    EXPECT_EQ(Field(sheet, "resultDX"), QStringLiteral("1.000"));
    EXPECT_EQ(Field(sheet, "resultDZ"), QStringLiteral("-3.000"));
    EXPECT_EQ(f.Texts(kShift1),
              (QStringList{"$sft_mtd1[1] 0", "$sft_mtd1[1] 3,3", "$sft_mtd1[1] 4", "$sft_mtd1[1] 5",
                           "$sft_mtd1[1] 6,3", "$sft_mtd1[1] 2"}));

    // Back from the finish page sends nothing. The following Next resends only the calculation
    // "2", which brings the count from 6 to 7.
    f.Back(sheet);  // and Next again recalculates
    f.Next(sheet);
    EXPECT_EQ(f.Texts(kShift1).last(), QStringLiteral("$sft_mtd1[1] 2"));
    EXPECT_EQ(f.Texts(kShift1).size(), 7);
    // No reload is requested until Finish succeeds. Finish then sends "1" and asks for "SFT".
    EXPECT_TRUE(f.reloads.isEmpty());
    f.Finish(sheet);
    EXPECT_EQ(f.reloads, QStringList{"SFT"});
    EXPECT_EQ(f.Texts(kShift1).last(), QStringLiteral("$sft_mtd1[1] 1"));
}

TEST(ShiftWizardTest, MethodTwoSendsEmptyValuesAsZero) {
    WizardFixture f;
    CZanShiftWizard sheet(f.context);
    sheet.show();
    sheet.findChild<QRadioButton*>(QStringLiteral("method2"))->setChecked(true);
    f.Next(sheet);
    ASSERT_EQ(sheet.ActiveIndex(), CZanShiftWizard::kMethod2);
    f.Next(sheet);  // shift number
    f.Next(sheet);  // teach point 1
    // Empty value fields are filled with 0.000 when the step is passed, and sent as
    // "5,0.000,0.000,0.000".
    f.Next(sheet);  // values of point 1, all empty
    EXPECT_EQ(In<QLineEdit>(sheet, CZanShiftWizard::kMethod2, "value1Y")->text(),
              QStringLiteral("0.000"));
    // The refused "6" for teach point 2 leaves the page at step 3.
    f.document->Script(kShift2, {.result = WizardFixture::kRefused});
    f.Next(sheet);  // teach point 2 refused: stays
    EXPECT_EQ(static_cast<CZanShiftWizardMethod*>(sheet.ActivePage())->Step(), 3);
    EXPECT_EQ(f.Texts(kShift2),
              (QStringList{"$sft_mtd2[1] 0", "$sft_mtd2[1] 3,0", "$sft_mtd2[1] 4",
                           "$sft_mtd2[1] 5,0.000,0.000,0.000", "$sft_mtd2[1] 6"}));
    // Cancel adds no command, so the count stays at the five recorded before.
    sheet.reject();  // Cancel sends nothing
    EXPECT_EQ(f.Texts(kShift2).size(), 5);
}

}  // namespace
}  // namespace gui::zan::dlg
