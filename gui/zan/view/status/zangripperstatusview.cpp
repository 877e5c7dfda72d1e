/*
 * Shows eight status flags for each of four grippers as a grid of lamps, one column per gripper,
 * with the row captions to the right. A 100 ms timer drives Tick. While the view is visible, the
 * first tick subscribes the document to the gripper status item with a mask of the configured
 * grippers, and later ticks have RefreshStatus repaint the lamps from the status texts in the
 * document's data store. Once the view is hidden, the next tick unsubscribes. m_lit mirrors what
 * each lamp shows, and m_lastStatus keeps each gripper's last text so that only changed characters
 * repaint. A lost connection or a reloaded configuration resets the lamps and drops the
 * subscription.
 */
#include "gui/zan/view/status/zangripperstatusview.h"

#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/frame/windowports.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/panehooks.h"
#include "gui/zan/view/viewrequest.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimerEvent>

namespace gui::zan::view {

namespace {

// The first visible tick only subscribes, so the lamps first paint one interval later.
constexpr int kRefreshIntervalMs = 100;
// The option key under which the item carries the decimal gripper mask that BuildGripperMask
// builds.
const QString kMaskKey = QStringLiteral("CORE_ZAN_CYCLIC_OPT_GSTATUS_GRPNO");
// Row 5 (emergency stop) has a lamp but no label.
constexpr int kUnlabelledRow = 5;
// Captions indexed by row. The null entry at kUnlabelledRow never reaches tr, because the label
// loop skips that row. QT_TRANSLATE_NOOP only marks the texts, and tr translates them at
// construction.
const char* const kRowTexts[] = {
    QT_TRANSLATE_NOOP("gui::zan::view::CZanGripperStatusView", "BUSY"),
    QT_TRANSLATE_NOOP("gui::zan::view::CZanGripperStatusView", "INPOS"),
    QT_TRANSLATE_NOOP("gui::zan::view::CZanGripperStatusView", "HOLD"),
    QT_TRANSLATE_NOOP("gui::zan::view::CZanGripperStatusView", "ZON"),
    QT_TRANSLATE_NOOP("gui::zan::view::CZanGripperStatusView", "READY"),
    nullptr,
    QT_TRANSLATE_NOOP("gui::zan::view::CZanGripperStatusView", "ORIGIN"),
    QT_TRANSLATE_NOOP("gui::zan::view::CZanGripperStatusView", "SERVO"),
};

// Each lamp is a 16 by 16 image of the green icon, on or off.
QPixmap LampPixmap(bool lit) {
    return common::OwnIcon(lit ? "lamp-green-on" : "lamp-green-off").pixmap(QSize(16, 16));
}

}  // namespace

CZanGripperStatusView::CZanGripperStatusView(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("1817"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    auto* page = new QWidget;
    page->resize(200, 195);
    // Columns sit 35 px apart from x = 5, so G1 spans 5 to 35 and G4 spans 110 to 140, which
    // leaves the captions room at x = 150 on the 200 px page.
    for (int g = 1; g <= kGrippers; ++g) {
        auto* group = new QGroupBox(QStringLiteral("G%1").arg(g), page);
        group->setObjectName(QString::number(1790 + g));
        group->setAlignment(Qt::AlignHCenter);
        group->setGeometry(5 + 35 * (g - 1), 5, 30, 185);
        // Rows are 20 px apart from y = 15 inside the 185 px box, so row 7 ends at 175. Every lamp
        // starts dark, matching the zeroed m_lit.
        for (int row = 0; row < kRows; ++row) {
            auto* lamp = new QLabel(group);
            lamp->setObjectName(QStringLiteral("gripper%1Lamp%2").arg(g).arg(row));
            lamp->setAlignment(Qt::AlignCenter);
            lamp->setGeometry(5, 15 + 20 * row, 20, 20);
            lamp->setPixmap(LampPixmap(false));
            // Grippers count from 1 and rows from 0, hence g - 1 as the outer index here and in
            // every lamp accessor.
            m_lamps[std::size_t(g - 1)][std::size_t(row)] = lamp;
        }
    }
    for (int row = 0; row < kRows; ++row) {
        if (row == kUnlabelledRow)
            continue;
        auto* label = new QLabel(tr(kRowTexts[row]), page);
        label->setGeometry(150, 25 + 20 * row, 50, 20);
        m_rowLabels[std::size_t(row)] = label;
    }
    setWidget(page);
    // The timer runs from construction, but Tick does nothing while the view is hidden and
    // unsubscribed.
    StartTimer();
}

CZanGripperStatusView::~CZanGripperStatusView() {
    StopTimer();
    // Not while the window itself goes: it ends the document's monitoring.
    if (common::frame::FindPort<common::frame::IFDataHost>(this))
        Unsubscribe();
}

bool CZanGripperStatusView::HasGripper(int gripper) const {
    const auto* selectors = common::frame::FindPort<frame::IFZanSelectors>(this);
    // Without a selector port above the view, no gripper counts as present.
    return selectors && selectors->HasGripper(gripper);
}

bool CZanGripperStatusView::IsLit(int gripper, int row) const {
    return m_lit[std::size_t(gripper - 1)][std::size_t(row)];
}

void CZanGripperStatusView::SetLamp(int gripper, int row, bool lit) {
    m_lit[std::size_t(gripper - 1)][std::size_t(row)] = lit;
    m_lamps[std::size_t(gripper - 1)][std::size_t(row)]->setPixmap(LampPixmap(lit));
}

void CZanGripperStatusView::ResetLamps() {
    for (int g = 1; g <= kGrippers; ++g) {
        for (int row = 0; row < kRows; ++row)
            SetLamp(g, row, false);
        m_lastStatus[std::size_t(g - 1)].clear();
    }
}

void CZanGripperStatusView::StartTimer() {
    // The guard keeps repeated starts, as from OnConfigurationReloaded, from stacking a second
    // timer.
    if (m_timerId == 0)
        m_timerId = startTimer(kRefreshIntervalMs);
}

void CZanGripperStatusView::StopTimer() {
    if (m_timerId != 0)
        killTimer(m_timerId);
    // Cleared even when no timer ran, so IsTimerRunning reports false and a later StartTimer
    // starts afresh.
    m_timerId = 0;
}

void CZanGripperStatusView::Unsubscribe() {
    // Uses the document remembered at subscription rather than looking it up again; when that
    // document is gone, only the flag is cleared.
    const auto document = m_document.lock();
    if (m_subscribed && document)
        document->StopCyclic(kStatusItem);
    m_subscribed = false;
}

void CZanGripperStatusView::timerEvent(QTimerEvent* event) {
    // Only the view's own timer id drives Tick; any other timer event is ignored.
    if (event->timerId() == m_timerId)
        Tick();
}

void CZanGripperStatusView::Tick() {
    // Three cases: visible and subscribed refreshes; visible and not subscribed subscribes and
    // returns without painting; hidden and subscribed unsubscribes.
    if (isVisible()) {
        if (m_subscribed) {
            RefreshStatus();
            return;
        }
        const auto document = ViewDocument(this);
        if (!document)
            return;
        auto option = core::CreateCyclicOpt();
        if (!option)
            return;
        // The option carries the mask before the item is started.
        option->SetString(kMaskKey, BuildGripperMask());
        document->SetCyclicOption(kStatusItem, option);
        document->StartCyclic(kStatusItem);
        // Held weakly, so Unsubscribe can stop the item on this document without keeping the
        // document alive.
        m_document = document;
        m_subscribed = true;
    } else if (m_subscribed) {
        Unsubscribe();
    }
}

QString CZanGripperStatusView::BuildGripperMask() {
    const auto document = ViewDocument(this);
    int mask = 0;
    for (int g = 1; g <= kGrippers; ++g) {
        // Bit g - 1 stands for gripper g. With grippers 1 and 3 present, the mask is 1 + 4 = 5 and
        // the option text is "5".
        if (HasGripper(g))
            mask += 1 << (g - 1);
    }
    if (document && document->DataManager()) {
        // Statuses of grippers outside the mask are erased, so the store keeps entries only for
        // grippers in the mask.
        document->DataManager()->ModifyQueryGStatuses([mask](core::CQueryGStatuses& statuses) {
            for (int g = 1; g <= kGrippers; ++g) {
                if (!(mask & (1 << (g - 1))))
                    statuses.erase(g);
            }
        });
    }
    return QString::number(mask);
}

void CZanGripperStatusView::RefreshStatus() {
    const auto document = ViewDocument(this);
    if (!document || !document->DataManager())
        return;
    core::CQueryGStatuses statuses;
    document->DataManager()->GetQueryGStatuses(statuses);
    for (int g = 1; g <= kGrippers; ++g) {
        QString& last = m_lastStatus[std::size_t(g - 1)];
        const core::CBaseQuery* status = statuses.Find(g);
        // A gripper is painted only with both a stored status and a present selector. Otherwise
        // its lamps go dark once, and the cleared last text stops later ticks from repeating that.
        if (status && HasGripper(g)) {
            const QString& text = status->text;
            for (int c = 0; c < kRows; ++c) {
                // Character c drives row 7 - c, read from the right: "00000011" lights rows 0 and
                // 1, BUSY and INPOS. A row repaints only when its character changed or either text
                // is too short to compare, and a missing character shows dark.
                if (c >= text.size() || c >= last.size() || text[c] != last[c])
                    SetLamp(g, kRows - 1 - c, c < text.size() && text[c] == u'1');
            }
            last = text;
        } else if (!last.isEmpty()) {
            for (int row = 0; row < kRows; ++row)
                SetLamp(g, row, false);
            last.clear();
        }
    }
}

void CZanGripperStatusView::OnConnectionLost() {
    // With the timer stopped, nothing resubscribes until OnConfigurationReloaded starts it again.
    StopTimer();
    Unsubscribe();
    // Clearing the last texts too makes the first refresh after a reconnect repaint every row.
    ResetLamps();
}

void CZanGripperStatusView::OnConfigurationReloaded() {
    ResetLamps();
    bool any = false;
    for (int g = 1; g <= kGrippers; ++g)
        any = any || HasGripper(g);
    // Dropping the subscription makes the next visible tick subscribe again with a mask built from
    // the reloaded configuration. With no gripper present, the timer stops and the view stays
    // idle.
    Unsubscribe();
    if (any)
        StartTimer();
    else
        StopTimer();
}

}  // namespace gui::zan::view
