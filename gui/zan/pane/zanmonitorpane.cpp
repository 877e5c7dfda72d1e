/*
 * Keeps the monitor status view refreshed and ties the document's cyclic polling to the pane's
 * visibility. The constructor keeps a weak reference to the document and starts a 100 ms timer.
 * Each tick refreshes the view, then starts the five cyclic items when the pane has become
 * visible, or stops them when it has been hidden. The destructor kills the timer and releases the
 * items only while the pane still has a host.
 */
#include "gui/zan/pane/zanmonitorpane.h"

#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"
#include "gui/zan/view/status/zanmonitorformview.h"

#include <QPointer>
#include <QTimerEvent>

namespace gui::zan::pane {

namespace {

constexpr int kRefreshIntervalMs = 100;
const QString kOriginAllOn = QStringLiteral("CORE_ZAN_CYCLIC_OPT_ORIGIN_ALL_ON");
const QString kOriginAllOff = QStringLiteral("CORE_ZAN_CYCLIC_OPT_ORIGIN_ALL_OFF");

}  // namespace

CZanMonitorPane::CZanMonitorPane(const QString& title, QWidget* parent)
    : CZanFormPane(title, parent) {
    m_document = GetTargetDoc();
    SetView(new view::CZanMonitorFormView);
    m_timerId = startTimer(kRefreshIntervalMs);
}

CZanMonitorPane::~CZanMonitorPane() {
    killTimer(m_timerId);
    // Not while the window itself goes: it ends the document's monitoring.
    const auto document = m_document.lock();
    if (m_subscribed && document && Host())
        Subscribe(*document, false);
}

view::CZanMonitorFormView* CZanMonitorPane::FormView() const {
    return qobject_cast<view::CZanMonitorFormView*>(View());
}

void CZanMonitorPane::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timerId)
        Tick();
}

void CZanMonitorPane::Tick() {
    // The pane is checked again after the view's refresh, so a pane deleted during it is not
    // touched.
    QPointer<CZanMonitorPane> self(this);
    if (view::CZanMonitorFormView* view = FormView())
        view->Refresh();
    const auto document = m_document.lock();
    if (!self || !document)
        return;
    const bool visible = isVisible();
    if (visible && !m_subscribed)
        Subscribe(*document, true);
    else if (!visible && m_subscribed)
        Subscribe(*document, false);
}

void CZanMonitorPane::Subscribe(core::IFTargetDoc& document, bool subscribe) {
    m_subscribed = subscribe;
    for (int item : {kEmergencyItem, kMotorItem})
        subscribe ? document.StartCyclic(item) : document.StopCyclic(item);
    // The origin item's other keys belong to the origin dialogs: only the
    // all-robots pair changes.
    auto origin = document.GetCyclicOption(kOriginItem);
    // With no option stored yet, a fresh one is made so the all-robots keys can still be set; if
    // none can be made, the origin item runs without an option.
    if (!origin)
        origin = core::CreateCyclicOpt();
    if (origin) {
        // Subscribing stores ALL_ON "1" and ALL_OFF "0"; unsubscribing stores the reverse pair.
        origin->SetString(kOriginAllOn, subscribe ? QStringLiteral("1") : QStringLiteral("0"));
        origin->SetString(kOriginAllOff, subscribe ? QStringLiteral("0") : QStringLiteral("1"));
        document.SetCyclicOption(kOriginItem, origin);
    }
    // The origin item is started or stopped only after its option is stored, so it starts with the
    // all-robots request already in place.
    for (int item : {kOriginItem, kSerialOutputItem, kModeItem})
        subscribe ? document.StartCyclic(item) : document.StopCyclic(item);
}

}  // namespace gui::zan::pane
