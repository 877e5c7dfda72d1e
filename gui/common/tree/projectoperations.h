#pragma once

// The project operations behind the project tree: adding, deleting, copying
// and renaming controllers and data files, filling the tree from the project
// file and saving it after every change, a new or another project, and the
// controller windows: connecting or loading and opening them, bringing them
// to the front, closing, disconnecting and cascading them. The tree shows
// the items and hands the user's picks to these; an operation on "the
// selected item" acts on the tree's selection. The project file object is
// kept in step with the items.
//
// Connecting, loading and closing pump messages, so an item may be gone
// when they return: items are found again by their document afterwards.

#include "gui/common/dlg/connect/serialportlist.h"
#include "gui/common/tree/projecttreemodel.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace core {
class IFTargetDoc;
}

namespace gui::common::file {
class CProjectIniFile;
}

namespace gui::common::frame {
class IFProjectSide;
}

namespace gui::common::tree {

class CQvTreeCtrl;

class ProjectOperations : public QObject {
    Q_OBJECT
public:
    // The dialogs of other parts of the program that the operations open.
    // An empty hook does nothing.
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

    // Makes the (not yet created) controller window of a document's
    // generation; null for a generation without one.
    using FrameFactory =
        std::function<frame::IFProjectSide*(const std::shared_ptr<core::IFTargetDoc>&)>;

    // Offset of each controller window from the one before when cascading.
    static constexpr int kCascadeStep = 30;

    // Answers of the clear-or-delete question of a data file, as the
    // question's dialog returns them.
    enum DeleteFileChoice { kClearEntry = 0, kDeleteFile = 1, kCancelDelete = 2 };

    // `view` shows `model`: its selection is the selected item, and it
    // parents the boxes and dialogs.
    ProjectOperations(ProjectTreeModel& model, CQvTreeCtrl& view, file::CProjectIniFile& project);

    file::CProjectIniFile& Project() { return m_project; }
    Hooks& GetHooks() { return m_hooks; }
    // With a factory the operations open controller windows themselves
    // (OpenTargetWindow); without one, controllers and data files are
    // listed without windows and "Connect On Add" is not offered.
    void SetFrameFactory(FrameFactory factory);
    // The question before deleting a data file; by default the clear-or-
    // delete dialog.
    void SetDeleteFileQuestion(std::function<int(QWidget*)> question) {
        m_deleteFileQuestion = std::move(question);
    }
    // The serial ports Connect New Controller offers; by default the
    // system's.
    void SetSerialPortList(std::function<std::vector<dlg::SerialPortEntry>()> list) {
        m_serialPorts = std::move(list);
    }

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
    // Deletes the selected controller or data file after asking.
    void DeleteTarget();
    // Renames the item (null: the selected one), telling the user why not.
    bool RenameItem(TreeItem* item, const QString& text);
    // Renames the selected data file's file.
    bool RenameDataFile(const QString& name);
    void CopyDataFile();
    void CascadeTargetWindows();
    // Every open controller window's program editors take the editor options
    // as they are now.
    void ApplyEditorOptionsToAll();
    void OpenDataTransfer();
    // The transfer of a data file dropped onto another target.
    void TransferDropped(TreeItem* source, TreeItem* destination);

    // Connecting, opening and closing controller windows. The operations on
    // the selected item and the whole-project ones count as project
    // operations while they run.
    //
    // Connects an online controller that is not connected and opens its
    // window (or tells its open window to reconnect).
    void ConnectItem(TreeItem* item);
    // Loads a data file that is not open and opens its window.
    void OpenDataFileItem(TreeItem* item);
    // Creates, places and shows the window of the document's generation
    // behind the "Connecting..." dialog; null when it cannot be made.
    QWidget* OpenTargetWindow(const std::shared_ptr<core::IFTargetDoc>& document);
    void BringToFront(TreeItem* item);
    // Disconnects a connected online controller; its window stays.
    void DisconnectItem(TreeItem* item);
    // Sends the cancel code to an online controller.
    void SendCancel(TreeItem* item);
    // Brings the selected item's open window to the front, else connects or
    // opens it; runs an action item (which guards itself).
    void ActivateItem();
    void Connect();
    void Disconnect();
    // Closes the windows of a connected item (disconnecting a controller)
    // unless one of them is busy.
    void CloseItemWindows(TreeItem* item);
    void ConnectAll();
    void DisconnectAll();
    void DisconnectAllOnSuspend();
    void CancelAllCommands();
    // A controller window has closed; false when no item held it.
    bool OnTargetWindowClosed(QObject* window);

signals:
    // The project is now kept in the file at `path`: saved after a change,
    // saved under another name, or another project opened.
    void projectFileChanged(const QString& path);
    // Items were added, removed or renamed, or their windows or connections
    // changed: the properties pane shows the selection again.
    void itemsChanged();

protected:
    // Without a project window around the tree, the operations hear the
    // controller windows' close notices.
    bool event(QEvent* event) override;

private:
    // With a window open, asks whether all may close; true to go on.
    bool MayCloseAllWindows();
    // Closes every window and saves the project before another one takes
    // its place; false when a window stays or the user keeps the project.
    bool LeaveCurrentProject();
    // Leaves the project that is open and loads the one at `path` into the tree.
    void SwitchToProject(const QString& path);
    // Loads the project at `path` into the tree, the one before left.
    void EnterProject(const QString& path);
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
    QString ProjectFolder() const;
    void ReportRename(ProjectTreeModel::RenameResult result, const QString& name);

    ProjectTreeModel& m_model;
    CQvTreeCtrl& m_view;
    file::CProjectIniFile& m_project;
    Hooks m_hooks;
    FrameFactory m_frameFactory;
    std::function<int(QWidget*)> m_deleteFileQuestion;
    std::function<std::vector<dlg::SerialPortEntry>()> m_serialPorts;
    QPointer<QWidget> m_lastOpened;
};

}  // namespace gui::common::tree
