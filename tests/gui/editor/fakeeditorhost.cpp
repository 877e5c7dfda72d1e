/*
 * Implements the breakpoint pane of the program editor's tests on top of a plain vector of rows.
 * AddBreakpoint and RemoveBreakpoint go through Send, which builds the breakpoint command with its
 * type, pgmname and bps parameters and executes it on the shared document. After each executed
 * command, Send runs the optional afterCommand hook. Rows are added only after a successful send
 * and removed only after one, so a failed command leaves the rows unchanged. The row lookups scan
 * the vector and return -1 when nothing matches.
 */
#include "tests/gui/editor/fakeeditorhost.h"

#include "core/ifcommand.h"
#include "core/iftargetdoc.h"

namespace testgui {

// Mode 0 counts every row. Any other mode skips rows of this program that are in kStateRemoved.
// For example, 32 removed rows of MAIN give a count of 0 in mode 1, so adding is allowed, but 32
// in mode 0, so it is refused.
bool FakeBreakpointPane::CanAddBreakpoint(int mode, const QString& programName) const {
    int count = 0;
    for (const Row& row : rows) {
        if (mode == 0 || row.name != programName || row.state != kStateRemoved) {
            ++count;
        }
    }
    return count < 32;
}

bool FakeBreakpointPane::Send(const QString& type, const QString& name, const QString& line) {
    // Without a document, nothing is sent, afterCommand does not run, and the call reports
    // success.
    if (!m_document) {
        return true;
    }
    auto command = core::CreateCommand(kBreakpointCommand);
    command->Param(QStringLiteral("type")) = type;
    command->Param(QStringLiteral("pgmname")) = name;
    command->Param(QStringLiteral("bps")) = line;
    // The command succeeded when ExecuteCommand returns 0. afterCommand runs even after a failure,
    // before the result is returned.
    const bool ok = m_document->ExecuteCommand(command) == 0;
    if (afterCommand) {
        afterCommand();
    }
    return ok;
}

bool FakeBreakpointPane::AddBreakpoint(int state, const QString& programNumber,
                                       const QString& programName, const QString& lineText) {
    // Only rows in kStateSet send ON, and a failed send adds no row.
    if (state == kStateSet && !Send(QStringLiteral("ON"), programName, lineText)) {
        return false;
    }
    // Set and moved rows keep the line number as data. QString::toInt gives 0 for text that is not
    // a number.
    const int data = state == kStateSet || state == kStateMoved ? lineText.toInt() : 0;
    rows.push_back({state, programNumber, programName, lineText, data});
    return true;
}

bool FakeBreakpointPane::RemoveBreakpoint(const QString& programName, const QString& lineText,
                                          bool send) {
    // The first row with this program and line, in any state, is removed. If there is none,
    // nothing is sent.
    const int row = FindRow(programName, lineText, kAnyState, true);
    if (row < 0) {
        return false;
    }
    // A failed OFF leaves the row in place.
    if (send && !Send(QStringLiteral("OFF"), programName, lineText)) {
        return false;
    }
    rows.erase(rows.begin() + row);
    return true;
}

// States are tested as bits against stateMask. With forward false the scan starts at the last row,
// so the result is the last match.
int FakeBreakpointPane::FindRow(const QString& programName, const QString& lineText, int stateMask,
                                bool forward) const {
    const int n = int(rows.size());
    for (int i = 0; i < n; ++i) {
        const int at = forward ? i : n - 1 - i;
        const Row& row = rows[size_t(at)];
        if (row.name == programName && row.line == lineText && (row.state & stateMask)) {
            return at;
        }
    }
    return -1;
}

int FakeBreakpointPane::FindRowByData(const QString& programName, const QString& text) const {
    for (int i = 0; i < int(rows.size()); ++i) {
        // Data is compared as decimal text, so "7" matches a row whose data is 7.
        if (rows[size_t(i)].name == programName && QString::number(rows[size_t(i)].data) == text) {
            return i;
        }
    }
    return -1;
}

int FakeBreakpointPane::GetRowState(int row) const {
    // An index out of range gives -1, while the setters use rows.at and throw instead.
    return row >= 0 && row < int(rows.size()) ? rows[size_t(row)].state : -1;
}

}  // namespace testgui
