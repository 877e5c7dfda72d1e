#include "gui/common/tree/projectoperations.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/dlg/connect/targetpropertydlg.h"
#include "gui/common/dlg/project/checkdeletefiledialog.h"
#include "gui/common/dlg/project/newfiledialog.h"
#include "gui/common/dlg/project/openfiledialog.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/projectbusyguard.h"
#include "gui/common/screenplacement.h"
#include "gui/common/tree/qvtreectrl.h"
#include "gui/common/uiservices.h"
#include "gui/common/windowarrangement.h"
#include "util/logmng.h"
#include "util/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScreen>

namespace gui::common::tree {

namespace {

namespace key = core::conninfo;

static_assert(int(ProjectOperations::kClearEntry) == int(dlg::CCheckDeleteFileDialog::kClear) &&
              int(ProjectOperations::kDeleteFile) == int(dlg::CCheckDeleteFileDialog::kDelete) &&
              int(ProjectOperations::kCancelDelete) == int(dlg::CCheckDeleteFileDialog::kCancel));

// What the project dialogs offer; the save dialog itself puts ".prj" on a
// name typed without it.
QString ProjectFilter() {
    return ProjectOperations::tr("Project File") + QStringLiteral("(*.prj)");
}

}  // namespace

ProjectOperations::ProjectOperations(ProjectTreeModel& model, CQvTreeCtrl& view,
                                     file::CProjectIniFile& project)
    : m_model(model), m_view(view), m_project(project) {}

bool ProjectOperations::AddToProject(TreeItem* group, bool openWindow,
                                     const std::shared_ptr<core::IFTargetDoc>& document) {
    TreeItem* item = m_model.InsertTargetItem(group, openWindow, document);
    if (!item) {
        util::LogUnexpected();
        return false;
    }
    m_project.AddTarget(document);
    emit itemsChanged();
    OnProjectChanged();
    return true;
}

void ProjectOperations::AddTarget() {
    RunGuarded([this] {
        dlg::CTargetPropertyDlg::Setup setup;
        setup.defaultName = m_model.MakeDefaultName();
        setup.offerConnectOnAdd = m_model.HasWindowOpener();
        setup.listPorts = m_serialPorts;
        dlg::CTargetPropertyDlg dialog(&m_view, setup);
        const int result = dialog.exec();
        m_view.activateWindow();
        if (result != QDialog::Accepted)
            return;
        const auto document = dialog.TargetDoc();
        if (!document)
            return;
        if (m_model.HasSameTarget(*document)) {
            Message(&m_view, tr("Same setting already exists."), QMessageBox::Ok,
                    QMessageBox::Warning);
            return;
        }
        if (dialog.ConnectOnAdd() && document->Connect() != rc::kOk) {
            Message(&m_view, tr("Failed to connect."), QMessageBox::Ok, QMessageBox::Warning);
            return;
        }
        AddToProject(m_model.ControllerGroup(), dialog.ConnectOnAdd(), document);
    });
}

void ProjectOperations::NewDataFile() {
    dlg::CNewFileDialog dialog(&m_view);
    const int result = dialog.exec();
    m_view.activateWindow();
    if (result == QDialog::Accepted)
        AddDataFile(dialog.Document());
}

void ProjectOperations::OpenDataFile(const QString& path) {
    // The project window pauses the cyclic monitoring while the file loads.
    dlg::COpenFileDialog dialog(&m_view, m_view.window());
    if (!path.isEmpty())
        dialog.SetInitialPath(path);
    const int result = dialog.exec();
    m_view.activateWindow();
    if (result == QDialog::Accepted)
        AddDataFile(dialog.Document());
}

void ProjectOperations::AddDataFile(const std::shared_ptr<core::IFTargetDoc>& document) {
    if (!document)
        return;
    if (m_model.HasSameTarget(*document)) {
        Message(&m_view, tr("Have same file."), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    AddToProject(m_model.FileGroup(), true, document);
}

void ProjectOperations::FillFromProject() {
    RemoveAllTargets();
    for (const auto& document : m_project.Targets()) {
        TreeItem* group = document->ConnectionKind() == core::kConnectionFile
                              ? m_model.FileGroup()
                              : m_model.ControllerGroup();
        m_model.InsertTargetItem(group, false, document);
    }
    emit itemsChanged();
}

bool ProjectOperations::RemoveAllTargets() {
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

bool ProjectOperations::CheckNotBusy(TreeItem* item, bool onlineOnly) {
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
    Message(&m_view,
            QStringLiteral("\"%1\"\n%2")
                .arg(name, tr("You can not end because there is a process not completed")),
            QMessageBox::Ok, QMessageBox::Warning);
    if (window->isMinimized())
        window->showNormal();
    window->raise();
    window->activateWindow();
    return false;
}

bool ProjectOperations::AskAboutAllEdits() {
    ProjectBusyGuard busy;
    for (const auto& document : m_model.TargetDocuments()) {
        QWidget* window = ProjectTreeModel::GetItemWindow(m_model.FindTargetItem(document.get()));
        auto* side = dynamic_cast<frame::IFProjectSide*>(window);
        if (side && !side->AskAboutEdits())
            return false;
    }
    return true;
}

bool ProjectOperations::RemoveTarget(TreeItem* item) {
    const auto document = ProjectTreeModel::GetItemDoc(item);
    if (!document)
        return false;
    // A window that refuses to close keeps unsaved edits: its item stays.
    if (!CloseOnlineWindow(item) || !CloseFileWindow(m_model.FindTargetItem(document.get())))
        return false;
    // Closing a never-saved data file's window may have removed it already.
    TreeItem* current = m_model.FindTargetItem(document.get());
    const bool deleted = !current || m_model.DeleteItemTree(current);
    m_project.RemoveTarget(document);
    emit itemsChanged();
    return deleted;
}

void ProjectOperations::DeleteTarget() {
    RunGuarded([this] {
        TreeItem* item = m_view.SelectedItem();
        if (!ProjectTreeModel::CanConnect(item))
            return;
        if (ProjectTreeModel::IsOnlineItem(item)) {
            if (Message(&m_view, tr("Delete controller?"), QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::Question) == QMessageBox::Yes &&
                RemoveTarget(item))
                OnProjectChanged();
        } else {
            const int choice = m_deleteFileQuestion ? m_deleteFileQuestion(&m_view) : [this] {
                dlg::CCheckDeleteFileDialog dialog(&m_view);
                return dialog.exec();
            }();
            if (choice == kCancelDelete)
                return;
            const QString path =
                ProjectTreeModel::GetItemDoc(item)->ConnectionInfo()->Get(key::kFilePath);
            if (choice == kDeleteFile && !path.isEmpty() && !QFile::moveToTrash(path)) {
                Message(&m_view, tr("The file could not be moved to the trash."), QMessageBox::Ok,
                        QMessageBox::Warning);
                return;
            }
            if (RemoveTarget(item))
                OnProjectChanged();
        }
        if (QWidget* top = m_view.window())
            top->activateWindow();
    });
}

void ProjectOperations::ReportRename(ProjectTreeModel::RenameResult result, const QString& name) {
    using R = ProjectTreeModel::RenameResult;
    if (result == R::kNotInCodePage)
        Message(&m_view, dlg::CTargetPropertyDlg::NameRefusal(name), QMessageBox::Ok,
                QMessageBox::Warning);
    if (result == R::kBadName)
        Message(&m_view, tr("A file name must not contain \"/\" or \"..\"."), QMessageBox::Ok,
                QMessageBox::Warning);
    else if (result == R::kMoveFailed)
        Message(&m_view, tr("The file could not be renamed."), QMessageBox::Ok,
                QMessageBox::Warning);
}

bool ProjectOperations::RenameItem(TreeItem* item, const QString& text) {
    const auto result = m_model.RenameItem(item ? item : m_view.SelectedItem(), text);
    ReportRename(result, text);
    if (result != ProjectTreeModel::RenameResult::kRenamed)
        return false;
    emit itemsChanged();
    OnProjectChanged();
    return true;
}

bool ProjectOperations::RenameDataFile(const QString& name) {
    const auto result = m_model.RenameDataFile(m_view.SelectedItem(), name);
    ReportRename(result, name);
    // After the edit that asked has ended: the pane is refilled.
    QMetaObject::invokeMethod(
        this, [this] { emit itemsChanged(); }, Qt::QueuedConnection);
    if (result != ProjectTreeModel::RenameResult::kRenamed)
        return false;
    OnProjectChanged();
    return true;
}

void ProjectOperations::CopyDataFile() {
    RunGuarded([this] {
        TreeItem* item = m_view.SelectedItem();
        if (!ProjectTreeModel::IsDataFileItem(item) || !ProjectTreeModel::CanConnect(item) ||
            !m_hooks.copyDataFile)
            return;
        const auto copy = m_hooks.copyDataFile(ProjectTreeModel::GetItemDoc(item));
        if (copy && !m_model.HasSameTarget(*copy))
            AddToProject(m_model.FileGroup(), false, copy);
    });
}

void ProjectOperations::OpenDataTransfer() {
    if (m_hooks.dataTransfer)
        m_hooks.dataTransfer(m_model.OnlineDocuments());
}

void ProjectOperations::TransferDropped(TreeItem* source, TreeItem* destination) {
    if (m_hooks.dragTransfer)
        m_hooks.dragTransfer(ProjectTreeModel::GetItemDoc(source),
                             ProjectTreeModel::GetItemDoc(destination));
}

QString ProjectOperations::ProjectFolder() const {
    const QString path = m_project.Path();
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash);
}

bool ProjectOperations::MayCloseAllWindows() {
    return !m_model.IsAnyWindowOpen() ||
           Message(&m_view,
                   tr("Disconnect the controller, all the windows are closed. Do you want to "
                      "continue? "),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Warning) == QMessageBox::Yes;
}

bool ProjectOperations::LeaveCurrentProject() {
    if (!CloseAllWindows())
        return false;
    // A project that could not be written is dropped only when the user says so.
    return SaveCurrentProject() ||
           Message(&m_view, tr("Open the other project without saving this one?"),
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                   QMessageBox::No) == QMessageBox::Yes;
}

void ProjectOperations::SwitchToProject(const QString& path) {
    if (LeaveCurrentProject())
        EnterProject(path);
}

void ProjectOperations::EnterProject(const QString& path) {
    m_project.SetPath(path);
    file::ReportProjectLoad(&m_view, m_project.LoadProject());
    FillFromProject();
    if (!m_project.Path().isEmpty())
        emit projectFileChanged(m_project.Path());
}

void ProjectOperations::NewProject() {
    if (!MayCloseAllWindows())
        return;
    const QString path =
        Ui().GetSaveFileName(nullptr, tr("New Project"), util::CommonFolder(), ProjectFilter(),
                             UiServices::Extension::kUnlessNameEnds);
    if (path.isEmpty())
        return;
    // Nothing is written before the project that is open may go: a window
    // that stays (an edit the user keeps) leaves every file as it was, the
    // chosen one too, even when it is the open project's own.
    if (!LeaveCurrentProject())
        return;
    // The new project's file is there from the start; one that cannot be
    // written leaves the project that was open in the tree.
    file::CProjectIniFile empty;
    if (!empty.SaveProjectAs(path)) {
        Message(&m_view, empty.SaveError(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    EnterProject(path);
}

void ProjectOperations::OpenRecentProject(const QString& path) {
    if (MayCloseAllWindows())
        OpenProjectFile(path);
}

void ProjectOperations::OpenProject() {
    if (!MayCloseAllWindows())
        return;
    const QString path = Ui().GetOpenFileName(nullptr, QString(), ProjectFolder(), ProjectFilter());
    if (!path.isEmpty())
        OpenProjectFile(path);
}

void ProjectOperations::OpenProjectFile(const QString& path) {
    // A file that is no project is refused before anything changes, and is
    // never written.
    const auto check = file::CProjectIniFile::CheckFile(path);
    if (check.Refused()) {
        Message(&m_view, check.Text(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // A project that is gone (a recent one moved or deleted, a medium not
    // there) is said, not replaced by an empty project of another name.
    if (check.status == file::CProjectIniFile::LoadReport::kNoFile) {
        Message(&m_view,
                tr("The project file \"%1\" does not exist.").arg(QDir::toNativeSeparators(path)),
                QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    SwitchToProject(path);
}

bool ProjectOperations::SaveCurrentProject() {
    m_model.StoreAllPlacements();
    if (m_project.SaveProject())
        return true;
    Message(&m_view, m_project.SaveError(), QMessageBox::Ok, QMessageBox::Warning);
    return false;
}

void ProjectOperations::OnProjectChanged() {
    // Written at once: a program that ends without its close sequence (a
    // lost display, a crash, a kill) keeps what the user did.
    if (SaveCurrentProject())
        emit projectFileChanged(m_project.Path());
}

void ProjectOperations::SaveProjectAs() {
    const QString path = Ui().GetSaveFileName(nullptr, QString(), ProjectFolder(), ProjectFilter(),
                                              UiServices::Extension::kUnlessNameEnds);
    if (path.isEmpty())
        return;
    // The file the project came from is brought up to date first (its
    // failure is told and does not stop the save elsewhere); a project
    // without a file gets no default file it was never meant to have.
    if (QFileInfo(m_project.Path()).isFile())
        SaveCurrentProject();
    else
        m_model.StoreAllPlacements();
    // Only into the chosen file: a failure leaves the project where it was.
    if (!m_project.SaveProjectAs(path)) {
        Message(&m_view, m_project.SaveError(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    emit projectFileChanged(m_project.Path());
}

void ProjectOperations::CascadeTargetWindows() {
    const auto windows = m_model.CollectTargetWindows();
    if (windows.empty())
        return;
    const QWidget* project = m_view.window();
    const QScreen* screen = project->screen();
    if (!screen)
        return;
    CascadeWindows(QList<QWidget*>(windows.begin(), windows.end()), screen->availableGeometry(),
                   WindowFrame(project), kCascadeStep);
}

void ProjectOperations::ApplyEditorOptionsToAll() {
    for (QWidget* window : m_model.CollectTargetWindows()) {
        if (auto* side = dynamic_cast<frame::IFProjectSide*>(window))
            side->ApplyEditorOptions();
    }
}

}  // namespace gui::common::tree
