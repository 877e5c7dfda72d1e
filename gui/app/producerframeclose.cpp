// The project window's close: the close sequence with its questions, the
// end without them, and what the end saves.

#include "core/firstread.h"
#include "gui/app/datafiletype.h"
#include "gui/app/producerframe.h"
#include "gui/app/producerview.h"
#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/projectbusyguard.h"
#include "gui/common/screenplacement.h"
#include "gui/common/tree/producertreectrl.h"
#include "gui/common/uiservices.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/common/wnd/tasktraywnd.h"
#include "util/appinifile.h"

#include <QCloseEvent>

#include <utility>

namespace gui::app {
namespace {

bool g_projectCloseRequested = false;

}  // namespace

bool ProjectCloseRequested() {
    return g_projectCloseRequested;
}

void ForgetProjectCloseRequest() {
    g_projectCloseRequested = false;
}

void CProducerFrame::closeEvent(QCloseEvent* event) {
    if (m_closed) {
        event->accept();
        return;
    }
    if (MayCloseNow()) {
        event->accept();
        FinishClose();
        return;
    }
    event->ignore();
    // Whoever waits for the outcome (a file handed over meanwhile) hears it
    // once no close is under way any more.
    if (!IsClosing())
        emit closeAbandoned();
}

bool CProducerFrame::MayCloseNow() {
    // A project operation is still pumping messages: it must finish first.
    if (common::ProjectBusyCount() != 0)
        return false;
    // From the user's word on, no window's first read goes out: those that
    // wait end unsent, the running ones are cancelled.
    core::EndFirstReads();
    if (common::dlg::CommandWaitDlg::OpenCount() > 0) {
        m_view->ProjectTreeCtrl()->Operations().CancelAllCommands();
        g_projectCloseRequested = true;
        m_closeTimer.start();
        return false;
    }
    const bool nested = std::exchange(m_inCloseSequence, true);
    const bool mayClose = RunCloseSequence();
    m_inCloseSequence = nested;
    if (!mayClose) {
        // The user keeps the program.
        core::ResumeFirstReads();
        ForgetProjectCloseRequest();
    }
    return mayClose;
}

void CProducerFrame::FinishClose() {
    m_closed = true;
    if (m_tray)
        m_tray->Close();
    SaveWindowState();
    SaveOnDestroy();
    emit destroyedProject();
}

bool CProducerFrame::CloseWithoutQuestions() {
    m_withoutQuestions = true;
    close();
    return m_closed;
}

void CProducerFrame::EndAtOnce() {
    if (m_closed)
        return;
    StorePlacement();
    if (m_view && m_view->ProjectTreeCtrl())
        m_view->ProjectTreeCtrl()->Model().StoreAllPlacements();
    FinishClose();
    hide();
}

void CProducerFrame::OnCloseTimer() {
    if (common::dlg::CommandWaitDlg::OpenCount() > 0)
        return;
    m_closeTimer.stop();
    close();
}

void CProducerFrame::StorePlacement() {
    auto& placement = util::CAppIniFile::GetInstance().GetProducerPlacement();
    const QRect normal = common::StoredPlace(*this);
    placement.left = normal.left();
    placement.top = normal.top();
    placement.right = normal.left() + normal.width();
    placement.bottom = normal.top() + normal.height();
    placement.showCmd = isMaximized() ? common::kShowMaximized : common::kShowNormal;
}

bool CProducerFrame::RunCloseSequence() {
    StorePlacement();

    common::tree::CProducerTreeCtrl* tree = m_view ? m_view->ProjectTreeCtrl() : nullptr;
    if (!tree)
        return true;
    return MayEnd(*tree) && tree->Operations().CloseAllWindows();
}

bool CProducerFrame::MayEnd(common::tree::CProducerTreeCtrl& tree) {
    // A controller window in the middle of a modal operation keeps the
    // program open; the windows' placements are saved before they close.
    if (!tree.Operations().CheckNotBusy(nullptr))
        return false;
    // A project that could not be written is lost only when the user says so
    // (or nobody is there to say it).
    return tree.Operations().SaveCurrentProject() || m_withoutQuestions ||
           common::Message(this, tr("Exit without saving the project?"),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::Question,
                           QMessageBox::No) == QMessageBox::Yes;
}

void CProducerFrame::SaveForSession() {
    StorePlacement();
    if (m_view && m_view->ProjectTreeCtrl())
        m_view->ProjectTreeCtrl()->Model().StoreAllPlacements();
    SaveWindowState();
    SaveProjectAndSettings();
}

bool CProducerFrame::AskAndSaveForSession() {
    if (common::tree::CProducerTreeCtrl* tree = m_view ? m_view->ProjectTreeCtrl() : nullptr) {
        StorePlacement();
        if (!MayEnd(*tree) || !tree->Operations().AskAboutAllEdits())
            return false;
    }
    SaveForSession();
    return true;
}

void CProducerFrame::SaveOnDestroy() {
    SaveProjectAndSettings();
    common::file::CProjectIniFile::GetInstance().ClearTargets();
}

void CProducerFrame::SaveProjectAndSettings() {
    auto& project = common::file::CProjectIniFile::GetInstance();
    // Saving first settles the file's name, so the recent list holds the file
    // that was written; a file that could not be written is not listed (the
    // close sequence has told the user).
    if (project.SaveProject())
        AddRecentProject(util::CAppIniFile::GetInstance().GetRecentList(), project.Path(),
                         util::CAppIniFile::kMaxRecent);
    util::CAppIniFile::GetInstance().SaveAppSettings();
}

}  // namespace gui::app
