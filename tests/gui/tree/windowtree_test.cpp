// The newer generation's window tree in a controller window under the
// offscreen platform: the program list, opening programs and data windows,
// the context menu, F2 and the program operations against the recording
// fake document; then the same operations end to end through the real core
// and the fake controller.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatamanager.h"
#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/frame/dataviewops.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/messagewindow.h"
#include "gui/common/panel/find/findresultpane.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/tree/zantargettree.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/tree/treewindow.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/fakedocument.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace gui::zan::tree {
namespace {

using common::frame::CTargetChildFrame;
using common::frame::CTargetFrame;
using common::frame::IFDataHost;
using common::tree::TreeItem;
using common::tree::TreeView;
using testsupport::FakeDocument;
namespace cap = common::frame::caption;
namespace image = common::tree::image;

// A program edit view that records where it was sent; it keeps its window
// open while `keep` is set.
class StubProgramView : public QWidget,
                        public common::tree::CProgramViewOps,
                        public common::frame::CEditViewOps {
public:
    // The name comes from the caption the factory passes in, and ProgramName reports it back to
    // the tree.
    explicit StubProgramView(QString name) : m_name(std::move(name)) {}
    QString ProgramName() const override { return m_name; }
    // Each requested line is appended, so tests see both the lines and the order of the calls.
    void GoToLine(int line) override { lines.push_back(line); }
    // Returning false while `keep` is set makes the window refuse to close, which lets
    // CloseOpenWindows be stopped midway.
    bool ConfirmDiscard() override { return !keep; }
    void ApplyEditorOptions() override {}
    std::vector<int> lines;
    bool keep = false;

private:
    QString m_name;
};

// A data view that records the find requests and reads it gets.
class StubDataView : public common::MessageWindow<QWidget>, public common::frame::CGridViewOps {
public:
    // `requests` holds the text of each find request received and `reads` counts ReadData calls.
    QStringList requests;
    int reads = 0;
    void EndEditing() override {}
    bool IsModified() const override { return false; }
    QMessageBox::StandardButton QueryClose() override { return QMessageBox::No; }
    bool WriteData(bool) override { return true; }
    void AskSaveChangesToFile() override {}
    void ReadData(bool force) override {
        // Every reread these tests trigger is expected to be a non-forced one.
        EXPECT_FALSE(force);
        ++reads;
    }

protected:
    // Only find requests are handled: lParam carries a pointer to a FindRequest whose text is
    // recorded, e.g. "P15" after ShowPoint(15); any other message returns false and is left to the
    // default handling.
    bool OnWindowMessage(platform::WindowMessage& message) override {
        if (message.message() != common::panel::msg::kFindRequest)
            return false;
        requests << reinterpret_cast<const common::panel::FindRequest*>(message.lParam())->findText;
        message.setResult(0);
        return true;
    }
};

// A breakpoint pane holding rows of "program:line".
class StubBreakpoints : public QDockWidget, public common::tree::CBreakpointLinesOps {
public:
    QStringList rows;
    // Matches on the text before the first colon and joins the rest, so rows "FOO:3" and "FOO:12"
    // give "3,12" for FOO.
    QString GetProgramLines(const QString& program) const override {
        QStringList lines;
        for (const QString& row : rows) {
            if (row.section(':', 0, 0) == program)
                lines << row.section(':', 1);
        }
        return lines.join(',');
    }
    // The removal must not be sent on; only the exact "program:line" row goes.
    void RemoveBreakpoint(const QString& program, int line, bool send) override {
        EXPECT_FALSE(send);
        rows.removeAll(QStringLiteral("%1:%2").arg(program).arg(line));
    }
};

using testgui::TreeWindow;

// Stored directory entries: name and attribute.
void FillDirectory(core::IFDataManager& store,
                   std::initializer_list<std::pair<const char*, const char*>> entries) {
    // Entries are numbered from 1 in list order, and SetDirs replaces whatever directory the store
    // held.
    core::CDirs dirs;
    int number = 1;
    for (const auto& [name, attribute] : entries) {
        core::CDir dir;
        dir.number = number++;
        dir.name = QString::fromLatin1(name);
        dir.attribute = QString::fromLatin1(attribute);
        dirs.Add(dir);
    }
    store.SetDirs(dirs);
}

class WindowTree : public ::testing::Test {
protected:
    // The order of setup matters. The name becomes the tree's root label. The connection must be
    // set before the window is built, because the directory is read at Install time. The view
    // factories are global slots that must be filled before any node opens, since opening a node
    // calls them.
    void SetUp() override {
        // The connection info is read, changed and set back as a whole.
        auto info = document->GetConnectionInfo();
        info->Set(core::conninfo::kName, "RCX1");
        document->SetConnectionInfo(info);
        document->SetConnected(true);
        // Until a test scripts 0x400D differently, each 0x400D command stores these four programs.
        document->SetDefault(
            0x400D, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                FillDirectory(store, {{"FOO", "m"}, {"BAR", "c"}, {"COMMON", ""}, {"TEST", ""}});
            }});
        common::tree::TreeViewFactoryOf(TreeView::kProgram) =
            [](IFDataHost&, const QString& caption) { return new StubProgramView(caption); };
        common::tree::TreeViewFactoryOf(TreeView::kPoint) = [](IFDataHost&, const QString&) {
            return new StubDataView;
        };
        common::tree::TreeViewFactoryOf(TreeView::kParameter) = [](IFDataHost&, const QString&) {
            return new StubDataView;
        };
        window = std::make_unique<TreeWindow>(document);
        pane = window->Install();
        tree = pane->ZanTree();
        window->show();
    }
    // The factory slots are global, so they are cleared here; otherwise lambdas capturing a
    // finished test's locals would reach the next test. The window goes before the document it
    // uses.
    void TearDown() override {
        for (int view = 0; view < static_cast<int>(TreeView::kCount); ++view)
            common::tree::TreeViewFactoryOf(static_cast<TreeView>(view)) = nullptr;
        common::tree::SaveProgramDialogFactory() = nullptr;
        window.reset();
    }

    // Returns nullptr once the item with that label is gone, which the deletion checks rely on.
    TreeItem* Node(const QString& text) {
        return common::tree::FindTreeItemByText(tree->Model(), text);
    }
    TreeItem* Node(int caption) { return common::tree::FindByCaption(tree->Model(), caption); }
    // Children of the open-program caption node, in tree order.
    QStringList Programs() {
        QStringList names;
        for (const auto& child : Node(cap::kOpenProgram)->Children())
            names << child->text;
        return names;
    }
    std::vector<int> ProgramImages() {
        std::vector<int> images;
        for (const auto& child : Node(cap::kOpenProgram)->Children())
            images.push_back(child->image);
        return images;
    }
    std::vector<std::uint32_t> Ids() {
        std::vector<std::uint32_t> ids;
        for (const auto& command : document->Commands())
            ids.push_back(command.id);
        return ids;
    }
    // The arguments of the latest command with that id; with none the map is empty, so `.at` then
    // throws.
    core::IFCommand::Arguments Args(std::uint32_t id) {
        const auto commands = document->CommandsWithId(id);
        return commands.empty() ? core::IFCommand::Arguments{} : commands.back().arguments;
    }
    // Centre of the item's row in viewport coordinates, where simulated clicks land.
    QPoint PointOf(TreeItem* item) {
        return tree->visualRect(tree->Model().IndexOf(item)).center();
    }

    // Records every message box shown and answers them from a queue.
    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document =
        FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    std::unique_ptr<TreeWindow> window;
    CZanTargetTreePane* pane = nullptr;
    CZanTargetTreeCtrl* tree = nullptr;
};

TEST_F(WindowTree, BuildsAndListsTheDirectoryWithItsAttributes) {
    EXPECT_EQ(tree->Model().Root()->text, "RCX1");
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{0x400D}));
    EXPECT_EQ(Programs(), (QStringList{"FOO", "BAR", "COMMON", "TEST"}));
    // The images follow attribute and name: COMMON and TEST share an empty attribute yet get
    // different images.
    EXPECT_EQ(ProgramImages(), (std::vector<int>{4, 5, 6, 2}));
    // Read once: opening the list again sends nothing.
    EXPECT_TRUE(tree->OpenItem(Node(cap::kOpenProgram)));
    EXPECT_EQ(document->Commands().size(), 1u);
    // The icons are those of the image list.
    EXPECT_FALSE(tree->Image(image::kPoint).isNull());
    EXPECT_FALSE(tree->Image(image::kMainProgram).isNull());
}

TEST_F(WindowTree, ADisconnectedControllerListsNothing) {
    // Never marked connected, so installing its tree sends no command and its program list stays
    // empty.
    auto offline = FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    TreeWindow other(offline);
    CZanTargetTreePane* otherPane = other.Install();
    EXPECT_TRUE(offline->Commands().empty());
    EXPECT_TRUE(common::tree::FindByCaption(otherPane->TreeCtrl()->Model(), cap::kOpenProgram)
                    ->Children()
                    .empty());
}

TEST_F(WindowTree, OpeningAProgramReadsItOnceAndActivatesAfterwards) {
    // Clears the directory read from SetUp, so only the commands of the open are counted.
    document->ClearRecords();
    TreeItem* foo = Node("FOO");
    // A second double-click while the program is still being read is dropped.
    bool nested = true;
    // The scripted action runs while the 0x4000 command is running, so this second double-click
    // and OpenItem arrive in the middle of the first open and must both be refused.
    document->Script(0x4000, {.action = [&](core::IFCommand&, core::IFDataManager&) {
                         QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, PointOf(foo));
                         nested = tree->OpenItem(foo);
                     }});
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, PointOf(foo));
    EXPECT_FALSE(nested);
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{0x4000}));
    EXPECT_EQ(Args(0x4000).at("name"), "FOO");
    ASSERT_NE(common::tree::ViewData(foo)->window, nullptr);
    EXPECT_EQ(common::tree::ViewData(foo)->window->windowTitle(), "FOO");
    EXPECT_EQ(tree->ProgramWindows().size(), 1);
    EXPECT_TRUE(tree->IsItemWindowOpen("FOO"));
    EXPECT_FALSE(tree->IsItemWindowOpen("BAR"));

    // Opening an already open program activates its window: no new command and still one
    // sub-window.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, PointOf(foo));
    EXPECT_EQ(document->Commands().size(), 1u);
    EXPECT_EQ(window->MdiArea().subWindowList().size(), 1);
}

TEST_F(WindowTree, ACancelledReadOpensNothing) {
    document->ClearRecords();
    document->Script(0x4000, {.action = [&](core::IFCommand&, core::IFDataManager&) {
                         // The wait dialog exists only while the command runs, so it is looked up
                         // from inside the scripted action.
                         auto* wait = window->findChild<common::dlg::CommandWaitDlg*>();
                         ASSERT_NE(wait, nullptr);
                         wait->CancelButton()->click();
                     }});
    EXPECT_FALSE(tree->OpenItem(Node("BAR")));
    EXPECT_EQ(common::tree::ViewData(Node("BAR"))->window, nullptr);
    EXPECT_TRUE(window->MdiArea().subWindowList().isEmpty());
    // A cancel shows no message box, unlike the failure in the next test.
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(WindowTree, AFailedReadIsShownAndOpensNothing) {
    // A failed 0x4000 is reported in exactly one box.
    document->Script(0x4000, {.result = rc::kTimeout});
    EXPECT_FALSE(tree->OpenItem(Node("BAR")));
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(window->MdiArea().subWindowList().isEmpty());
}

TEST_F(WindowTree, ClosingAProgramWindowClearsItsNode) {
    ASSERT_TRUE(tree->OpenItem(Node("FOO")));
    // A QPointer because closing may delete the frame.
    QPointer<CTargetChildFrame> editor = common::tree::ViewData(Node("FOO"))->window;
    ASSERT_TRUE(editor);
    editor->close();
    EXPECT_EQ(common::tree::ViewData(Node("FOO"))->window, nullptr);
    EXPECT_TRUE(tree->ProgramWindows().isEmpty());
}

TEST_F(WindowTree, NewProgramsAreNumberedAndGetANodeWhenSaved) {
    // Each open of the new-program node makes another window, numbered in order: Program1, then
    // Program2.
    EXPECT_TRUE(tree->OpenItem(Node(cap::kNewProgram)));
    EXPECT_TRUE(tree->OpenItem(Node(cap::kNewProgram)));
    QStringList titles;
    for (QMdiSubWindow* sub : window->MdiArea().subWindowList())
        titles << sub->windowTitle();
    EXPECT_EQ(titles, (QStringList{"Program1", "Program2"}));
    EXPECT_EQ(tree->ProgramWindows().size(), 2);

    // Saved under a name through the window: a node bound to the window.
    auto* first = qobject_cast<CTargetChildFrame*>(window->MdiArea().subWindowList().front());
    // The value that 0x19 stores is passed on as the pgmno argument of 0x0A, as checked below.
    document->Script(0x19, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                         core::CQueryMainpgs mainPrograms;
                         mainPrograms.Add({0, "9"});
                         store.SetQueryMainpgs(mainPrograms);
                     }});
    document->Script(0x0A, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                         core::CQueryPgms names;
                         names.Add({0, "NEWONE"});
                         store.SetQueryPgms(names);
                     }});
    window->AddProgramToTree("NEWONE", first);
    ASSERT_NE(Node("NEWONE"), nullptr);
    EXPECT_EQ(Node("NEWONE")->image, image::kMainProgram);
    EXPECT_EQ(Args(0x0A).at("pgmno"), "9");
    EXPECT_EQ(common::tree::ViewData(Node("NEWONE"))->window, first);

    // Closing both: every window leaves the list.
    EXPECT_TRUE(tree->CloseOpenWindows());
    EXPECT_TRUE(tree->ProgramWindows().isEmpty());
}

TEST_F(WindowTree, ContextMenuOnlyOnPrograms) {
    QStringList shown;
    // The runner replaces showing the menu, so the test reads its entries without a modal popup.
    tree->SetMenuRunner([&](QMenu& menu, const QPoint&) {
        for (QAction* action : menu.actions())
            shown << action->text();
    });
    const auto at = [&](TreeItem* item) { return tree->viewport()->mapToGlobal(PointOf(item)); };
    // Caption nodes and a point below every row get no menu and make the runner run nothing.
    EXPECT_FALSE(tree->ShowContextMenu(at(Node(cap::kProgram))));
    EXPECT_FALSE(tree->ShowContextMenu(at(Node(cap::kPoint))));
    EXPECT_FALSE(tree->ShowContextMenu(tree->viewport()->mapToGlobal(QPoint(5, 3000))));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(tree->ShowContextMenu(at(Node("BAR"))));
    // A right-click selects the row before the menu appears.
    EXPECT_EQ(tree->SelectedItem(), Node("BAR"));
    EXPECT_EQ(shown, (QStringList{"&Open", "Co&py", "&Rename", "&Delete", "Setting Main Program"}));
}

TEST_F(WindowTree, F2StartsARenameLimitedToProgramNames) {
    tree->SelectItem(Node(cap::kPoint));
    QTest::keyClick(tree, Qt::Key_F2);
    // Lets any queued edit start before checking that none did.
    QCoreApplication::processEvents();
    EXPECT_EQ(tree->findChild<QLineEdit*>(), nullptr);  // not a program

    tree->SelectItem(Node("TEST"));
    QTest::keyClick(tree, Qt::Key_F2);
    QLineEdit* field = nullptr;
    // The editor opens through the event loop, so the test polls for it.
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        field = qobject_cast<QLineEdit*>(tree->indexWidget(tree->Model().IndexOf(Node("TEST"))));
        return field != nullptr;
    }));
    // Program names are limited to 32 characters.
    EXPECT_EQ(field->maxLength(), 32);
    field->selectAll();
    QTest::keyClicks(field, "a-1");
    QKeyEvent japanese(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u3042"));
    QCoreApplication::sendEvent(field, &japanese);
    // From "a-1" and a non-Latin character only the letters and digits are kept.
    EXPECT_EQ(field->text(), "a1");
    document->ClearRecords();
    QTest::keyClick(field, Qt::Key_Return);
    // The committed name is upper-cased, so "a1" becomes the node A1.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return Node("A1") != nullptr; }));
    EXPECT_EQ(Args(0x3003),
              (core::IFCommand::Arguments{{"frompgmname", "TEST"}, {"topgmname", "A1"}}));
    // The rename is followed by a reread of the directory and then a 0x19 command.
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{0x3003, 0x400D, 0x19}));
}

TEST_F(WindowTree, RenameRules) {
    TreeItem* test = Node("TEST");
    document->ClearRecords();
    // The upper-cased name is taken: "test" is TEST itself.
    tree->Model().setData(tree->Model().IndexOf(test), "test");
    // The rejection arrives through the event loop, so the box is waited for.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !ui->Boxes().empty(); }));
    EXPECT_EQ(ui->Boxes().front().text, "The chosen program name already exists.");
    EXPECT_EQ(test->text, "TEST");
    // A name that could change the command is never sent.
    tree->Model().setData(tree->Model().IndexOf(test), "X> TO <Y");
    // One character over the 32 limit.
    tree->Model().setData(tree->Model().IndexOf(test), QString(33, 'A'));
    // Lets any queued handling of the two edits run before checking that no command went out.
    QCoreApplication::processEvents();
    EXPECT_TRUE(document->Commands().empty());
    EXPECT_EQ(test->text, "TEST");

    // A refused rename keeps the label.
    document->Script(0x3003, {.result = rc::kTimeout});
    tree->Model().setData(tree->Model().IndexOf(test), "NEW");
    // The second box; the first came from the duplicate name above.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return ui->Boxes().size() == 2; }));
    EXPECT_EQ(test->text, "TEST");

    // An open editor forbids it.
    ASSERT_TRUE(tree->OpenItem(Node("BAR")));
    // The rename is refused with a box and no editor is opened.
    tree->EditLabel(Node("BAR"));
    EXPECT_EQ(ui->Boxes().back().text, "You can't rename while opening program editor.");
    EXPECT_EQ(tree->findChild<QLineEdit*>(), nullptr);
}

TEST_F(WindowTree, CopyStopsAtOneHundredPrograms) {
    int dialogs = 0;
    // Counts calls to the dialog and returns a fixed name and number without showing anything.
    common::tree::SaveProgramDialogFactory() =
        [&](QWidget*) -> std::optional<common::tree::SavedProgram> {
        ++dialogs;
        return common::tree::SavedProgram{"BAZ", 7};
    };
    // Builds a step that stores `count` programs named P1 to P`count`.
    const auto directoryOf = [](int count) {
        return FakeDocument::Step{.action = [count](core::IFCommand&, core::IFDataManager& store) {
            core::CDirs dirs;
            for (int i = 1; i <= count; ++i) {
                core::CDir dir;
                dir.number = i;
                dir.name = QStringLiteral("P%1").arg(i);
                dirs.Add(dir);
            }
            store.SetDirs(dirs);
        }};
    };
    document->Script(0x400D, directoryOf(100));
    // At 100 programs the copy is refused before the dialog is asked.
    EXPECT_FALSE(tree->CopyProgram(Node("FOO")));
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].text,
              "You can not copy the program.\nThe maximum number of programs is 100.");

    document->ClearRecords();
    document->Script(0x400D, directoryOf(99));
    EXPECT_TRUE(tree->CopyProgram(Node("FOO")));
    EXPECT_EQ(dialogs, 1);
    // The dialog's name and number become topgmname and tono.
    EXPECT_EQ(Args(0x3001),
              (core::IFCommand::Arguments{
                  {"frompgmname", "FOO"}, {"topgmname", "BAZ"}, {"tono", "7"}, {"type", "PGM"}}));
    // The copy's name is added as the last program node.
    EXPECT_EQ(Programs().back(), "BAZ");
    EXPECT_EQ(Ids().back(), 0x400Du);

    // A cancelled dialog, or a name that is no program name, sends nothing.
    common::tree::SaveProgramDialogFactory() = [](QWidget*) { return std::nullopt; };
    document->ClearRecords();
    EXPECT_FALSE(tree->CopyProgram(Node("FOO")));
    common::tree::SaveProgramDialogFactory() = [](QWidget*) {
        return std::optional(common::tree::SavedProgram{"A> TO <B", 3});
    };
    EXPECT_FALSE(tree->CopyProgram(Node("FOO")));
    // Each failed attempt still sent the count check, one 0x400D each, but no copy command.
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{0x400D, 0x400D}));
}

TEST_F(WindowTree, DeleteAsksThenErasesClosesAndDropsBreakpoints) {
    auto* breakpoints = new StubBreakpoints;
    breakpoints->rows = {"FOO:3", "BAR:4", "FOO:12"};
    // Installed as the breakpoint pane, so deleting a program can reach its breakpoints.
    window->InstallPane(CTargetFrame::kBreakpointPane, breakpoints);
    ASSERT_TRUE(tree->OpenItem(Node("FOO")));
    document->ClearRecords();

    // With No queued, the confirmation is refused and nothing is sent.
    ui->QueueAnswer(QMessageBox::No);
    EXPECT_FALSE(tree->DeleteProgram(Node("FOO")));
    EXPECT_EQ(ui->Boxes().back().text, "Are you sure you want to delete?");
    EXPECT_TRUE(document->Commands().empty());

    ui->QueueAnswer(QMessageBox::Yes);
    EXPECT_TRUE(tree->DeleteProgram(Node("FOO")));
    EXPECT_EQ(Args(0x3002), (core::IFCommand::Arguments{{"name", "FOO"}, {"type", "PGM"}}));
    EXPECT_EQ(Node("FOO"), nullptr);
    EXPECT_TRUE(window->MdiArea().subWindowList().isEmpty());
    EXPECT_TRUE(tree->ProgramWindows().isEmpty());
    // Only FOO's two breakpoints are dropped; BAR's row stays.
    EXPECT_EQ(breakpoints->rows, QStringList{"BAR:4"});
}

TEST_F(WindowTree, SetMainProgramUpdatesTheIcons) {
    // The value stored by 0x0B is passed on as 0x1019's pgmno; the directory is then reread.
    document->Script(0x0B, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                         core::CQueryPgns numbers;
                         numbers.Add({0, "5"});
                         store.SetQueryPgns(numbers);
                     }});
    document->ClearRecords();
    EXPECT_TRUE(tree->SetMainProgram(Node("TEST")));
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{0x0B, 0x1019, 0x400D}));
    EXPECT_EQ(Args(0x0B).at("pgmname"), "TEST");
    EXPECT_EQ(Args(0x1019).at("pgmno"), "5");
    // TEST takes FOO's former image and FOO takes TEST's; BAR and COMMON keep theirs.
    EXPECT_EQ(ProgramImages(), (std::vector<int>{2, 5, 6, 4}));
}

TEST_F(WindowTree, DataWindowsOpenOnceAndShowAPoint) {
    document->ClearRecords();
    // Opens the point window and sends it a find request whose text is "P15".
    window->ShowPoint(15);
    const auto* point = common::tree::ViewData(Node(cap::kPoint));
    ASSERT_NE(point->window, nullptr);
    auto* view = dynamic_cast<StubDataView*>(point->window->ActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->requests, QStringList{"P15"});
    // A second open reuses the window and sends no command.
    EXPECT_TRUE(tree->OpenItem(Node(cap::kPoint)));
    EXPECT_EQ(window->MdiArea().subWindowList().size(), 1);
    EXPECT_TRUE(document->Commands().empty());

    // A view nobody registered yet opens nothing.
    EXPECT_FALSE(tree->OpenItem(Node(cap::kShift)));
    EXPECT_EQ(window->MdiArea().subWindowList().size(), 1);

    // The frame's caption lookups reach the tree.
    EXPECT_TRUE(window->OpenNodeByCaption(cap::kRobot));
    // Opening by caption from the frame adds a second sub-window.
    EXPECT_EQ(window->MdiArea().subWindowList().size(), 2);
}

TEST_F(WindowTree, RemovingTheGripperClosesItsParameterWindow) {
    // Adds the gripper nodes; removing them must close or hide the gripper parameter window.
    pane->AddGripperItems();
    TreeItem* gripper = Node(cap::kGripper);
    ASSERT_NE(gripper, nullptr);
    ASSERT_TRUE(tree->OpenItem(gripper));
    // A QPointer because the removal may delete the frame.
    QPointer<CTargetChildFrame> opened = common::tree::ViewData(gripper)->window;
    ASSERT_TRUE(opened);
    pane->RemoveGripperItems();
    EXPECT_EQ(Node(cap::kGripper), nullptr);
    EXPECT_EQ(Node(cap::kGripperJog), nullptr);
    EXPECT_TRUE(!opened || !opened->isVisible());
}

TEST_F(WindowTree, TheGripperNodesShowTheGripperPanes) {
    window->InstallGripperPanes();
    // Hidden first, so the check below shows that opening the node made it visible again.
    window->GripperJogPane()->hide();
    pane->AddGripperItems();
    ASSERT_TRUE(tree->OpenItem(Node(cap::kGripperJog)));
    EXPECT_TRUE(window->GripperJogPane()->isVisible());
    ASSERT_FALSE(window->GripperStatusPane()->isVisible());
    ASSERT_TRUE(tree->OpenItem(Node(cap::kGripperStatus)));
    EXPECT_TRUE(window->GripperStatusPane()->isVisible());
}

TEST_F(WindowTree, ProgramAtLineOpensAndMovesTheCaret) {
    window->OpenProgramAtLine("COMMON", 12, 0);
    const CTargetChildFrame* editor = common::tree::ViewData(Node("COMMON"))->window;
    ASSERT_NE(editor, nullptr);
    auto* view = dynamic_cast<StubProgramView*>(editor->ActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lines, std::vector<int>{12});
    document->ClearRecords();
    // The program is already open, so the line goes to the same view with no read.
    window->OpenProgramAtLine("COMMON", 3, 0);
    EXPECT_EQ(view->lines, (std::vector<int>{12, 3}));
    EXPECT_TRUE(document->Commands().empty());
}

TEST_F(WindowTree, CloseOpenWindowsStopsAtAWindowKeptOpen) {
    ASSERT_TRUE(tree->OpenItem(Node("FOO")));
    ASSERT_TRUE(tree->OpenItem(Node("BAR")));
    const auto viewOf = [&](const char* name) {
        return dynamic_cast<StubProgramView*>(
            common::tree::ViewData(Node(name))->window->ActiveView());
    };
    QPointer<CTargetChildFrame> foo = common::tree::ViewData(Node("FOO"))->window;
    // BAR now refuses to close, so CloseOpenWindows closes FOO and stops at BAR.
    viewOf("BAR")->keep = true;
    EXPECT_FALSE(tree->CloseOpenWindows());
    EXPECT_TRUE(!foo || !foo->isVisible());
    EXPECT_EQ(common::tree::ViewData(Node("FOO"))->window, nullptr);
    // BAR is the one window left.
    EXPECT_EQ(tree->ProgramWindows().size(), 1);
    viewOf("BAR")->keep = false;
    EXPECT_TRUE(tree->CloseOpenWindows());
    EXPECT_TRUE(tree->ProgramWindows().isEmpty());

    // A new program window never saved has no node: its closing is logged
    // and changes no node.
    ASSERT_TRUE(tree->NewProgram());
    EXPECT_TRUE(tree->CloseOpenWindows());
    // The program list is unchanged by closing the unsaved window.
    EXPECT_EQ(Programs(), (QStringList{"FOO", "BAR", "COMMON", "TEST"}));
}

TEST_F(WindowTree, ReloadingTheDirectoryReplacesTheList) {
    document->Script(0x400D, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                         FillDirectory(store, {{"NEW", "c"}, {"SEQUENCE", ""}});
                     }});
    // A successful reload replaces the four programs from SetUp with the two scripted ones.
    EXPECT_TRUE(tree->ReloadProgramList());
    EXPECT_EQ(Programs(), (QStringList{"NEW", "SEQUENCE"}));
    EXPECT_EQ(ProgramImages(), (std::vector<int>{5, 7}));

    document->Script(0x400D, {.result = rc::kTimeout});
    EXPECT_FALSE(tree->ReloadProgramList());
    EXPECT_EQ(ui->Boxes().size(), 1u);
    // A failed reload shows one box and keeps the previous list.
    EXPECT_EQ(Programs(), (QStringList{"NEW", "SEQUENCE"}));
}

TEST_F(WindowTree, WizardsRereadTheirOpenDataWindows) {
    // Pallet views are registered here only, since SetUp leaves that slot empty.
    common::tree::TreeViewFactoryOf(TreeView::kPallet) = [](IFDataHost&, const QString&) {
        return new StubDataView;
    };
    const auto reads = [&](int caption) {
        const auto* view = common::tree::ViewData(Node(caption));
        // -1 marks a node with no open window.
        return view->window ? dynamic_cast<StubDataView*>(view->window->ActiveView())->reads : -1;
    };
    tree->ReloadPalletViews();  // nothing open: nothing read
    ASSERT_TRUE(tree->OpenItem(Node(cap::kPallet)));
    ASSERT_TRUE(tree->OpenItem(Node(cap::kPoint)));
    tree->ReloadPalletViews();
    tree->ReloadShiftView();
    // After both reloads the open pallet and point windows have each read once; the shift node was
    // never opened.
    EXPECT_EQ(reads(cap::kPallet), 1);
    EXPECT_EQ(reads(cap::kPoint), 1);
    EXPECT_EQ(reads(cap::kShift), -1);
}

TEST_F(WindowTree, TheTableViewsOpenAndReadTheirTable) {
    // Replaces the stubs with the real table views, which read through the document.
    RegisterTableViews();
    document->ClearRecords();
    ASSERT_TRUE(tree->OpenItem(Node(cap::kShift)));
    // The second open reuses the window, so only one read of the shift table takes place.
    ASSERT_TRUE(tree->OpenItem(Node(cap::kShift)));
    // One read of the shift table, by the one window.
    const auto operations = document->Operations();
    ASSERT_EQ(operations.size(), 1u);
    EXPECT_EQ(operations[0].name, "ReadData");
    EXPECT_EQ(operations[0].kind, core::CSfts::kKind);
    ASSERT_EQ(window->MdiArea().subWindowList().size(), 1);
    auto* shift =
        qobject_cast<common::frame::CTargetShiftFrame*>(window->MdiArea().subWindowList().front());
    ASSERT_NE(shift, nullptr);
    EXPECT_EQ(shift->windowTitle(), "Shift");
    EXPECT_NE(dynamic_cast<common::frame::CGridViewOps*>(shift->ActiveView()), nullptr);
}

TEST(WindowTreeFile, ADataFileHasNoMainProgram) {
    testgui::ScopedUiServices ui;
    // A file connection with the "prm" extension, rather than a live controller.
    auto document = FakeDocument::Create(core::kZanController, core::kConnectionFile);
    auto info = document->GetConnectionInfo();
    info->Set(core::conninfo::kName, "data");
    info->Set(core::conninfo::kFileExtension, "prm");
    document->SetConnectionInfo(info);
    {
        auto* store = dynamic_cast<core::zan::ZanDataManager*>(document->DataManager().get());
        core::zan::CPrms parameters;
        // operator[] creates default entries at keys 1 and 5, which become the two groups under
        // the parameter node.
        parameters[1];
        parameters[5];
        store->SetPrms(parameters);
    }
    TreeWindow window(document);
    CZanTargetTreePane* pane = window.Install();
    document->ClearRecords();
    // A data file has no main program: the name is empty and no command is sent to get it.
    EXPECT_EQ(pane->ZanTree()->GetMainProgramName(), QString());
    EXPECT_TRUE(document->Commands().empty());
    const TreeItem* parameter =
        common::tree::FindByCaption(pane->TreeCtrl()->Model(), cap::kParameter);
    ASSERT_NE(parameter, nullptr);
    QStringList groups;
    for (const auto& child : parameter->Children())
        groups << child->text;
    EXPECT_EQ(groups, (QStringList{"Controller", "IO"}));
}

}  // namespace
}  // namespace gui::zan::tree
