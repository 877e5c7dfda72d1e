/*
 * Builds the point grid view. The constructor puts the "Hide Unused Points." box above the grid,
 * and OnInitialUpdate applies the controller's stored choice. Find requests arrive as a window
 * message carrying a FindRequest pointer. OnFindRequest hands each one to Find, Replace or
 * ReplaceAll, which start from the current cell and call the virtual FindText and ReplaceText. A
 * hit is made current and scrolled into view. Every search first ends any open cell edit, and a
 * request that finds nothing gets a "Not Found" message.
 */
#include "gui/common/view/pntgridview.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/grid/gridtable.h"
#include "gui/common/panel/find/findresultpane.h"
#include "gui/common/viewsettingkeys.h"
#include "util/logmng.h"
#include "util/numbers.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace gui::common::view {

CPntGridView::CPntGridView(QWidget* parent)
    : CCustomGridView(new grid::CPntGridCtrl, parent), m_hideUnused(new QCheckBox(this)) {
    m_hideUnused->setObjectName(QStringLiteral("hideUnusedPoints"));
    m_hideUnused->setText(tr("Hide Unused Points."));
    // The box is placed only when the base view's layout is a QVBoxLayout; with any other layout
    // it stays an unplaced child.
    if (auto* box = qobject_cast<QVBoxLayout*>(layout())) {
        box->setSpacing(0);
        box->insertWidget(0, m_hideUnused);
    }
    // clicked is emitted for user clicks, not for setChecked, so setting the box from code does
    // not call OnHideUnusedPoints again.
    connect(m_hideUnused, &QCheckBox::clicked, this, &CPntGridView::OnHideUnusedPoints);
}

CPntGridView::~CPntGridView() = default;

void CPntGridView::OnInitialUpdate() {
    CCustomGridView::OnInitialUpdate();
    const auto document = Document();
    const auto info = document ? document->GetConnectionInfo() : nullptr;
    if (!info)
        return;
    // The stored setting is text, and any nonzero value asks for in-use points only; checking the
    // grid's state first keeps the toggle from switching the filter off when it is already on.
    if (util::ParseInt(info->Get(viewkey::kPointViewShowOnlyPointInUse)) != 0 &&
        !PointGrid().ShowsOnlyPointsInUse()) {
        PointGrid().ToggleUsedPointsOnly();
        QSignalBlocker block(m_hideUnused);
        m_hideUnused->setChecked(true);
    }
}

void CPntGridView::OnHideUnusedPoints() {
    // Any open cell edit is ended before the grid's rows change under it.
    Table().EndEditItem();
    PointGrid().ToggleUsedPointsOnly();
    QSignalBlocker block(m_hideUnused);
    // The box shows the grid's resulting state rather than the state the click left it in.
    m_hideUnused->setChecked(PointGrid().ShowsOnlyPointsInUse());
}

bool CPntGridView::ShowsOnlyPointsInUse() const {
    return PointGrid().ShowsOnlyPointsInUse();
}

bool CPntGridView::OnWindowMessage(platform::WindowMessage& message) {
    if (message.message() != panel::msg::kFindRequest)
        return CCustomGridView::OnWindowMessage(message);
    // lParam carries a FindRequest pointer. A null pointer is only logged, yet the message still
    // counts as handled with result 0.
    if (const auto* request = reinterpret_cast<const panel::FindRequest*>(message.lParam()))
        OnFindRequest(*request);
    else
        util::LogUnexpected();
    message.setResult(0);
    return true;
}

void CPntGridView::OnFindRequest(const panel::FindRequest& request) {
    bool found = false;
    switch (request.kind) {
        case panel::FindRequest::kFind:
            found = Find(request);
            break;
        case panel::FindRequest::kReplace:
            found = Replace(request);
            break;
        case panel::FindRequest::kReplaceAll:
            found = ReplaceAll(request);
            break;
        default:
            break;
    }
    if (found)
        return;
    // Unknown request kinds also end here, because found stays false for them.
    dlg::MessageBoxCheck(this, tr("Find and Replace"), tr("Not Found: %1").arg(request.findText),
                         dlg::GetMessageCheckValueName(QStringLiteral("Find")), QMessageBox::Ok,
                         QMessageBox::Ok);
}

grid::GridCell CPntGridView::StartCell() const {
    const QModelIndex current = Table().currentIndex();
    if (!current.isValid())
        return {};
    return {std::max(current.row(), 0), std::max(current.column(), 0)};
}

void CPntGridView::ShowFound(const grid::GridCell& cell) {
    const QModelIndex index = Grid().index(cell.row, cell.column);
    Table().setCurrentIndex(index);
    Table().scrollTo(index);
}

bool CPntGridView::Find(const panel::FindRequest& request) {
    Table().EndEditItem();
    const grid::GridCell start = StartCell();
    grid::GridCell position = start;
    // start is passed as the stop cell and position as the in/out cursor; FindText moves position
    // to the hit.
    if (!FindText(request.findText, request.scope, request.options, start, position)) {
        // "P120", "p120" or "120": the name cell of that point.
        static const QRegularExpression point(QStringLiteral("^P?([0-9]+)$"),
                                              QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = point.match(request.findText);
        bool number = false;
        // "p120" captures "120", toInt sets number and PointToRow maps point 120 to a row. Digits
        // too large for an int leave number false, and an unknown point gives a negative row; both
        // count as not found.
        const int row =
            match.hasMatch() ? PointGrid().PointToRow(match.captured(1).toInt(&number)) : -1;
        if (!number || row < 0)
            return false;
        position = {row, grid::CPntGridCtrl::kNameColumn};
    }
    ShowFound(position);
    return true;
}

bool CPntGridView::Replace(const panel::FindRequest& request) {
    Table().EndEditItem();
    const grid::GridCell start = StartCell();
    // The current cell is replaced first, then the search runs on to the next match.
    ReplaceText(request.findText, request.replaceText, request.scope, request.options, start);
    grid::GridCell position = start;
    const bool found = FindText(request.findText, request.scope, request.options, start, position);
    if (found)
        ShowFound(position);
    // The viewport is repainted so the replaced text shows even when nothing further was found.
    Table().viewport()->update();
    return found;
}

bool CPntGridView::ReplaceAll(const panel::FindRequest& request) {
    Table().EndEditItem();
    const grid::GridCell start = StartCell();
    grid::GridCell position = start;
    int count = 0;
    // Found, whether or not each cell took its replacement: a number cell
    // keeps its value where the replacement leaves no number.
    bool found = false;
    // Repaints are held off while the loop replaces, then turned back on below.
    Table().setUpdatesEnabled(false);
    for (bool first = true;; first = false) {
        // The first pass tries the start cell itself; ReplaceText returns false where that cell
        // took nothing.
        if (ReplaceText(request.findText, request.replaceText, request.scope, request.options,
                        position))
            ++count;
        const bool next =
            FindText(request.findText, request.scope, request.options, start, position);
        found = found || next || count > 0;
        // The loop stops when FindText finds nothing or comes back to the start cell. The first
        // pass is exempt because position begins equal to start.
        if (!next || (!first && position == start))
            break;
    }
    Table().setUpdatesEnabled(true);
    Table().viewport()->update();
    // A match that took no replacement still counts as found, so the message can read "Replaced
    // the 0 data."
    if (found) {
        dlg::MessageBoxCheck(this, tr("All Replace"), tr("Replaced the %1 data.").arg(count),
                             dlg::GetMessageCheckValueName(QStringLiteral("All Replace")),
                             QMessageBox::Ok, QMessageBox::Ok);
    }
    return found;
}

}  // namespace gui::common::view
