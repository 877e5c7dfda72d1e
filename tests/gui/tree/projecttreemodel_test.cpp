/*
 * Unit tests for the project tree model and its underlying tree model, built on fake documents
 * whose connection settings are set through the helpers below. Each fixture test starts from the
 * fixed layout of two groups with their action items, inserts controller or data-file items that
 * share ownership of their documents, then checks images, drag rules, menus, renaming, notices and
 * cyclic pausing. Several tests point an item's window at a stack widget and set it back to
 * nullptr before the test ends, so the item no longer refers to that widget once it is destroyed.
 */
#include "gui/common/tree/projecttreemodel.h"

#include "core/conn/ifconnectioninfo.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>

#include <gtest/gtest.h>

namespace gui::common::tree {
namespace {

using testsupport::FakeDocument;
namespace key = core::conninfo;

// Builds a document of the given connection kind. Each setting must be accepted with kOk; a
// failure prints the key in hex. The edited info is written back with SetConnectionInfo, and
// ClearRecords runs last, after all setup calls.
std::shared_ptr<FakeDocument> MakeDoc(int kind,
                                      std::initializer_list<std::pair<int, QString>> settings) {
    auto document = FakeDocument::Create(core::kZanController, kind);
    auto info = document->GetConnectionInfo();
    for (const auto& [k, value] : settings)
        EXPECT_EQ(info->Set(k, value), rc::kOk) << std::hex << k;
    document->SetConnectionInfo(info);
    document->ClearRecords();
    return document;
}

// Baud rate is fixed at 9600. Only the port separates two serial targets; stop bits do not, as the
// same-target test shows. Callers that need distinct controllers therefore pass different ports.
std::shared_ptr<FakeDocument> Serial(const QString& name, const QString& port = "1",
                                     const QString& stopBits = "1") {
    return MakeDoc(core::kConnectionSerial, {{key::kName, name},
                                             {key::kSerialPort, port},
                                             {key::kSerialBaudRate, "9600"},
                                             {key::kSerialStopBits, stopBits}});
}

// Two Ethernet documents count as the same target when address and port match, whatever their
// names.
std::shared_ptr<FakeDocument> Ethernet(const QString& name, const QString& address,
                                       const QString& port = "23") {
    return MakeDoc(core::kConnectionEthernet,
                   {{key::kName, name}, {key::kEthAddress, address}, {key::kEthPort, port}});
}

// Sets only the path; the item's text is then the path's file name, for example "a.pnt" for
// "/tmp/a.pnt".
std::shared_ptr<FakeDocument> DataFile(const QString& path) {
    return MakeDoc(core::kConnectionFile, {{key::kFilePath, path}});
}

class ProjectTreeModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only the first of the three callbacks is bound, so `added` counts runs of that one
        // action. The two empty callbacks show that an unbound action runs without effect.
        model.BuildFixedItems({[this] { ++added; }, {}, {}});
    }

    // Passing false opens no window for the new item. The return value is the inserted item, or
    // nullptr when insertion failed.
    TreeItem* AddController(const std::shared_ptr<FakeDocument>& document) {
        return model.InsertTargetItem(model.ControllerGroup(), false, document);
    }
    TreeItem* AddFile(const std::shared_ptr<FakeDocument>& document) {
        return model.InsertTargetItem(model.FileGroup(), false, document);
    }

    // Fresh for every test, with its fixed items already built by SetUp.
    ProjectTreeModel model;
    // Incremented only by the action bound in SetUp.
    int added = 0;
};

TEST_F(ProjectTreeModelTest, FixedItemsLayOutGroupsAndActions) {
    TreeItem* root = model.Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text, "Target Tree");
    ASSERT_EQ(root->Children().size(), 2u);
    TreeItem* controllers = model.ControllerGroup();
    TreeItem* files = model.FileGroup();
    ASSERT_EQ(controllers->Children().size(), 1u);
    ASSERT_EQ(files->Children().size(), 2u);
    EXPECT_EQ(controllers->Children()[0]->image, kImageConnect);
    EXPECT_EQ(files->Children()[0]->text, "New File");
    EXPECT_EQ(files->Children()[1]->text, "Open File");

    // The controller group's single fixed item is bound to the counting callback.
    ProjectTreeModel::ActionOf(controllers->Children()[0].get())->Run();
    ProjectTreeModel::ActionOf(files->Children()[0].get())->Run();  // no action bound
    // Still 1, because the file action ran with an empty callback.
    EXPECT_EQ(added, 1);
}

TEST_F(ProjectTreeModelTest, FindTreeItemByTextWalksPreOrderInsideTheStartSubtree) {
    TreeItemModel tree;
    // Searching an empty tree yields nullptr instead of failing.
    EXPECT_EQ(FindTreeItemByText(tree, "x"), nullptr);
    TreeItem* root = tree.InsertRoot("root", 0, 0, nullptr);
    TreeItem* a = tree.InsertChild("a", root, 0, 0, nullptr);
    TreeItem* first = tree.InsertChild("x", a, 0, 0, nullptr);
    TreeItem* b = tree.InsertChild("b", root, 0, 0, nullptr);
    tree.InsertChild("x", b, 0, 0, nullptr);
    TreeItem* y = tree.InsertChild("y", root, 0, 0, nullptr);

    // Tree is root{a{x}, b{x}, y}. A pre-order walk reaches a's x before b's x.
    EXPECT_EQ(FindTreeItemByText(tree, "x"), first);
    // Given a start item, only that item's subtree is searched.
    EXPECT_EQ(FindTreeItemByText(tree, "y", a), nullptr);  // a later sibling is outside
    EXPECT_EQ(FindTreeItemByText(tree, "y"), y);
    // Matching is case-sensitive.
    EXPECT_EQ(FindTreeItemByText(tree, "X"), nullptr);
}

// Counts destructions of the item data.
struct CountedData : CLParamObj {
    // The counter must outlive this data, because the destructor writes through it.
    explicit CountedData(int* counter) : counter(counter) {}
    ~CountedData() override { ++*counter; }
    int* counter;
};

// Tree is root{child{grandchild{leaf}}, sibling}; each node holds its own counted data.
TEST_F(ProjectTreeModelTest, DeletingASubtreeDestroysEveryItemDataOnce) {
    TreeItemModel tree;
    int destroyed = 0;
    auto data = [&] { return std::make_unique<CountedData>(&destroyed); };
    TreeItem* root = tree.InsertRoot("root", 0, 0, data());
    TreeItem* child = tree.InsertChild("child", root, 0, 0, data());
    TreeItem* grandchild = tree.InsertChild("grandchild", child, 0, 0, data());
    tree.InsertChild("leaf", grandchild, 0, 0, data());
    tree.InsertChild("sibling", root, 0, 0, data());

    EXPECT_TRUE(tree.DeleteItemTree(child));
    // child, grandchild and leaf each get destroyed once: 3 in total.
    EXPECT_EQ(destroyed, 3);
    // Only sibling is left under root.
    EXPECT_EQ(root->Children().size(), 1u);
    EXPECT_FALSE(tree.DeleteItemTree(nullptr));

    tree.InsertRoot("new root", 0, 0, nullptr);  // clears the old tree first
    // The old root and sibling add 2 more destructions: 3 + 2 = 5.
    EXPECT_EQ(destroyed, 5);
}

TEST_F(ProjectTreeModelTest, AnItemKeepsItsDocumentAndClosesAWindowStillOpen) {
    auto document = Serial("A");
    // Allocated on the heap and never deleted by the test, so the check below depends on the model
    // disposing of it.
    auto window = new QWidget;
    QPointer<QWidget> watched = window;
    auto* item = model.InsertTargetItem(model.ControllerGroup(), false, document);
    ProjectTreeModel::TargetOf(item)->window = window;
    // The item holds its own share of the document.
    EXPECT_GT(document.use_count(), 1);

    ASSERT_TRUE(model.DeleteItemTree(item));
    // Deleting the item drops that share, leaving only the test's.
    EXPECT_EQ(document.use_count(), 1);
    // Runs pending deleteLater requests, so a window scheduled for deletion is actually destroyed
    // before the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());
}

TEST_F(ProjectTreeModelTest, InsertionCompletesTheViewSettingsThatAreMissing) {
    auto fresh = Serial("Fresh");
    auto placed =
        MakeDoc(core::kConnectionSerial, {{key::kName, "Placed"}, {0x500, "7"}, {0x518, ""}});
    ASSERT_NE(AddController(fresh), nullptr);
    ASSERT_NE(AddController(placed), nullptr);

    // fresh had none of these keys, so each value below was filled in by insertion. 0x504 remains
    // absent.
    auto info = fresh->ConnectionInfo();
    EXPECT_EQ(info->Get(0x500), "0");
    EXPECT_EQ(info->Get(0x502), "1024");
    EXPECT_EQ(info->Get(0x503), "768");
    EXPECT_FALSE(info->Has(0x504));
    EXPECT_EQ(info->Get(0x50C), "-1");
    EXPECT_EQ(info->Get(0x518), "20");
    EXPECT_EQ(info->Get(0x51A), "0");

    auto kept = placed->ConnectionInfo();
    EXPECT_EQ(kept->Get(0x500), "7");
    EXPECT_FALSE(kept->Has(0x502));   // the rectangle goes together with 0x500
    EXPECT_EQ(kept->Get(0x518), "");  // present, even empty, is kept
    // Missing keys other than those tied to 0x500 are still filled in.
    EXPECT_EQ(kept->Get(0x519), "0");
}

TEST_F(ProjectTreeModelTest, InsertionPlacesTheItemLastWithTheImageOfItsState) {
    auto connected = Serial("On", "1");
    connected->SetConnected(true);
    // Already connected before insertion, so its first image shows the connected state.
    TreeItem* first = AddController(connected);
    TreeItem* second = AddController(Serial("Off", "2"));
    TreeItem* file = AddFile(DataFile("/tmp/a.pnt"));

    const auto& children = model.ControllerGroup()->Children();
    ASSERT_EQ(children.size(), 3u);
    // Index 0 holds the fixed action item, so inserted items follow it in insertion order.
    EXPECT_EQ(children[1].get(), first);
    EXPECT_EQ(children[2].get(), second);
    EXPECT_EQ(first->text, "On");
    EXPECT_EQ(first->image, kImageConnected);
    EXPECT_EQ(second->image, kImageDisconnected);
    // A data file's text is the file name taken from its path.
    EXPECT_EQ(file->text, "a.pnt");
    EXPECT_EQ(file->image, kImageFileClosed);
}

TEST_F(ProjectTreeModelTest, ImagesFollowConnectionAndWindow) {
    QWidget window;
    auto online = Serial("On");
    TreeItem* onlineItem = AddController(online);
    auto file = DataFile("/tmp/b.pgm");
    TreeItem* fileItem = AddFile(file);

    struct Case {
        bool connected;
        bool windowOpen;
        int onlineImage;
        int fileImage;
    };
    // Each row gives the expected controller image and file image for one state. A controller
    // shows connected whenever it is connected. Disconnected without a window it shows
    // disconnected; disconnected with a window it shows window-down. A file's image depends only
    // on its window.
    const Case cases[] = {
        {false, false, kImageDisconnected, kImageFileClosed},
        {true, false, kImageConnected, kImageFileClosed},
        {true, true, kImageConnected, kImageFileOpen},
        {false, true, kImageWindowDown, kImageFileOpen},
    };
    for (const Case& c : cases) {
        online->SetConnected(c.connected);
        ProjectTreeModel::TargetOf(onlineItem)->window = c.windowOpen ? &window : nullptr;
        ProjectTreeModel::TargetOf(fileItem)->window = c.windowOpen ? &window : nullptr;
        // Images are recomputed here after each change of state.
        model.UpdateItemImage(onlineItem);
        model.UpdateItemImage(fileItem);
        EXPECT_EQ(onlineItem->image, c.onlineImage) << c.connected << c.windowOpen;
        EXPECT_EQ(fileItem->image, c.fileImage) << c.windowOpen;
    }
    // Clears the pointers to the stack widget before it goes out of scope.
    ProjectTreeModel::TargetOf(onlineItem)->window = nullptr;
    ProjectTreeModel::TargetOf(fileItem)->window = nullptr;
}

TEST_F(ProjectTreeModelTest, InsertionWithAWindowThatCannotOpenAddsNothing) {
    int opened = 0;
    // The opener fails by returning nullptr, and the counter proves it was called.
    model.SetWindowOpener([&](const auto&) {
        ++opened;
        return nullptr;
    });
    auto document = Serial("A");
    // Passing true asks for a window. Because the opener fails, nothing is inserted and nullptr
    // comes back.
    EXPECT_EQ(model.InsertTargetItem(model.ControllerGroup(), true, document), nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(model.TargetItems().empty());
}

TEST_F(ProjectTreeModelTest, SameTargetComparesOnlyTheConnectionKeys) {
    AddController(Serial("S", "1", "1"));
    AddController(Ethernet("E", "192.168.0.1", "23"));
    AddFile(DataFile("/tmp/x.pnt"));
    AddFile(MakeDoc(core::kConnectionFile, {{key::kName, "nopath.pnt"}}));

    struct Case {
        const char* name;
        std::shared_ptr<FakeDocument> document;
        bool same;
    };
    // Names, baud rate and stop bits are ignored. Serial compares the port, Ethernet compares
    // address and port, and files compare the path.
    const Case cases[] = {
        {"serial, other stop bits", Serial("Other", "1", "2"), true},
        {"serial, other port", Serial("S", "2"), false},
        {"ethernet, same address and port", Ethernet("X", "192.168.0.1", "23"), true},
        {"ethernet, other port", Ethernet("E", "192.168.0.1", "24"), false},
        {"data file, same path", DataFile("/tmp/x.pnt"), true},
        {"data file, other path", DataFile("/tmp/y.pnt"), false},
        {"data files without a path", MakeDoc(core::kConnectionFile, {{key::kName, "nopath.pnt"}}),
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(model.HasSameTarget(*c.document), c.same) << c.name;
}

TEST_F(ProjectTreeModelTest, DefaultNameTakesTheFirstFreeNumber) {
    // The name is "Controller" followed by the smallest unused number starting at 1. With 1 and 3
    // taken it is 2; with 1, 2 and 3 taken it is 4.
    EXPECT_EQ(model.MakeDefaultName(), "Controller1");
    AddController(Serial("Controller1", "1"));
    AddController(Serial("Controller3", "3"));
    EXPECT_EQ(model.MakeDefaultName(), "Controller2");
    AddController(Serial("Controller2", "2"));
    EXPECT_EQ(model.MakeDefaultName(), "Controller4");
}

TEST_F(ProjectTreeModelTest, DragAndDropRules) {
    QWidget window;
    TreeItem* pnt = AddFile(DataFile("/tmp/a.pnt"));
    TreeItem* otherPnt = AddFile(DataFile("/tmp/b.pnt"));
    TreeItem* pgm = AddFile(DataFile("/tmp/c.pgm"));
    TreeItem* openPnt = AddFile(DataFile("/tmp/d.pnt"));
    // Gives this file an open window, which bars it as a drag source or a drop target.
    ProjectTreeModel::TargetOf(openPnt)->window = &window;
    TreeItem* offline = AddController(Serial("Off", "1"));
    auto onlineDoc = Serial("On", "2");
    onlineDoc->SetConnected(true);
    TreeItem* online = AddController(onlineDoc);

    struct Case {
        const char* name;
        TreeItem* dragged;
        TreeItem* target;
        bool drop;
    };
    // A file can be dropped on a file with the same extension or on a disconnected controller, and
    // a controller can be dropped on a file. The cases refused are: the item itself, a target with
    // an open window, a connected controller on either end, a group item and a missing target.
    const Case cases[] = {
        {"pnt onto pnt", pnt, otherPnt, true},
        {"pnt onto pgm", pnt, pgm, false},
        {"pnt onto a disconnected controller", pnt, offline, true},
        {"controller onto pgm", offline, pgm, true},
        {"onto itself", pnt, pnt, false},
        {"onto an open file", pnt, openPnt, false},
        {"onto a connected controller", pnt, online, false},
        {"from a connected controller", online, offline, false},
        {"onto a group", pnt, model.FileGroup(), false},
        {"onto nothing", pnt, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectTreeModel::CanDrop(c.dragged, c.target), c.drop) << c.name;
    // An item that cannot be dragged is a connected controller or a file whose window is open.
    EXPECT_FALSE(ProjectTreeModel::CanDrag(online));
    EXPECT_FALSE(ProjectTreeModel::CanDrag(openPnt));
    // Clears the pointer to the stack widget before it goes out of scope.
    ProjectTreeModel::TargetOf(openPnt)->window = nullptr;
}

TEST_F(ProjectTreeModelTest, ContextMenuTextsAndStates) {
    auto onlineDoc = Serial("On", "1");
    TreeItem* online = AddController(onlineDoc);
    TreeItem* file = AddFile(DataFile("/tmp/a.pnt"));

    auto menu = model.MenuFor(online);
    ASSERT_TRUE(menu);
    // A disconnected controller offers Connect and can be edited.
    EXPECT_EQ(menu->toggleText, "Connect");
    EXPECT_TRUE(menu->editable);
    onlineDoc->SetConnected(true);
    menu = model.MenuFor(online);
    // Once connected, the toggle becomes Disconnect and editing is switched off.
    EXPECT_EQ(menu->toggleText, "Disconnect");
    EXPECT_FALSE(menu->editable);

    menu = model.MenuFor(file);
    // A file item's menu is marked as a data file. Its toggle follows the window: Open without
    // one, Close with one.
    EXPECT_TRUE(menu->dataFile);
    EXPECT_EQ(menu->toggleText, "Open");
    EXPECT_TRUE(menu->editable);
    QWidget window;
    ProjectTreeModel::TargetOf(file)->window = &window;
    EXPECT_EQ(model.MenuFor(file)->toggleText, "Close");
    ProjectTreeModel::TargetOf(file)->window = nullptr;

    // Group items get no menu at all.
    EXPECT_FALSE(model.MenuFor(model.FileGroup()));
}

TEST_F(ProjectTreeModelTest, RenamingAnOnlineControllerKeepsItsNameWithinTheLimit) {
    auto onlineDoc = Serial("Old", "1");
    TreeItem* item = AddController(onlineDoc);
    using R = ProjectTreeModel::RenameResult;

    // 26 characters is one over the limit, so the rename is refused and the old text stays.
    EXPECT_EQ(model.RenameItem(item, QString(26, u'n')), R::kRefused);
    EXPECT_EQ(item->text, "Old");
    EXPECT_EQ(model.RenameItem(item, QString()), R::kRefused);
    EXPECT_EQ(model.RenameItem(model.ControllerGroup(), "Group"), R::kRefused);
    // 25 characters is accepted. The new name reaches both the item text and the document's name
    // setting.
    EXPECT_EQ(model.RenameItem(item, QString(25, u'n')), R::kRenamed);
    EXPECT_EQ(item->text, QString(25, u'n'));
    EXPECT_EQ(onlineDoc->ConnectionInfo()->Get(key::kName), QString(25, u'n'));

    onlineDoc->SetConnected(true);
    // A connected controller cannot be renamed.
    EXPECT_EQ(model.RenameItem(item, "Connected"), R::kRefused);
    onlineDoc->SetConnected(false);

    bool busy = true;
    // While the probe reports busy, renaming is refused; once it reports idle, renaming works
    // again.
    model.SetBusyProbe([&] { return busy; });
    EXPECT_EQ(model.RenameItem(item, "WhileBusy"), R::kRefused);
    busy = false;
    EXPECT_EQ(model.RenameItem(item, "Idle"), R::kRenamed);
}

TEST_F(ProjectTreeModelTest, RenamingADataFileMovesItsFileInsideItsFolder) {
    testsupport::TempDir dir;
    const QString folder = dir.path() + "/";
    // An ASSERT inside this lambda returns only from the lambda, not from the test, but the
    // failure is still recorded.
    auto touch = [](const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    touch(folder + "a.pnt");
    touch(folder + "taken.pnt");
    auto document = DataFile(folder + "a.pnt");
    TreeItem* item = AddFile(document);
    using R = ProjectTreeModel::RenameResult;

    // The new base name keeps the old ".pnt" extension. The file on disk moves, and the document's
    // path follows it.
    EXPECT_EQ(model.RenameItem(item, "b"), R::kRenamed);  // keeps its extension
    EXPECT_EQ(item->text, "b.pnt");
    EXPECT_TRUE(QFile::exists(folder + "b.pnt"));
    EXPECT_FALSE(QFile::exists(folder + "a.pnt"));
    EXPECT_EQ(document->ConnectionInfo()->Get(key::kFilePath), folder + "b.pnt");

    // "taken.pnt" already exists, so the move fails. Item text and stored path stay at b.pnt.
    EXPECT_EQ(model.RenameItem(item, "taken"), R::kMoveFailed);
    EXPECT_EQ(item->text, "b.pnt");
    EXPECT_EQ(document->ConnectionInfo()->Get(key::kFilePath), folder + "b.pnt");

    for (const QString& bad :
         {QString("../up"), QString("sub/x"), QString("x..y"), QString("nul") + QChar(u'\0')}) {
        EXPECT_EQ(model.RenameItem(item, bad), R::kBadName) << bad.toStdString();
        EXPECT_EQ(item->text, "b.pnt");
    }
    // None of the rejected names moved the file.
    EXPECT_TRUE(QFile::exists(folder + "b.pnt"));
}

TEST_F(ProjectTreeModelTest, NoticesFindTheItemOfTheirDocument) {
    auto document = Serial("A");
    TreeItem* item = AddController(document);
    QWidget window;
    ProjectTreeModel::TargetOf(item)->window = &window;

    // Each notice looks up the item by its document. With a window open and no connection, the
    // image becomes window-down.
    EXPECT_EQ(model.OnTargetStateChanged(document.get()), item);
    EXPECT_EQ(item->image, kImageWindowDown);
    // A reconnect notice sets the connected image even though the fake document's connected flag
    // was never set.
    EXPECT_EQ(model.OnTargetReconnected(document.get()), item);
    EXPECT_EQ(item->image, kImageConnected);

    auto info = document->GetConnectionInfo();
    info->Set(key::kName, "Renamed");
    document->SetConnectionInfo(info);
    // The new name is read from the document's connection info and copied to both the item text
    // and the window title.
    EXPECT_EQ(model.OnTargetRenamed(document.get()), item);
    EXPECT_EQ(item->text, "Renamed");
    EXPECT_EQ(window.windowTitle(), "Renamed");

    auto stranger = Serial("B", "2");
    // A document that has no item yields nullptr.
    EXPECT_EQ(model.OnTargetStateChanged(stranger.get()), nullptr);
    // The item and its window can be found from each other in both directions.
    EXPECT_EQ(model.FindItemByWindow(&window), item);
    EXPECT_EQ(model.GetTargetFrame(document.get()), &window);
    ProjectTreeModel::TargetOf(item)->window = nullptr;
}

TEST_F(ProjectTreeModelTest, PauseReachesOnlyDocumentsWithAWindow) {
    auto withWindow = Serial("A", "1");
    auto withoutWindow = Serial("B", "2");
    QWidget window;
    ProjectTreeModel::TargetOf(AddController(withWindow))->window = &window;
    AddController(withoutWindow);

    // Resuming reaches only documents whose item has a window.
    model.PauseCyclic(false);
    EXPECT_FALSE(withWindow->CyclicPaused());
    EXPECT_TRUE(withoutWindow->CyclicPaused());  // a new document starts paused
    // Given a document, pausing applies to that document.
    model.PauseCyclic(true, withWindow.get());
    EXPECT_TRUE(withWindow->CyclicPaused());
    EXPECT_TRUE(model.IsAnyWindowOpen());
    // Only the item that has a window contributes to the collected windows.
    ASSERT_EQ(model.CollectTargetWindows().size(), 1u);
    // Clearing the last window pointer also leaves no reference to the stack widget, and no window
    // is reported open afterwards.
    ProjectTreeModel::TargetOf(model.FindTargetItem(withWindow.get()))->window = nullptr;
    EXPECT_FALSE(model.IsAnyWindowOpen());
}

}  // namespace
}  // namespace gui::common::tree
