#pragma once

// The breakpoint pane's rows apart from any widget: one row per breakpoint,
// held in order of program number then line, with the state bit the program
// editor keeps for each (1 set on the controller, 2 set but moved by edits,
// 4 added since, 8 removed since) and the lookups the editor and the pane's
// commands use.

#include <QString>

#include <vector>

namespace gui::zan::pane {

class BreakpointRows {
public:
    static constexpr int kMaxBreakpoints = 32;
    static constexpr int kStateSet = 1;
    static constexpr int kStateRemoved = 8;

    struct Row {
        int state = kStateSet;
        QString programNumber;
        QString programName;
        QString line;
        int data = 0;  // the line as the controller holds it (states 1 and 2)
        bool operator==(const Row&) const = default;
    };

    // Image index of a state bit and back; -1 for anything else.
    static int StateToIcon(int state);
    static int IconToState(int icon);

    const std::vector<Row>& Rows() const { return m_rows; }
    int Count() const { return static_cast<int>(m_rows.size()); }
    const Row& At(int row) const { return m_rows[row]; }
    Row& At(int row) { return m_rows[row]; }
    void Insert(int row, const Row& value);
    void Erase(int row);
    void Clear() { m_rows.clear(); }

    // Where a breakpoint of program `program` at `line` belongs.
    int FindInsertRow(int program, int line) const;
    // A row of that program and line text whose state shares a bit with
    // `stateMask` (-1: any); forward the first, else the last. -1 when none.
    int FindRow(const QString& name, const QString& line, int stateMask, bool forward) const;
    // The first row of the program whose data, in decimal, equals `text`.
    int FindRowByData(const QString& name, const QString& text) const;
    // -1 outside the list.
    int GetRowState(int row) const;
    // The state of the program's first row at `line`; -1 when none.
    int GetBreakpointState(const QString& name, int line) const;
    // The program's line texts of rows in `state` (negative: every row),
    // joined by ",".
    QString GetProgramLines(const QString& name, int state) const;
    // Mode 1: fewer than 32 rows besides the program's rows in state 8;
    // any other mode: fewer than 32 rows.
    bool CanAddBreakpoint(int mode, const QString& name) const;

private:
    std::vector<Row> m_rows;
};

}  // namespace gui::zan::pane
