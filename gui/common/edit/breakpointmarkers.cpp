/*
 * Keeps the editor's breakpoint markers, sorted by line, and turns each toggle or line edit into
 * changes of the breakpoint pane's rows. A breakpoint on unchanged text is sent to the controller
 * at once (row state set). Once the text differs, rows only record what the next send must do:
 * moved, added or removed, with a moved row's item data holding the controller's line. Methods
 * that may reach the controller take a shared_ptr to themselves, so the object must be owned by a
 * shared_ptr, and they stop once IsDetached turns true.
 */
#include "gui/common/edit/breakpointmarkers.h"

#include <algorithm>

namespace gui::common::edit {
namespace {

QString LineText(int line) {
    return QString::number(line + 1);
}

}  // namespace

// With the host cleared, Pane returns null, the name and number are empty, and no callback reaches
// the control any more.
void BreakpointMarkers::Detach() {
    m_host = nullptr;
    m_limitMessage = nullptr;
    m_changed = nullptr;
}

IFBreakpointPane* BreakpointMarkers::Pane() const {
    return m_host ? m_host->BreakpointPane() : nullptr;
}

QString BreakpointMarkers::ProgramName() const {
    return m_host ? m_host->ProgramName() : QString();
}

QString BreakpointMarkers::ProgramNumber() const {
    return m_host ? QString::number(m_host->ProgramNumber()) : QString();
}

bool BreakpointMarkers::HasMarker(int line) const {
    return std::any_of(m_markers.begin(), m_markers.end(),
                       [line](const Marker& m) { return m.line == line; });
}

void BreakpointMarkers::Erase(int line) {
    std::erase_if(m_markers, [line](const Marker& m) { return m.line == line; });
}

void BreakpointMarkers::Changed() {
    if (m_changed) {
        m_changed();
    }
}

// Gives false on removal as well as on any refusal; the marker list changes only after the pane
// side succeeded and the control is still attached.
bool BreakpointMarkers::Toggle(int line, bool textModified) {
    auto keep = shared_from_this();
    if (HasMarker(line)) {
        if (!RemoveBreakpointAt(line) || IsDetached()) {
            return false;
        }
        Erase(line);
        Changed();
        return false;
    }
    if (!AddBreakpointAt(line, textModified) || IsDetached()) {
        return false;
    }
    // One add on modified text makes the whole model stale, so later adds take the stale path
    // until SyncRows resets it.
    const bool stale = textModified || m_stale;
    m_stale = stale;
    m_markers.push_back({line, stale});
    std::sort(m_markers.begin(), m_markers.end(),
              [](const Marker& a, const Marker& b) { return a.line < b.line; });
    Changed();
    return true;
}

bool BreakpointMarkers::AddBreakpointAt(int line, bool textModified) {
    auto keep = shared_from_this();
    IFBreakpointPane* pane = Pane();
    if (!pane) {
        return false;
    }
    const QString name = ProgramName();
    const QString lineText = LineText(line);
    // The text matches the controller: the limit counts every row (mode 0), and the breakpoint is
    // sent with state set, which may pump.
    if (!textModified && !m_stale) {
        if (!pane->CanAddBreakpoint(0, name)) {
            if (m_limitMessage) {
                m_limitMessage();
            }
            return false;
        }
        const bool added =
            pane->AddBreakpoint(IFBreakpointPane::kStateSet, ProgramNumber(), name, lineText);
        return added && !IsDetached();
    }
    // Stale text: nothing is sent, and mode 1 leaves this program's removed rows out of the count.
    if (!pane->CanAddBreakpoint(1, name)) {
        if (m_limitMessage) {
            m_limitMessage();
        }
        return false;
    }
    // A row already listing this line is reused as moved rather than duplicated.
    int row = pane->FindRow(name, lineText, IFBreakpointPane::kAnyState, true);
    if (row >= 0) {
        pane->SetRowState(row, IFBreakpointPane::kStateMoved);
        return true;
    }
    row = pane->FindRowByData(name, lineText);
    if (row >= 0) {
        // The breakpoint the controller holds here had moved away with its
        // line: this line takes the controller's breakpoint back.
        pane->SetRowState(row, IFBreakpointPane::kStateAdded);
        pane->SetRowData(row, 0);
        return pane->AddBreakpoint(IFBreakpointPane::kStateMoved, ProgramNumber(), name, lineText);
    }
    return pane->AddBreakpoint(IFBreakpointPane::kStateAdded, ProgramNumber(), name, lineText);
}

// A missing pane or row counts as success so the marker can still go; only a failed send or a
// detach gives false.
bool BreakpointMarkers::RemoveBreakpointAt(int line) {
    auto keep = shared_from_this();
    IFBreakpointPane* pane = Pane();
    if (!pane) {
        return !IsDetached();
    }
    const QString name = ProgramName();
    const QString lineText = LineText(line);
    const int row = pane->FindRow(name, lineText, IFBreakpointPane::kAnyState, true);
    if (row < 0) {
        return true;
    }
    switch (pane->GetRowState(row)) {
        // The controller holds this very line, so the breakpoint is removed there at once.
        case IFBreakpointPane::kStateSet: {
            const bool removed = pane->RemoveBreakpoint(name, lineText, true);
            return removed && !IsDetached();
        }
        case IFBreakpointPane::kStateMoved:
            // The controller keeps it at its own line until the program is sent.
            pane->SetRowLineText(row, QString::number(pane->GetRowData(row)));
            pane->SetRowState(row, IFBreakpointPane::kStateRemoved);
            return true;
        case IFBreakpointPane::kStateAdded:
            pane->RemoveBreakpoint(name, lineText, false);
            return true;
        default:
            return true;
    }
}

// Iterates a copy because Erase shrinks m_markers; after a failure the remaining markers stay.
bool BreakpointMarkers::RemoveAll() {
    auto keep = shared_from_this();
    const std::vector<Marker> markers = m_markers;
    for (const Marker& marker : markers) {
        if (!RemoveBreakpointAt(marker.line) || IsDetached()) {
            return false;
        }
        Erase(marker.line);
        Changed();
    }
    return true;
}

void BreakpointMarkers::Clear() {
    m_markers.clear();
    Changed();
}

void BreakpointMarkers::Place(int line, bool stale) {
    if (line < 0 || HasMarker(line))
        return;
    m_markers.push_back({line, stale});
    std::sort(m_markers.begin(), m_markers.end(),
              [](const Marker& a, const Marker& b) { return a.line < b.line; });
    Changed();
}

void BreakpointMarkers::SyncRows(bool stale) {
    m_stale = stale;
    IFBreakpointPane* pane = Pane();
    const QString name = ProgramName();
    // Only markers whose staleness changes touch their row. Fresh rows also take the current
    // program number, and Changed fires even when nothing flipped.
    for (Marker& marker : m_markers) {
        if (marker.stale == stale) {
            continue;
        }
        marker.stale = stale;
        const int row =
            pane ? pane->FindRow(name, LineText(marker.line), IFBreakpointPane::kAnyState, true)
                 : -1;
        if (row < 0) {
            continue;
        }
        if (stale) {
            pane->SetRowState(row, IFBreakpointPane::kStateMoved);
        } else {
            pane->SetRowState(row, IFBreakpointPane::kStateSet);
            pane->SetRowProgramNumber(row, ProgramNumber());
        }
    }
    Changed();
}

void BreakpointMarkers::UpdateLineRelatedData(int firstLine, int delta) {
    if (delta == 0) {
        return;
    }
    IFBreakpointPane* pane = Pane();
    const QString name = ProgramName();
    const bool forward = delta < 0;
    // Moving down, the last marker goes first, so that no row is renamed to
    // a line text another marker still has to find.
    std::vector<size_t> order;
    for (size_t i = 0; i < m_markers.size(); ++i) {
        if (m_markers[i].line >= firstLine) {
            order.push_back(i);
        }
    }
    // Example: delta +1 with markers at 5 and 6 renames row "7" to "8" before row "6" becomes "7".
    if (!forward) {
        std::reverse(order.begin(), order.end());
    }
    for (size_t i : order) {
        Marker& marker = m_markers[i];
        const int newLine = marker.line + delta;
        if (pane) {
            const QString oldText = LineText(marker.line);
            const QString newText = LineText(newLine);
            const int removedRow =
                pane->FindRow(name, newText, IFBreakpointPane::kStateRemoved, forward);
            const int oldRow = pane->FindRow(name, oldText, IFBreakpointPane::kAnyState, forward);
            if (removedRow >= 0) {
                // Back at the line where the controller has it.
                pane->SetRowState(removedRow, IFBreakpointPane::kStateMoved);
                // The row the marker had at its old line is deleted when it was only moved or
                // added, so the line keeps one row.
                const int state = oldRow >= 0 ? pane->GetRowState(oldRow) : -1;
                if (oldRow != removedRow && (state == IFBreakpointPane::kStateMoved ||
                                             state == IFBreakpointPane::kStateAdded)) {
                    pane->DeleteRow(oldRow);
                }
            } else if (oldRow >= 0) {
                pane->SetRowLineText(oldRow, newText);
                if (pane->GetRowState(oldRow) == IFBreakpointPane::kStateSet) {
                    pane->SetRowState(oldRow, IFBreakpointPane::kStateMoved);
                }
            }
        }
        marker.stale = true;
        marker.line = newLine;
    }
    if (!order.empty()) {
        Changed();
    }
}

// A deletion within one line (last <= first) moves no line and leaves the markers alone.
void BreakpointMarkers::LinesDeleted(int first, int last, bool firstGone, bool lastGone) {
    if (last <= first) {
        return;
    }
    auto keep = shared_from_this();
    auto gone = [&](int line) {
        return (line > first && line < last) || (line == first && firstGone) ||
               (line == last && lastGone);
    };
    // The two ends join into one line: only one breakpoint can stay there.
    const bool joinTaken = !firstGone && !lastGone && HasMarker(first) && HasMarker(last);
    const std::vector<Marker> markers = m_markers;
    for (const Marker& marker : markers) {
        // When both ends hold a marker, the one on the last line is removed. The pane's result is
        // ignored except for a detach.
        if (gone(marker.line) || (joinTaken && marker.line == last)) {
            RemoveBreakpointAt(marker.line);
            if (IsDetached()) {
                return;
            }
            Erase(marker.line);
        }
    }
    UpdateLineRelatedData(lastGone ? last + 1 : last, first - last);
    Changed();
}

}  // namespace gui::common::edit
