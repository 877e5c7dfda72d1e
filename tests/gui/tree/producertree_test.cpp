/*
 * Tests the project tree of controllers and data files, driven through its model, its Operations
 * object and key presses, together with the properties panel it fills and the project ini file
 * that holds the targets. The fixture wires one panel and one tree to one project, and Add puts a
 * document into both the model and the project so the two stay in step. Modal dialogs are answered
 * by WhenModal callbacks set before the call that opens them, and message boxes by answers queued
 * on the scripted UI service, whose recorded texts the tests check. Cases cover adding, renaming
 * and deleting targets, the properties pane, saving and opening projects, and closing controller
 * windows.
 */
#include "gui/common/tree/producertreectrl.h"

#include "core/conn/ifconnectioninfo.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/connect/ethernetsettingsdlg.h"
#include "gui/common/dlg/connect/targetpropertydlg.h"
#include "gui/common/dlg/project/checkdeletefiledialog.h"
#include "gui/common/dlg/project/newfiledialog.h"
#include "gui/common/dlg/project/openfiledialog.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/menuresource.h"
#include "gui/common/panel/producerpropertiespanel.h"
#include "gui/common/projectbusyguard.h"
#include "gui/common/screenplacement.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/common/widget/ipaddressedit.h"
#include "tests/gui/harness/modal.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"
#include "util/paths.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace gui::common::tree {
namespace {

using testsupport::FakeDocument;
namespace key = core::conninfo;
namespace viewkey = gui::common::viewkey;

// Creates a fake controller-type document of the given connection kind, sets each key and value on
// its connection info and hands the info back with SetConnectionInfo so the document holds them.
std::shared_ptr<FakeDocument> MakeDoc(int kind,
                                      std::initializer_list<std::pair<int, QString>> settings) {
    auto document = FakeDocument::Create(core::kZanController, kind);
    auto info = document->GetConnectionInfo();
    for (const auto& [k, value] : settings)
        info->Set(k, value);
    document->SetConnectionInfo(info);
    return document;
}

// A controller window that keeps unsaved edits: it refuses to close.
class StubbornWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

class ProducerTreeTest : public ::testing::Test {
protected:
    // The panel is attached before the tree is shown, so selecting an item fills it.
    void SetUp() override {
        panel.show();
        tree.SetPropertiesPanel(&panel);
        tree.show();
    }

    // Puts the document under the file group or the controller group by its connection kind, and
    // adds it to the project as well.
    TreeItem* Add(const std::shared_ptr<core::IFTargetDoc>& document) {
        auto& model = tree.Model();
        TreeItem* group = document->ConnectionKind() == core::kConnectionFile
                              ? model.FileGroup()
                              : model.ControllerGroup();
        TreeItem* item = model.InsertTargetItem(group, false, document);
        project.AddTarget(document);
        return item;
    }
    void Key(Qt::Key key) { QTest::keyClick(&tree, key); }
    // The label editor of the tree, while one is open.
    QLineEdit* Editor() {
        // Returns the first visible line edit under the tree, or null when none is showing.
        for (auto* edit : tree.findChildren<QLineEdit*>()) {
            if (edit->isVisible())
                return edit;
        }
        return nullptr;
    }

    testsupport::TempDir dir;
    testgui::ScopedUiServices ui;
    file::CProjectIniFile project;
    panel::CProducerPropertiesPanel panel;
    // Declared after project and panel, so both exist when the tree is built with the project's
    // address and when SetUp attaches the panel.
    CProducerTreeCtrl tree{nullptr, &project};
};

TEST_F(ProducerTreeTest, ConnectNewControllerAddsItAndRefusesTheSameSettingsTwice) {
    // AddTarget runs the property dialog modally, so the dialog is filled and accepted from the
    // callback queued just before.
    auto addEthernet = [this](const QString& address) {
        testgui::WhenModal([address](QWidget& widget) {
            auto& dialog = dynamic_cast<dlg::CTargetPropertyDlg&>(widget);
            dialog.Tabs()->setCurrentIndex(dlg::CTargetPropertyDlg::kEthernetTab);
            dialog.EthernetPage()->AddressEdit()->setText(address);
            dialog.ConnectOnAddBox()->setChecked(false);
            dialog.accept();
        });
        tree.Operations().AddTarget();
    };
    // Without controller windows to open, connecting on add is not offered.
    testgui::WhenModal([](QWidget& widget) {
        auto* box = dynamic_cast<dlg::CTargetPropertyDlg&>(widget).ConnectOnAddBox();
        EXPECT_FALSE(box->isEnabled());
        EXPECT_FALSE(box->isChecked());
        widget.close();
    });
    // This first dialog is only closed, which adds no target.
    tree.Operations().AddTarget();

    addEthernet("10.0.0.1");
    ASSERT_EQ(project.TargetCount(), 1u);
    TreeItem* item = tree.Model().FindTargetItem(project.GetTarget(0).get());
    ASSERT_NE(item, nullptr);
    // New controllers are named Controller1, Controller2 in turn and start disconnected.
    EXPECT_EQ(item->text, "Controller1");
    EXPECT_EQ(item->image, kImageDisconnected);

    // The same address again is refused with one message and no second target.
    addEthernet("10.0.0.1");
    EXPECT_EQ(project.TargetCount(), 1u);
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_EQ(ui->Texts()[0], "Same setting already exists.");

    ui->Clear();
    addEthernet("10.0.0.2");
    EXPECT_EQ(project.TargetCount(), 2u);
    EXPECT_EQ(tree.Model().FindTargetItem(project.GetTarget(1).get())->text, "Controller2");
}

TEST_F(ProducerTreeTest, ContextMenusFollowTheItemState) {
    auto connected = MakeDoc(core::kConnectionSerial, {{key::kName, "On"}});
    connected->SetConnected(true);
    TreeItem* online = Add(connected);
    TreeItem* file = Add(MakeDoc(core::kConnectionFile, {{key::kFilePath, dir.file("a.pnt")}}));

    auto states = [this](TreeItem* item) {
        // The menu is deleted through unique_ptr; each row pairs an action's text with whether it
        // is enabled.
        std::unique_ptr<QMenu> menu(tree.CreateTargetMenu(item));
        std::vector<std::pair<QString, bool>> result;
        for (QAction* action : menu->actions())
            result.emplace_back(action->text(), action->isEnabled());
        return result;
    };
    using Rows = std::vector<std::pair<QString, bool>>;
    // A connected controller can only be disconnected; a data file offers all four actions; a
    // group item gets no menu at all.
    EXPECT_EQ(states(online), (Rows{{"Disconnect", true}, {"Delete", false}, {"Rename", false}}));
    EXPECT_EQ(states(file),
              (Rows{{"Open", true}, {"&Copy", true}, {"Delete", true}, {"Rename", true}}));
    EXPECT_EQ(tree.CreateTargetMenu(tree.Model().FileGroup()), nullptr);
}

TEST_F(ProducerTreeTest, F2EditsOnlyClosedTargetsAndTheEditRenames) {
    auto connectedDoc =
        MakeDoc(core::kConnectionSerial, {{key::kName, "On"}, {key::kSerialPort, "1"}});
    connectedDoc->SetConnected(true);
    TreeItem* connected = Add(connectedDoc);
    TreeItem* closed =
        Add(MakeDoc(core::kConnectionSerial, {{key::kName, "Off"}, {key::kSerialPort, "2"}}));

    // F2 opens no editor on a connected controller or on a group.
    for (TreeItem* item : {connected, tree.Model().ControllerGroup()}) {
        tree.SelectItem(item);
        Key(Qt::Key_F2);
        EXPECT_EQ(Editor(), nullptr) << item->text.toStdString();
    }
    tree.SelectItem(closed);
    {
        // While a ProjectBusyGuard is alive F2 opens no editor either.
        ProjectBusyGuard busy;
        Key(Qt::Key_F2);
        EXPECT_EQ(Editor(), nullptr);
    }
    Key(Qt::Key_F2);
    QLineEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    editor->setText("Renamed");
    // Return in the editor ends the edit; the label changes both in the item and in the model's
    // data.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the delegate commits queued
    EXPECT_EQ(closed->text, "Renamed");
    EXPECT_EQ(tree.Model().IndexOf(closed).data().toString(), "Renamed");
}

TEST_F(ProducerTreeTest, ABadFileNameIsRefusedWithAMessage) {
    QFile(dir.file("a.pnt")).open(QIODevice::WriteOnly);
    TreeItem* file = Add(MakeDoc(core::kConnectionFile, {{key::kFilePath, dir.file("a.pnt")}}));
    // A name climbing out of the folder is refused: the label stays, one message is shown and the
    // file is not moved.
    EXPECT_FALSE(tree.Operations().RenameItem(file, "../a"));
    EXPECT_EQ(file->text, "a.pnt");
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(QFile::exists(dir.file("a.pnt")));
}

// A controller's name is text of the code page; a data file's name is its
// file's, kept whole in the project whatever the language.
TEST_F(ProducerTreeTest, ANameTheCodePageCannotHoldIsRefusedForAControllerOnly) {
    TreeItem* online = Add(MakeDoc(core::kConnectionSerial, {{key::kName, "A"}}));
    // The controller name is refused with the code page message and keeps its label.
    EXPECT_FALSE(tree.Operations().RenameItem(online, QStringLiteral("A \u65e5")));
    EXPECT_EQ(online->text, "A");
    EXPECT_EQ(ui->Texts(), std::vector<QString>{"The name \"A \u65e5\" holds the character "
                                                "\"\u65e5\", which the code page windows-1252 "
                                                "cannot hold."});
    QFile(dir.file("a.pnt")).open(QIODevice::WriteOnly);
    TreeItem* file = Add(MakeDoc(core::kConnectionFile, {{key::kFilePath, dir.file("a.pnt")}}));
    // The same character in a data file's name is accepted and the file is renamed on disk.
    EXPECT_TRUE(tree.Operations().RenameItem(file, QStringLiteral("\u65e5.pnt")));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("\u65e5.pnt"))));
}

TEST_F(ProducerTreeTest, DeleteKeyRemovesControllersAndDataFiles) {
    auto onlineDoc = MakeDoc(core::kConnectionSerial, {{key::kName, "A"}});
    TreeItem* online = Add(onlineDoc);
    tree.SelectItem(online);
    // Delete asks first: No keeps the controller, Yes removes it from project and tree.
    ui->QueueAnswer(QMessageBox::No);
    Key(Qt::Key_Delete);
    EXPECT_EQ(project.TargetCount(), 1u);
    ui->QueueAnswer(QMessageBox::Yes);
    Key(Qt::Key_Delete);
    EXPECT_EQ(project.TargetCount(), 0u);
    EXPECT_EQ(tree.Model().FindTargetItem(onlineDoc.get()), nullptr);

    for (int choice : {ProjectOperations::kClearEntry, ProjectOperations::kDeleteFile}) {
        const QString path = dir.file(QStringLiteral("f%1.pnt").arg(choice));
        QFile(path).open(QIODevice::WriteOnly);
        tree.SelectItem(Add(MakeDoc(core::kConnectionFile, {{key::kFilePath, path}})));
        // The delete-file question is replaced by a lambda returning the choice: kClearEntry drops
        // the entry and keeps the file, kDeleteFile drops both.
        tree.Operations().SetDeleteFileQuestion([choice](QWidget*) { return choice; });
        Key(Qt::Key_Delete);
        EXPECT_EQ(project.TargetCount(), 0u);
        EXPECT_EQ(QFile::exists(path), choice == ProjectOperations::kClearEntry) << choice;
    }
}

TEST_F(ProducerTreeTest, AControllerWhoseWindowRefusesToCloseIsNotRemoved) {
    auto document = MakeDoc(core::kConnectionSerial, {{key::kName, "A"}});
    TreeItem* item = Add(document);
    StubbornWindow window;
    window.show();
    ProjectTreeModel::TargetOf(item)->window = &window;
    // RemoveTarget fails when the controller's window refuses to close; the item and the project
    // entry stay.
    EXPECT_FALSE(tree.Operations().RemoveTarget(item));
    EXPECT_EQ(tree.Model().FindTargetItem(document.get()), item);
    EXPECT_EQ(project.TargetCount(), 1u);
    // Cleared before the local window is destroyed, so the model is not left pointing at it.
    ProjectTreeModel::TargetOf(item)->window = nullptr;
}

TEST_F(ProducerTreeTest, PropertiesPaneFillsPerKindAndSnapsBackRefusedValues) {
    auto serial =
        MakeDoc(core::kConnectionSerial,
                {{key::kName, "S"}, {key::kSerialPort, "3"}, {key::kSerialBaudRate, "9600"}});
    auto ethernet =
        MakeDoc(core::kConnectionEthernet,
                {{key::kName, "E"}, {key::kEthAddress, "10.0.0.1"}, {key::kEthPort, "23"}});
    QFile(dir.file("d.pnt")).open(QIODevice::WriteOnly);
    auto file = MakeDoc(core::kConnectionFile, {{key::kFilePath, dir.file("d.pnt")}});
    TreeItem* serialItem = Add(serial);
    TreeItem* ethernetItem = Add(ethernet);
    TreeItem* fileItem = Add(file);
    auto* grid = panel.Grid();
    auto value = [grid](const char* name) {
        auto* property = grid->FindProperty(name);
        return property ? property->Value() : QString("<none>");
    };

    tree.SelectItem(serialItem);
    EXPECT_EQ(value("Name"), "S");
    EXPECT_EQ(value("Controller Type"), "TVL500");
    EXPECT_EQ(value("MAC Address"), "");
    EXPECT_EQ(value("Port Number"), "/dev/ttyS2");  // the device port 3 opens
    EXPECT_EQ(value("Baud Rate"), "9600");
    // The port row is read-only; the baud row writes straight into the document's connection info.
    EXPECT_FALSE(grid->FindProperty("Port Number")->flags() & Qt::ItemIsEditable);
    grid->FindProperty("Baud Rate")->SetValue("115200");
    EXPECT_EQ(serial->ConnectionInfo()->Get(key::kSerialBaudRate), "115200");
    // A 26-character name is refused and both the row and the label snap back to "S"; a short one
    // renames the item.
    grid->FindProperty("Name")->SetValue(QString(26, u'x'));
    EXPECT_EQ(value("Name"), "S");
    EXPECT_EQ(serialItem->text, "S");
    grid->FindProperty("Name")->SetValue("S2");
    EXPECT_EQ(serialItem->text, "S2");

    tree.SelectItem(ethernetItem);
    EXPECT_EQ(value("IP Address"), "10.0.0.1");
    // An Ethernet target has no baud row.
    EXPECT_EQ(value("Baud Rate"), "<none>");
    // Port 70000, past the largest TCP port 65535, is refused and the row snaps back to 23.
    grid->FindProperty("Port Number")->SetValue("70000");
    EXPECT_EQ(value("Port Number"), "23");
    grid->FindProperty("IP Address")->SetValue("10.0.0.9");
    EXPECT_EQ(ethernet->ConnectionInfo()->Get(key::kEthAddress), "10.0.0.9");
    // A short form the system would read some other way is refused aloud.
    const std::size_t boxes = ui->Texts().size();
    grid->FindProperty("IP Address")->SetValue("192.168.5");
    EXPECT_EQ(value("IP Address"), "10.0.0.9");
    ASSERT_EQ(ui->Texts().size(), boxes + 1);
    EXPECT_TRUE(ui->Texts().back().startsWith("\"192.168.5\" is not a valid IP address."));

    tree.SelectItem(fileItem);
    // A data file's name row shows its file name without the extension; renaming it to "e" keeps
    // .pnt and renames the file on disk.
    EXPECT_EQ(value("Name"), "d");
    EXPECT_EQ(value("File Path"), dir.file("d.pnt"));
    // A path cut short in a narrow pane shows whole in its tool tip.
    EXPECT_EQ(grid->FindProperty("File Path")->toolTip(1), dir.file("d.pnt"));
    EXPECT_EQ(grid->textElideMode(), Qt::ElideMiddle);
    grid->FindProperty("Name")->SetValue("e");
    EXPECT_EQ(fileItem->text, "e.pnt");
    EXPECT_TRUE(QFile::exists(dir.file("e.pnt")));

    ethernet->SetConnected(true);
    tree.SelectItem(ethernetItem);
    // Once connected, the Name row is disabled.
    EXPECT_FALSE(grid->FindProperty("Name")->flags() & Qt::ItemIsEnabled);
}

TEST_F(ProducerTreeTest, SavedProjectsOpenWithTheSameEntries) {
    Add(MakeDoc(
        core::kConnectionSerial,
        {{key::kName, "Serial"}, {key::kSerialPort, "2"}, {key::kSerialBaudRate, "38400"}}));
    Add(MakeDoc(
        core::kConnectionEthernet,
        {{key::kName, "Eth"}, {key::kEthAddress, "192.168.1.5"}, {key::kEthPort, "10001"}}));
    const QString first = dir.file("first.prj");
    ui->QueueFile(first);
    // The queued path answers the save dialog, and the project takes that path.
    tree.Operations().SaveProjectAs();
    EXPECT_EQ(project.Path(), first);

    file::CProjectIniFile other;
    // A second tree on its own ini reads the saved file back with the same order, labels and
    // settings.
    CProducerTreeCtrl reopened{nullptr, &other};
    reopened.Operations().OpenProjectFile(first);
    const auto items = reopened.Model().TargetItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->text, "Serial");
    EXPECT_EQ(items[1]->text, "Eth");
    const auto serial = ProjectTreeModel::GetItemDoc(items[0])->ConnectionInfo();
    EXPECT_EQ(serial->Get(key::kSerialBaudRate), "38400");
    // Key 0x502, never set by this test, reads back as "1024" after the round trip.
    EXPECT_EQ(serial->Get(0x502), "1024");
    EXPECT_EQ(ProjectTreeModel::GetItemDoc(items[1])->ConnectionInfo()->Get(key::kEthPort),
              "10001");
    EXPECT_EQ(other.TargetCount(), 2u);
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    // Returns "<unreadable>" when the file cannot be opened, so comparisons fail instead of
    // matching empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

TEST_F(ProducerTreeTest, SaveAsWhereNothingCanBeWrittenTellsAndSavesNowhereElse) {
    Add(MakeDoc(core::kConnectionSerial, {{key::kName, "Serial"}, {key::kSerialPort, "2"}}));
    const QString first = dir.file("first.prj");
    ui->QueueFile(first);
    tree.Operations().SaveProjectAs();
    ASSERT_EQ(project.Path(), first);
    ASSERT_TRUE(ui->Texts().empty());

    QFile(dir.file("plain")).open(QIODevice::WriteOnly);
    // A path beneath a regular file can never be written, since that file cannot be a folder.
    const QString blocked = dir.file("plain") + QStringLiteral("/elsewhere.prj");
    // The common folder's files are listed first to prove the failed save writes nothing there.
    const QStringList common = QDir(util::CommonFolder()).entryList(QDir::Files);
    Add(MakeDoc(core::kConnectionSerial, {{key::kName, "Added"}, {key::kSerialPort, "3"}}));
    ui->QueueFile(blocked);
    tree.Operations().SaveProjectAs();
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].contains(blocked)) << ui->Texts()[0].toStdString();
    // One warning names the path, and the project keeps its old path.
    EXPECT_EQ(ui->Boxes()[0].icon, QMessageBox::Warning);
    EXPECT_EQ(project.Path(), first);
    EXPECT_EQ(QDir(util::CommonFolder()).entryList(QDir::Files), common);
    // The project's own file was brought up to date first.
    EXPECT_TRUE(FileBytes(first).contains("Added"));
}

TEST_F(ProducerTreeTest, OpeningAFileThatIsNoProjectLeavesItAndTheProjectUntouched) {
    Add(MakeDoc(core::kConnectionSerial, {{key::kName, "Serial"}, {key::kSerialPort, "2"}}));
    const QString current = dir.file("current.prj");
    ui->QueueFile(current);
    tree.Operations().SaveProjectAs();
    const QString notes = dir.file("notes.prj");
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Milk\nEggs\n");
    }

    // Opening a file with no project content shows one message and leaves the project, its path
    // and its items as they were.
    tree.Operations().OpenProjectFile(notes);
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].contains(QStringLiteral("is not a project file")));
    EXPECT_EQ(project.Path(), current);
    EXPECT_EQ(tree.Model().TargetItems().size(), 1u);
    EXPECT_TRUE(tree.Operations().SaveCurrentProject());  // what closing the window does
    // Saving the current project afterwards does not touch the file that was refused.
    EXPECT_EQ(FileBytes(notes), QByteArray("Milk\nEggs\n"));

    // A project with a value the program refuses opens, telling it once.
    const QString odd = dir.file("odd.prj");
    {
        QFile file(odd);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(
            "[PROJECT]\r\nTARGET_NUM=1\r\n[TARGET0]\r\nCTRL_TYPE=1\r\nCONN_TYPE=2\r\n"
            "CONN_INFO_ETH_ADDR=999.1.1.1\r\nCONN_INFO_ETH_PORT=23\r\n");
    }
    ui->Clear();
    // A project with an address above 255 still opens with its target; the single message quotes
    // the line.
    tree.Operations().OpenProjectFile(odd);
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].contains(QStringLiteral("CONN_INFO_ETH_ADDR=999.1.1.1")));
    EXPECT_EQ(tree.Model().TargetItems().size(), 1u);
    EXPECT_TRUE(tree.Operations().SaveCurrentProject());
    // Saving keeps the refused value as written and shows no further message.
    EXPECT_TRUE(FileBytes(odd).contains("CONN_INFO_ETH_ADDR=999.1.1.1"));
    EXPECT_EQ(ui->Texts().size(), 1u);
}

TEST_F(ProducerTreeTest, AProjectThatCannotBeSavedIsLeftOnlyWhenTheUserSaysSo) {
    Add(MakeDoc(core::kConnectionSerial, {{key::kName, "Kept"}, {key::kSerialPort, "2"}}));
    const QString other = dir.file("other.prj");
    {
        QFile file(other);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[PROJECT]\r\nTARGET_NUM=0\r\n");
    }
    // No project file yet, and a data folder where none can be made.
    QFile(dir.file("plain")).open(QIODevice::WriteOnly);
    // The old value is kept so it can be restored after both attempts.
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    // XDG_DATA_HOME is pointed beneath a regular file, where no folder can be made, so the
    // never-saved project cannot be saved.
    qputenv("XDG_DATA_HOME", (dir.file("plain") + QStringLiteral("/data")).toLocal8Bit());

    // Each attempt takes two answers: Ok for the failed-save message, then the answer to whether
    // to leave without saving.
    ui->QueueAnswer(QMessageBox::Ok);
    ui->QueueAnswer(QMessageBox::No);
    tree.Operations().OpenProjectFile(other);
    ASSERT_EQ(ui->Texts().size(), 2u);
    EXPECT_EQ(ui->Texts()[1], "Open the other project without saving this one?");
    EXPECT_EQ(tree.Model().TargetItems().size(), 1u);
    // No keeps the current project: its item stays and it still has no path.
    EXPECT_TRUE(project.Path().isEmpty());

    ui->QueueAnswer(QMessageBox::Ok);
    ui->QueueAnswer(QMessageBox::Yes);
    tree.Operations().OpenProjectFile(other);
    qputenv("XDG_DATA_HOME", home);
    // Yes opens the other project, which has no targets.
    EXPECT_TRUE(tree.Model().TargetItems().empty());
    EXPECT_EQ(project.Path(), other);
}

TEST_F(ProducerTreeTest, ClosingAllWindowsStoresPlacementsAndStopsAtARefusal) {
    // Walked in tree order: the controllers A and B, then the file c.
    auto first = MakeDoc(core::kConnectionSerial, {{key::kName, "A"}});
    auto second = MakeDoc(core::kConnectionEthernet, {{key::kName, "B"}});
    auto third = MakeDoc(core::kConnectionFile, {{key::kFilePath, dir.file("c.pnt")}});
    TreeItem* firstItem = Add(first);
    TreeItem* thirdItem = Add(third);
    TreeItem* secondItem = Add(second);
    // The QPointer turns null once WA_DeleteOnClose deletes the window on close, which is how the
    // test sees it went.
    QPointer<QWidget> maximised = new QWidget;
    maximised->setAttribute(Qt::WA_DeleteOnClose);
    // Geometry 10, 20 with size 300 by 200 is set before maximising; the stored left is 10 minus
    // the frame's left, the stored bottom 20 + 200 = 220 minus the frame's top.
    maximised->setGeometry(10, 20, 300, 200);
    maximised->showMaximized();
    auto* stubborn = new StubbornWindow;
    stubborn->show();
    auto* untouched = new QWidget;
    untouched->show();
    ProjectTreeModel::TargetOf(firstItem)->window = maximised;
    ProjectTreeModel::TargetOf(secondItem)->window = stubborn;
    ProjectTreeModel::TargetOf(thirdItem)->window = untouched;

    // A place is stored by its frame's corner, so that the title bar stays on
    // the screen when the window opens there again.
    const QMargins frame = gui::common::WindowFrame(maximised);
    // Returns false because B's window refuses; A was closed first, its item marked disconnected
    // and its place stored.
    EXPECT_FALSE(tree.Operations().CloseAllWindows());
    EXPECT_EQ(ProjectTreeModel::GetItemWindow(firstItem), nullptr);
    EXPECT_EQ(firstItem->image, kImageDisconnected);
    EXPECT_EQ(first->ConnectionInfo()->Get(viewkey::kWndShowCmd), "3");
    EXPECT_EQ(first->ConnectionInfo()->Get(viewkey::kWndLeft), QString::number(10 - frame.left()));
    EXPECT_EQ(first->ConnectionInfo()->Get(viewkey::kWndBottom),
              QString::number(220 - frame.top()));
    EXPECT_EQ(ProjectTreeModel::GetItemWindow(secondItem), stubborn);
    // The walk stopped at the refusal: the file's window is still open.
    EXPECT_TRUE(untouched->isVisible());
    // The file's window was never reached, so nothing was stored for it.
    EXPECT_EQ(third->ConnectionInfo()->Get(viewkey::kWndShowCmd), "");

    // A disabled window keeps the whole project as it is.
    untouched->setEnabled(false);
    // The refusal names the file in quotes on the first line of the message.
    EXPECT_FALSE(tree.Operations().RemoveAllTargets());
    EXPECT_EQ(tree.Model().TargetItems().size(), 3u);
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_TRUE(ui->Texts()[0].startsWith("\"c.pnt\"\n")) << ui->Texts()[0].toStdString();

    // Pointers are cleared before the windows are deleted by hand.
    ProjectTreeModel::TargetOf(secondItem)->window = nullptr;
    ProjectTreeModel::TargetOf(thirdItem)->window = nullptr;
    delete stubborn;
    delete untouched;
}

TEST_F(ProducerTreeTest, PropertiesPaneSortsAlphabeticallyAndBack) {
    tree.SelectItem(Add(
        MakeDoc(core::kConnectionEthernet, {{key::kName, "E"}, {key::kEthAddress, "10.0.0.1"}})));
    auto* grid = panel.Grid();
    auto topTexts = [grid] {
        QStringList texts;
        for (int i = 0; i < grid->topLevelItemCount(); ++i)
            texts << grid->topLevelItem(i)->text(0);
        return texts;
    };
    // By default the pane has three categories; the sort command flattens them into five rows in
    // alphabetical order and checks its action.
    EXPECT_EQ(topTexts(), (QStringList{"Name", "Controller", "Connection"}));
    auto& commands = panel.Commands();
    ASSERT_TRUE(commands.Execute(panel::CProducerPropertiesPanel::kSortCommand));
    commands.UpdateAll();
    EXPECT_TRUE(commands.Action(panel::CProducerPropertiesPanel::kSortCommand)->isChecked());
    EXPECT_EQ(topTexts(),
              (QStringList{"Controller Type", "IP Address", "MAC Address", "Name", "Port Number"}));
    // The selection refilling the pane keeps the order.
    tree.UpdatePropertiesPane();
    EXPECT_EQ(topTexts().size(), 5);
    // Running the command again restores the categories.
    commands.Execute(panel::CProducerPropertiesPanel::kSortCommand);
    EXPECT_EQ(topTexts(), (QStringList{"Name", "Controller", "Connection"}));

    grid->collapseAll();
    // Expand all reopens the collapsed categories.
    commands.Execute(panel::CProducerPropertiesPanel::kExpandAllCommand);
    EXPECT_TRUE(grid->topLevelItem(1)->isExpanded());
    EXPECT_TRUE(grid->topLevelItem(2)->isExpanded());
}

TEST(MenuResource, TheEditMenuCarriesItsCommands) {
    QMenu menu;
    menu.addAction("old");
    // An unknown id fails and leaves the menu as it was.
    EXPECT_FALSE(LoadMenuFromResource(menu, 1));
    EXPECT_EQ(menu.actions().size(), 1);

    // The edit menu replaces the old action with one submenu, whose actions carry command ids in
    // their data: cut, copy and paste in that order.
    ASSERT_TRUE(LoadMenuFromResource(menu, menu::kEdit));
    ASSERT_EQ(menu.actions().size(), 1);
    QMenu* edit = menu.actions()[0]->menu();
    ASSERT_NE(edit, nullptr);
    std::vector<int> ids;
    for (QAction* action : edit->actions())
        ids.push_back(action->data().toInt());
    EXPECT_EQ(ids, (std::vector<int>{common::cmd::kEditCut, common::cmd::kEditCopy,
                                     common::cmd::kEditPaste}));
}

TEST_F(ProducerTreeTest, NewAndOpenedDataFilesJoinTheProjectOnce) {
    // Fills the new-file dialog with a name and the program file type; the .pgm extension is added
    // and the file joins the file group.
    auto newFile = [this](const QString& name) {
        testgui::WhenModal([name](QWidget& widget) {
            auto& dialog = dynamic_cast<dlg::CNewFileDialog&>(widget);
            dialog.NameEdit()->setText(name);
            dialog.FileTypeButton(dlg::CNewFileDialog::kProgramFile)->setChecked(true);
            dialog.accept();
        });
        tree.Operations().NewDataFile();
    };
    newFile("cell");
    ASSERT_EQ(project.TargetCount(), 1u);
    TreeItem* created = tree.Model().FindTargetItem(project.GetTarget(0).get());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Parent(), tree.Model().FileGroup());
    EXPECT_EQ(created->text, "cell.pgm");

    // A dropped file presets the path; a file the project holds is refused.
    const QString path = dir.file("line.all");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[PGM]\r\nNAME=MAIN\r\nPGN=1\r\nMOVE P,P1\r\n\r\n[END]\r\n");
    }
    // The dialog must open with the path given to OpenDataFile already in its location field.
    auto openFile = [this, &path] {
        testgui::WhenModal([path](QWidget& widget) {
            auto& dialog = dynamic_cast<dlg::COpenFileDialog&>(widget);
            EXPECT_EQ(dialog.LocationEdit()->text(), path);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        tree.Operations().OpenDataFile(path);
    };
    openFile();
    ASSERT_EQ(project.TargetCount(), 2u);
    EXPECT_EQ(project.GetTarget(1)->ConnectionInfo()->Get(key::kFilePath), path);
    // Opening the same file again is refused with one message and adds nothing.
    openFile();
    EXPECT_EQ(project.TargetCount(), 2u);
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_EQ(ui->Texts()[0], "Have same file.");

    // Deleting it asks whether the file goes too; Cancel keeps everything.
    tree.SelectItem(tree.Model().FindTargetItem(project.GetTarget(1).get()));
    using Button = QPushButton* (dlg::CCheckDeleteFileDialog::*)() const;
    // A pointer to a member function lets one callback press either button: Cancel first, which
    // keeps everything, then Delete, which removes the entry and the file.
    for (Button button : {Button(&dlg::CCheckDeleteFileDialog::CancelButton),
                          Button(&dlg::CCheckDeleteFileDialog::DeleteButton)}) {
        testgui::WhenModal([button](QWidget& widget) {
            (dynamic_cast<dlg::CCheckDeleteFileDialog&>(widget).*button)()->click();
        });
        Key(Qt::Key_Delete);
    }
    EXPECT_EQ(project.TargetCount(), 1u);
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
}  // namespace gui::common::tree
