#pragma once

// The project tree of the project window: the controllers and data files of
// the project under "Controller" and "File", each with the image of its
// state. It shows the items, keeps the properties pane on the selection,
// and hands what the user picks (activate, connect, delete, rename, a drop,
// the context menu) to its ProjectOperations. The rules live in
// ProjectTreeModel.

#include "gui/common/tree/projectoperations.h"
#include "gui/common/tree/projecttreemodel.h"
#include "gui/common/tree/qvtreectrl.h"

#include <QPointer>
#include <QTimer>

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
    explicit CProducerTreeCtrl(QWidget* parent = nullptr, file::CProjectIniFile* project = nullptr);
    ~CProducerTreeCtrl() override;

    ProjectTreeModel& Model() { return m_model; }
    // The project operations; an operation on "the selected item" acts on
    // this tree's selection.
    ProjectOperations& Operations() { return m_operations; }
    void SetPropertiesPanel(panel::CProducerPropertiesPanel* panel);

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Only a controller or data file is renamed, never an action item.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void OnLabelEdited(TreeItem* item, const QString& text);
    void EndDrag();

    ProjectTreeModel m_model;
    ProjectOperations m_operations;
    QPointer<panel::CProducerPropertiesPanel> m_panel;
    // Rows, not items: either may be deleted while the mouse is down.
    QPersistentModelIndex m_pressIndex;
    QPoint m_pressPos;
    QPersistentModelIndex m_dragIndex;
    // A click on the item already selected renames it once no double-click
    // followed within the double-click time.
    bool m_pressOnSelected = false;
    QTimer m_renameTimer;
};

}  // namespace gui::common::tree
