#pragma once

// The editor's breakpoints apart from any widget: the lines that hold one,
// whether each is stale (the text differs from the controller's), and the
// rules that keep the breakpoint pane's rows in step when breakpoints are
// toggled and when edits insert or delete lines. The edit control feeds it
// its edits and draws its markers from it; Scintilla's own markers would
// merge a deleted line's marker into the next line.
//
// Pane calls may run a controller command and pump: the model keeps itself
// alive across them and stops when its control detached it meanwhile.

#include "gui/common/edit/ifpgmedithost.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace gui::common::edit {

class BreakpointMarkers : public std::enable_shared_from_this<BreakpointMarkers> {
public:
    static constexpr int kMaxBreakpoints = 32;

    struct Marker {
        int line = 0;  // 0-based
        bool stale = false;
        bool operator==(const Marker&) const = default;
    };

    explicit BreakpointMarkers(const IFPgmEditHost* host) : m_host(host) {}

    // Shown when the limit of 32 refuses a breakpoint.
    void SetLimitMessage(std::function<void()> message) { m_limitMessage = std::move(message); }
    // Called after every change of the markers.
    void SetChanged(std::function<void()> changed) { m_changed = std::move(changed); }
    // The control is going: pending and later calls do nothing more.
    void Detach();
    bool IsDetached() const { return m_host == nullptr; }

    const std::vector<Marker>& Markers() const { return m_markers; }
    bool HasMarker(int line) const;
    bool IsStale() const { return m_stale; }

    // Adds or removes the breakpoint of a line; true when one was added.
    bool Toggle(int line, bool textModified);
    // The pane's side of one breakpoint; false when refused or failed.
    bool AddBreakpointAt(int line, bool textModified);
    bool RemoveBreakpointAt(int line);
    // Removes every breakpoint, stopping at the first failure.
    bool RemoveAll();
    // Forgets every marker without touching the pane.
    void Clear();
    // Shows the marker of a breakpoint the pane already lists (a load, the
    // COMMON switch); the pane is not touched.
    void Place(int line, bool stale);
    // 1: every breakpoint stale, its row moved; 0: every one fresh, its row set.
    void SyncRows(bool stale);

    // `delta` lines were inserted (or removed, negative) so that every line
    // from `firstLine` on moves by `delta`.
    void UpdateLineRelatedData(int firstLine, int delta);
    // The text from line `first` to line `last` was deleted so that those
    // lines join into one: the lines between go, `first` too when
    // `firstGone`, `last` too when `lastGone`; the rest of `last` joins
    // `first`.
    void LinesDeleted(int first, int last, bool firstGone, bool lastGone);

private:
    IFBreakpointPane* Pane() const;
    QString ProgramName() const;
    QString ProgramNumber() const;
    void Erase(int line);
    void Changed();

    const IFPgmEditHost* m_host;
    std::vector<Marker> m_markers;  // ascending lines
    bool m_stale = false;
    std::function<void()> m_limitMessage;
    std::function<void()> m_changed;
};

}  // namespace gui::common::edit
