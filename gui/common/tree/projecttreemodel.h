#pragma once

// The project tree's items and rules without its widget: the fixed group and
// action items, one target item per controller or data file with the image
// of its state, the insertion of a target with its default view settings,
// the duplicate test, the default controller name, which items may be
// renamed, dragged and dropped, the context menu's texts and states, and the
// whole-tree walks. CProducerTreeCtrl shows it and runs the project
// operations on it.

#include "gui/common/tree/treeitemmodel.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace core {
class IFConnectionInfo;
class IFTargetDoc;
}  // namespace core

namespace gui::common::tree {

// Indexes in the project tree's image list.
enum ProjectImage : int {
    kImageFolder = 0,   // the groups and "Open File"
    kImageRoot = 1,     // the root; a target item before its state is known
    kImageConnect = 2,  // "Connect New Controller"
    kImageNewFile = 3,  // "New File"
    kImageUnused = 4,
    kImageConnected = 5,     // online controller, connected
    kImageWindowDown = 6,    // online controller, window open, connection down
    kImageDisconnected = 7,  // online controller without a window
    kImageFileOpen = 8,      // data file with its window open
    kImageFileClosed = 9,    // data file without a window
    kProjectImageCount = 10,
};

class ProjectTreeModel : public TreeItemModel {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> addTarget;
        std::function<void()> newDataFile;
        std::function<void()> openDataFile;
    };

    // What the context menu of a target item shows.
    struct TargetMenu {
        bool dataFile = false;
        QString toggleText;     // "Connect"/"Disconnect" or "Open"/"Close"
        bool editable = false;  // Copy, Delete and Rename enabled
    };

    enum class RenameResult {
        kRenamed,
        kRefused,        // not a target, busy, connected or open, empty or too long
        kBadName,        // would leave the file's folder: "/", NUL or ".."
        kMoveFailed,     // the file could not be moved; the old name stays
        kNotInCodePage,  // a controller's name the project's code page cannot hold
    };

    using WindowOpener = std::function<QWidget*(const std::shared_ptr<core::IFTargetDoc>&)>;

    explicit ProjectTreeModel(QObject* parent = nullptr);
    ~ProjectTreeModel() override;

    static QString RootText();
    static QString ControllerGroupText();
    static QString FileGroupText();
    static QString ConnectNewText();
    static QString NewFileText();
    static QString OpenFileText();

    // Root, the two groups and their action items.
    void BuildFixedItems(const Actions& actions);
    TreeItem* ControllerGroup() const;
    TreeItem* FileGroup() const;

    // Opens the controller window of a document being inserted with its
    // window. Without an opener, items are inserted without a window.
    void SetWindowOpener(WindowOpener opener) { m_opener = std::move(opener); }
    bool HasWindowOpener() const { return static_cast<bool>(m_opener); }
    // Receives the time-out notices of the documents listed now and of
    // those inserted later.
    void SetNotifyWindow(QObject* window);
    // True while another project operation runs; the operations that may
    // start while a command pumps messages check it first.
    void SetBusyProbe(std::function<bool()> probe) { m_busy = std::move(probe); }
    bool IsBusy() const { return m_busy && m_busy(); }

    static CPLPTarget* TargetOf(const TreeItem* item);
    static CPLPAction* ActionOf(const TreeItem* item);
    static std::shared_ptr<core::IFTargetDoc> GetItemDoc(const TreeItem* item);
    static QWidget* GetItemWindow(const TreeItem* item);
    static std::shared_ptr<core::IFConnectionInfo> GetItemConnectionInfo(const TreeItem* item);
    static bool IsOnlineItem(const TreeItem* item);
    static bool IsDataFileItem(const TreeItem* item);
    // Online: the document is connected; data file: its window is open.
    static bool IsItemConnected(const TreeItem* item);
    // A target item whose settings may change: not connected, not open.
    static bool CanConnect(const TreeItem* item);
    static bool CanDrag(const TreeItem* item) { return CanConnect(item); }
    // `target` may take a drop of `dragged`: another closed target, and for
    // two data files one of the same extension.
    static bool CanDrop(const TreeItem* dragged, const TreeItem* target);
    static int StateImage(const TreeItem* item);

    TreeItem* FindTargetItem(const core::IFTargetDoc* document) const;
    TreeItem* FindItemByWindow(const QWidget* window) const;
    QWidget* GetTargetFrame(const core::IFTargetDoc* document) const;
    bool IsAnyWindowOpen() const;
    std::vector<TreeItem*> TargetItems() const;
    // The documents of the target items in tree order: a walk that pumps
    // messages finds each item again by its document.
    std::vector<std::shared_ptr<core::IFTargetDoc>> TargetDocuments() const;
    std::vector<std::shared_ptr<core::IFTargetDoc>> OnlineDocuments() const;
    std::vector<QWidget*> CollectTargetWindows() const;
    // The first target item (online controllers only, when asked) whose
    // window is disabled: it runs a modal operation and must not be closed.
    TreeItem* FindBusyWindowItem(bool onlineOnly) const;
    // Writes the window's normal rectangle and show state into the item's
    // settings; nothing for an item without a window.
    static void StorePlacement(const TreeItem* item);
    void StoreAllPlacements() const;

    void UpdateItemImage(TreeItem* item);
    // The item's text, and its window's title, become the document's name.
    void UpdateItemName(TreeItem* item);
    // "Controller<n>" with the smallest n >= 1 that no item carries.
    QString MakeDefaultName() const;

    // Fills the keys of the per-controller view settings that are missing.
    static void ApplyDefaultViewSettings(core::IFConnectionInfo& info);
    // Completes the settings, makes the notify window the document's
    // receiver, opens its window when asked, and adds the item last under
    // `group`. Null, with nothing added, when the window cannot be opened.
    TreeItem* InsertTargetItem(TreeItem* group, bool openWindow,
                               const std::shared_ptr<core::IFTargetDoc>& document);
    bool IsSameTarget(const TreeItem* item, const core::IFTargetDoc& document) const;
    bool HasSameTarget(const core::IFTargetDoc& document) const;

    // Pauses or resumes the cyclic monitoring of the document, or of every
    // document with an open window when `document` is null.
    void PauseCyclic(bool pause, const core::IFTargetDoc* document = nullptr);

    // Rename by label edit: refused while busy, for items that are not
    // closed targets, for an empty text and for online names over 25
    // characters. A data file's file moves with it in its folder.
    RenameResult RenameItem(TreeItem* item, const QString& text);
    // The data-file part of a rename, without the label-edit checks.
    RenameResult RenameDataFile(TreeItem* item, const QString& name);

    std::optional<TargetMenu> MenuFor(const TreeItem* item) const;

    // Notices from documents. Each returns the document's item (null when it
    // has none); the widget refreshes the properties pane for it.
    TreeItem* OnTargetStateChanged(const core::IFTargetDoc* document);
    TreeItem* OnTargetRenamed(const core::IFTargetDoc* document);
    TreeItem* OnTargetReconnected(const core::IFTargetDoc* document);

private:
    TreeItem* InsertAction(TreeItem* group, const QString& text, int image,
                           const std::function<void()>& action);
    RenameResult ApplyName(TreeItem* item, const QString& name);

    WindowOpener m_opener;
    QObject* m_notifyWindow = nullptr;
    std::function<bool()> m_busy;
};

}  // namespace gui::common::tree
