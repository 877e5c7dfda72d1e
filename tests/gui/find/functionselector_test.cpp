// The function selector: the shipped catalogue and its language copies, the
// rules of entries and placeholders, and the form over a controller window
// with a program editor.

#include "core/idatamanager.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/panel/functionselector/functionselectorcatalogue.h"
#include "gui/common/panel/functionselector/functionselectordlgs.h"
#include "gui/common/panel/functionselector/functionselectorformview.h"
#include "gui/common/panel/functionselector/functionselectorpane.h"
#include "gui/zan/view/program/zanpgmeditview.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/tree/treewindow.h"
#include "tests/support/fakedocument.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace gui::common::panel {
namespace {

// Checks the function selector from its catalogue text through to insertion into a program editor.
// Shipped fetches the catalogue with LoadFunctionCatalogue and parses it with ParseCatalogue. A
// failed load counts as a non-fatal failure, so the test goes on with whatever was parsed. The
// catalogue tests work only on parsed CatalogueLine values and the placeholder helpers. The
// FunctionSelector fixture builds a TreeWindow over a FakeDocument and puts a
// CFunctionSelectorFormView on it; tests then choose tree or list items and click Insert. Tests
// that need an editor call AddProgram after SetUp.
std::vector<CatalogueLine> Shipped() {
    QString text;
    EXPECT_TRUE(LoadFunctionCatalogue(&text));
    return ParseCatalogue(text);
}

TEST(FunctionCatalogue, TheShippedCatalogueHasItsCategoriesInOrder) {
    const std::vector<CatalogueLine> lines = Shipped();
    // The nine categories come back in catalogue order, and the fixture's tree shows them as its
    // nine top-level items.
    EXPECT_EQ(CatalogueCategories(lines),
              (QStringList{"Command", "Element Variables", "Input Variables", "Output Variables",
                           "Arithmetical Function", "String Function", "Point Function",
                           "Gripper Commands", "Gripper Function"}));
    int headings = 0;
    for (const CatalogueLine& line : lines) {
        // Only keyword headings under Command are counted. Each line, headings included, must also
        // give the same placeholder count from CountPlaceholders and from SplitPlaceholders.
        if (line.category == "Command" && line.kind == kKeywordHeading)
            ++headings;
        // Every form's placeholders close.
        EXPECT_EQ(CountPlaceholders(line.entry), SplitPlaceholders(line.entry).size())
            << line.entry.toStdString();
    }
    // A lower bound rather than an exact count, so entries can be added to the catalogue without
    // touching this test.
    EXPECT_GE(headings, 70);
}

// While a language library is loaded, the same Shipped call returns that library's copy. It is
// checked line by line against the English copy read first.
TEST(FunctionCatalogue, TheLanguageLibrariesCarryTheirOwnCopies) {
    const std::vector<CatalogueLine> english = Shipped();
    for (const auto& [library, command] :
         {std::pair{"libArmdeckResJpn.so", "命令"}, std::pair{"libArmdeckResChn.so", "命令"}}) {
        // The library names are resolved against ARMDECK_PROGRAM_DIR, which the build defines.
        QLibrary lib(QDir(ARMDECK_PROGRAM_DIR).absoluteFilePath(library));
        ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
        const std::vector<CatalogueLine> lines = Shipped();
        // Fatal, so the index loop below never reads past the shorter vector.
        ASSERT_EQ(lines.size(), english.size()) << library;
        // Each pair holds the name the first category should carry in that library.
        EXPECT_EQ(lines.front().category, QString::fromUtf8(command));
        // The same entries, with their placeholders named in the language.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].kind, english[i].kind) << i;
            EXPECT_EQ(CountPlaceholders(lines[i].entry), CountPlaceholders(english[i].entry)) << i;
        }
        // Kinds and placeholder counts match, so this difference in the third entry is what shows
        // the library's text is really used.
        EXPECT_NE(lines[2].entry, english[2].entry);
        // Unloaded, the program's own copy again.
        ASSERT_TRUE(lib.unload());
        // Checked inside the loop, so the second library also starts from the program's own copy.
        EXPECT_EQ(Shipped().front().category, "Command");
    }
}

// Of the nine input lines, three are dropped: the one starting with "//", the empty one and the
// one without a "Category_" prefix. That leaves six. A leading @ marks a heading, @…@ a one-line
// entry, a leading ~ a form, and no marker a plain entry.
TEST(FunctionCatalogue, LinesAndListItems) {
    const std::vector<CatalogueLine> lines = ParseCatalogue(
        "// left out\r\nCommand_@DELAY\r\n\r\nno category\r\nCommand_~DELAY <expression>\r\n"
        "Command_@delay@\r\nCommand_@ABS(<x>)@\r\nVariables_<port&bit>\r\n"
        "Variables_~...,S=<s>\r\n");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].kind, kKeywordHeading);
    EXPECT_EQ(lines[1].kind, kFormEntry);
    EXPECT_EQ(lines[2].kind, kOneLineEntry);
    EXPECT_EQ(lines[4].kind, kPlainEntry);
    // Shown strips the @ markers. The list below drops "delay" because heading "DELAY" is already
    // listed, so that match ignores case. Form entries get a four-space indent.
    EXPECT_EQ(lines[3].Shown(), "ABS(<x>)");

    // A one-line entry whose heading is listed already is left out.
    EXPECT_EQ(CatalogueListItems(lines, QString()),
              (std::vector<CatalogueItem>{{"DELAY", kKeywordHeading},
                                          {"    DELAY <expression>", kFormEntry},
                                          {"ABS(<x>)", kOneLineEntry},
                                          {"<port&bit>", kPlainEntry},
                                          {"    ...,S=<s>", kFormEntry}}));
    // An empty category lists every category; "Variables" keeps just its two lines.
    EXPECT_EQ(CatalogueListItems(lines, "Variables").size(), 2u);
    // The separator entry and an unknown category both give an empty list, not the whole
    // catalogue.
    EXPECT_TRUE(CatalogueListItems(lines, CatalogueSeparator()).empty());
    EXPECT_TRUE(CatalogueListItems(lines, "None").empty());
}

// One row of the table below: a catalogue form, the placeholder names expected from it, the text
// typed into each field in order, and the exact text to insert.
struct InsertCase {
    const char* form;
    QStringList names;
    QStringList values;
    const char* inserted;
};

TEST(FunctionCatalogue, PlaceholdersAndTheTextInserted) {
    // The cases trace the insertion rules. Doubled brackets keep one pair around the value
    // (<MAIN>). Text outside placeholders is copied as is. "..." between words becomes CRLF, while
    // a leading "..." is dropped. Leading spaces of the form go. Most results end in one added
    // space, but the form beginning with "..." gets none.
    const InsertCase cases[] = {
        {"CHGPRI <<program name>>,<task priority>",
         {"program name", "task priority"},
         {"MAIN", "3"},
         "CHGPRI <MAIN>,3 "},
        {"CHGPRI T<task no>,<task priority>",
         {"task no", "task priority"},
         {"2", "1"},
         "CHGPRI T2,1 "},
        {"FOR <control variable>=<start> TO <end>...NEXT",
         {"control variable", "start", "end"},
         {"I", "1", "10"},
         "FOR I=1 TO 10\r\nNEXT "},
        {"...,S=<expression>", {"expression"}, {"50"}, ",S=50"},
        {"CALL <label> (<actual parameter,...>)",
         {"label", "actual parameter,..."},
         {"*SUB1", "A,B"},
         "CALL *SUB1 (A,B) "},
        {"  DELAY <expression>", {"expression"}, {""}, "DELAY  "},
        {"HALTALL", {}, {}, "HALTALL "},
        {"IF <condition> THEN...ELSE...ENDIF",
         {"condition"},
         {"A=1"},
         "IF A=1 THEN\r\nELSE\r\nENDIF "},
        // A second placeholder of the same name takes the first box's value.
        {"ATN2(<expression>,<expression>)", {"expression", "expression"}, {"1", "2"}, "ATN2(1,1) "},
    };
    for (const InsertCase& c : cases) {
        const QString form = QString::fromUtf8(c.form);
        EXPECT_EQ(CountPlaceholders(form), c.names.size()) << c.form;
        EXPECT_EQ(SplitPlaceholders(form), c.names) << c.form;
        // Values are matched to placeholders by position, except that a repeated name reuses the
        // first value, as the ATN2 case shows.
        EXPECT_EQ(BuildInsertText(form, c.values), QString::fromUtf8(c.inserted)) << c.form;
    }
}

class FunctionSelector : public ::testing::Test {
protected:
    // Silenced questions are reset so a "don't ask again" choice made in another test cannot hide
    // a box here.
    void SetUp() override {
        dlg::ResetSilencedQuestions();
        document->SetConnected(true);
        // Scripted before the window is built, so it is in place during LoadFrame.
        document->Script(0x37, {.reply = "1"});
        window = std::make_unique<testgui::TreeWindow>(document);
        ASSERT_TRUE(window->LoadFrame());
        // Built only after LoadFrame has succeeded, on the window that now exists.
        form = new CFunctionSelectorFormView(window.get());
        window->show();
    }
    // A program window with the program view, the program stored as read.
    zan::view::CZanPgmEditView* AddProgram(const QString& name, const QString& text) {
        // Program 1 goes into both the program list and the directory under the same number and
        // name.
        core::CPgms programs;
        programs.Add(core::CPgm{1, false, name, text});
        document->DataManager()->SetPgms(programs);
        core::CDirs directory;
        core::CDir dir;
        dir.number = 1;
        dir.name = name;
        directory.Add(dir);
        document->DataManager()->SetDirs(directory);
        auto* child = new frame::CTargetPgmEditFrame(window.get());
        EXPECT_TRUE(child->Create());
        auto* view = new zan::view::CZanPgmEditView(window.get(), name);
        child->SetView(view);
        child->setWindowTitle(name);
        window->AddChildFrame(child);
        // Called last, after SetView and AddChildFrame. Tests check IsOpened right after this
        // returns.
        view->OnInitialUpdate();
        return view;
    }
    QTreeWidgetItem* TreeItem(const QString& text) {
        // The search is exact and recursive over the whole tree. The first hit is returned, or
        // null if none.
        const auto found =
            form->TreeDlg()->Tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.front();
    }
    void Choose(const QString& text) {
        QTreeWidgetItem* item = TreeItem(text);
        // A fatal assertion in a void helper only ends the helper, so the calling test keeps
        // running after a miss.
        ASSERT_NE(item, nullptr) << text.toStdString();
        form->TreeDlg()->Tree()->setCurrentItem(item);
    }

    // The tests read the message boxes it collects through ui->Boxes().
    testgui::ScopedUiServices ui;
    std::shared_ptr<testsupport::FakeDocument> document = testsupport::FakeDocument::Create();
    std::unique_ptr<testgui::TreeWindow> window;
    CFunctionSelectorFormView* form = nullptr;
};

TEST_F(FunctionSelector, TheTreeShowsTheFieldsOfAFormAndInsertsIt) {
    ASSERT_NE(form->TreeDlg(), nullptr);
    // One top-level item per catalogue category.
    EXPECT_EQ(form->TreeDlg()->Tree()->topLevelItemCount(), 9);
    // In tree mode the category filter and Insert start disabled.
    EXPECT_FALSE(form->Ui().filterList->isEnabled());
    EXPECT_FALSE(form->Ui().insert->isEnabled());

    // Choosing a form makes one labelled field per placeholder and enables Insert.
    Choose("CHGPRI <<program name>>,<task priority>");
    ASSERT_EQ(form->InputDlg()->FieldCount(), 2);
    EXPECT_EQ(form->InputDlg()->Label(0)->text(), "program name");
    EXPECT_TRUE(form->Ui().insert->isEnabled());
    form->InputDlg()->Edit(0)->setText("MAIN");
    form->InputDlg()->Edit(1)->setText("3");

    zan::view::CZanPgmEditView* view = AddProgram("SUB", "A=1\r\n");
    ASSERT_TRUE(view->IsOpened());
    // The editor holds "A=1\n", four characters, so offset 4 is the start of the empty second
    // line. The inserted text lands there, and the line break reads as "\n", not CRLF.
    view->GetEditCtrl()->SetCaretOffset(4);
    form->Ui().insert->click();
    EXPECT_EQ(view->GetEditCtrl()->ProgramText(), "A=1\nCHGPRI <MAIN>,3 ");
    EXPECT_TRUE(view->IsModified());

    // A heading or a category: no fields, no Insert.
    for (const char* item : {"CHGPRI", "Command"}) {
        Choose(item);
        EXPECT_EQ(form->InputDlg()->FieldCount(), 0) << item;
        EXPECT_FALSE(form->Ui().insert->isEnabled()) << item;
    }

    // A block form goes in with line feeds.
    Choose("FOR <control variable>=<start> TO <end>...NEXT");
    // The fields follow placeholder order: control variable, start, end.
    for (int field = 0; field < 3; ++field)
        form->InputDlg()->Edit(field)->setText(QStringList{"I", "1", "10"}[field]);
    // Emptied so the result is only the inserted block. The CRLF built for "..." shows as a single
    // "\n".
    view->GetEditCtrl()->SetProgramText("");
    form->Ui().insert->click();
    EXPECT_EQ(view->GetEditCtrl()->ProgramText(), "FOR I=1 TO 10\nNEXT ");
}

TEST_F(FunctionSelector, AReadOnlyEditorRefusesTheText) {
    zan::view::CZanPgmEditView* view = AddProgram("SUB", "A=1");
    view->GetEditCtrl()->setReadOnly(true);
    // Chosen with its field left empty; the refusal comes before any text is built.
    Choose("HALTALL <expression>");
    form->Ui().insert->click();
    // The text is untouched, and exactly one Critical box explains why.
    EXPECT_EQ(view->GetEditCtrl()->ProgramText(), "A=1");
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].text, "Cannot insert it, because editing is prohibited.");
    EXPECT_EQ(ui->Boxes()[0].icon, QMessageBox::Critical);
}

TEST_F(FunctionSelector, TheListIsFilteredByCategory) {
    form->SetSelectMode(CFunctionSelectorPaneForm::kAlphabetical);
    // The list exists only after UpdateListView, and only then is the filter enabled.
    form->UpdateListView();
    ASSERT_NE(form->ListDlg(), nullptr);
    EXPECT_TRUE(form->Ui().filterList->isEnabled());
    QListWidget* list = form->ListDlg()->List();
    const int all = list->count();
    EXPECT_EQ(form->Ui().filterList->itemText(0), "All Function");

    QComboBox* filter = form->Ui().filterList;
    // Index 1 lists nothing; "String Function" lists seven entries, starting with CHR$.
    // OnFilterChange is called after each change, before the list is read.
    filter->setCurrentIndex(1);
    form->OnFilterChange();
    EXPECT_EQ(list->count(), 0);
    filter->setCurrentText("String Function");
    form->OnFilterChange();
    EXPECT_EQ(list->count(), 7);
    EXPECT_EQ(list->item(0)->text(), "CHR$(<expression>)");
    filter->setCurrentIndex(0);
    form->OnFilterChange();
    // Back at index 0 the list is as long as before filtering.
    EXPECT_EQ(list->count(), all);

    // A heading shows no fields, a form its own.
    list->setCurrentRow(0);
    // Row 0 is a heading, so Insert stays off. Row 1 is a form with one placeholder.
    EXPECT_EQ(list->currentItem()->text(), "ABSINIT");
    EXPECT_FALSE(form->Ui().insert->isEnabled());
    list->setCurrentRow(1);
    EXPECT_EQ(form->InputDlg()->FieldCount(), 1);
    EXPECT_TRUE(form->Ui().insert->isEnabled());
}

TEST_F(FunctionSelector, FindNextSelectsTheNextItemHoldingTheText) {
    // Empty: nothing.
    form->OnFindNext();
    // Empty find text adds nothing to the history combo.
    EXPECT_EQ(form->Ui().findBox->count(), 0);

    form->Ui().findBox->setEditText("WAIT ARM");
    form->OnFindNext();
    // The exact item comes first, then the next item holding the text.
    EXPECT_EQ(form->TreeDlg()->GetSelectedText(), "WAIT ARM");
    form->OnFindNext();
    EXPECT_EQ(form->TreeDlg()->GetSelectedText(), "WAIT ARM[<robot no>]");
    // Round once, back to the first.
    form->OnFindNext();
    EXPECT_EQ(form->TreeDlg()->GetSelectedText(), "WAIT ARM");
    // The text searched three times is stored in the history once, and wrapping shows no box.
    EXPECT_EQ(form->Ui().findBox->count(), 1);
    EXPECT_TRUE(ui->Boxes().empty());

    form->SetSelectMode(CFunctionSelectorPaneForm::kAlphabetical);
    form->UpdateListView();
    form->Ui().findBox->setEditText("GSTATUS");
    form->OnFindNext();
    // In alphabetical mode the search runs over the list.
    EXPECT_EQ(form->ListDlg()->GetSelectedText(), "GSTATUS(<gripper no>)");

    form->Ui().findBox->setEditText("NOWHERE");
    form->OnFindNext();
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].text, "Not Found: NOWHERE");
    EXPECT_EQ(ui->Boxes()[0].caption, "Function Selector");
    // "NOWHERE" is kept in the history too, making three entries along with "WAIT ARM" and
    // "GSTATUS".
    EXPECT_EQ(form->Ui().findBox->count(), 3);
}

TEST(FunctionSelectorInput, ALabelShowsOneAmpersand) {
    CFunctionDataInputDlg input;
    // The first placeholder uses a full-width ampersand.
    input.SetTemplate(QString::fromUtf8("<port＆bit,...>,<a&b>"));
    ASSERT_EQ(input.FieldCount(), 2);
    // The ASCII & is doubled, so the label shows one & instead of making it a mnemonic.
    EXPECT_EQ(input.Label(1)->text(), "a&&b");
    // A template without placeholders replaces the earlier fields with none.
    input.SetTemplate("NOTHING");
    EXPECT_EQ(input.FieldCount(), 0);
}

TEST(FunctionSelectorInput, ThePaneSwitchesTheFormAndItsFilter) {
    CFunctionSelectorPane pane("Function Selector");
    auto* form = new CFunctionSelectorFormView;
    pane.SetForm(form);
    // The pane works with no window. Its two commands switch the form's mode: alphabetical builds
    // the list and enables the filter, and category disables it again.
    ASSERT_TRUE(pane.Commands().Execute(CFunctionSelectorPane::kAlphabeticalCommand));
    EXPECT_TRUE(form->Ui().filterList->isEnabled());
    EXPECT_NE(form->ListDlg(), nullptr);
    ASSERT_TRUE(pane.Commands().Execute(CFunctionSelectorPane::kCategoryCommand));
    EXPECT_FALSE(form->Ui().filterList->isEnabled());
}

}  // namespace
}  // namespace gui::common::panel
