#pragma once

// What the program edit control needs of the window that shows it: the
// controller document, the program it edits, whether the read-only COMMON
// program is shown in its place, and the controller window's breakpoint
// pane. The program edit view implements it; tests use a small fake.

#include <QString>

#include <memory>

namespace core {
class IFTargetDoc;
}

namespace gui::common::edit {

// The breakpoint pane's rows as the editor reads and changes them. Rows list
// every breakpoint of the controller: program number, program name, line
// text (1-based), item data (the line the controller holds) and a state
// (1 set, 2 set but moved by edits, 4 added since, 8 removed since).
class IFBreakpointPane {
public:
    static constexpr int kStateSet = 1;
    static constexpr int kStateMoved = 2;
    static constexpr int kStateAdded = 4;
    static constexpr int kStateRemoved = 8;
    static constexpr int kAnyState = -1;

    virtual ~IFBreakpointPane() = default;

    virtual int RowCount() const = 0;
    // Mode 0: fewer than 32 rows; mode 1: fewer than 32 rows besides the
    // program's rows in state 8.
    virtual bool CanAddBreakpoint(int mode, const QString& programName) const = 0;
    // State 1 first sends the breakpoint to the controller (may pump; a
    // failure is shown by the pane and gives false).
    virtual bool AddBreakpoint(int state, const QString& programNumber, const QString& programName,
                               const QString& lineText) = 0;
    // With `send` the controller is told first (may pump).
    virtual bool RemoveBreakpoint(const QString& programName, const QString& lineText,
                                  bool send) = 0;
    // The first row (forwards or backwards) of the program with that line
    // text and a state within `stateMask`; -1 when none.
    virtual int FindRow(const QString& programName, const QString& lineText, int stateMask,
                        bool forward) const = 0;
    // The program's row whose item data, as decimal text, equals `text`.
    virtual int FindRowByData(const QString& programName, const QString& text) const = 0;
    virtual int GetRowState(int row) const = 0;
    virtual void SetRowState(int row, int state) = 0;
    virtual void SetRowLineText(int row, const QString& lineText) = 0;
    virtual void SetRowProgramNumber(int row, const QString& programNumber) = 0;
    virtual int GetRowData(int row) const = 0;
    virtual void SetRowData(int row, int data) = 0;
    // Deletes a row without telling the controller.
    virtual void DeleteRow(int row) = 0;
};

class IFPgmEditHost {
public:
    virtual ~IFPgmEditHost() = default;

    // The controller's document (empty when none).
    virtual std::shared_ptr<core::IFTargetDoc> TargetDoc() const = 0;
    virtual int ProgramNumber() const = 0;
    virtual QString ProgramName() const = 0;
    // The view shows the read-only COMMON program in place of its own.
    virtual bool IsShowingCommon() const = 0;
    // The controller window's breakpoint pane; none when it has none.
    virtual IFBreakpointPane* BreakpointPane() const = 0;
};

}  // namespace gui::common::edit
