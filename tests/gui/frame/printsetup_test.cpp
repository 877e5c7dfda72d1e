// Print Setup: the page chosen in the controller window's Print Setup holds
// for the rest of the run, and printing starts from it; the dialog outlives
// a window closed while it waits. The lock
// indicators of the status bars show the lock keys where the platform tells
// them, and stay blank where it cannot.

#include "gui/common/print/printsetup.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/widget/lockindicators.h"
#include "gui/ruz2/frame/ruz2targetframe.h"
#include "tests/gui/harness/modal.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

namespace gui::common {
namespace {

using print::CPrintSetup;

TEST(PrintSetup, ThePageChosenHoldsForLaterPrinting) {
    testgui::ScopedUiServices ui;
    CPrintSetup::Reset();
    auto document =
        testsupport::FakeDocument::Create(core::kRuz2Controller, core::kConnectionEthernet);
    ruz2::frame::CRuz2TargetFrame window(document);
    ASSERT_TRUE(window.LoadFrame());
    QAction* setup = window.Commands().Action(frame::cmd::kPrintSetup);
    window.Commands().UpdateAll();
    ASSERT_TRUE(setup->isEnabled());

    // Cancelled: nothing is kept.
    testgui::WhenModal([](QWidget& dialog) { qobject_cast<QDialog*>(&dialog)->reject(); });
    setup->trigger();
    EXPECT_FALSE(CPrintSetup::HasChoice());

    // The dialog's widgets as the user finds them: by what they show. A
    // radio button takes a click on its mark, not anywhere in its row.
    bool landscapeChosen = false;
    bool a5Chosen = false;
    testgui::WhenModal([&](QWidget& dialog) {
        for (auto* radio : dialog.findChildren<QRadioButton*>()) {
            if (radio->isVisible() && radio->text().remove(u'&') == "Landscape") {
                QTest::mouseClick(radio, Qt::LeftButton, {},
                                  QPoint(radio->height() / 2, radio->height() / 2));
                landscapeChosen = radio->isChecked();
            }
        }
        for (auto* size : dialog.findChildren<QComboBox*>()) {
            const int a5 = size->findText("A5", Qt::MatchStartsWith);
            if (size->isVisible() && a5 >= 0) {
                size->setFocus();
                for (int step = 0; step < size->count() && size->currentIndex() != a5; ++step)
                    QTest::keyClick(size, size->currentIndex() < a5 ? Qt::Key_Down : Qt::Key_Up);
                a5Chosen = size->currentIndex() == a5;
            }
        }
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
    });
    setup->trigger();
    ASSERT_TRUE(landscapeChosen);
    ASSERT_TRUE(a5Chosen);
    ASSERT_TRUE(CPrintSetup::HasChoice());
    EXPECT_EQ(CPrintSetup::PageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(CPrintSetup::PageLayout().pageSize().id(), QPageSize::A5);

    // A print to a file keeps writing to its file, on the chosen page.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(QDir::temp().filePath("armdeck-printsetup.pdf"));
    CPrintSetup::Apply(printer);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A5);
    CPrintSetup::Reset();
}

TEST(PrintSetup, TheDialogOutlivesAWindowClosedWhileItWaits) {
    testgui::ScopedUiServices ui;
    CPrintSetup::Reset();
    auto* window = new QWidget;
    window->setGeometry(200, 150, 800, 600);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QRect area = window->geometry();
    QPointer<QWidget> guard(window);
    bool over = false;
    bool centred = false;
    bool stayed = false;
    testgui::WhenModal([&](QWidget& dialog) {
        over = dialog.windowHandle() &&
               dialog.windowHandle()->transientParent() == window->windowHandle();
        centred = (dialog.geometry().center() - area.center()).manhattanLength() < 20;
        // The window goes while the dialog waits; the engineer still
        // chooses.
        delete window;
        QPointer<QWidget> alive(&dialog);
        QCoreApplication::processEvents();
        stayed = alive && dialog.isVisible();
        if (alive)
            QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
    });
    EXPECT_TRUE(CPrintSetup::Run(window));
    EXPECT_TRUE(over);
    EXPECT_TRUE(centred);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(CPrintSetup::HasChoice());
    CPrintSetup::Reset();
}

TEST(LockIndicators, ShowTheLockKeysThePlatformReports) {
    struct Case {
        std::optional<widget::LockKeyStates> states;
        QStringList shown;
    };
    const Case cases[] = {
        {widget::LockKeyStates{true, false, false}, {"CAP", "", ""}},
        {widget::LockKeyStates{false, true, true}, {"", "NUM", "SCRL"}},
        {std::nullopt, {"", "", ""}},  // the platform cannot tell
    };
    for (const Case& c : cases) {
        widget::CLockIndicators indicators(nullptr, [&] { return c.states; });
        EXPECT_EQ((QStringList{indicators.Caps().text(), indicators.Num().text(),
                               indicators.Scroll().text()}),
                  c.shown);
    }
    // Offscreen tells nothing: the controller window's indicators are blank.
    EXPECT_FALSE(widget::QueryLockKeyStates());
    testgui::ScopedUiServices ui;
    auto document =
        testsupport::FakeDocument::Create(core::kRuz2Controller, core::kConnectionEthernet);
    ruz2::frame::CRuz2TargetFrame window(document);
    ASSERT_TRUE(window.LoadFrame());
    auto* shown = window.statusBar()->findChild<widget::CLockIndicators*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Caps().text().isEmpty());
}

}  // namespace
}  // namespace gui::common
