#pragma once

// The project tree of the project window: the controllers and data files of
// the project under "Controller" and "File", each with the image of its
// state. It runs the project operations (add, delete, rename, fill from and
// save the project, open another one, cascade the controller windows), keeps
// the project file object in step with its items, refills the properties
// pane on every change, and is the process-wide directory of the open
// controller windows. The rules live in ProjectTreeModel.

#include "gui/common/tree/projecttreemodel.h"
#include "gui/common/tree/qvtreectrl.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QMenu;

namespace gui::common::file {
class CProjectIniFile;
}

namespace gui::common::panel {
class CProducerPropertiesPanel;
}
namespace gui::common::frame {
class CTargetFrame;
}

namespace gui::common::tree {

namespace cmd {
constexpr int kConnectToggle = 32916;
constexpr int kActivate = 32917;
constexpr int kRefreshProperties = 32918;
constexpr int kDelete = 32914;
constexpr int kRename = 32915;
constexpr int kCopy = 32991;
}  // namespace cmd

class CProducerTreeCtrl : public CQvTreeCtrl {
    Q_OBJECT
public:
    // The dialogs of other parts of the program that the tree opens. An
    // empty hook does nothing.
    struct Hooks {
        // A data file dropped onto another target: the transfer between them.
        std::function<void(const std::shared_ptr<core::IFTargetDoc>& source,
                           const std::shared_ptr<core::IFTargetDoc>& destination)>
            dragTransfer;
        // "Copy" of a data file: the copy's document, or empty.
        std::function<std::shared_ptr<core::IFTargetDoc>(const std::shared_ptr<core::IFTargetDoc>&)>
            copyDataFile;
        // "Data Transfer...": the free transfer between these controllers.
        std::function<void(const std::vector<std::shared_ptr<core::IFTargetDoc>>&)> dataTransfer;
    };

    // Offset of each controller window from the one before when cascading.
    static constexpr int kCascadeStep = 30;

    // Answers of the clear-or-delete question of a data file, as the
    // question's dialog returns them.
    enum DeleteFileChoice { kClearEntry = 0, kDeleteFile = 1, kCancelDelete = 2 };

    explicit CProducerTreeCtrl(QWidget* parent = nullptr, file::CProjectIniFile* project = nullptr);
    ~CProducerTreeCtrl() override;

    ProjectTreeModel& Model() { return m_model; }
    Hooks& GetHooks() { return m_hooks; }
    file::CProjectIniFile& Project() { return *m_project; }
    void SetPropertiesPanel(panel::CProducerPropertiesPanel* panel);
    // Makes the (not yet created) controller window of a document's
    // generation; null for a generation without one. With a factory the
    // tree opens controller windows itself (OpenTargetWindow); without one,
    // controllers and data files are listed without windows and "Connect On
    // Add" is not offered.
    using FrameFactory =
        std::function<frame::CTargetFrame*(const std::shared_ptr<core::IFTargetDoc>&)>;
    void SetFrameFactory(FrameFactory factory);
    // The question before deleting a data file; by default the clear-or-
    // delete dialog.
    void SetDeleteFileQuestion(std::function<int(QWidget*)> question) {
        m_deleteFileQuestion = std::move(question);
    }

    // Project operations.
    void AddTarget();
    void NewDataFile();
    // `path` presets the file of the Open File dialog (a dropped file).
    void OpenDataFile(const QString& path = QString());
    void FillFromProject();
    bool RemoveAllTargets();
    void OpenProject();
    // A new, empty project in a file the user names, offered in the common
    // folder where the program makes its own projects; the file is written
    // at once.
    void NewProject();
    // The project of the recent list's `path`, as Open Project opens it.
    void OpenRecentProject(const QString& path);
    void OpenProjectFile(const QString& path);
    // False, after telling the user why, when the project file could not be
    // written.
    bool SaveCurrentProject();
    // The project's contents changed (a controller or data file added,
    // removed or renamed, its connection settings changed): the project file
    // is written now, not only when the program ends.
    void OnProjectChanged();
    void SaveProjectAs();
    bool RemoveTarget(TreeItem* item);
    // False, after a warning naming the controller and bringing its window
    // to the front, when the item's window (or, for null, any target's
    // window; only online controllers' when asked) is disabled by a modal
    // operation.
    bool CheckNotBusy(TreeItem* item, bool onlineOnly = false);
    // Store the placement and close the window of an online controller or a
    // data file; false when the window refused. Other items: true.
    bool CloseOnlineWindow(TreeItem* item);
    bool CloseFileWindow(TreeItem* item);
    // Closes every window, stopping at the first refusal.
    bool CloseAllWindows();
    // Asks about every window's unsaved edits in the order CloseAllWindows
    // closes them, and closes none; false at the first Cancel.
    bool AskAboutAllEdits();
    void DeleteTarget();
    bool RenameItem(TreeItem* item, const QString& text);
    bool RenameDataFile(const QString& name);
    void CopyDataFile();
    void CascadeTargetWindows();
    // Every open controller window's program editors take the editor options
    // as they are now.
    void ApplyEditorOptionsToAll();
    void OpenDataTransfer();

    // Connecting, opening and closing controller windows. The operations on
    // the selected item and the whole-project ones count as project
    // operations while they run; an item is looked up again by its document
    // after every call that pumps messages.
    //
    // Connects an online controller that is not connected and opens its
    // window (or tells its open window to reconnect).
    void ConnectItem(TreeItem* item);
    // Loads a data file that is not open and opens its window.
    void OpenDataFileItem(TreeItem* item);
    // Creates, places and shows the window of the document's generation
    // behind the "Connecting..." dialog; null when it cannot be made.
    frame::CTargetFrame* OpenTargetWindow(const std::shared_ptr<core::IFTargetDoc>& document);
    void BringToFront(TreeItem* item);
    // Disconnects a connected online controller; its window stays.
    void DisconnectItem(TreeItem* item);
    // Sends the cancel code to an online controller.
    void SendCancel(TreeItem* item);
    // Enter, double click, context-menu Connect/Open: brings an open
    // window to the front, else connects or opens; runs an action item
    // (which guards itself).
    void ActivateItem();
    void Connect();
    void Disconnect();
    void ConnectAll();
    void DisconnectAll();
    void DisconnectAllOnSuspend();
    void CancelAllCommands();
    // A controller window has closed; false when no item held it.
    bool OnTargetWindowClosed(QObject* window);
    // The context menu's Connect/Disconnect (Open/Close) of the selected
    // item.
    void ToggleSelected();

    // Runs the action of the selected item ("Connect New Controller", ...)
    // through the project window's activate command.
    void ActivateSelected();
    // Starts the label edit of the selected item when it may be renamed.
    void BeginRename();
    // The context menu of a target item (null for other items); the caller
    // owns it.
    QMenu* CreateTargetMenu(TreeItem* item);
    void ShowTargetMenu(TreeItem* item, const QPoint& globalPos);

    void UpdatePropertiesPane();
    void UpdateItemName();
    bool CanConnect(const TreeItem* item = nullptr) const;
    bool IsSelectedWindowOpen() const;

    // Notices from documents, forwarded by the project view.
    void OnTargetStateChanged(const core::IFTargetDoc* document);
    void OnTargetRenamed(const core::IFTargetDoc* document);
    void OnTargetReconnected(const core::IFTargetDoc* document);

signals:
    // The project is now kept in the file at `path`: saved after a change,
    // saved under another name, or another project opened.
    void projectFileChanged(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    // Only a controller or data file is renamed, never an action item.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void OnLabelEdited(TreeItem* item, const QString& text);
    // With a window open, asks whether all may close; true to go on.
    bool MayCloseAllWindows();
    // Closes every window and saves the project before another one takes
    // its place; false when a window stays or the user keeps the project.
    bool LeaveCurrentProject();
    // Leaves the project that is open and loads the one at `path` into the tree.
    void SwitchToProject(const QString& path);
    // Inserts and lists the document; false, with nothing added, on failure.
    bool AddToProject(TreeItem* group, bool openWindow,
                      const std::shared_ptr<core::IFTargetDoc>& document);
    bool CloseItemWindow(TreeItem* item, int closedImage);
    // The document's item keeps its new window with the image; a window
    // whose item has gone closes.
    void KeepWindow(const std::shared_ptr<core::IFTargetDoc>& document, QWidget* window, int image);
    // The window is disabled or a modal dialog runs over it.
    static bool IsWindowBusy(QWidget* window);
    // The receiver of the controller windows' close notice.
    QObject* ProjectWindow();
    // The controller window opened last that is still shown, else the last
    // shown one in the tree; never `except`.
    const QWidget* LastOpenedWindow(const QWidget* except) const;
    // Adds a new or opened data file, refusing one the project holds.
    void AddDataFile(const std::shared_ptr<core::IFTargetDoc>& document);
    void EndDrag();
    QString ProjectFolder() const;
    void ReportRename(ProjectTreeModel::RenameResult result);

    ProjectTreeModel m_model;
    file::CProjectIniFile* m_project;
    QPointer<panel::CProducerPropertiesPanel> m_panel;
    Hooks m_hooks;
    FrameFactory m_frameFactory;
    std::function<int(QWidget*)> m_deleteFileQuestion;
    // Rows, not items: either may be deleted while the mouse is down.
    QPersistentModelIndex m_pressIndex;
    QPoint m_pressPos;
    QPersistentModelIndex m_dragIndex;
    // A click on the item already selected renames it once no double-click
    // followed within the double-click time.
    bool m_pressOnSelected = false;
    QTimer m_renameTimer;
    QPointer<QWidget> m_lastOpened;
};

// The one project tree; nullptr when none exists.
CProducerTreeCtrl* ProjectTree();

}  // namespace gui::common::tree
