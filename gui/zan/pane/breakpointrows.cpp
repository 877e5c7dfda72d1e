/*
 * Holds the breakpoint pane's rows in a vector and answers index-based queries: the icon and state
 * mapping, a clamped insert and a checked erase, the insertion point that keeps rows ordered, and
 * lookups by program name with line, state or data. An out-of-range row gives -1 or is ignored
 * rather than failing.
 */
#include "gui/zan/pane/breakpointrows.h"

#include <QStringList>

#include <limits>

namespace gui::zan::pane {

namespace {

// Icon index i stands for the state at position i; each state is a single bit, so FindRow can test
// a mask.
constexpr int kStates[] = {1, 2, 4, 8};

// A program number text as FindInsertRow compares it: empty 0, clamped to
// the 32-bit range.
int ProgramOf(const QString& text) {
    bool ok = false;
    // Surrounding spaces are trimmed; "abc" gives 0, and "5000000000" clamps to the int maximum.
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok)
        return 0;
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

int BreakpointRows::StateToIcon(int state) {
    for (int icon = 0; icon < 4; ++icon) {
        if (kStates[icon] == state)
            return icon;
    }
    return -1;
}

int BreakpointRows::IconToState(int icon) {
    return icon >= 0 && icon < 4 ? kStates[icon] : -1;
}

void BreakpointRows::Insert(int row, const Row& value) {
    // A row past the end appends, and a negative row inserts at the front.
    row = std::clamp(row, 0, Count());
    m_rows.insert(m_rows.begin() + row, value);
}

void BreakpointRows::Erase(int row) {
    if (row >= 0 && row < Count())
        m_rows.erase(m_rows.begin() + row);
}

int BreakpointRows::FindInsertRow(int program, int line) const {
    for (int i = 0; i < Count(); ++i) {
        const int rowProgram = ProgramOf(m_rows[i].programNumber);
        // A line that is not a number reads as 0.
        if (rowProgram == program && line <= m_rows[i].line.toInt())
            return i;
        if (program < rowProgram)
            return i;
    }
    return Count();
}

int BreakpointRows::FindRow(const QString& name, const QString& line, int stateMask,
                            bool forward) const {
    const auto matches = [&](const Row& row) {
        // Lines compare as text, so "05" does not match "5"; a mask of -1 accepts any state, and
        // any other mask needs one shared bit.
        return row.programName == name && row.line == line &&
               (stateMask == -1 || (row.state & stateMask) != 0);
    };
    if (forward) {
        for (int i = 0; i < Count(); ++i) {
            if (matches(m_rows[i]))
                return i;
        }
    } else {
        // Searching backward returns the last match instead of the first.
        for (int i = Count() - 1; i >= 0; --i) {
            if (matches(m_rows[i]))
                return i;
        }
    }
    return -1;
}

int BreakpointRows::FindRowByData(const QString& name, const QString& text) const {
    for (int i = 0; i < Count(); ++i) {
        // The data is compared as its decimal text.
        if (m_rows[i].programName == name && QString::number(m_rows[i].data) == text)
            return i;
    }
    return -1;
}

int BreakpointRows::GetRowState(int row) const {
    return row >= 0 && row < Count() ? m_rows[row].state : -1;
}

int BreakpointRows::GetBreakpointState(const QString& name, int line) const {
    // A negative line never matches; otherwise the first row with that name and line gives the
    // state.
    if (line < 0)
        return -1;
    for (const Row& row : m_rows) {
        if (row.programName == name && row.line.toInt() == line)
            return row.state;
    }
    return -1;
}

QString BreakpointRows::GetProgramLines(const QString& name, int state) const {
    QStringList lines;
    for (const Row& row : m_rows) {
        // A negative state takes every row of the program; lines "3" and "7" join as "3,7".
        if (row.programName == name && (state < 0 || row.state == state))
            lines << row.line;
    }
    return lines.join(QLatin1Char(','));
}

bool BreakpointRows::CanAddBreakpoint(int mode, const QString& name) const {
    // Outside mode 1 every row counts against the limit; in mode 1 this program's removed rows are
    // not counted, and the answer turns false as soon as the counted rows reach the limit.
    if (mode != 1)
        return Count() < kMaxBreakpoints;
    int counted = 0;
    for (const Row& row : m_rows) {
        if (row.programName == name && row.state == kStateRemoved)
            continue;
        if (++counted >= kMaxBreakpoints)
            return false;
    }
    return true;
}

}  // namespace gui::zan::pane
