/*
 * Refreshes the console view every 100 ms and, on each tick, starts or stops both cyclic items so
 * that they run only while the pane is visible; the destructor stops them if still started.
 */
#include "gui/zan/pane/zaninputoutputpane.h"

#include "core/iftargetdoc.h"
#include "gui/zan/view/io/zaninputoutputformview.h"

#include <QPointer>
#include <QTimerEvent>

namespace gui::zan::pane {

namespace {
constexpr int kRefreshIntervalMs = 100;
}

CZanInputOutputPane::CZanInputOutputPane(const QString& title, QWidget* parent)
    : CZanFormPane(title, parent) {
    m_document = GetTargetDoc();
    SetView(new view::CZanInputOutputFormView);
    m_timerId = startTimer(kRefreshIntervalMs);
}

CZanInputOutputPane::~CZanInputOutputPane() {
    killTimer(m_timerId);
    const auto document = m_document.lock();
    if (m_subscribed && document && Host()) {
        document->StopCyclic(kMessageItem);
        document->StopCyclic(kInputItem);
    }
}

view::CZanInputOutputFormView* CZanInputOutputPane::FormView() const {
    return qobject_cast<view::CZanInputOutputFormView*>(View());
}

void CZanInputOutputPane::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timerId)
        Tick();
}

void CZanInputOutputPane::Tick() {
    QPointer<CZanInputOutputPane> self(this);
    if (view::CZanInputOutputFormView* view = FormView())
        view->Refresh();
    const auto document = m_document.lock();
    // The guard tells whether Refresh destroyed the pane before any member is touched again.
    if (!self || !document)
        return;
    const bool visible = isVisible();
    // Items are sent only when visibility changed since the last tick: a pane shown at one tick
    // starts both, and later visible ticks send nothing.
    if (visible == m_subscribed)
        return;
    m_subscribed = visible;
    for (int item : {kMessageItem, kInputItem})
        visible ? document->StartCyclic(item) : document->StopCyclic(item);
}

}  // namespace gui::zan::pane
