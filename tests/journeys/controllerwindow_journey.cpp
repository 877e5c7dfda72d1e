// The controller window as the user meets it, opened from the project tree.

#include "tests/gui/frame/zanopening.h"
#include "tests/support/journey.h"

#include <gtest/gtest.h>

namespace {

using testsupport::Journey;

class ControllerWindow : public ::testing::TestWithParam<int> {};

TEST_P(ControllerWindow, DoubleClickingAControllerOpensItsWindowAfterTheConfigurationReads) {
    Journey journey(GetParam());
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());

    QMainWindow* window = journey.OpenController(QStringLiteral("Line1"));
    ASSERT_TRUE(window);

    const QList<QByteArray> lines = fake.lines();
    const qsizetype first = lines.indexOf("@!READ CFG");
    ASSERT_GE(first, 0);
    EXPECT_EQ(lines.mid(first, testgui::OpeningLines().size()), testgui::OpeningLines());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
    EXPECT_EQ(testsupport::LayoutFaults(journey.ProjectWindow()), QStringList{});
}

TEST(ControllerWindowLink, AControllerOnASerialLineOpensAsOneOnEthernet) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddSerialController(QStringLiteral("Cell2"));
    ASSERT_TRUE(journey.Start());
    ASSERT_TRUE(journey.OpenController(QStringLiteral("Cell2")));
    EXPECT_TRUE(fake.lines().contains("@!READ CFG"));
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Languages, ControllerWindow,
                         ::testing::Values(testsupport::kEnglish, testsupport::kJapanese),
                         [](const auto& info) {
                             return info.param == testsupport::kEnglish ? "English" : "Japanese";
                         });

}  // namespace
