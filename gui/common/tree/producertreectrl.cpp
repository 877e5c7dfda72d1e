/*
 * Shows the project tree and turns keys, clicks and drags into requests to its ProjectOperations,
 * built over its own ProjectTreeModel and the given or shared project file. A mouse gesture spans
 * several handlers: the press records the row and whether it was selected, a long enough move may
 * start a drag, and the release either hands over the drop or starts the rename timer, which a
 * double-click stops. Selection, item changes and document notices all end in
 * UpdatePropertiesPane.
 */
#include "gui/common/tree/producertreectrl.h"

#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/commandtable.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/panel/producerpropertiespanel.h"
#include "gui/common/projectbusyguard.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QStyle>

namespace gui::common::tree {

namespace {

// Each entry gives ThemedIcon a theme name, the program's own icon name and a style fallback; the
// vector is indexed like ProjectImage, so keep that order.
std::vector<QIcon> ProjectImages(const QStyle& style) {
    struct Image {
        const char* theme;  // nullptr: no standard icon fits
        const char* own;
        QStyle::StandardPixmap fallback;
    };
    // In the order of ProjectImage.
    const Image images[kProjectImageCount] = {
        {"folder", "folder", QStyle::SP_DirIcon},
        {nullptr, "project", QStyle::SP_DirOpenIcon},
        {nullptr, "connect-new", QStyle::SP_DriveNetIcon},
        {"document-new", "file-new", QStyle::SP_FileDialogNewFolder},
        {nullptr, "controller", QStyle::SP_DialogYesButton},
        {nullptr, "controller-connected", QStyle::SP_FileIcon},
        {nullptr, "controller-window-open", QStyle::SP_MessageBoxWarning},
        {nullptr, "controller-disconnected", QStyle::SP_DialogCancelButton},
        {nullptr, "datafile-open", QStyle::SP_FileIcon},
        {nullptr, "datafile-closed", QStyle::SP_DialogCloseButton},
    };
    std::vector<QIcon> icons;
    for (const Image& image : images)
        icons.push_back(ThemedIcon(image.theme, image.own, style.standardIcon(image.fallback)));
    return icons;
}

}  // namespace

// m_model is declared before m_operations, so it exists when m_operations takes a reference to it;
// a null project means the shared project file.
CProducerTreeCtrl::CProducerTreeCtrl(QWidget* parent, file::CProjectIniFile* project)
    : CQvTreeCtrl(parent),
      m_operations(m_model, *this, project ? *project : file::CProjectIniFile::GetInstance()) {
    SetModel(&m_model);
    setObjectName(QStringLiteral("ProjectTree"));
    // F2 and a slow second click rename (the click is timed here, so that a
    // double-click that opens the item cancels it).
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_renameTimer.setSingleShot(true);
    // Fires once, a double-click time after a slow click; BeginRename then checks again whether
    // the item may be renamed.
    connect(&m_renameTimer, &QTimer::timeout, this, [this] { BeginRename(); });
    SetImageList(ProjectImages(*style()));
    m_model.SetBusyProbe([] { return ProjectBusyCount() != 0; });
    // The three fixed items run AddTarget, NewDataFile and OpenDataFile, in this order.
    m_model.BuildFixedItems({[this] { m_operations.AddTarget(); },
                             [this] { m_operations.NewDataFile(); },
                             [this] { m_operations.OpenDataFile(); }});
    connect(&m_model, &TreeItemModel::labelEdited, this, &CProducerTreeCtrl::OnLabelEdited);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdatePropertiesPane(); });
    connect(&m_operations, &ProjectOperations::itemsChanged, this,
            &CProducerTreeCtrl::UpdatePropertiesPane);
}

CProducerTreeCtrl::~CProducerTreeCtrl() {
    // Items go before the model they belong to is destroyed.
    SetModel(nullptr);
    m_model.ClearTree();
}

void CProducerTreeCtrl::SetPropertiesPanel(panel::CProducerPropertiesPanel* panel) {
    // Held in a QPointer, so a panel deleted elsewhere leaves m_panel null and
    // UpdatePropertiesPane returns early.
    m_panel = panel;
    if (panel) {
        panel->SetTree(this);
        // A pane shown again shows the current selection.
        connect(panel, &QDockWidget::visibilityChanged, this, [this](bool visible) {
            if (visible)
                UpdatePropertiesPane();
        });
    }
    UpdatePropertiesPane();
}

bool CProducerTreeCtrl::CanConnect(const TreeItem* item) const {
    return ProjectTreeModel::CanConnect(item ? item : SelectedItem());
}

bool CProducerTreeCtrl::IsSelectedWindowOpen() const {
    const TreeItem* item = SelectedItem();
    return ProjectTreeModel::IsOnlineItem(item) && ProjectTreeModel::GetItemWindow(item);
}

void CProducerTreeCtrl::UpdatePropertiesPane() {
    // A hidden pane is not refilled; visibilityChanged refills it when it shows again.
    if (!m_panel || !m_panel->isVisible())
        return;
    // Cleared first, so a selection without a document leaves the pane empty.
    m_panel->Clear();
    if (const auto document = ProjectTreeModel::GetItemDoc(SelectedItem()))
        m_panel->ShowProperties(document);
}

void CProducerTreeCtrl::UpdateItemName() {
    TreeItem* item = SelectedItem();
    if (ProjectTreeModel::TargetOf(item))
        m_model.UpdateItemName(item);
}

void CProducerTreeCtrl::ActivateSelected() {
    // Queued, so that the key or click that asked has ended first.
    if (PostCommand(window(), cmd::kActivate))
        return;
    // Reached when PostCommand reports it did not take the command; the busy test runs when the
    // queued call does, not when asked.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (ProjectBusyCount() == 0)
                m_operations.ActivateItem();
        },
        Qt::QueuedConnection);
}

void CProducerTreeCtrl::BeginRename() {
    TreeItem* item = SelectedItem();
    // Also reached from the rename timer, so busy state and the item are checked at that later
    // moment.
    if (!m_model.IsBusy() && CanConnect(item))
        EditLabel(item);
}

QMenu* CProducerTreeCtrl::CreateTargetMenu(TreeItem* item) {
    // No menu shape means no target item, so no menu.
    const auto shape = m_model.MenuFor(item);
    if (!shape)
        return nullptr;
    auto* menu = new QMenu(this);
    // Copy, Delete and Rename are disabled when the shape is not editable; each action's data
    // holds its command id.
    auto add = [&](int id, const QString& text, const auto* receiver, auto slot) {
        QAction* action = menu->addAction(text, receiver, slot);
        action->setData(id);
        action->setEnabled(shape->editable);
    };
    // Connect/Disconnect or Open/Close, whatever the item's state.
    menu->addAction(shape->toggleText, this, &CProducerTreeCtrl::ToggleSelected)
        ->setData(cmd::kConnectToggle);
    if (shape->dataFile)
        add(cmd::kCopy, tr("&Copy"), &m_operations, &ProjectOperations::CopyDataFile);
    add(cmd::kDelete, tr("Delete"), &m_operations, &ProjectOperations::DeleteTarget);
    add(cmd::kRename, tr("Rename"), this, &CProducerTreeCtrl::BeginRename);
    return menu;
}

void CProducerTreeCtrl::ToggleSelected() {
    TreeItem* item = SelectedItem();
    if (!ProjectTreeModel::TargetOf(item))
        return;
    // An item not connected goes the queued activate way; a connected one has its windows closed.
    if (!ProjectTreeModel::IsItemConnected(item)) {
        ActivateSelected();
        return;
    }
    m_operations.CloseItemWindows(item);
}

void CProducerTreeCtrl::ShowTargetMenu(TreeItem* item, const QPoint& globalPos) {
    // The menu goes with the tree, should the tree go while it is open.
    const QPointer<QMenu> menu = CreateTargetMenu(item ? item : SelectedItem());
    if (!menu)
        return;
    menu->exec(globalPos);
    // If the tree was destroyed during exec, menu is null here and this delete does nothing.
    delete menu.data();
}

void CProducerTreeCtrl::OnTargetStateChanged(const core::IFTargetDoc* document) {
    m_model.OnTargetStateChanged(document);
    UpdatePropertiesPane();
}

void CProducerTreeCtrl::OnTargetRenamed(const core::IFTargetDoc* document) {
    TreeItem* item = m_model.OnTargetRenamed(document);
    // The second test keeps a document with no item, while nothing is selected, from matching as
    // null equal to null.
    if (item == SelectedItem() && SelectedItem())
        UpdatePropertiesPane();
    // A new data file saved under a name of its own has a file to come back to.
    if (item)
        m_operations.OnProjectChanged();
}

void CProducerTreeCtrl::OnTargetReconnected(const core::IFTargetDoc* document) {
    if (m_model.OnTargetReconnected(document) == SelectedItem() && SelectedItem())
        UpdatePropertiesPane();
}

void CProducerTreeCtrl::OnLabelEdited(TreeItem* item, const QString& text) {
    // The row keeps showing the model's text; a successful rename changes it.
    if (text != item->text)
        m_operations.RenameItem(item, text);
}

void CProducerTreeCtrl::keyPressEvent(QKeyEvent* event) {
    // A held key acts once, as repeats go to the base class; while a label is edited every key
    // goes to the editor.
    if (event->isAutoRepeat() || state() == QAbstractItemView::EditingState) {
        CQvTreeCtrl::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            ActivateSelected();
            return;
        case Qt::Key_Delete:
            m_operations.DeleteTarget();
            return;
        case Qt::Key_Menu:
            if (currentIndex().isValid())
                ShowTargetMenu(SelectedItem(),
                               viewport()->mapToGlobal(visualRect(currentIndex()).center()));
            return;
        case Qt::Key_F2:
            BeginRename();
            return;
        default:
            CQvTreeCtrl::keyPressEvent(event);
    }
}

bool CProducerTreeCtrl::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // Checked only for AllEditTriggers or a trigger in editTriggers; any other request is left to
    // the base class.
    const bool asked =
        trigger == QAbstractItemView::AllEditTriggers || (editTriggers() & trigger) != 0;
    if (asked && (m_model.IsBusy() || !ProjectTreeModel::CanConnect(ItemOf(index))))
        return false;
    return CQvTreeCtrl::edit(index, trigger, event);
}

void CProducerTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    m_renameTimer.stop();
    m_pressOnSelected = false;
    TreeItem* item = ItemAt(event->position().toPoint());
    // Only a left double-click on the item already selected activates; anything else is the base
    // class's.
    if (item && item == SelectedItem() && event->button() == Qt::LeftButton) {
        ActivateSelected();
        return;
    }
    CQvTreeCtrl::mouseDoubleClickEvent(event);
}

void CProducerTreeCtrl::contextMenuEvent(QContextMenuEvent* event) {
    TreeItem* item = ItemAt(event->pos());
    if (event->reason() == QContextMenuEvent::Mouse && !item)
        return;  // empty space: no menu, the selection stays
    // Selecting first makes the menu's operations, which act on the selection, act on the clicked
    // item.
    if (item)
        SelectItem(item);
    // With no item, as from the keyboard, ShowTargetMenu uses the selection.
    ShowTargetMenu(item, event->globalPos());
}

void CProducerTreeCtrl::mousePressEvent(QMouseEvent* event) {
    // Recorded before the base class handles the press, since that may change the current row and
    // selection; only a left press keeps a row.
    m_pressIndex = event->button() == Qt::LeftButton
                       ? QPersistentModelIndex(indexAt(event->position().toPoint()))
                       : QPersistentModelIndex();
    m_pressPos = event->position().toPoint();
    m_renameTimer.stop();
    // True only for a left press on a row that is both current and selected.
    m_pressOnSelected = event->button() == Qt::LeftButton && m_pressIndex.isValid() &&
                        QModelIndex(m_pressIndex) == currentIndex() &&
                        selectionModel()->isSelected(m_pressIndex);
    CQvTreeCtrl::mousePressEvent(event);
}

void CProducerTreeCtrl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    TreeItem* pressed = ItemOf(m_pressIndex);
    // A drag starts once the pointer has moved startDragDistance from the press by Manhattan
    // length, e.g. 6 right and 5 down is 11.
    if (!m_dragIndex.isValid() && pressed && (event->buttons() & Qt::LeftButton) &&
        (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        // A drop opens a transfer dialog: never while another operation runs.
        if (!m_model.IsBusy() && ProjectTreeModel::CanDrag(pressed)) {
            SelectItem(pressed);
            m_dragIndex = m_pressIndex;
            setCursor(Qt::DragMoveCursor);
        }
        // Cleared either way, so a refused drag is not tried again in this press.
        m_pressIndex = QPersistentModelIndex();
    }
    TreeItem* dragged = ItemOf(m_dragIndex);
    if (!dragged) {
        CQvTreeCtrl::mouseMoveEvent(event);
        return;
    }
    TreeItem* target = ItemAt(pos);
    m_model.SetDropHighlight(ProjectTreeModel::CanDrop(dragged, target) ? target : nullptr);
}

void CProducerTreeCtrl::mouseReleaseEvent(QMouseEvent* event) {
    CQvTreeCtrl::mouseReleaseEvent(event);
    // A slow click: pressed on the selected row, no drag, left button released on the same row; a
    // double-click within the timer's wait still stops it.
    const bool slowClick = m_pressOnSelected && !m_dragIndex.isValid() &&
                           event->button() == Qt::LeftButton &&
                           indexAt(event->position().toPoint()) == QModelIndex(m_pressIndex);
    m_pressOnSelected = false;
    m_pressIndex = QPersistentModelIndex();
    if (slowClick)
        m_renameTimer.start(QApplication::doubleClickInterval());
    if (!m_dragIndex.isValid())
        return;
    TreeItem* dragged = ItemOf(m_dragIndex);
    TreeItem* target = ItemAt(event->position().toPoint());
    // EndDrag runs before the checks, so highlight and cursor are reset whatever happens; dragged
    // is null if its row went during the drag.
    EndDrag();
    if (!dragged)
        return;
    if (m_model.IsBusy() || !ProjectTreeModel::CanDrop(dragged, target))
        return;
    m_operations.TransferDropped(dragged, target);
}

void CProducerTreeCtrl::EndDrag() {
    m_model.SetDropHighlight(nullptr);
    m_dragIndex = QPersistentModelIndex();
    unsetCursor();
}

}  // namespace gui::common::tree
