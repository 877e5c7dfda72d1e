// The available-variables dialog over the recording fake document, and the
// DI/DO form of its pane.

#include "core/idatamanager.h"
#include "gui/common/dlg/diodialog.h"
#include "gui/common/panel/live/diopane.h"
#include "gui/zan/dlg/maintenance/zanvariableavailabledlg.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace gui::zan::dlg {
namespace {

using testsupport::FakeDocument;

// Command ids of the three reads the dialog issues: the variable list, the global integers and the
// global reals.
constexpr std::uint32_t kReadVariables = 0x4027;
constexpr std::uint32_t kReadGlobalIntegers = 0x4025;
constexpr std::uint32_t kReadGlobalReals = 0x4026;

class VariableAvailable : public ::testing::Test {
protected:
    // Each default answer fills the data store with a fixed set: variables A and B$, global
    // integers 0 and 7, and global real 1. Any dialog built over this document reads exactly these
    // unless a test scripts another result for one id.
    VariableAvailable() {
        document->SetDefault(kReadVariables,
                             {.action = [](core::IFCommand&, core::IFDataManager& store) {
                                 core::CVars variables;
                                 variables.Add({.name = QStringLiteral("A"), .value = {}});
                                 variables.Add({.name = QStringLiteral("B$"), .value = {}});
                                 store.SetVars(variables);
                             }});
        document->SetDefault(kReadGlobalIntegers,
                             {.action = [](core::IFCommand&, core::IFDataManager& store) {
                                 core::CSgis integers;
                                 integers.Add({.number = 0, .value = {}});
                                 integers.Add({.number = 7, .value = {}});
                                 store.SetSgis(integers);
                             }});
        document->SetDefault(kReadGlobalReals,
                             {.action = [](core::IFCommand&, core::IFDataManager& store) {
                                 core::CSgrs reals;
                                 reals.Add({.number = 1, .value = {}});
                                 store.SetSgrs(reals);
                             }});
    }
    // Looks the action up by object name and fires it. ASSERT_TRUE inside a void helper only
    // returns from the helper, so a missing action fails the test without triggering anything.
    void Trigger(QWidget& dialog, const char* name) {
        auto* action = dialog.findChild<QAction*>(QLatin1String(name));
        ASSERT_TRUE(action);
        action->trigger();
    }

    // The dialog reads through `document`, and `window` is its parent. `ui` records the message
    // boxes the code under test raises, which `ui->Boxes()` checks.
    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    QWidget window;
    testgui::ScopedUiServices ui;
};

TEST_F(VariableAvailable, ListsEveryVariableChecksTheWatchedAndHandsBackTheChecked) {
    // Of the two watched names, only SGI7 is among the read names, so GONE never shows up as
    // checked.
    CZanVariableAvailableDlg dialog(document, &window,
                                    {QStringLiteral("SGI7"), QStringLiteral("GONE")}, nullptr);
    // Names list the variables first, then a prefix plus number for each integer and each real.
    // Integers 0 and 7 give SGI0 and SGI7, and real 1 gives SGR1.
    EXPECT_EQ(dialog.Names(), (QStringList{"A", "B$", "SGI0", "SGI7", "SGR1"}));
    EXPECT_EQ(dialog.CheckedNames(), QStringList{"SGI7"});
    // Cyclic updates were paused for the reads: the first recorded cyclic call carries 1. They end
    // resumed.
    EXPECT_FALSE(document->CyclicPaused());
    EXPECT_TRUE(document->CyclicCalls().front().value == 1);  // paused while reading

    Trigger(dialog, "selectAll");
    EXPECT_EQ(dialog.CheckedNames(), dialog.Names());
    Trigger(dialog, "clearAll");
    EXPECT_TRUE(dialog.CheckedNames().isEmpty());
    Trigger(dialog, "selectAll");
    // Reload drops every check and reads again, so the variable-read command has now gone out
    // twice: once on construction and once here.
    Trigger(dialog, "reload");
    EXPECT_TRUE(dialog.CheckedNames().isEmpty());
    EXPECT_EQ(document->CommandsWithId(kReadVariables).size(), 2u);
}

// A timeout on the integer read leaves only the variables listed. It leaves even the watched A
// unchecked and raises one message box. Cyclic updates still end resumed, and OK stays disabled.
TEST_F(VariableAvailable, AFailedReadKeepsOkDisabledUntilAReloadSucceeds) {
    document->Script(kReadGlobalIntegers, {.result = rc::kTimeout});
    CZanVariableAvailableDlg dialog(document, &window, {QStringLiteral("A")}, nullptr);
    EXPECT_EQ(dialog.Names(), (QStringList{"A", "B$"}));
    EXPECT_TRUE(dialog.CheckedNames().isEmpty());
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_FALSE(document->CyclicPaused());
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("ok"));
    EXPECT_FALSE(ok->isEnabled());
    // The reload gets all three answers, so OK is enabled and the five names are back.
    Trigger(dialog, "reload");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_EQ(dialog.Names().size(), 5);
}

// Each case names a lamp button by its object name and gives the `lit` property it should carry.
// It also gives the text of the line edit named after that button plus "Name".
TEST(DIODialog, ShowsFixedLampsAndSampleNames) {
    common::panel::CDIOPane pane(QStringLiteral("DIO"));
    auto* form = qobject_cast<common::dlg::CDIODialog*>(pane.Dialog());
    ASSERT_TRUE(form);
    struct Case {
        const char* button;
        bool lit;
        const char* name;
    };
    const Case cases[] = {{"DI2(0)", true, ""},
                          {"DI2(2)", true, "WWWWWWWWWWWWWWWW"},
                          {"DI2(4)", false, ""},
                          {"DO2(0)", false, "AreaCheckOutput1"},
                          {"DO2(7)", true, "AreaCheckOutput8"}};
    for (const Case& c : cases) {
        auto* button = form->findChild<QPushButton*>(QLatin1String(c.button));
        ASSERT_TRUE(button) << c.button;
        EXPECT_EQ(button->property("lit").toBool(), c.lit) << c.button;
        EXPECT_EQ(
            form->findChild<QLineEdit*>(QLatin1String(c.button) + QStringLiteral("Name"))->text(),
            QLatin1String(c.name));
    }
    // Sixteen push buttons in all.
    EXPECT_EQ(form->findChildren<QPushButton*>().size(), 16);
}

}  // namespace
}  // namespace gui::zan::dlg
