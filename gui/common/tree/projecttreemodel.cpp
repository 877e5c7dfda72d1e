/*
 * Keeps the project tree's data apart from its widget: a root with a controller group and a file
 * group, each holding action items, and below them one target item per document, carrying the
 * document and the window opened for it. Most queries first look up the item's target data by its
 * kind tag, then the document, then its connection kind; an item without target data counts as
 * neither online nor a data file, so every test on it fails. Insertion completes the view settings
 * and wires notices before the item exists, and the rename path writes the settings first and
 * moves a data file's file afterwards, undoing the settings when the move fails. The window
 * opener, notify receiver and busy probe are set by the owner before targets are inserted.
 */
#include "gui/common/tree/projecttreemodel.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/messageids.h"
#include "gui/common/screenplacement.h"
#include "gui/common/viewsettingkeys.h"
#include "util/codec.h"
#include "util/logmng.h"
#include "util/paths.h"

#include <QFile>

#include <QWidget>
#include <algorithm>

namespace gui::common::tree {

namespace {

namespace key = core::conninfo;

// Keys whose texts must all match for two controllers of a kind to be the
// same; the stop bits of a serial line do not count.
constexpr int kSameSerialKeys[] = {key::kSerialPort, key::kSerialBaudRate, key::kSerialDataBits,
                                   key::kSerialParity, key::kSerialFlowControl};
// An ethernet controller is the same when both its address and its port match.
constexpr int kSameEthernetKeys[] = {key::kEthAddress, key::kEthPort};

// Yields 0 for an item with no target document; callers compare the result only against the named
// connection kinds.
int KindOf(const TreeItem* item) {
    const auto document = ProjectTreeModel::GetItemDoc(item);
    return document ? document->ConnectionKind() : 0;
}

QString NameOf(const core::IFTargetDoc& document) {
    const auto info = document.ConnectionInfo();
    return info ? info->Get(key::kName) : QString();
}

}  // namespace

ProjectTreeModel::ProjectTreeModel(QObject* parent) : TreeItemModel(parent) {}

ProjectTreeModel::~ProjectTreeModel() = default;

QString ProjectTreeModel::RootText() {
    return tr("Target Tree");
}
QString ProjectTreeModel::ControllerGroupText() {
    return tr("Controller");
}
QString ProjectTreeModel::FileGroupText() {
    return tr("File");
}
QString ProjectTreeModel::ConnectNewText() {
    return tr("Connect New Controller");
}
QString ProjectTreeModel::NewFileText() {
    return tr("New File");
}
QString ProjectTreeModel::OpenFileText() {
    return tr("Open File");
}

// The groups are later found again by their texts (ControllerGroup, FileGroup), so these texts
// have to stay different from every target's name.
void ProjectTreeModel::BuildFixedItems(const Actions& actions) {
    TreeItem* root = InsertRoot(RootText(), kImageRoot, kImageRoot, nullptr);
    TreeItem* controllers =
        InsertChild(ControllerGroupText(), root, kImageFolder, kImageFolder, nullptr);
    InsertAction(controllers, ConnectNewText(), kImageConnect, actions.addTarget);
    TreeItem* files = InsertChild(FileGroupText(), root, kImageFolder, kImageFolder, nullptr);
    InsertAction(files, NewFileText(), kImageNewFile, actions.newDataFile);
    InsertAction(files, OpenFileText(), kImageFolder, actions.openDataFile);
}

TreeItem* ProjectTreeModel::InsertAction(TreeItem* group, const QString& text, int image,
                                         const std::function<void()>& action) {
    // An action item gets its action data even when the callback is empty, so ActionOf still
    // recognises it.
    auto data = std::make_unique<CPLPAction>();
    if (action)
        data->SetAction(action);
    return InsertChild(text, group, image, image, std::move(data));
}

TreeItem* ProjectTreeModel::ControllerGroup() const {
    // Searches by the translated group text, so this finds the group only after BuildFixedItems
    // has run.
    return FindTreeItemByText(*this, ControllerGroupText());
}

TreeItem* ProjectTreeModel::FileGroup() const {
    return FindTreeItemByText(*this, FileGroupText());
}

CPLPTarget* ProjectTreeModel::TargetOf(const TreeItem* item) {
    CLParamObj* data = item ? item->Data() : nullptr;
    // The kind tag is checked before the downcast; data of any other kind gives null instead of a
    // wrong cast.
    return data && data->kind == CPLPTarget::kKind ? static_cast<CPLPTarget*>(data) : nullptr;
}

CPLPAction* ProjectTreeModel::ActionOf(const TreeItem* item) {
    CLParamObj* data = item ? item->Data() : nullptr;
    return data && data->kind == CPLPAction::kKind ? static_cast<CPLPAction*>(data) : nullptr;
}

std::shared_ptr<core::IFTargetDoc> ProjectTreeModel::GetItemDoc(const TreeItem* item) {
    CPLPTarget* target = TargetOf(item);
    return target ? target->doc : nullptr;
}

QWidget* ProjectTreeModel::GetItemWindow(const TreeItem* item) {
    CPLPTarget* target = TargetOf(item);
    return target ? target->window.data() : nullptr;
}

std::shared_ptr<core::IFConnectionInfo> ProjectTreeModel::GetItemConnectionInfo(
    const TreeItem* item) {
    const auto document = GetItemDoc(item);
    return document ? document->GetConnectionInfo() : nullptr;
}

bool ProjectTreeModel::IsOnlineItem(const TreeItem* item) {
    const int kind = KindOf(item);
    return kind == core::kConnectionSerial || kind == core::kConnectionEthernet;
}

bool ProjectTreeModel::IsDataFileItem(const TreeItem* item) {
    return KindOf(item) == core::kConnectionFile;
}

// An online item always has a document here, since its kind came from one, so the dereference
// follows the kind check.
bool ProjectTreeModel::IsItemConnected(const TreeItem* item) {
    if (IsOnlineItem(item))
        return GetItemDoc(item)->IsConnected();
    if (IsDataFileItem(item))
        return GetItemWindow(item) != nullptr;
    return false;
}

bool ProjectTreeModel::CanConnect(const TreeItem* item) {
    // Non-target items, such as groups and actions, are never connectable, and dragging reuses
    // this test.
    return (IsOnlineItem(item) || IsDataFileItem(item)) && !IsItemConnected(item);
}

bool ProjectTreeModel::CanDrop(const TreeItem* dragged, const TreeItem* target) {
    if (!dragged || !target || dragged == target || !CanDrag(dragged) || !CanDrag(target))
        return false;
    // Only a pair of data files needs the extension check; any other pair of closed targets may
    // drop.
    if (!IsDataFileItem(dragged) || !IsDataFileItem(target))
        return true;
    return GetItemDoc(dragged)->ConnectionInfo()->Get(key::kFileExtension) ==
           GetItemDoc(target)->ConnectionInfo()->Get(key::kFileExtension);
}

// Yields -1 for groups and actions, which UpdateItemImage then leaves unchanged. An online
// controller that is down but still has a window gets kImageWindowDown, so the user can see that
// its window has lost the connection.
int ProjectTreeModel::StateImage(const TreeItem* item) {
    if (IsDataFileItem(item))
        return GetItemWindow(item) ? kImageFileOpen : kImageFileClosed;
    if (!IsOnlineItem(item))
        return -1;
    if (GetItemDoc(item)->IsConnected())
        return kImageConnected;
    return GetItemWindow(item) ? kImageWindowDown : kImageDisconnected;
}

TreeItem* ProjectTreeModel::FindTargetItem(const core::IFTargetDoc* document) const {
    if (!document)
        return nullptr;
    // Compares the raw pointers, so the match is by identity of the document object, not by its
    // settings.
    return FindItem([document](TreeItem* item) { return GetItemDoc(item).get() == document; });
}

TreeItem* ProjectTreeModel::FindItemByWindow(const QWidget* window) const {
    if (!window)
        return nullptr;
    return FindItem([window](TreeItem* item) { return GetItemWindow(item) == window; });
}

QWidget* ProjectTreeModel::GetTargetFrame(const core::IFTargetDoc* document) const {
    return GetItemWindow(FindTargetItem(document));
}

bool ProjectTreeModel::IsAnyWindowOpen() const {
    return FindItem([](TreeItem* item) { return GetItemWindow(item) != nullptr; }) != nullptr;
}

// Walk's callback returns true to keep going, so every item in the tree is visited and the result
// is in walk order.
std::vector<TreeItem*> ProjectTreeModel::TargetItems() const {
    std::vector<TreeItem*> items;
    Walk([&items](TreeItem* item) {
        if (TargetOf(item))
            items.push_back(item);
        return true;
    });
    return items;
}

std::vector<std::shared_ptr<core::IFTargetDoc>> ProjectTreeModel::TargetDocuments() const {
    std::vector<std::shared_ptr<core::IFTargetDoc>> documents;
    for (TreeItem* item : TargetItems())
        documents.push_back(GetItemDoc(item));
    return documents;
}

std::vector<std::shared_ptr<core::IFTargetDoc>> ProjectTreeModel::OnlineDocuments() const {
    std::vector<std::shared_ptr<core::IFTargetDoc>> documents;
    for (TreeItem* item : TargetItems()) {
        if (IsOnlineItem(item))
            documents.push_back(GetItemDoc(item));
    }
    return documents;
}

std::vector<QWidget*> ProjectTreeModel::CollectTargetWindows() const {
    std::vector<QWidget*> windows;
    for (TreeItem* item : TargetItems()) {
        if (QWidget* window = GetItemWindow(item))
            windows.push_back(window);
    }
    return windows;
}

// A disabled window is taken as one that is running a modal operation; the first such item in walk
// order is returned.
TreeItem* ProjectTreeModel::FindBusyWindowItem(bool onlineOnly) const {
    return FindItem([onlineOnly](TreeItem* item) {
        if (onlineOnly && !IsOnlineItem(item))
            return false;
        const QWidget* window = GetItemWindow(item);
        return window && !window->isEnabled();
    });
}

void ProjectTreeModel::StorePlacement(const TreeItem* item) {
    const QWidget* window = GetItemWindow(item);
    if (!window)
        return;
    // The stored normal rectangle is used rather than the current geometry, so a maximised or
    // minimised window still saves its restore size.
    const QRect normal = StoredPlace(*window);
    const int showCmd = window->isMaximized()   ? kShowMaximized
                        : window->isMinimized() ? kShowMinimized
                                                : kShowNormal;
    const auto document = GetItemDoc(item);
    auto info = document->GetConnectionInfo();
    info->SetInt(viewkey::kWndLeft, normal.left());
    info->SetInt(viewkey::kWndTop, normal.top());
    // Right and bottom are stored as left + width and top + height, one past the last pixel,
    // unlike QRect::right(); a 100-wide rectangle at x 10 stores 10 and 110.
    info->SetInt(viewkey::kWndRight, normal.left() + normal.width());
    info->SetInt(viewkey::kWndBottom, normal.top() + normal.height());
    info->SetInt(viewkey::kWndShowCmd, showCmd);
    // The settings are read, changed and handed back with SetConnectionInfo; changing the object
    // obtained from the document without this call is not relied on to update it.
    document->SetConnectionInfo(info);
}

void ProjectTreeModel::StoreAllPlacements() const {
    for (TreeItem* item : TargetItems())
        StorePlacement(item);
}

void ProjectTreeModel::UpdateItemImage(TreeItem* item) {
    const int image = StateImage(item);
    if (image >= 0)
        SetImage(item, image, image);
}

// A null item is fine here: GetItemDoc gives null and nothing changes.
void ProjectTreeModel::UpdateItemName(TreeItem* item) {
    const auto document = GetItemDoc(item);
    if (!document)
        return;
    const QString name = NameOf(*document);
    SetText(item, name);
    if (QWidget* window = GetItemWindow(item))
        window->setWindowTitle(name);
}

QString ProjectTreeModel::MakeDefaultName() const {
    // Counts up from 1 until no item has the text; with "Controller1" and "Controller2" present, n
    // 1 and 2 match, so "Controller3" is returned. The loop ends once a name is free.
    for (int n = 1;; ++n) {
        const QString name = tr("Controller%1").arg(n);
        if (!FindTreeItemByText(*this, name))
            return name;
    }
}

void ProjectTreeModel::ApplyDefaultViewSettings(core::IFConnectionInfo& info) {
    // The window rectangle goes together, only when its first key is
    // missing; the show state has no default here.
    const bool placeRectangle = !info.Has(viewkey::kWndLeft);
    for (const ViewSettingKey& entry : ViewSettingKeys()) {
        if (entry.key == viewkey::kWndShowCmd)
            continue;
        // Relies on the rectangle keys having the lowest values in the view-key order, up to
        // kWndBottom. If kWndLeft is present but kWndTop is missing, placeRectangle is false and
        // kWndTop stays missing, while each other key is still filled on its own.
        const bool rectangle = entry.key <= viewkey::kWndBottom;
        if (rectangle ? placeRectangle : !info.Has(entry.key))
            info.Set(entry.key, QString::fromLatin1(entry.defaultValue));
    }
}

void ProjectTreeModel::SetNotifyWindow(QObject* window) {
    m_notifyWindow = window;
    for (const auto& document : TargetDocuments()) {
        // A null window clears the receiver along with a message id of 0.
        if (document)
            document->SetNotify(window, window ? msg::kTargetNotify : 0);
    }
}

TreeItem* ProjectTreeModel::InsertTargetItem(TreeItem* group, bool openWindow,
                                             const std::shared_ptr<core::IFTargetDoc>& document) {
    if (!document || !document->ConnectionInfo())
        return nullptr;
    // Defaults are applied and notices wired before the window is opened, so the opener already
    // sees complete settings; these changes stay on the document even when the opener fails.
    auto info = document->GetConnectionInfo();
    ApplyDefaultViewSettings(*info);
    document->SetConnectionInfo(info);
    if (m_notifyWindow)
        document->SetNotify(m_notifyWindow, msg::kTargetNotify);

    QWidget* window = nullptr;
    if (openWindow && m_opener) {
        window = m_opener(document);
        if (!window)
            return nullptr;
    }
    // Destroyed with the window it holds when the insertion fails.
    auto data = std::make_unique<CPLPTarget>(document, window);
    TreeItem* item = InsertChild(NameOf(*document), group, kImageRoot, kImageRoot, std::move(data));
    if (!item)
        return nullptr;
    // The item goes in with the root image and gets its state image only once it exists, because
    // StateImage works from the item.
    UpdateItemImage(item);
    return item;
}

bool ProjectTreeModel::IsSameTarget(const TreeItem* item, const core::IFTargetDoc& document) const {
    const auto mine = GetItemDoc(item);
    const auto theirs = document.ConnectionInfo();
    // Documents of different connection kinds are never the same target, whatever their settings.
    if (!mine || !theirs || mine->ConnectionKind() != theirs->Kind())
        return false;
    const auto info = mine->ConnectionInfo();
    auto equal = [&](int key) { return info->Get(key) == theirs->Get(key); };
    switch (theirs->Kind()) {
        case core::kConnectionSerial:
            // Two serial controllers that differ only in stop bits count as the same, because stop
            // bits are left out of the key list.
            return std::all_of(std::begin(kSameSerialKeys), std::end(kSameSerialKeys), equal);
        case core::kConnectionEthernet:
            return std::all_of(std::begin(kSameEthernetKeys), std::end(kSameEthernetKeys), equal);
        case core::kConnectionFile:
            // A data file with an empty path never matches, so two files not yet saved are not
            // treated as duplicates.
            return !info->Get(key::kFilePath).isEmpty() && equal(key::kFilePath);
        default:
            return false;
    }
}

bool ProjectTreeModel::HasSameTarget(const core::IFTargetDoc& document) const {
    return FindItem([&](TreeItem* item) { return IsSameTarget(item, document); }) != nullptr;
}

void ProjectTreeModel::PauseCyclic(bool pause, const core::IFTargetDoc* document) {
    for (TreeItem* item : TargetItems()) {
        if (document && GetItemDoc(item).get() != document)
            continue;
        // Only documents with an open window are paused or resumed; a null document means every
        // target.
        if (GetItemWindow(item))
            GetItemDoc(item)->SetCyclicPause(pause);
    }
}

ProjectTreeModel::RenameResult ProjectTreeModel::RenameItem(TreeItem* item, const QString& text) {
    // CanConnect refuses groups, actions and connected or open targets.
    if (IsBusy() || text.isEmpty() || !CanConnect(item))
        return RenameResult::kRefused;
    // The length limit is enforced for controllers only; a data file's name can be any length.
    if (IsOnlineItem(item) && text.size() > key::kMaxNameLength)
        return RenameResult::kRefused;
    // A data file's name is its file's, kept whole; a controller's name is
    // text of the code page.
    if (IsOnlineItem(item) && !util::FitsCodePage(text))
        return RenameResult::kNotInCodePage;
    return ApplyName(item, text);
}

ProjectTreeModel::RenameResult ProjectTreeModel::RenameDataFile(TreeItem* item,
                                                                const QString& name) {
    if (!IsDataFileItem(item))
        return RenameResult::kRefused;
    const RenameResult result = ApplyName(item, name);
    // The label was already set by ApplyName; UpdateItemName also passes the name to the window's
    // title.
    if (result == RenameResult::kRenamed)
        UpdateItemName(item);
    return result;
}

ProjectTreeModel::RenameResult ProjectTreeModel::ApplyName(TreeItem* item, const QString& name) {
    const bool dataFile = IsDataFileItem(item);
    if (dataFile && !util::IsSafeFileName(name))
        return RenameResult::kBadName;
    const auto document = GetItemDoc(item);
    // The settings are read once before the change and again after SetConnectionInfo, because the
    // file path stored in the document may follow from the new name; the new path is read from the
    // document instead of being built here.
    const auto before = document->GetConnectionInfo();
    auto changed = document->GetConnectionInfo();
    if (changed->Set(key::kName, name) != rc::kOk)
        return RenameResult::kRefused;
    document->SetConnectionInfo(changed);
    const auto after = document->GetConnectionInfo();

    if (dataFile) {
        const QString oldPath = before->Get(key::kFilePath);
        const QString newPath = after->Get(key::kFilePath);
        // QFile::rename refuses an existing target and copies across
        // file systems.
        if (oldPath != newPath && !QFile::rename(oldPath, newPath)) {
            // The old settings are put back, so the document still names the file that remains on
            // disk.
            document->SetConnectionInfo(before);
            return RenameResult::kMoveFailed;
        }
    }
    // The label takes the name as the document stored it, which may differ from the text that was
    // typed.
    SetText(item, after->Get(key::kName));
    return RenameResult::kRenamed;
}

std::optional<ProjectTreeModel::TargetMenu> ProjectTreeModel::MenuFor(const TreeItem* item) const {
    if (!TargetOf(item))
        return std::nullopt;
    TargetMenu menu;
    menu.dataFile = IsDataFileItem(item);
    const bool connected = IsItemConnected(item);
    // The toggle text reflects the state: a data file is opened and closed, a controller is
    // connected and disconnected.
    if (menu.dataFile)
        menu.toggleText = connected ? tr("Close") : tr("Open");
    else
        menu.toggleText = connected ? tr("Disconnect") : tr("Connect");
    menu.editable = CanConnect(item);
    return menu;
}

TreeItem* ProjectTreeModel::OnTargetStateChanged(const core::IFTargetDoc* document) {
    TreeItem* item = FindTargetItem(document);
    if (item)
        SetImage(item, kImageWindowDown, kImageWindowDown);
    return item;
}

TreeItem* ProjectTreeModel::OnTargetRenamed(const core::IFTargetDoc* document) {
    TreeItem* item = FindTargetItem(document);
    // A document with no item gives a null item, which UpdateItemName ignores.
    UpdateItemName(item);
    return item;
}

TreeItem* ProjectTreeModel::OnTargetReconnected(const core::IFTargetDoc* document) {
    TreeItem* item = FindTargetItem(document);
    if (item)
        SetImage(item, kImageConnected, kImageConnected);
    return item;
}

}  // namespace gui::common::tree
