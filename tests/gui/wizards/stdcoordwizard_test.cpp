// The standard-coordinate wizard against the recording document.

#include "gui/zan/dlg/stdcoord/zanstdcoordwizdlg.h"
#include "gui/zan/dlg/stdcoord/zanstdcoordwizmethods.h"
#include "tests/gui/wizards/wizardfixture.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>

namespace gui::zan::dlg {
namespace {

using common::dlg::WizardSheet;

constexpr std::uint32_t k3Pt = 0x1020;
constexpr std::uint32_t kSimple = 0x101F;

class StdCoordWizardTest : public ::testing::Test, public testgui::WizardFixture {
protected:
    // Each test starts with a shown dialog built with the argument 1.
    StdCoordWizardTest() : sheet(context, 1) { sheet.show(); }

    template <class T>
    T* Child(const char* name, int page) {
        // The search is scoped to one page because method pages reuse child names.
        return sheet.Page(page)->findChild<T*>(QLatin1String(name));
    }
    // Scripts the next command with id 0x03 to store a position for number 1 with axis values x
    // and y. Enter reads these back as the P fields.
    void StorePulses(int x, int y) {
        document->Script(0x03, {.action = [x, y](core::IFCommand&, core::IFDataManager& store) {
                             core::CWhere where;
                             where.number = 1;
                             where.axis = {x, y, 0, 0, 0, 0};
                             store.ModifySecretWheres([&](auto& all) { all.Add(where); });
                         }});
    }
    // Builds the button name "enterP1", "enterP2" or "enterP3" from `point`, then processes events
    // so that the captured values reach the fields.
    void Enter(int point) {
        Child<QPushButton>(QStringLiteral("enterP%1").arg(point).toLatin1().constData(),
                           CZanStdCoordWizDlg::k3Pt)
            ->click();
        QApplication::processEvents();
    }
    // The 3-point page is MethodPage(1), matching "method1" on the start page.
    CZanStdCoordWizMethod* Page3Pt() { return sheet.MethodPage(1); }

    CZanStdCoordWizDlg sheet;
};

TEST_F(StdCoordWizardTest, ThreePointsToASetResult) {
    Child<QRadioButton>("method1", CZanStdCoordWizDlg::kStart)->setChecked(true);
    Next(sheet);
    ASSERT_EQ(sheet.ActiveIndex(), CZanStdCoordWizDlg::k3Pt);

    // Next with no captured point shows a single "Please enter the value." box and stays at step
    // 0.
    Next(sheet);  // nothing captured yet
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].text, QStringLiteral("Please enter the value."));
    EXPECT_EQ(Page3Pt()->Step(), 0);

    // Enter still sends its command without a stored position. That is why "$crd_3pt[1] 3" appears
    // twice in the final list.
    Enter(1);  // no stored position: "N/A", the step stays
    EXPECT_EQ(Child<QLineEdit>("p1X", CZanStdCoordWizDlg::k3Pt)->text(), QStringLiteral("N/A"));
    EXPECT_EQ(Page3Pt()->Step(), 0);
    StorePulses(1000, -2000);
    Enter(1);  // captured: moves on by itself
    EXPECT_EQ(Child<QLineEdit>("p1Y", CZanStdCoordWizDlg::k3Pt)->text(), QStringLiteral("-2000"));
    // A successful capture advances the step without pressing Next.
    EXPECT_EQ(Page3Pt()->Step(), 1);
    StorePulses(1, 2);
    Enter(2);
    StorePulses(3, 4);
    Enter(3);
    // Three captures lead to step 3 (direction), step 4 (distance) and step 5 (calculation).
    ASSERT_EQ(Page3Pt()->Step(), 3);
    Child<QRadioButton>("directionX-", CZanStdCoordWizDlg::k3Pt)->setChecked(true);
    Next(sheet);
    Child<QLineEdit>("distance", CZanStdCoordWizDlg::k3Pt)->setText(QStringLiteral("250.5"));
    Next(sheet);
    ASSERT_EQ(Page3Pt()->Step(), 5);

    document->Script(k3Pt, {.result = kRefused});
    Next(sheet);  // a refused calculation keeps the page at its step
    EXPECT_EQ(sheet.ActiveIndex(), CZanStdCoordWizDlg::k3Pt);
    EXPECT_EQ(Page3Pt()->Step(), 5);
    document->Script(k3Pt, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                         core::CCrdDpt result;
                         result.name = QStringLiteral("crd3pt");
                         result.armLength = {350.12345, 249.9999};
                         result.offset = {-120, 45};
                         store.ModifyCrdDpts([&](auto& all) { all.Add(result); });
                     }});
    Next(sheet);
    ASSERT_EQ(sheet.ActiveIndex(), CZanStdCoordWizDlg::kFinish);
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Standard Coordinate Setup - Finish"));
    auto text = [&](const char* name) {
        return Child<QLineEdit>(name, CZanStdCoordWizDlg::kFinish)->text();
    };
    // 350.12345 and 249.9999 are truncated to "350.123" and "249.999". The offset -120 shows
    // without decimals.
    EXPECT_EQ(text("armLengthX"), QStringLiteral("350.123"));
    EXPECT_EQ(text("armLengthY"), QStringLiteral("249.999"));
    EXPECT_EQ(text("offsetX"), QStringLiteral("-120"));

    document->Script(k3Pt, {.result = kRefused});
    // The refused "1" keeps the computed values on the Finish page.
    Finish(sheet);  // a refused "1" keeps the Finish page with its result
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(text("armLengthX"), QStringLiteral("350.123"));
    // Back skips the calculation step and returns to step 4, the distance. The following Nexts
    // resend "7,250.5" and "2" before the final "1".
    Back(sheet);  // back to the distance, the last input step
    EXPECT_EQ(sheet.ActiveIndex(), CZanStdCoordWizDlg::k3Pt);
    EXPECT_EQ(Page3Pt()->Step(), 4);
    Next(sheet);
    Next(sheet);
    Finish(sheet);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(Texts(k3Pt),
              (QStringList{"$crd_3pt[1] 0", "$crd_3pt[1] 3", "$crd_3pt[1] 3", "$crd_3pt[1] 4",
                           "$crd_3pt[1] 5", "$crd_3pt[1] 6,1", "$crd_3pt[1] 7,250.5",
                           "$crd_3pt[1] 2", "$crd_3pt[1] 2", "$crd_3pt[1] 1", "$crd_3pt[1] 7,250.5",
                           "$crd_3pt[1] 2", "$crd_3pt[1] 1"}));
}

TEST_F(StdCoordWizardTest, TheResultFieldsAreReadOnlyAndLookIt) {
    for (const char* name : {"armLengthX", "armLengthY", "offsetX", "offsetY"}) {
        auto* field = Child<QLineEdit>(name, CZanStdCoordWizDlg::kFinish);
        ASSERT_TRUE(field) << name;
        EXPECT_TRUE(field->isReadOnly()) << name;
        // The Base colour equal to the Window colour makes the read-only fields look like part of
        // the page.
        EXPECT_EQ(field->palette().color(QPalette::Base), field->palette().color(QPalette::Window))
            << name;
    }
}

TEST_F(StdCoordWizardTest, SimpleMethodStaysOnARefusedStepAndResetsOnReentry) {
    Child<QRadioButton>("method3", CZanStdCoordWizDlg::kStart)->setChecked(true);
    // The refused "0" on the first Next leaves the sheet on the start page. The second Next sends
    // "0" again and enters the simple method.
    document->Script(kSimple, {.result = kRefused});
    Next(sheet);
    EXPECT_EQ(sheet.ActiveIndex(), CZanStdCoordWizDlg::kStart);
    Next(sheet);
    ASSERT_EQ(sheet.ActiveIndex(), CZanStdCoordWizDlg::kSimple);
    Next(sheet);  // arms straight
    auto* x = Child<QLineEdit>("armLengthX", CZanStdCoordWizDlg::kSimple);
    x->setText(QStringLiteral("200"));
    // With Y empty, the box appears and nothing is sent for this press.
    Next(sheet);  // Y empty
    EXPECT_EQ(ui->Texts().back(), QStringLiteral("Please enter the value."));
    Child<QLineEdit>("armLengthY", CZanStdCoordWizDlg::kSimple)->setText(QStringLiteral("150"));
    document->Script(kSimple, {});
    // One press sends X "4,200" and then Y "5,150". The empty script lets X pass and the refusal
    // hits Y, so the step stays 1.
    document->Script(kSimple, {.result = kRefused});  // the Y length
    Next(sheet);
    EXPECT_EQ(sheet.MethodPage(3)->Step(), 1);
    Back(sheet);
    Back(sheet);
    EXPECT_EQ(sheet.ActiveIndex(), CZanStdCoordWizDlg::kStart);
    Next(sheet);
    // Re-entering the simple method from the start page sends "0" again and clears the fields
    // typed before.
    EXPECT_EQ(x->text(), QString());
    EXPECT_EQ(Texts(kSimple),
              (QStringList{"$crd_dpt[1] 0", "$crd_dpt[1] 0", "$crd_dpt[1] 3", "$crd_dpt[1] 4,200",
                           "$crd_dpt[1] 5,150", "$crd_dpt[1] 0"}));
}

}  // namespace
}  // namespace gui::zan::dlg
