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

#include <functional>
#include <memory>

class QMenu;

namespace gui::common::file {
class CProjectIniFile;
}

namespace gui::common::panel {
class CProducerPropertiesPanel;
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

    // Answers of the clear-or-delete question of a data file, as the
    // question's dialog returns them.
    enum DeleteFileChoice { kClearEntry = 0, kDeleteFile = 1, kCancelDelete = 2 };

    explicit CProducerTreeCtrl(QWidget* parent = nullptr, file::CProjectIniFile* project = nullptr);
    ~CProducerTreeCtrl() override;

    ProjectTreeModel& Model() { return m_model; }
    Hooks& GetHooks() { return m_hooks; }
    file::CProjectIniFile& Project() { return *m_project; }
    void SetPropertiesPanel(panel::CProducerPropertiesPanel* panel);
    // Opens the controller window of a document. Without one, controllers
    // and data files are listed without windows and "Connect On Add" is not
    // offered.
    void SetWindowOpener(ProjectTreeModel::WindowOpener opener) {
        m_model.SetWindowOpener(std::move(opener));
    }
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
    void OpenProjectFile(const QString& path);
    // False, after telling the user why, when the project file could not be
    // written.
    bool SaveCurrentProject();
    void SaveProjectAs();
    bool RemoveTarget(QvTreeItem* item);
    // False, after a warning naming the controller and bringing its window
    // to the front, when the item's window (or, for null, any target's
    // window; only online controllers' when asked) is disabled by a modal
    // operation.
    bool CheckNotBusy(QvTreeItem* item, bool onlineOnly = false);
    // Store the placement and close the window of an online controller or a
    // data file; false when the window refused. Other items: true.
    bool CloseOnlineWindow(QvTreeItem* item);
    bool CloseFileWindow(QvTreeItem* item);
    // Closes every window, stopping at the first refusal.
    bool CloseAllWindows();
    void DeleteTarget();
    bool RenameItem(QvTreeItem* item, const QString& text);
    bool RenameDataFile(const QString& name);
    void CopyDataFile();
    void CascadeTargetWindows();
    void OpenDataTransfer();

    // Runs the action of the selected item ("Connect New Controller", ...).
    void ActivateSelected();
    // Starts the label edit of the selected item when it may be renamed.
    void BeginRename();
    // The context menu of a target item (null for other items); the caller
    // owns it.
    QMenu* CreateTargetMenu(QvTreeItem* item);
    void ShowTargetMenu(QvTreeItem* item, const QPoint& globalPos);

    void UpdatePropertiesPane();
    void UpdateItemName();
    bool CanConnect(const QvTreeItem* item = nullptr) const;
    bool IsSelectedWindowOpen() const;

    // Notices from documents, forwarded by the project view.
    void OnTargetStateChanged(const core::IFTargetDoc* document);
    void OnTargetRenamed(const core::IFTargetDoc* document);
    void OnTargetReconnected(const core::IFTargetDoc* document);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void OnLabelEdited(QTreeWidgetItem* row, int column);
    // Inserts and lists the document; false, with nothing added, on failure.
    bool AddToProject(QvTreeItem* group, bool openWindow,
                      const std::shared_ptr<core::IFTargetDoc>& document);
    bool CloseItemWindow(QvTreeItem* item, int closedImage);
    // Adds a new or opened data file, refusing one the project holds.
    void AddDataFile(const std::shared_ptr<core::IFTargetDoc>& document);
    void SetDropHighlight(QTreeWidgetItem* row);
    void EndDrag();
    QString ProjectFolder() const;
    void ReportRename(ProjectTreeModel::RenameResult result);

    ProjectTreeModel m_model;
    file::CProjectIniFile* m_project;
    QPointer<panel::CProducerPropertiesPanel> m_panel;
    Hooks m_hooks;
    std::function<int(QWidget*)> m_deleteFileQuestion;
    QvTreeItem* m_pressItem = nullptr;
    QPoint m_pressPos;
    QvTreeItem* m_dragItem = nullptr;
    QTreeWidgetItem* m_dropRow = nullptr;
};

// The one project tree; nullptr when none exists.
CProducerTreeCtrl* ProjectTree();

}  // namespace gui::common::tree
