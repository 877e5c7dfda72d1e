/*
 * Breakpoints live in the shared BreakpointMarkers model, and RefreshMarkers copies its list into
 * Scintilla markers 0 and 1. Bookmarks and the execution line are plain Scintilla markers kept
 * only here. OnModified keeps breakpoint rows in step with user edits that add or delete lines,
 * then marks the text modified and, on a serial or Ethernet connection, the breakpoints stale.
 * Edits made while m_loading is raised (given text, the model's own changes, printing) pass
 * through untracked. Print takes the selection, the line-end display and the editor's trailing
 * line break away for the printout and restores them afterwards.
 */
#include "gui/common/edit/qvnpgmeditctrl.h"

// Breakpoints, bookmarks, the execution line and printing.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/edit/ifpgmedithost.h"
#include "gui/common/edit/pgmprinter.h"
#include "gui/common/uiservices.h"

namespace gui::common::edit {

// ---- breakpoints and bookmarks ----

bool CQvnPgmEditCtrl::ToggleBreakpoint(int line) {
    // Breakpoints need a host document that is not a file connection; the current modified flag is
    // passed on to the model.
    const auto document = m_host ? m_host->TargetDoc() : nullptr;
    if (!document || document->ConnectionKind() == core::kConnectionFile) {
        return false;  // breakpoints only for connected controllers
    }
    auto model = m_breakpoints;  // outlives this control while the pane pumps
    return model->Toggle(line < 0 ? CaretLine() : line, m_modified);
}

bool CQvnPgmEditCtrl::AddBreakpointAt(int line) {
    // Unlike ToggleBreakpoint, this makes no connection check.
    auto model = m_breakpoints;
    return model->AddBreakpointAt(line, m_modified);
}

bool CQvnPgmEditCtrl::RemoveBreakpointAt(int line) {
    auto model = m_breakpoints;
    return model->RemoveBreakpointAt(line);
}

void CQvnPgmEditCtrl::RemoveAllBreakpoints() {
    auto model = m_breakpoints;
    // This control may go during the wait, taking the dialog with it; the
    // scope then has nothing left to close.
    CommandWaitScope wait(this, m_host ? m_host->TargetDoc() : nullptr, tr("Please wait..."),
                          AppCaption(), false);
    model->RemoveAll();
}

void CQvnPgmEditCtrl::ClearBreakpointMarkers() {
    m_breakpoints->Clear();
}

void CQvnPgmEditCtrl::SyncBreakpointRows(bool stale) {
    m_breakpoints->SyncRows(stale);
}

void CQvnPgmEditCtrl::ToggleBookmark(int line) {
    line = line < 0 ? CaretLine() : line;
    // markersAtLine returns one bit per marker number, so the bookmark (number 2) is bit 4.
    if (markersAtLine(line) & (1 << kMarkerBookmark)) {
        markerDelete(line, kMarkerBookmark);
    } else {
        markerAdd(line, kMarkerBookmark);
    }
}

bool CQvnPgmEditCtrl::NextBookmark() {
    int line = markerFindNext(CaretLine() + 1, 1 << kMarkerBookmark);
    if (line < 0) {
        line = markerFindNext(0, 1 << kMarkerBookmark);
    }
    if (line < 0) {
        return false;
    }
    GoToLine(line);
    return true;
}

bool CQvnPgmEditCtrl::PreviousBookmark() {
    // The mirror of NextBookmark: it searches upward from above the caret, then wraps to the last
    // line.
    int line = markerFindPrevious(CaretLine() - 1, 1 << kMarkerBookmark);
    if (line < 0) {
        line = markerFindPrevious(lines() - 1, 1 << kMarkerBookmark);
    }
    if (line < 0) {
        return false;
    }
    GoToLine(line);
    return true;
}

void CQvnPgmEditCtrl::ClearBookmarks() {
    markerDeleteAll(kMarkerBookmark);
}

void CQvnPgmEditCtrl::SetExecutionLine(int line, bool error) {
    // Both kinds are cleared first, so at most one line carries an execution marker; line -1 only
    // clears.
    markerDeleteAll(kMarkerExecution);
    markerDeleteAll(kMarkerExecutionError);
    if (line >= 0) {
        markerAdd(line, error ? kMarkerExecutionError : kMarkerExecution);
    }
}

void CQvnPgmEditCtrl::RefreshMarkers() {
    // Rebuilt from scratch, so a line the model no longer lists loses its marker.
    markerDeleteAll(kMarkerBreakpoint);
    markerDeleteAll(kMarkerBreakpointStale);
    for (const BreakpointMarkers::Marker& marker : m_breakpoints->Markers()) {
        markerAdd(marker.line, marker.stale ? kMarkerBreakpointStale : kMarkerBreakpoint);
    }
}

void CQvnPgmEditCtrl::ShowLimitMessage() {
    ErrorMessage(this, tr("You can't set a breakpoint any more."));
}

void CQvnPgmEditCtrl::OnMarginClicked(int margin, int line, Qt::KeyboardModifiers) {
    // Only clicks in the marker margin count, with the option on and not while the COMMON text is
    // shown.
    if (margin != kMarkerMargin || !m_marginBreakpoints || (m_host && m_host->IsShowingCommon())) {
        return;
    }
    setCursorPosition(line, 0);
    ToggleBreakpoint(line);
}

void CQvnPgmEditCtrl::OnModified(int position, int type, const char*, int length, int linesAdded,
                                 int) {
    // Text being given, or changed by this control itself, touches neither breakpoints nor the
    // modified flag.
    if (m_loading > 0) {
        return;
    }
    const bool inserted = type & SC_MOD_INSERTTEXT;
    const bool deleted = type & SC_MOD_DELETETEXT;
    if (type & SC_MOD_BEFOREDELETE) {
        const int first = int(SendScintilla(SCI_LINEFROMPOSITION, position));
        const int last = int(SendScintilla(SCI_LINEFROMPOSITION, position + length));
        if (last > first && !m_breakpoints->Markers().empty()) {
            const bool firstGone = position == int(SendScintilla(SCI_POSITIONFROMLINE, first));
            const bool lastGone =
                !firstGone && position + length == int(SendScintilla(SCI_GETLINEENDPOSITION, last));
            ++m_loading;  // markers are set again once the text is gone
            m_breakpoints->LinesDeleted(first, last, firstGone, lastGone);
            --m_loading;
        }
    }
    if (inserted && linesAdded != 0 && !m_breakpoints->Markers().empty()) {
        const int line = int(SendScintilla(SCI_LINEFROMPOSITION, position));
        const bool atStart = position == int(SendScintilla(SCI_POSITIONFROMLINE, line));
        m_breakpoints->UpdateLineRelatedData(atStart ? line : line + 1, linesAdded);
    }
    // Other notifications, such as the before-delete one, end here.
    if (!inserted && !deleted) {
        return;
    }
    RefreshMarkers();
    m_modified = true;
    const auto document = m_host ? m_host->TargetDoc() : nullptr;
    const int kind = document ? document->ConnectionKind() : 0;
    // The rows are marked stale only once, and only for serial or Ethernet connections.
    if ((kind == core::kConnectionSerial || kind == core::kConnectionEthernet) &&
        !m_breakpoints->IsStale()) {
        m_breakpoints->SyncRows(true);
    }
}

// ---- printing ----

QString CQvnPgmEditCtrl::PrintHeaderText() const {
    const auto document = m_host ? m_host->TargetDoc() : nullptr;
    const auto info = document ? document->ConnectionInfo() : nullptr;
    const QString controller = info ? info->Get(core::conninfo::kName) : QString();
    // With controller "RC1" and program 5 "MAIN" this gives "RC1 - Program[5:MAIN]", with
    // "Program" translated.
    return QStringLiteral("%1 - %2[%3:%4]")
        .arg(controller, tr("Program"))
        .arg(m_host ? m_host->ProgramNumber() : 0)
        .arg(m_host ? m_host->ProgramName() : QString());
}

std::unique_ptr<PgmPrinter> CQvnPgmEditCtrl::CreatePrinter(QPrinter::PrinterMode mode) const {
    return std::make_unique<PgmPrinter>(PrintHeaderText(), mode);
}

bool CQvnPgmEditCtrl::Print(PgmPrinter& printer) {
    // Printing shows neither the selection nor the execution line.
    const int anchor = int(SendScintilla(SCI_GETANCHOR));
    const int caret = int(SendScintilla(SCI_GETCURRENTPOS));
    SendScintilla(SCI_SETEMPTYSELECTION, caret);
    // Nor the line ends, which are shown only to give a screen row its
    // width.
    SendScintilla(SCI_SETVIEWEOL, 0UL);
    // Nor the editor's own line break after the program, whose hidden line
    // would print as one more row, with a number.
    ++m_loading;
    const int end = ProgramEndPosition();
    // The trailing break exists only when the program ends before the document does; undo
    // collection is off, so removing and restoring it leaves no undo step.
    const bool ownEnd = end < int(SendScintilla(SCI_GETLENGTH));
    SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
    if (ownEnd) {
        SendScintilla(SCI_DELETERANGE, static_cast<unsigned long>(end), 1L);
    }
    // A printout counts as done only when printRange reports a positive result.
    const bool printed = printer.printRange(this) > 0;
    if (ownEnd) {
        SendScintilla(SCI_INSERTTEXT, static_cast<unsigned long>(end), "\n");
        HideProgramEnd();
    }
    SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
    --m_loading;
    SendScintilla(SCI_SETVIEWEOL, 1UL);
    SendScintilla(SCI_SETSEL, anchor, caret);
    return printed;
}

}  // namespace gui::common::edit
