#pragma once

// The newer generation's breakpoint pane: the single keeper of the
// controller's breakpoints, one row per program line in program and line
// order. The program editor adds, finds, re-states and removes rows through
// it; the window tree takes the rows of a deleted program out; the pane
// reads the controller's table once and deletes breakpoints on the
// controller itself.

#include "core/ifcommand.h"
#include "gui/common/edit/ifpgmedithost.h"
#include "gui/common/panel/live/breakpointpane.h"
#include "gui/common/tree/targettreeservices.h"
#include "gui/zan/pane/breakpointrows.h"
#include "util/resultcodes.h"

namespace gui::zan::pane {

class CZanBreakpointPane : public common::panel::CBreakpointPane,
                           public common::edit::IFBreakpointPane,
                           public common::tree::CBreakpointLinesOps {
    Q_OBJECT

public:
    explicit CZanBreakpointPane(const QString& title, QWidget* parent = nullptr);

    // Reads the controller's table once, on the first refresh in which the
    // pane is visible and the controller connected.
    int UpdateContents() override;
    // Callers set the read flag first and read only when it was clear.
    bool IsRead() const { return m_read; }
    void SetRead() { m_read = true; }
    // Adds the controller's breakpoints to the list (it is not cleared).
    void ReadBreakpoints();

    // Every row of the program gets state 1.
    void SetProgramRowsState(const QString& programName);
    // The rows of a program saved under a new name and number move to it,
    // keeping their states; nothing is sent.
    void RenameProgram(const QString& from, const QString& to, const QString& programNumber);
    int FindInsertRow(int program, int line) const { return m_rows.FindInsertRow(program, line); }
    int GetBreakpointState(const QString& programName, int line) const {
        return m_rows.GetBreakpointState(programName, line);
    }
    QString GetProgramLines(const QString& programName, int state) const {
        return m_rows.GetProgramLines(programName, state);
    }
    static int StateToIcon(int state) { return BreakpointRows::StateToIcon(state); }
    const BreakpointRows& Rows() const { return m_rows; }

    // The program editor's side.
    int RowCount() const override { return m_rows.Count(); }
    bool CanAddBreakpoint(int mode, const QString& programName) const override {
        return m_rows.CanAddBreakpoint(mode, programName);
    }
    bool AddBreakpoint(int state, const QString& programNumber, const QString& programName,
                       const QString& lineText) override;
    bool RemoveBreakpoint(const QString& programName, const QString& lineText, bool send) override;
    int FindRow(const QString& programName, const QString& lineText, int stateMask,
                bool forward) const override {
        return m_rows.FindRow(programName, lineText, stateMask, forward);
    }
    int FindRowByData(const QString& programName, const QString& text) const override {
        return m_rows.FindRowByData(programName, text);
    }
    int GetRowState(int row) const override { return m_rows.GetRowState(row); }
    void SetRowState(int row, int state) override;
    void SetRowLineText(int row, const QString& lineText) override;
    void SetRowProgramNumber(int row, const QString& programNumber) override;
    int GetRowData(int row) const override;
    void SetRowData(int row, int data) override;
    void DeleteRow(int row) override;

    // The window tree's side: rows of a program in any state.
    QString GetProgramLines(const QString& programName) const override {
        return GetProgramLines(programName, -1);
    }
    void RemoveBreakpoint(const QString& programName, int line, bool send) override {
        RemoveBreakpoint(programName, QString::number(line), send);
    }

protected:
    void OnToolCommand(int command) override;
    void UpdateToolCommand(int command, QAction& action) override;

private:
    // ON or OFF of breakpoints of a program; a failure is shown.
    rc::Result SendBreakpoint(bool on, const QString& programName, const QString& lines);
    void InsertRow(int row, const BreakpointRows::Row& value);
    void WriteRow(int row);
    void Delete();
    void DeleteAll();

    BreakpointRows m_rows;
    bool m_read = false;
    bool m_busy = false;
};

}  // namespace gui::zan::pane
