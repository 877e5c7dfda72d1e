#include "gui/common/tree/producertreectrl.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/connect/targetpropertydlg.h"
#include "gui/common/dlg/project/checkdeletefiledialog.h"
#include "gui/common/dlg/project/newfiledialog.h"
#include "gui/common/dlg/project/openfiledialog.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/panel/producerpropertiespanel.h"
#include "gui/common/projectbusyguard.h"
#include "gui/common/uiservices.h"
#include "util/logmng.h"
#include "util/paths.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStyle>

namespace gui::common::tree {

namespace {

namespace key = core::conninfo;

CProducerTreeCtrl* g_projectTree = nullptr;

static_assert(int(CProducerTreeCtrl::kClearEntry) == int(dlg::CCheckDeleteFileDialog::kClear) &&
              int(CProducerTreeCtrl::kDeleteFile) == int(dlg::CCheckDeleteFileDialog::kDelete) &&
              int(CProducerTreeCtrl::kCancelDelete) == int(dlg::CCheckDeleteFileDialog::kCancel));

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

CProducerTreeCtrl* ProjectTree() {
    return g_projectTree;
}

CProducerTreeCtrl::CProducerTreeCtrl(QWidget* parent, file::CProjectIniFile* project)
    : CQvTreeCtrl(parent), m_project(project ? project : &file::CProjectIniFile::GetInstance()) {
    g_projectTree = this;
    SetModel(&m_model);
    setObjectName(QStringLiteral("ProjectTree"));
    // F2 and a slow second click rename (the click is timed here, so that a
    // double-click that opens the item cancels it).
    setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_renameTimer.setSingleShot(true);
    connect(&m_renameTimer, &QTimer::timeout, this, [this] { BeginRename(); });
    SetImageList(ProjectImages(*style()));
    m_model.SetBusyProbe([] { return ProjectBusyCount() != 0; });
    m_model.BuildFixedItems(
        {[this] { AddTarget(); }, [this] { NewDataFile(); }, [this] { OpenDataFile(); }});
    connect(&m_model, &TreeItemModel::labelEdited, this, &CProducerTreeCtrl::OnLabelEdited);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { UpdatePropertiesPane(); });
}

CProducerTreeCtrl::~CProducerTreeCtrl() {
    if (g_projectTree == this)
        g_projectTree = nullptr;
    // Items go before the model they belong to is destroyed.
    SetModel(nullptr);
    m_model.ClearTree();
}

void CProducerTreeCtrl::SetPropertiesPanel(panel::CProducerPropertiesPanel* panel) {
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
    if (!m_panel || !m_panel->isVisible())
        return;
    m_panel->Clear();
    if (const auto document = ProjectTreeModel::GetItemDoc(SelectedItem()))
        m_panel->ShowProperties(document);
}

void CProducerTreeCtrl::UpdateItemName() {
    TreeItem* item = SelectedItem();
    if (ProjectTreeModel::TargetOf(item))
        m_model.UpdateItemName(item);
}

bool CProducerTreeCtrl::AddToProject(TreeItem* group, bool openWindow,
                                     const std::shared_ptr<core::IFTargetDoc>& document) {
    TreeItem* item = m_model.InsertTargetItem(group, openWindow, document);
    if (!item) {
        util::LogUnexpected();
        return false;
    }
    m_project->AddTarget(document);
    UpdatePropertiesPane();
    OnProjectChanged();
    return true;
}

void CProducerTreeCtrl::AddTarget() {
    RunGuarded([this] {
        dlg::CTargetPropertyDlg::Setup setup;
        setup.defaultName = m_model.MakeDefaultName();
        setup.offerConnectOnAdd = m_model.HasWindowOpener();
        dlg::CTargetPropertyDlg dialog(this, setup);
        const int result = dialog.exec();
        activateWindow();
        if (result != QDialog::Accepted)
            return;
        const auto document = dialog.TargetDoc();
        if (!document)
            return;
        if (m_model.HasSameTarget(*document)) {
            Message(this, tr("Same setting already exists."), QMessageBox::Ok,
                    QMessageBox::Warning);
            return;
        }
        if (dialog.ConnectOnAdd() && document->Connect() != rc::kOk) {
            Message(this, tr("Failed to connect."), QMessageBox::Ok, QMessageBox::Warning);
            return;
        }
        AddToProject(m_model.ControllerGroup(), dialog.ConnectOnAdd(), document);
    });
}

void CProducerTreeCtrl::NewDataFile() {
    dlg::CNewFileDialog dialog(this);
    const int result = dialog.exec();
    activateWindow();
    if (result == QDialog::Accepted)
        AddDataFile(dialog.Document());
}

void CProducerTreeCtrl::OpenDataFile(const QString& path) {
    // The project window pauses the cyclic monitoring while the file loads.
    dlg::COpenFileDialog dialog(this, window());
    if (!path.isEmpty())
        dialog.SetInitialPath(path);
    const int result = dialog.exec();
    activateWindow();
    if (result == QDialog::Accepted)
        AddDataFile(dialog.Document());
}

void CProducerTreeCtrl::AddDataFile(const std::shared_ptr<core::IFTargetDoc>& document) {
    if (!document)
        return;
    if (m_model.HasSameTarget(*document)) {
        Message(this, tr("Have same file."), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    AddToProject(m_model.FileGroup(), true, document);
}

void CProducerTreeCtrl::FillFromProject() {
    RemoveAllTargets();
    for (const auto& document : m_project->Targets()) {
        TreeItem* group = document->ConnectionKind() == core::kConnectionFile
                              ? m_model.FileGroup()
                              : m_model.ControllerGroup();
        m_model.InsertTargetItem(group, false, document);
    }
    UpdatePropertiesPane();
}

bool CProducerTreeCtrl::RemoveAllTargets() {
    // A step of the project operation under way (opening a project, a
    // dropped or handed-over one too, whose guard is held): busy for its
    // time, never refused for it.
    ProjectBusyGuard busy;
    if (!CheckNotBusy(nullptr))
        return false;
    bool removed = true;
    for (const auto& document : m_model.TargetDocuments())
        removed = RemoveTarget(m_model.FindTargetItem(document.get())) && removed;
    return removed;
}

bool CProducerTreeCtrl::CheckNotBusy(TreeItem* item, bool onlineOnly) {
    TreeItem* busy = item;
    if (!busy) {
        busy = m_model.FindItem([onlineOnly](TreeItem* candidate) {
            if (onlineOnly && !ProjectTreeModel::IsOnlineItem(candidate))
                return false;
            return IsWindowBusy(ProjectTreeModel::GetItemWindow(candidate));
        });
    }
    QWidget* window = ProjectTreeModel::GetItemWindow(busy);
    if (!window || !IsWindowBusy(window))
        return true;
    const QString name = ProjectTreeModel::GetItemDoc(busy)->ConnectionInfo()->Get(key::kName);
    Message(this,
            QStringLiteral("\"%1\"\n%2")
                .arg(name, tr("You can not end because there is a process not completed")),
            QMessageBox::Ok, QMessageBox::Warning);
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
    return false;
}

bool CProducerTreeCtrl::CloseItemWindow(TreeItem* item, int closedImage) {
    const auto document = ProjectTreeModel::GetItemDoc(item);
    QPointer<QWidget> window = ProjectTreeModel::GetItemWindow(item);
    if (window) {
        ProjectTreeModel::StorePlacement(item);
        // Closing tells the project window, which may drop the item.
        if (!window->close())
            return false;
        item = m_model.FindTargetItem(document.get());
        if (!item)
            return true;
        if (ProjectTreeModel::GetItemWindow(item) == window)
            ProjectTreeModel::TargetOf(item)->window = nullptr;
    }
    m_model.SetImage(item, closedImage, closedImage);
    return true;
}

bool CProducerTreeCtrl::CloseOnlineWindow(TreeItem* item) {
    return !ProjectTreeModel::IsOnlineItem(item) || CloseItemWindow(item, kImageDisconnected);
}

bool CProducerTreeCtrl::CloseFileWindow(TreeItem* item) {
    return !ProjectTreeModel::IsDataFileItem(item) || CloseItemWindow(item, kImageFileClosed);
}

bool CProducerTreeCtrl::CloseAllWindows() {
    ProjectBusyGuard busy;
    for (const auto& document : m_model.TargetDocuments()) {
        if (!CloseOnlineWindow(m_model.FindTargetItem(document.get())))
            return false;
        if (!CloseFileWindow(m_model.FindTargetItem(document.get())))
            return false;
    }
    return true;
}

bool CProducerTreeCtrl::AskAboutAllEdits() {
    ProjectBusyGuard busy;
    for (const auto& document : m_model.TargetDocuments()) {
        QWidget* window = ProjectTreeModel::GetItemWindow(m_model.FindTargetItem(document.get()));
        auto* target = qobject_cast<frame::CTargetFrame*>(window);
        if (target && !target->AskAboutEdits())
            return false;
    }
    return true;
}

bool CProducerTreeCtrl::RemoveTarget(TreeItem* item) {
    const auto document = ProjectTreeModel::GetItemDoc(item);
    if (!document)
        return false;
    // A window that refuses to close keeps unsaved edits: its item stays.
    if (!CloseOnlineWindow(item) || !CloseFileWindow(m_model.FindTargetItem(document.get())))
        return false;
    // Closing a never-saved data file's window may have removed it already.
    TreeItem* current = m_model.FindTargetItem(document.get());
    const bool deleted = !current || m_model.DeleteItemTree(current);
    m_project->RemoveTarget(document);
    UpdatePropertiesPane();
    return deleted;
}

void CProducerTreeCtrl::DeleteTarget() {
    RunGuarded([this] {
        TreeItem* item = SelectedItem();
        if (!ProjectTreeModel::CanConnect(item))
            return;
        if (ProjectTreeModel::IsOnlineItem(item)) {
            if (Message(this, tr("Delete controller?"), QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::Question) == QMessageBox::Yes &&
                RemoveTarget(item))
                OnProjectChanged();
        } else {
            const int choice = m_deleteFileQuestion ? m_deleteFileQuestion(this) : [this] {
                dlg::CCheckDeleteFileDialog dialog(this);
                return dialog.exec();
            }();
            if (choice == kCancelDelete)
                return;
            const QString path =
                ProjectTreeModel::GetItemDoc(item)->ConnectionInfo()->Get(key::kFilePath);
            if (choice == kDeleteFile && !path.isEmpty() && !QFile::moveToTrash(path)) {
                Message(this, tr("The file could not be moved to the trash."), QMessageBox::Ok,
                        QMessageBox::Warning);
                return;
            }
            if (RemoveTarget(item))
                OnProjectChanged();
        }
        if (QWidget* top = window())
            top->activateWindow();
    });
}

void CProducerTreeCtrl::ReportRename(ProjectTreeModel::RenameResult result) {
    using R = ProjectTreeModel::RenameResult;
    if (result == R::kBadName)
        Message(this, tr("A file name must not contain \"/\" or \"..\"."), QMessageBox::Ok,
                QMessageBox::Warning);
    else if (result == R::kMoveFailed)
        Message(this, tr("The file could not be renamed."), QMessageBox::Ok, QMessageBox::Warning);
}

bool CProducerTreeCtrl::RenameItem(TreeItem* item, const QString& text) {
    const auto result = m_model.RenameItem(item ? item : SelectedItem(), text);
    ReportRename(result);
    if (result != ProjectTreeModel::RenameResult::kRenamed)
        return false;
    UpdatePropertiesPane();
    OnProjectChanged();
    return true;
}

bool CProducerTreeCtrl::RenameDataFile(const QString& name) {
    const auto result = m_model.RenameDataFile(SelectedItem(), name);
    ReportRename(result);
    QMetaObject::invokeMethod(this, &CProducerTreeCtrl::UpdatePropertiesPane, Qt::QueuedConnection);
    if (result != ProjectTreeModel::RenameResult::kRenamed)
        return false;
    OnProjectChanged();
    return true;
}

void CProducerTreeCtrl::CopyDataFile() {
    RunGuarded([this] {
        TreeItem* item = SelectedItem();
        if (!ProjectTreeModel::IsDataFileItem(item) || !CanConnect(item) || !m_hooks.copyDataFile)
            return;
        const auto copy = m_hooks.copyDataFile(ProjectTreeModel::GetItemDoc(item));
        if (copy && !m_model.HasSameTarget(*copy))
            AddToProject(m_model.FileGroup(), false, copy);
    });
}

void CProducerTreeCtrl::OpenDataTransfer() {
    if (m_hooks.dataTransfer)
        m_hooks.dataTransfer(m_model.OnlineDocuments());
}

QString CProducerTreeCtrl::ProjectFolder() const {
    const QString path = m_project->Path();
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

bool CProducerTreeCtrl::MayCloseAllWindows() {
    return !m_model.IsAnyWindowOpen() ||
           Message(this,
                   tr("Disconnect the controller, all the windows are closed. Do you want to "
                      "continue? "),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) == QMessageBox::Yes;
}

bool CProducerTreeCtrl::LeaveCurrentProject() {
    if (!CloseAllWindows())
        return false;
    // A project that could not be written is dropped only when the user says so.
    return SaveCurrentProject() ||
           Message(this, tr("Open the other project without saving this one?"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                   QMessageBox::No) == QMessageBox::Yes;
}

void CProducerTreeCtrl::SwitchToProject(const QString& path) {
    if (!LeaveCurrentProject())
        return;
    m_project->SetPath(path);
    file::ReportProjectLoad(this, m_project->LoadProject());
    FillFromProject();
    if (!m_project->Path().isEmpty())
        emit projectFileChanged(m_project->Path());
}

void CProducerTreeCtrl::NewProject() {
    if (!MayCloseAllWindows())
        return;
    QString path = Ui().GetSaveFileName(nullptr, tr("New Project"), util::CommonFolder(),
                                        tr("Project File") + QStringLiteral("(*.prj)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".prj"), Qt::CaseInsensitive))
        path += QStringLiteral(".prj");
    // The new project's file is there from the start; one that cannot be
    // written leaves the project that is open as it is, its windows too.
    file::CProjectIniFile empty;
    if (!empty.SaveProjectAs(path)) {
        Message(this, empty.SaveError(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    SwitchToProject(path);
}

void CProducerTreeCtrl::OpenRecentProject(const QString& path) {
    if (MayCloseAllWindows())
        OpenProjectFile(path);
}

void CProducerTreeCtrl::OpenProject() {
    if (!MayCloseAllWindows())
        return;
    const QString path = Ui().GetOpenFileName(nullptr, QString(), ProjectFolder(),
                                              tr("Project File") + QStringLiteral("(*.prj)"));
    if (!path.isEmpty())
        OpenProjectFile(path);
}

void CProducerTreeCtrl::OpenProjectFile(const QString& path) {
    // A file that is no project is refused before anything changes, and is
    // never written.
    const auto check = file::CProjectIniFile::CheckFile(path);
    if (check.Refused()) {
        Message(this, check.Text(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // A project that is gone (a recent one moved or deleted, a medium not
    // there) is said, not replaced by an empty project of another name.
    if (check.status == file::CProjectIniFile::LoadReport::kNoFile) {
        Message(this,
                tr("The project file \"%1\" does not exist.").arg(QDir::toNativeSeparators(path)),
                QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    SwitchToProject(path);
}

bool CProducerTreeCtrl::SaveCurrentProject() {
    m_model.StoreAllPlacements();
    if (m_project->SaveProject())
        return true;
    Message(this, m_project->SaveError(), QMessageBox::Ok, QMessageBox::Warning);
    return false;
}

void CProducerTreeCtrl::OnProjectChanged() {
    // Written at once: a program that ends without its close sequence (a
    // lost display, a crash, a kill) keeps what the user did.
    if (SaveCurrentProject())
        emit projectFileChanged(m_project->Path());
}

void CProducerTreeCtrl::SaveProjectAs() {
    QString path = Ui().GetSaveFileName(nullptr, QString(), ProjectFolder(),
                                        tr("Project File") + QStringLiteral("(*.prj)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".prj"), Qt::CaseInsensitive))
        path += QStringLiteral(".prj");
    // The file the project came from is brought up to date first (its
    // failure is told and does not stop the save elsewhere); a project
    // without a file gets no default file it was never meant to have.
    if (QFileInfo(m_project->Path()).isFile())
        SaveCurrentProject();
    else
        m_model.StoreAllPlacements();
    // Only into the chosen file: a failure leaves the project where it was.
    if (!m_project->SaveProjectAs(path)) {
        Message(this, m_project->SaveError(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    emit projectFileChanged(m_project->Path());
}

void CProducerTreeCtrl::CascadeTargetWindows() {
    const auto windows = m_model.CollectTargetWindows();
    if (windows.empty())
        return;
    QPoint position(0, 0);
    for (QWidget* window : windows) {
        window->move(position);
        window->raise();
        position += QPoint(kCascadeStep, kCascadeStep);
    }
    windows.back()->activateWindow();
}

void CProducerTreeCtrl::ApplyEditorOptionsToAll() {
    for (QWidget* window : m_model.CollectTargetWindows()) {
        if (auto* target = dynamic_cast<frame::CTargetFrame*>(window))
            target->ApplyEditorOptions();
    }
}

void CProducerTreeCtrl::ActivateSelected() {
    // Queued, so that the key or click that asked has ended first.
    if (PostCommand(window(), cmd::kActivate))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (ProjectBusyCount() == 0)
                ActivateItem();
        },
        Qt::QueuedConnection);
}

void CProducerTreeCtrl::BeginRename() {
    TreeItem* item = SelectedItem();
    if (!m_model.IsBusy() && CanConnect(item))
        EditLabel(item);
}

QMenu* CProducerTreeCtrl::CreateTargetMenu(TreeItem* item) {
    const auto shape = m_model.MenuFor(item);
    if (!shape)
        return nullptr;
    auto* menu = new QMenu(this);
    auto add = [&](int id, const QString& text, void (CProducerTreeCtrl::*slot)()) {
        QAction* action = menu->addAction(text, this, slot);
        action->setData(id);
        action->setEnabled(shape->editable);
    };
    // Connect/Disconnect or Open/Close, whatever the item's state.
    menu->addAction(shape->toggleText, this, &CProducerTreeCtrl::ToggleSelected)
        ->setData(cmd::kConnectToggle);
    if (shape->dataFile)
        add(cmd::kCopy, tr("&Copy"), &CProducerTreeCtrl::CopyDataFile);
    add(cmd::kDelete, tr("Delete"), &CProducerTreeCtrl::DeleteTarget);
    add(cmd::kRename, tr("Rename"), &CProducerTreeCtrl::BeginRename);
    return menu;
}

void CProducerTreeCtrl::ShowTargetMenu(TreeItem* item, const QPoint& globalPos) {
    // The menu goes with the tree, should the tree go while it is open.
    const QPointer<QMenu> menu = CreateTargetMenu(item ? item : SelectedItem());
    if (!menu)
        return;
    menu->exec(globalPos);
    delete menu.data();
}

void CProducerTreeCtrl::OnTargetStateChanged(const core::IFTargetDoc* document) {
    m_model.OnTargetStateChanged(document);
    UpdatePropertiesPane();
}

void CProducerTreeCtrl::OnTargetRenamed(const core::IFTargetDoc* document) {
    TreeItem* item = m_model.OnTargetRenamed(document);
    if (item == SelectedItem() && SelectedItem())
        UpdatePropertiesPane();
    // A new data file saved under a name of its own has a file to come back to.
    if (item)
        OnProjectChanged();
}

void CProducerTreeCtrl::OnTargetReconnected(const core::IFTargetDoc* document) {
    if (m_model.OnTargetReconnected(document) == SelectedItem() && SelectedItem())
        UpdatePropertiesPane();
}

void CProducerTreeCtrl::OnLabelEdited(TreeItem* item, const QString& text) {
    // The row keeps showing the model's text; a successful rename changes it.
    if (text != item->text)
        RenameItem(item, text);
}

void CProducerTreeCtrl::keyPressEvent(QKeyEvent* event) {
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
            DeleteTarget();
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
    if (item)
        SelectItem(item);
    ShowTargetMenu(item, event->globalPos());
}

void CProducerTreeCtrl::mousePressEvent(QMouseEvent* event) {
    m_pressIndex = event->button() == Qt::LeftButton
                       ? QPersistentModelIndex(indexAt(event->position().toPoint()))
                       : QPersistentModelIndex();
    m_pressPos = event->position().toPoint();
    m_renameTimer.stop();
    m_pressOnSelected = event->button() == Qt::LeftButton && m_pressIndex.isValid() &&
                        QModelIndex(m_pressIndex) == currentIndex() &&
                        selectionModel()->isSelected(m_pressIndex);
    CQvTreeCtrl::mousePressEvent(event);
}

void CProducerTreeCtrl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    TreeItem* pressed = ItemOf(m_pressIndex);
    if (!m_dragIndex.isValid() && pressed && (event->buttons() & Qt::LeftButton) &&
        (pos - m_pressPos).manhattanLength() >= QApplication::startDragDistance()) {
        // A drop opens a transfer dialog: never while another operation runs.
        if (!m_model.IsBusy() && ProjectTreeModel::CanDrag(pressed)) {
            SelectItem(pressed);
            m_dragIndex = m_pressIndex;
            setCursor(Qt::DragMoveCursor);
        }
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
    EndDrag();
    if (!dragged)
        return;
    if (m_model.IsBusy() || !ProjectTreeModel::CanDrop(dragged, target) || !m_hooks.dragTransfer)
        return;
    m_hooks.dragTransfer(ProjectTreeModel::GetItemDoc(dragged),
                         ProjectTreeModel::GetItemDoc(target));
}

void CProducerTreeCtrl::EndDrag() {
    m_model.SetDropHighlight(nullptr);
    m_dragIndex = QPersistentModelIndex();
    unsetCursor();
}

}  // namespace gui::common::tree
