// The small functions the wizards show their values with.

#include "gui/zan/dlg/stdcoord/wizardcontext.h"
#include "gui/zan/dlg/zanpalletwizard.h"

#include <gtest/gtest.h>

namespace gui::zan::dlg {
namespace {

TEST(FormatTruncated3, CutsDownToThousandths) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.2349, "1.234"}, {8.2, "8.200"},      {-1.2341, "-1.235"}, {1.005, "1.004"},
        {0.0, "0.000"},    {12.3459, "12.345"}, {-0.0004, "-0.001"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatTruncated3(c.value), QLatin1String(c.text)) << c.value;
}

TEST(PalletWizardSteps, RowLabelsFollowTheStartPoint) {
    // Row n shows point start+n-1, so (5, 100) gives P104 and (3, 0) gives P2.
    EXPECT_EQ(CZanPalletWizardPage1::RowLabel(1, 100), QStringLiteral("P[1] : (P100)"));
    EXPECT_EQ(CZanPalletWizardPage1::RowLabel(5, 100), QStringLiteral("P[5] : (P104)"));
    EXPECT_EQ(CZanPalletWizardPage1::RowLabel(3, 0), QStringLiteral("P[3] : (P2)"));
}

TEST(PalletWizardSteps, TwoDimensionsSkipTheFifthPointBothWays) {
    // True means two dimensions, where step 7 is skipped in both directions. Steps away from it
    // advance by one.
    EXPECT_EQ(CZanPalletWizardPage1::NextStep(6, true), 8);
    EXPECT_EQ(CZanPalletWizardPage1::NextStep(6, false), 7);
    EXPECT_EQ(CZanPalletWizardPage1::PreviousStep(8, true), 6);
    EXPECT_EQ(CZanPalletWizardPage1::PreviousStep(8, false), 7);
    EXPECT_EQ(CZanPalletWizardPage1::NextStep(2, true), 3);
}

}  // namespace
}  // namespace gui::zan::dlg
