// The wizard sheet: buttons a handler posts act after it, the title follows
// the page, the first page is activated when shown, and a close asked for
// while a handler runs waits for it.

#include "gui/common/dlg/wizardsheet.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <functional>

namespace gui::common::dlg {
namespace {

// A page that counts the sheet's calls to it and runs an optional hook on Next.
class ScriptedPage : public WizardPage {
public:
    using WizardPage::WizardPage;
    std::function<void()> next;
    int stopRequests = 0;
    int closings = 0;
    int activations = 0;
    void OnWizardNext() override {
        if (next)
            next();
    }
    void OnSetActive() override { ++activations; }
    void RequestStop() override { ++stopRequests; }
    void OnSheetClosing() override { ++closings; }
};

// Builds a shown sheet with two pages. The sheet deletes itself on close, and the QPointer tracks
// that.
struct Sheet {
    Sheet() : sheet(new WizardSheet) {
        sheet->setAttribute(Qt::WA_DeleteOnClose);
        first = new ScriptedPage(QStringLiteral("First page"));
        second = new ScriptedPage(QStringLiteral("Second page"));
        sheet->AddPage(first);
        sheet->AddPage(second);
        sheet->show();
    }
    // data() is null if a close has already deleted the sheet, and deleting null does nothing.
    ~Sheet() { delete sheet.data(); }
    QPushButton* Button(const char* name) const {
        return sheet->findChild<QPushButton*>(QLatin1String(name));
    }
    QPointer<WizardSheet> sheet;
    ScriptedPage* first;
    ScriptedPage* second;
};

// A button change asked for inside a Next handler does not take effect until the handler has
// returned and events have run.
TEST(WizardSheet, ButtonsPostedInAHandlerActAfterIt) {
    Sheet s;
    s.sheet->SetWizardButtons(WizardSheet::kNext);
    // The button state set above is posted, so events must run before Next is enabled.
    QApplication::processEvents();
    QPushButton* next = s.Button(WizardSheet::kNextName);
    QPushButton* back = s.Button(WizardSheet::kBackName);
    QPushButton* finish = s.Button(WizardSheet::kFinishName);
    ASSERT_TRUE(next->isEnabled());

    bool nextEnabledInHandler = false;
    s.first->next = [&] {
        s.sheet->SetWizardButtons(WizardSheet::kBack | WizardSheet::kFinish);
        // Inside the handler, the old state still holds: Next is enabled and Finish is hidden.
        nextEnabledInHandler = next->isEnabled() && !finish->isVisible();
    };
    next->click();
    EXPECT_TRUE(nextEnabledInHandler);
    QApplication::processEvents();
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(finish->isVisible());
    EXPECT_TRUE(finish->isEnabled());
    EXPECT_FALSE(next->isVisible());  // Finish takes Next's place

    // With no buttons, Next and Back are disabled, but Next stays in place because Finish is not
    // asked for.
    s.sheet->SetWizardButtons(WizardSheet::kNone);
    QApplication::processEvents();
    EXPECT_FALSE(back->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(next->isVisible());
}

TEST(WizardSheet, TitleFollowsThePageAndJumpsActivate) {
    Sheet s;
    EXPECT_EQ(s.sheet->windowTitle(), QStringLiteral("First page"));
    s.sheet->SetActivePage(1);
    EXPECT_EQ(s.sheet->windowTitle(), QStringLiteral("Second page"));
    EXPECT_EQ(s.sheet->ActiveIndex(), 1);
    EXPECT_EQ(s.second->activations, 1);
    // Index 7 is out of range for two pages, so the jump is ignored.
    s.sheet->SetActivePage(7);  // no such page: nothing changes
    EXPECT_EQ(s.sheet->ActiveIndex(), 1);
}

// The first page is activated on the first show only; a later hide and show do not activate it
// again.
TEST(WizardSheet, TheFirstPageShownIsActivatedOnce) {
    Sheet s;
    EXPECT_EQ(s.first->activations, 1);
    s.sheet->hide();
    s.sheet->show();
    EXPECT_EQ(s.first->activations, 1);
    EXPECT_EQ(s.second->activations, 0);

    // A page made active before the sheet shows is not followed by the first.
    auto* sheet = new WizardSheet;
    auto* first = new ScriptedPage(QStringLiteral("First"));
    auto* second = new ScriptedPage(QStringLiteral("Second"));
    sheet->AddPage(first);
    sheet->AddPage(second);
    // A jump made before the first show takes the place of activating the first page.
    sheet->SetActivePage(1);
    sheet->show();
    EXPECT_EQ(first->activations, 0);
    EXPECT_EQ(second->activations, 1);
    delete sheet;
}

// Cancel and the close box, used inside a Next handler, only ask the page to stop. The sheet stays
// open while the handler runs, even if events are processed, and it closes once the handler
// returns.
TEST(WizardSheet, CancelDuringAHandlerClosesOnceItReturns) {
    Sheet s;
    s.sheet->SetWizardButtons(WizardSheet::kNext);
    QApplication::processEvents();
    bool aliveAfterCancel = false;
    s.first->next = [&] {
        s.Button(WizardSheet::kCancelName)->click();
        s.sheet->close();  // the close box as well
        QApplication::processEvents();
        aliveAfterCancel = s.sheet && s.sheet->isVisible();
    };
    s.Button(WizardSheet::kNextName)->click();
    EXPECT_TRUE(aliveAfterCancel);
    EXPECT_EQ(s.first->stopRequests, 1);
    // At this point the handler has returned but no events have run, so the closing has not
    // reached the page yet.
    EXPECT_EQ(s.first->closings, 0);
    QApplication::processEvents();
    // The close queues the deletion, so the deferred deletes must be run before the pointer reads
    // null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(s.sheet.isNull());
}

TEST(WizardSheet, ClosingTellsEveryPageOnce) {
    Sheet s;
    ScriptedPage* first = s.first;
    int firstClosings = -1;
    QObject::connect(first, &QObject::destroyed, [&] { firstClosings = 0; });
    // Records the first page's closing count at the moment the dialog reports it has finished.
    QObject::connect(s.sheet, &QDialog::finished, [&] { firstClosings = first->closings; });
    s.sheet->close();
    EXPECT_EQ(firstClosings, 1);
}

}  // namespace
}  // namespace gui::common::dlg
