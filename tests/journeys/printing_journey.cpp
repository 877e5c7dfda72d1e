// Printing from a controller window: the page chosen in Print Setup is the
// page Print Preview lays a program out on.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandtable.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/paneids.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "tests/gui/frame/zanopening.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/portholder.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileInfo>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <optional>

namespace {

using gui::common::frame::CTargetFrame;
using gui::common::frame::WindowTreeCaption;
using testsupport::Journey;
namespace caption = gui::common::frame::caption;
namespace cmd = gui::common::frame::cmd;

// The layout check's findings, one a line.
// Clicks a radio button on its mark, as a user clicks it (a click beside
// its text misses it).
void ClickRadio(QRadioButton* radio) {
    // The click lands half the button's height in from its left and top edges; a button 20 pixels
    // high is clicked at (10, 10).
    testsupport::Click(radio, QPoint(radio->height() / 2, radio->height() / 2));
}

// Each instance runs in one language index from BothLanguages, and LanguageName names the
// instance.
class PrintSetup : public ::testing::TestWithParam<int> {};

TEST_P(PrintSetup, LandscapeChosenInPrintSetupShowsInPrintPreview) {
    Journey journey(GetParam());
    // The reply lists one program, MAIN, which the window tree later shows and the double-click
    // below opens.
    testsupport::FakeController& fake =
        journey.AddEthernetController(QStringLiteral("Line1"), "1,,,100,10,m,,MAIN\r");
    ASSERT_TRUE(journey.Start());
    auto* window = qobject_cast<CTargetFrame*>(journey.OpenController(QStringLiteral("Line1")));
    ASSERT_TRUE(window);

    // File > Print Setup: Landscape, OK.
    bool chosen = false;
    // The radio button is matched against Qt's own translated label, so the same search works in
    // each language.
    const QString landscape = QCoreApplication::translate("QPageSetupWidget", "Landscape");
    // The handler is registered before the menu is chosen and runs when a dialog with this title
    // shows.
    journey.Boxes().Drive(
        QCoreApplication::translate("CPrintSetup", "Print Setup"), [&](QDialog& dialog) {
            EXPECT_EQ(testsupport::FaultsOf(&dialog), "");
            for (QRadioButton* radio : dialog.findChildren<QRadioButton*>()) {
                if (radio->isVisible() && testsupport::ShownText(radio->text()) == landscape) {
                    ClickRadio(radio);
                    // If no visible button matches, chosen stays false and the assertion after the
                    // menu choice fails.
                    chosen = radio->isChecked();
                }
            }
            auto* buttons = dialog.findChild<QDialogButtonBox*>();
            ASSERT_TRUE(buttons);
            testsupport::Click(buttons->button(QDialogButtonBox::Ok));
        });
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kPrintSetup)));
    ASSERT_TRUE(chosen);

    // A program's Print Preview lays its pages out across.
    fake.Expect("@!READ <MAIN>", "NAME=MAIN\r'pick and place\rHALT\r\rEND\r");
    // This double-click sends the "@!READ <MAIN>" expected above, and the reply's lines become the
    // program window's text.
    auto* tree = testsupport::Find<QAbstractItemView>(window, "WindowTreeCtrl");
    ASSERT_TRUE(tree);
    testsupport::DoubleClick(tree, testsupport::FindItem(tree, "MAIN"));
    auto* area = testsupport::Find<QMdiArea>(window, "DataWindows");
    ASSERT_TRUE(area);
    // The window count must reach exactly one before the program window is clicked and printed
    // from.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 1; }));
    // The user clicks into the program to print.
    ASSERT_TRUE(testsupport::Activate(window));
    testsupport::Click(area->subWindowList()[0]->widget());
    // The optional stays empty when the dialog has no preview widget, so the last check fails
    // rather than comparing a default orientation.
    std::optional<QPageLayout::Orientation> previewed;
    journey.Boxes().Drive(QCoreApplication::translate("QPrintPreviewDialog", "Print Preview"),
                          [&](QDialog& dialog) {
                              EXPECT_EQ(testsupport::FaultsOf(&dialog), "");
                              if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
                                  previewed = preview->orientation();
                              // Escape closes the preview without printing.
                              testsupport::Key(Qt::Key_Escape, Qt::NoModifier, &dialog);
                          });
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kPrintPreview)));
    // Landscape can only come from the Print Setup choice, so this shows the setting carried into
    // the preview's page.
    EXPECT_EQ(previewed, QPageLayout::Landscape);
}

// Only the two languages of BothLanguages are run here, not every language.
INSTANTIATE_TEST_SUITE_P(Languages, PrintSetup, testsupport::BothLanguages(),
                         testsupport::LanguageName);

}  // namespace
