#include "gui/zan/pane/zaniopane.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/firstread.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/grammexlibrary.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/panehooks.h"
#include "gui/zan/pane/syntaxcheckprogram.h"
#include "gui/zan/view/io/zanioformview.h"
#include "gui/zan/view/viewrequest.h"
#include "util/codec.h"

#include <QAction>
#include <QCloseEvent>
#include <QPointer>
#include <QTimerEvent>

#include <optional>

namespace gui::zan::pane {

namespace {

constexpr common::panel::CQvnDockablePane::ToolButton kNameButtons[] = {
    {CZanIOPane::kToggleNames, QT_TRANSLATE_NOOP("CQvnDockablePane", "ION ON/OFF"), "view-visible",
     QStyle::SP_FileDialogDetailedView},
    {CZanIOPane::kSaveNames, QT_TRANSLATE_NOOP("CQvnDockablePane", "Save ION"), "document-save",
     QStyle::SP_DialogSaveButton},
    {CZanIOPane::kReloadNames, QT_TRANSLATE_NOOP("CQvnDockablePane", "Reload ION"), "view-refresh",
     QStyle::SP_BrowserReload},
    {CZanIOPane::kNameCheck, QT_TRANSLATE_NOOP("CQvnDockablePane", "Name Check"),
     "tools-check-spelling", QStyle::SP_DialogYesButton},
};

}  // namespace

// The pane's busy flag for a command or a read that may pump messages, shown
// at once on the toolbar: its name commands look disabled meanwhile, and
// enabled again once the pane is free (unless it went meanwhile).
class CZanIOPane::PaneBusy {
public:
    explicit PaneBusy(CZanIOPane* pane) : m_pane(pane), m_busy(std::in_place, pane, pane->m_busy) {
        pane->UpdateToolBar();
    }
    ~PaneBusy() {
        m_busy.reset();
        if (m_pane)
            m_pane->UpdateToolBar();
    }
    PaneBusy(const PaneBusy&) = delete;
    PaneBusy& operator=(const PaneBusy&) = delete;

private:
    QPointer<CZanIOPane> m_pane;
    std::optional<BusyScope> m_busy;
};

CZanIOPane::CZanIOPane(const QString& kind, const QString& title, QWidget* parent)
    : CZanFormPane(title, parent), m_kind(kind) {
    const auto document = GetTargetDoc();
    if (!document || document->ConnectionKind() == core::kConnectionFile)
        return;
    m_document = document;
    auto* view = new view::CZanIOFormView(kind);
    if (view->Kind().nameCapacity > 0)
        CreatePaneToolBar(kToolBarId, kNameButtons, title);
    SetView(view);
    if (!view->ApplyStoredNameVisibility()) {
        m_namesShown = false;
        view->ToggleNames();
    }
    const view::io::KindInfo& info = view->Kind();
    view::StartCyclicWithEmptyMask(*document, info.cyclicItem, QLatin1String(info.maskKey));
    m_subscribed = true;
    if (info.nameCapacity == 0 && IsOnline())
        StartTimer();
}

CZanIOPane::~CZanIOPane() {
    if (m_timerId != 0)
        killTimer(m_timerId);
    // Not while the window itself goes: it ends the document's monitoring.
    const auto document = m_document.lock();
    if (m_subscribed && document && Host() && FormView())
        document->StopCyclic(FormView()->Kind().cyclicItem);
}

view::CZanIOFormView* CZanIOPane::FormView() const {
    return qobject_cast<view::CZanIOFormView*>(View());
}

bool CZanIOPane::IsOnline() const {
    const auto document = m_document.lock();
    if (!document)
        return false;
    const int kind = document->ConnectionKind();
    return kind == core::kConnectionSerial || kind == core::kConnectionEthernet;
}

bool CZanIOPane::HasOptionBoards() const {
    return m_kind == QLatin1String("DI") || m_kind == QLatin1String("DO");
}

void CZanIOPane::UpdateToolBar() {
    if (ToolBar())
        Commands().UpdateAll();
}

void CZanIOPane::StartTimer() {
    if (m_timerId == 0)
        m_timerId = startTimer(kRefreshIntervalMs);
}

void CZanIOPane::OnToolBarLookChanged() {
    m_ready = true;
    if (IsOnline())
        StartTimer();
}

void CZanIOPane::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timerId)
        Tick();
}

void CZanIOPane::Tick() {
    view::CZanIOFormView* view = FormView();
    const auto document = m_document.lock();
    if (!view || !document || m_busy)
        return;
    // A command of the window still runs (this tick comes from its wait):
    // the pane's reads wait for the next tick instead of being refused as
    // busy.
    if (document->CommandLock().HeldByThisThread())
        return;
    // The program ends: the pane begins no read.
    if (core::FirstReadsEnded())
        return;
    PaneBusy busy(this);
    QPointer<CZanIOPane> self(this);
    const bool visible = isVisible();
    // A connection counts once the window has taken it: a reconnect reads
    // the configuration again first (it may find another controller), and
    // the pane's reads wait until it has ended.
    const auto* selectors = common::frame::FindPort<frame::IFZanSelectors>(this);
    const bool connected = document->IsConnected() && !(selectors && selectors->IsDisconnected());
    if (!m_namesLoaded && visible && connected) {
        m_namesLoaded = true;
        {
            const core::FirstReadScope read;
            view->LoadNames();
        }
        if (!self)
            return;
        view->SetNameCheckDone(true);
    }
    // The option boards are read once for each connection, and again each
    // time the pane shows anew: a new connection seen in the same tick as
    // the pane showing reads them once.
    if (connected) {
        if (!m_connected) {
            m_connected = true;
            m_optionsStale = true;
        }
    } else {
        m_connected = false;
    }
    // Hidden within the window: a window that is itself hidden or closing
    // does not hide its panes.
    if (m_ready && window()) {
        if (isVisibleTo(window())) {
            m_wasVisible = true;
        } else if (m_wasVisible) {
            m_wasVisible = false;
            if (view->ConfirmDiscardNames() && self) {
                show();
                raise();
            }
            if (!self)
                return;
        }
    }
    if (HasOptionBoards()) {
        if (isVisible() && !m_shownBefore) {
            m_shownBefore = true;
            m_optionsStale = true;
        } else if (!isVisible()) {
            m_shownBefore = false;
        }
        if (m_optionsStale && isVisible() && m_connected) {
            m_optionsStale = false;
            if (!ReadOptionBoards(self))
                return;
        }
    }
    view->RefreshStates();
    view->UpdateSubscriptions();
}

bool CZanIOPane::ReadOptionBoards(const QPointer<CZanIOPane>& self) {
    if (!FormView())
        return false;
    // Ends unsent when the program ends meanwhile.
    const core::FirstReadScope read;
    FormView()->ReadOptionEnable();
    if (!self || !FormView())
        return false;
    FormView()->ReadOptionBoards();
    return self && FormView();
}

void CZanIOPane::ToggleNames() {
    m_namesShown = !m_namesShown;
    if (view::CZanIOFormView* view = FormView())
        view->ToggleNames();
}

void CZanIOPane::SaveNames() {
    view::CZanIOFormView* view = FormView();
    if (!view || m_busy)
        return;
    PaneBusy busy(this);
    QPointer<view::CZanIOFormView> alive(view);
    if (!view->NameCheckDone() && !view::CZanIOFormView::ConfirmWithoutNameCheck(this))
        return;
    if (!alive)
        return;
    view->WriteNames();
    if (!alive)
        return;
    view->LoadNames();
    if (alive)
        view->SetNameCheckDone(true);
}

void CZanIOPane::ReloadNames() {
    view::CZanIOFormView* view = FormView();
    if (!view || m_busy)
        return;
    PaneBusy busy(this);
    QPointer<view::CZanIOFormView> alive(view);
    if (!view->ConfirmDiscardNames() && alive)
        view->LoadNames();
}

void CZanIOPane::CheckNames() {
    view::CZanIOFormView* view = FormView();
    if (!view || m_busy)
        return;
    PaneBusy busy(this);
    QPointer<CZanIOPane> self(this);
    QString text;
    if (auto* services = common::frame::FindPort<frame::IFZanDataServices>(this))
        services->GetIONamesText(text);
    if (!self)
        return;
    common::GrammexTexts texts;
    texts.ioNames = util::ToLocal8Bit(text);
    bool stopped = false;
    const auto findings = common::RunGrammexCheck(texts, common::kGrammexEntry, &stopped);
    if (!findings)
        return;
    ShowFindings(*findings, stopped);
    if (self && FormView())
        FormView()->SetNameCheckDone(true);
}

void CZanIOPane::ShowFindings(const std::vector<GrammexResult>& findings, bool stopped) {
    if (auto* services = common::frame::FindPort<frame::IFZanDataServices>(this))
        services->ShowSyntaxCheckResults(findings, std::nullopt, stopped);
}

void CZanIOPane::GetIONameText(QString& names, QString& changedNames) const {
    if (view::CZanIOFormView* view = FormView())
        view->GetIONameText(names, changedNames);
}

void CZanIOPane::ShowEntry(int index) {
    if (view::CZanIOFormView* view = FormView())
        view->ShowEntry(index);
}

void CZanIOPane::OnToolCommand(int command) {
    switch (command) {
        case kToggleNames:
            ToggleNames();
            break;
        case kSaveNames:
            SaveNames();
            break;
        case kReloadNames:
            ReloadNames();
            break;
        case kNameCheck:
            CheckNames();
            break;
        default:
            break;
    }
}

void CZanIOPane::UpdateToolCommand(int command, QAction& action) {
    // A name command clicked while the pane reads or writes would be lost.
    action.setEnabled(command == kToggleNames || (m_namesShown && !m_busy));
}

bool CZanIOPane::OnWindowMessage(platform::WindowMessage& message) {
    if (message.message() == common::frame::msg::kDataChanged) {
        // Every I/O pane is told at once; each waits for the one reading
        // before it instead of being refused as busy.
        if (view::CZanIOFormView* view = FormView()) {
            const core::FirstReadScope wait;
            view->LoadNames();
        }
        message.setResult(0);
        return true;
    }
    return CZanFormPane::OnWindowMessage(message);
}

void CZanIOPane::closeEvent(QCloseEvent* event) {
    view::CZanIOFormView* view = FormView();
    if (view && m_ready && IsOnline() && view->ConfirmDiscardNames()) {
        event->ignore();
        return;
    }
    CZanFormPane::closeEvent(event);
}

}  // namespace gui::zan::pane
