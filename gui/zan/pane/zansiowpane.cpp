/*
 * Creates the serial-word view of its kind and starts the view's cyclic item with an empty word
 * mask, unless the document is a data file. The view is then refreshed every 100 ms. The
 * destructor stops the item only while the pane still has a host and a view.
 */
#include "gui/zan/pane/zansiowpane.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/zan/view/io/zansiowformview.h"
#include "gui/zan/view/viewrequest.h"

#include <QPointer>
#include <QTimerEvent>

namespace gui::zan::pane {

namespace {
constexpr int kRefreshIntervalMs = 100;
}

CZanSIOWPane::CZanSIOWPane(const QString& kind, const QString& title, QWidget* parent)
    : CZanFormPane(title, parent) {
    auto* view = new view::CZanSIOWFormView(kind);
    SetView(view);
    const auto document = GetTargetDoc();
    // Kept weakly, so the destructor stops the item only if the document still exists.
    m_document = document;
    // A data file has nothing to poll.
    if (document && document->ConnectionKind() != core::kConnectionFile)
        view::StartCyclicWithEmptyMask(*document, view->CyclicItem(), view->MaskKey());
    m_timerId = startTimer(kRefreshIntervalMs);
}

CZanSIOWPane::~CZanSIOWPane() {
    killTimer(m_timerId);
    // Not while the window itself goes: it ends the document's monitoring.
    const auto document = m_document.lock();
    if (document && Host() && FormView())
        document->StopCyclic(FormView()->CyclicItem());
}

view::CZanSIOWFormView* CZanSIOWPane::FormView() const {
    return qobject_cast<view::CZanSIOWFormView*>(View());
}

void CZanSIOWPane::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timerId)
        Tick();
}

void CZanSIOWPane::Tick() {
    // If the view is gone after RefreshValues, UpdateSubscriptions is skipped.
    QPointer<view::CZanSIOWFormView> view(FormView());
    if (!view)
        return;
    view->RefreshValues();
    if (view)
        view->UpdateSubscriptions();
}

}  // namespace gui::zan::pane
