// The project operations on the controller windows: connecting a controller
// or loading a data file and opening its window behind the "Connecting..."
// dialog at its stored placement, bringing it to the front, closing and
// disconnecting, the whole-project variants, and the notice of a window that
// has closed.

#include "gui/common/tree/projectoperations.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandtable.h"
#include "gui/common/dlg/startup/startingdialog.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/messageids.h"
#include "gui/common/projectbusyguard.h"
#include "gui/common/screenplacement.h"
#include "gui/common/tree/qvtreectrl.h"
#include "gui/common/uiservices.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/common/windowarrangement.h"
#include "platform/message.h"
#include "util/logmng.h"
#include "util/resulttext.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>

#include <algorithm>
#include <optional>
#include <utility>

#include <cerrno>

namespace gui::common::tree {

namespace {

namespace key = core::conninfo;

// Reconnect, posted to a window whose connection came back.
constexpr int kReconnectCommand = 32960;

void Warn(QWidget* parent, const QString& text, const QString& caption = QString()) {
    Ui().ShowMessage(parent, text, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::NoButton,
                     caption);
}

// The text of a failed connect, by the system error of the failed open.
QString ConnectFailureText(int error) {
    switch (error) {
        case ENOENT:
            return ProjectOperations::tr("COM port can not be found.");
        case EACCES:
        case EBUSY:
            return ProjectOperations::tr(
                "Access denied.\nThere is a possibility COM port is in use.");
        default:
            return ProjectOperations::tr("Failed to connect.");
    }
}

QString ConnectionErrorText() {
    return ProjectOperations::tr("Connection Error.");
}

// The window rectangle of the four placement keys, read by `value`.
template <typename Value>
QRect PlacementRectangle(Value value) {
    const int left = value(viewkey::kWndLeft);
    const int top = value(viewkey::kWndTop);
    return QRect(left, top, value(viewkey::kWndRight) - left, value(viewkey::kWndBottom) - top);
}

// The stored rectangle of a controller's window; a missing or non-numeric
// value counts as 0.
QRect StoredRectangle(const core::IFConnectionInfo& info) {
    return PlacementRectangle([&info](int k) { return info.Get(k).toInt(); });
}

// The rectangle a controller holds until its window is first placed.
QRect DefaultRectangle() {
    return PlacementRectangle([](int k) {
        for (const ViewSettingKey& entry : ViewSettingKeys()) {
            if (entry.key == k)
                return QByteArray(entry.defaultValue).toInt();
        }
        return 0;
    });
}

// A controller whose window has never been placed holds the default
// rectangle (or none): its window finds a place of its own.
bool HasOwnPlace(const QRect& stored) {
    return !stored.isEmpty() && stored != DefaultRectangle();
}

// The sizes of a window without a place of its own: the one it opens at
// (`first`: the size it asks for, at least the default and wide enough for
// every button of its tool bars, within the screen less room to cascade a
// few windows from it), and the least it may be made to fit on the screen
// where it is cascaded (as wide as its tool bars, as high as it must be).
struct OpeningSizes {
    QSize first;
    QSize least;
};

OpeningSizes FirstSizes(QWidget& window, const QMargins& frame) {
    window.resize(DefaultRectangle().size());
    QSize size = window.sizeHint().expandedTo(DefaultRectangle().size());
    const int barsWidth = ToolBarRowsWidth(window);
    size.setWidth(std::max(size.width(), barsWidth));
    if (const QScreen* screen = window.screen()) {
        const QSize room = screen->availableGeometry().marginsRemoved(frame).size();
        constexpr int kCascadeRoom = 4 * ProjectOperations::kCascadeStep;
        size = size.boundedTo(room - QSize(kCascadeRoom, kCascadeRoom));
        size.setWidth(std::max(size.width(), barsWidth));
        size = size.boundedTo(room);
    }
    const QSize least(barsWidth, window.minimumSizeHint().height());
    return {size, least.boundedTo(size)};
}

// The place (as StoredPlace() gives it) of a window of `sizes` cascaded
// from `last`: its frame a step right of and below last's, the window made
// smaller where its frame would run off the screen there, though no smaller
// than the least; back at the screen's top-left corner when even that does
// not fit.
QRect CascadedFrom(const QWidget& last, const OpeningSizes& sizes, const QMargins& frame) {
    const QPoint step(ProjectOperations::kCascadeStep, ProjectOperations::kCascadeStep);
    const QPoint lastCorner = StoredPlace(last).topLeft();
    QPoint corner = lastCorner + step;
    const QScreen* screen = last.screen();
    if (!screen)
        return QRect(corner, sizes.first);
    const QRect room = screen->availableGeometry();
    if (const std::optional<QRect> placed =
            FitFromCorner(room, corner, sizes.first.grownBy(frame), sizes.least.grownBy(frame)))
        return QRect(corner, placed->size().shrunkBy(frame));
    corner = room.topLeft();
    if (corner == lastCorner)
        corner += step;
    return QRect(corner, sizes.first);
}

}  // namespace

void ProjectOperations::SetFrameFactory(FrameFactory factory) {
    m_frameFactory = std::move(factory);
    if (!m_frameFactory) {
        m_model.SetWindowOpener({});
        return;
    }
    m_model.SetWindowOpener([this](const std::shared_ptr<core::IFTargetDoc>& document) -> QWidget* {
        return OpenTargetWindow(document);
    });
}

bool ProjectOperations::IsWindowBusy(QWidget* window) {
    if (!window)
        return false;
    if (auto* side = dynamic_cast<frame::IFProjectSide*>(window))
        return side->IsBusy();
    return !window->isEnabled();
}

const QWidget* ProjectOperations::LastOpenedWindow(const QWidget* except) const {
    if (m_lastOpened && m_lastOpened != except && m_lastOpened->isVisible())
        return m_lastOpened;
    const QWidget* last = nullptr;
    for (const QWidget* window : m_model.CollectTargetWindows()) {
        if (window != except && window->isVisible())
            last = window;
    }
    return last;
}

QObject* ProjectOperations::ProjectWindow() {
    QWidget* top = m_view.window();
    return top && top != &m_view ? static_cast<QObject*>(top) : this;
}

QWidget* ProjectOperations::OpenTargetWindow(const std::shared_ptr<core::IFTargetDoc>& document) {
    if (!document)
        return nullptr;
    m_model.PauseCyclic(true);
    const auto info = document->GetConnectionInfo();
    QWidget* project = m_view.window();

    dlg::CStartingDialog starting(&m_view);
    project->setEnabled(false);
    // A window of its own: its Cancel stays usable.
    starting.setEnabled(true);
    // Every exit path resumes monitoring and enables the project window.
    struct Restore {
        ProjectTreeModel& model;
        QPointer<QWidget> project;
        dlg::CStartingDialog& starting;
        ~Restore() {
            starting.hide();
            if (project)
                project->setEnabled(true);
            model.PauseCyclic(false);
        }
    } restore{m_model, project, starting};

    const frame::PortPointer<frame::IFProjectSide> side =
        m_frameFactory ? m_frameFactory(document) : nullptr;
    if (!side) {
        Warn(&m_view, ConnectionErrorText(), QString());
        return nullptr;
    }
    QPointer<QWidget> window = frame::WindowOf(side.get());
    const QRect stored = StoredRectangle(*info);
    const bool ownPlace = HasOwnPlace(stored);
    // The window system's frame is taken as the project window's.
    const QMargins border = WindowFrame(project);
    if (ownPlace)
        RestorePlace(*window, stored, border);

    starting.SetConnectionKind(info->Kind());
    if (info->Kind() != core::kConnectionFile)
        starting.SetTargetDoc(document);
    starting.move(m_view.mapToGlobal(m_view.rect().center()) - starting.rect().center());
    starting.show();
    starting.repaint();

    if (!side->LoadFrame()) {
        delete window.data();
        // Cancel closed the line: the user knows why no window came.
        if (!starting.Cancelled())
            Warn(&m_view, ConnectionErrorText(), QString());
        return nullptr;
    }
    if (!window) {
        util::LogUnexpected();
        return nullptr;
    }
    // Restored normal or maximised: a window closed minimised opens normal.
    // A window without a place of its own is cascaded from the last one
    // opened, or, as the first, placed by the window manager.
    if (ownPlace) {
        RestorePlace(*window, stored, border);
    } else {
        const OpeningSizes sizes = FirstSizes(*window, border);
        const QWidget* last = LastOpenedWindow(window);
        const QRect place = last ? CascadedFrom(*last, sizes, border) : QRect({}, sizes.first);
        window->resize(place.size());
        side->GiveSidePanesTheirWidth();
        if (last)
            RestorePlace(*window, place, border);
    }
    m_lastOpened = window.data();
    side->SetProjectWindow(ProjectWindow());
    if (info->Get(viewkey::kWndShowCmd).toInt() == kShowMaximized)
        window->showMaximized();
    else
        window->showNormal();
    // Shown, the window lays its panes out anew and hands its room out
    // among them: the side panes go back to the widths the user gave them
    // or they ask for, and the data windows' area takes the rest.
    if (!ownPlace)
        side->GiveSidePanesTheirWidth();
    window->raise();
    window->activateWindow();
    platform::PostMessage(window, frame::msg::kStartMonitoring, 0, 0);
    return window;
}

void ProjectOperations::ConnectItem(TreeItem* item) {
    if (!ProjectTreeModel::IsOnlineItem(item))
        return;
    const auto document = ProjectTreeModel::GetItemDoc(item);
    if (document->IsConnected())
        return;
    if (document->Connect() != rc::kOk) {
        Warn(&m_view, ConnectFailureText(document->LastConnectError()));
        return;
    }
    item = m_model.FindTargetItem(document.get());
    if (!item) {
        document->Disconnect();
        return;
    }
    QPointer<QWidget> window = ProjectTreeModel::GetItemWindow(item);
    if (window) {
        // The window outlived a lost connection: it takes the connection up.
        PostCommand(window, kReconnectCommand);
    } else {
        window = OpenTargetWindow(document);
        if (!window) {
            util::LogUnexpected();
            document->Disconnect();
            return;
        }
    }
    KeepWindow(document, window, kImageConnected);
}

void ProjectOperations::OpenDataFileItem(TreeItem* item) {
    if (!ProjectTreeModel::IsDataFileItem(item) || ProjectTreeModel::GetItemWindow(item))
        return;
    const auto document = ProjectTreeModel::GetItemDoc(item);
    if (!document->ConnectionInfo()->Get(key::kFilePath).isEmpty()) {
        m_model.PauseCyclic(true);
        const rc::Result result = document->LoadFile();
        m_model.PauseCyclic(false);
        if (result != rc::kOk) {
            QString text;
            util::ResultCodeToText(result, text);
            Warn(&m_view, text, QString());
            return;
        }
    }
    QPointer<QWidget> window = OpenTargetWindow(document);
    if (!window) {
        util::LogUnexpected();
        return;
    }
    KeepWindow(document, window, kImageFileOpen);
}

void ProjectOperations::KeepWindow(const std::shared_ptr<core::IFTargetDoc>& document,
                                   QWidget* window, int image) {
    // The item may have gone while the window was being opened.
    TreeItem* item = m_model.FindTargetItem(document.get());
    if (!item) {
        if (window)
            window->close();
        return;
    }
    ProjectTreeModel::TargetOf(item)->window = window;
    m_model.SetImage(item, image, image);
}

void ProjectOperations::BringToFront(TreeItem* item) {
    QWidget* window = ProjectTreeModel::GetItemWindow(item);
    if (!window)
        return;
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void ProjectOperations::DisconnectItem(TreeItem* item) {
    if (!ProjectTreeModel::IsOnlineItem(item))
        return;
    const auto document = ProjectTreeModel::GetItemDoc(item);
    if (!document->IsConnected())
        return;
    document->Disconnect();
    if ((item = m_model.FindTargetItem(document.get())))
        m_model.SetImage(item, kImageWindowDown, kImageWindowDown);
}

void ProjectOperations::SendCancel(TreeItem* item) {
    if (ProjectTreeModel::IsOnlineItem(item) && ProjectTreeModel::GetItemDoc(item)->IsConnected())
        ProjectTreeModel::GetItemDoc(item)->CancelCommand();
}

void ProjectOperations::ActivateItem() {
    TreeItem* item = m_view.SelectedItem();
    // The actions guard themselves as their menu commands do.
    if (CPLPAction* action = ProjectTreeModel::ActionOf(item)) {
        action->Run();
        return;
    }
    if (!ProjectTreeModel::TargetOf(item))
        return;
    ProjectBusyGuard busy;
    if (ProjectTreeModel::IsItemConnected(item)) {
        BringToFront(item);
        return;
    }
    const auto document = ProjectTreeModel::GetItemDoc(item);
    ConnectItem(item);
    OpenDataFileItem(m_model.FindTargetItem(document.get()));
    emit itemsChanged();
}

void ProjectOperations::Connect() {
    ProjectBusyGuard busy;
    const auto document = ProjectTreeModel::GetItemDoc(m_view.SelectedItem());
    if (!document)
        return;
    ConnectItem(m_model.FindTargetItem(document.get()));
    OpenDataFileItem(m_model.FindTargetItem(document.get()));
    emit itemsChanged();
}

void ProjectOperations::Disconnect() {
    ProjectBusyGuard busy;
    TreeItem* item = m_view.SelectedItem();
    if (ProjectTreeModel::GetItemDoc(item))
        CloseItemWindows(item);
}

void ProjectOperations::CloseItemWindows(TreeItem* item) {
    const auto document = ProjectTreeModel::GetItemDoc(item);
    if (!document || !CheckNotBusy(item))
        return;
    if (CloseOnlineWindow(m_model.FindTargetItem(document.get())))
        CloseFileWindow(m_model.FindTargetItem(document.get()));
    emit itemsChanged();
}

bool ProjectOperations::CloseItemWindow(TreeItem* item, int closedImage) {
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

bool ProjectOperations::CloseOnlineWindow(TreeItem* item) {
    return !ProjectTreeModel::IsOnlineItem(item) || CloseItemWindow(item, kImageDisconnected);
}

bool ProjectOperations::CloseFileWindow(TreeItem* item) {
    return !ProjectTreeModel::IsDataFileItem(item) || CloseItemWindow(item, kImageFileClosed);
}

bool ProjectOperations::CloseAllWindows() {
    ProjectBusyGuard busy;
    for (const auto& document : m_model.TargetDocuments()) {
        if (!CloseOnlineWindow(m_model.FindTargetItem(document.get())))
            return false;
        if (!CloseFileWindow(m_model.FindTargetItem(document.get())))
            return false;
    }
    return true;
}

void ProjectOperations::ConnectAll() {
    ProjectBusyGuard busy;
    for (const auto& document : m_model.TargetDocuments())
        ConnectItem(m_model.FindTargetItem(document.get()));
    emit itemsChanged();
}

void ProjectOperations::DisconnectAll() {
    ProjectBusyGuard busy;
    if (!CheckNotBusy(nullptr, true))
        return;
    for (const auto& document : m_model.TargetDocuments()) {
        if (!CloseOnlineWindow(m_model.FindTargetItem(document.get())))
            break;
    }
    emit itemsChanged();
}

void ProjectOperations::DisconnectAllOnSuspend() {
    ProjectBusyGuard busy;
    for (const auto& document : m_model.TargetDocuments())
        DisconnectItem(m_model.FindTargetItem(document.get()));
}

void ProjectOperations::CancelAllCommands() {
    ProjectBusyGuard busy;
    for (const auto& document : m_model.TargetDocuments())
        SendCancel(m_model.FindTargetItem(document.get()));
}

bool ProjectOperations::OnTargetWindowClosed(QObject* window) {
    ProjectBusyGuard busy;
    TreeItem* item = m_model.FindItemByWindow(qobject_cast<QWidget*>(window));
    if (!item)
        return false;
    const auto document = ProjectTreeModel::GetItemDoc(item);
    ProjectTreeModel::StorePlacement(item);
    ProjectTreeModel::TargetOf(item)->window = nullptr;
    m_model.UpdateItemImage(item);
    if (ProjectTreeModel::IsOnlineItem(item) && document->IsConnected())
        document->Disconnect();
    document->ClearData(0);
    emit itemsChanged();
    // A new data file that was never saved leaves the project with its window.
    item = m_model.FindTargetItem(document.get());
    if (ProjectTreeModel::IsDataFileItem(item) &&
        document->ConnectionInfo()->Get(key::kFilePath).isEmpty())
        RemoveTarget(item);
    else if (item)
        m_model.UpdateItemImage(item);
    return true;
}

bool ProjectOperations::event(QEvent* event) {
    if (event->type() == platform::WindowMessage::Type()) {
        auto& message = static_cast<platform::WindowMessage&>(*event);
        if (message.message() == common::msg::kTargetFrameClosed) {
            message.setResult(
                OnTargetWindowClosed(reinterpret_cast<QObject*>(message.wParam())) ? 0 : -1);
            return true;
        }
    }
    return QObject::event(event);
}

}  // namespace gui::common::tree
