/*
 * Keeps the pane's BreakpointRows model and its list widget in step. Every insert, change and
 * delete is made on the model first and then on the same list row, so the two row orders must stay
 * aligned. Changes that involve the controller send their request before the row changes, and a
 * failed send leaves the rows as they were. Every blocking request is followed by a QPointer
 * check, because the pane may be destroyed while it waits.
 */
#include "gui/zan/pane/zanbreakpointpane.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/list/breakpointlistctrl.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/pane/panehooks.h"

#include <QAction>
#include <QPointer>

namespace gui::zan::pane {

namespace {

namespace request {
constexpr std::uint32_t kQueryProgramName = core::cmdid::kQueryProgramName;
constexpr std::uint32_t kBreakpoint = core::cmdid::kBreakpoints;
constexpr std::uint32_t kReadBreakpoints = 0x400F;
}  // namespace request

// Column order of the list. The image column holds no text, only the state icon that WriteRow
// sets.
enum Column { kImageColumn, kNumberColumn, kNameColumn, kLineColumn };

// Only rows in state 1 or 2 store their data on insert and show it in the list. Rows in any other
// state show 0.
bool KeepsData(int state) {
    return state == 1 || state == 2;
}

}  // namespace

CZanBreakpointPane::CZanBreakpointPane(const QString& title, QWidget* parent)
    : CBreakpointPane(title, parent) {}

// The flag is set before reading, so a refresh reached while the read waits on the controller does
// not start a second read. Returns 1 when a list widget exists and 0 otherwise.
int CZanBreakpointPane::UpdateContents() {
    auto document = GetTargetDoc();
    if (!m_read && isVisible() && document && document->IsConnected()) {
        m_read = true;
        ReadBreakpoints();
    }
    return List() ? 1 : 0;
}

rc::Result CZanBreakpointPane::SendBreakpoint(bool on, const QString& programName,
                                              const QString& lines) {
    return common::RunWindowCommand(*this, GetTargetDoc(), request::kBreakpoint,
                                    {{"type", on ? QStringLiteral("ON") : QStringLiteral("OFF")},
                                     {"pgmname", programName},
                                     {"bps", lines}})
        .result;
}

// A failed silent read or a missing data manager adds nothing. Each breakpoint's program name is
// then queried, and a failed query leaves the name empty. Rows go in at FindInsertRow's position,
// so the list stays in order whatever order the table arrives in.
void CZanBreakpointPane::ReadBreakpoints() {
    auto document = GetTargetDoc();
    if (!document ||
        !common::RunWindowCommand(*this, document, request::kReadBreakpoints, {},
                                  common::Silently())
             .Ok() ||
        !document->DataManager())
        return;
    QPointer<CZanBreakpointPane> self(this);
    core::CDbps breakpoints;
    document->DataManager()->GetDbps(breakpoints);
    for (const auto& [number, breakpoint] : breakpoints) {
        const QString program = QString::number(breakpoint.pgmNo);
        QString name;
        if (common::RunWindowCommand(*this, document, request::kQueryProgramName,
                                     {{"pgmno", program}}, common::Silently())
                .result == rc::kOk) {
            core::CQueryPgms names;
            document->DataManager()->GetQueryPgms(names);
            if (const core::CBaseQuery* found = names.Find(0))
                name = found->text;
        }
        // The name query can run while events are processed, so the pane is checked before its
        // rows are touched.
        if (!self)
            return;
        InsertRow(m_rows.FindInsertRow(breakpoint.pgmNo, breakpoint.line),
                  {BreakpointRows::kStateSet, program, name, QString::number(breakpoint.line),
                   breakpoint.line});
    }
}

void CZanBreakpointPane::InsertRow(int row, const BreakpointRows::Row& value) {
    m_rows.Insert(row, value);
    List()->insertRow(row);
    WriteRow(row);
}

// Rewrites every cell from the model row. The image column's text is cleared so only the icon
// shows.
void CZanBreakpointPane::WriteRow(int row) {
    const BreakpointRows::Row& value = m_rows.At(row);
    List()->SetItemText(row, kImageColumn, QString());
    List()->SetItemImage(row, BreakpointRows::StateToIcon(value.state));
    List()->SetItemText(row, kNumberColumn, value.programNumber);
    List()->SetItemText(row, kNameColumn, value.programName);
    List()->SetItemText(row, kLineColumn, value.line);
    List()->SetItemData(row, KeepsData(value.state) ? value.data : 0);
}

// Only the set state is sent to the controller; other states are kept in the pane alone. lineText
// goes through toInt, so "12" sends "12" and text that is not a number becomes 0. A failed send
// adds no row and returns false.
bool CZanBreakpointPane::AddBreakpoint(int state, const QString& programNumber,
                                       const QString& programName, const QString& lineText) {
    const int line = lineText.toInt();
    if (state == BreakpointRows::kStateSet) {
        QPointer<CZanBreakpointPane> self(this);
        if (SendBreakpoint(true, programName, QString::number(line)) != rc::kOk || !self)
            return false;
    }
    InsertRow(m_rows.FindInsertRow(programNumber.toInt(), line),
              {state, programNumber, programName, lineText, KeepsData(state) ? line : 0});
    return true;
}

// When send is false the row is removed without telling the controller. Returns false if no row
// matches, the request fails, or the row is gone by the time the request returns.
bool CZanBreakpointPane::RemoveBreakpoint(const QString& programName, const QString& lineText,
                                          bool send) {
    if (m_rows.FindRow(programName, lineText, -1, true) < 0)
        return false;
    if (send) {
        QPointer<CZanBreakpointPane> self(this);
        if (SendBreakpoint(false, programName, lineText) != rc::kOk || !self)
            return false;
    }
    // Found again: the list may have changed while the request waited.
    const int row = m_rows.FindRow(programName, lineText, -1, true);
    if (row < 0)
        return false;
    DeleteRow(row);
    return true;
}

void CZanBreakpointPane::SetProgramRowsState(const QString& programName) {
    for (int row = 0; row < m_rows.Count(); ++row) {
        if (m_rows.At(row).programName == programName)
            SetRowState(row, BreakpointRows::kStateSet);
    }
}

// Like the other row setters, ignores rows out of range and rewrites the whole list row after the
// change.
void CZanBreakpointPane::SetRowState(int row, int state) {
    if (row < 0 || row >= m_rows.Count())
        return;
    m_rows.At(row).state = state;
    WriteRow(row);
}

void CZanBreakpointPane::SetRowLineText(int row, const QString& lineText) {
    if (row < 0 || row >= m_rows.Count())
        return;
    m_rows.At(row).line = lineText;
    WriteRow(row);
}

void CZanBreakpointPane::SetRowProgramNumber(int row, const QString& programNumber) {
    if (row < 0 || row >= m_rows.Count())
        return;
    m_rows.At(row).programNumber = programNumber;
    WriteRow(row);
}

int CZanBreakpointPane::GetRowData(int row) const {
    return row >= 0 && row < m_rows.Count() ? m_rows.At(row).data : 0;
}

void CZanBreakpointPane::SetRowData(int row, int data) {
    if (row < 0 || row >= m_rows.Count())
        return;
    m_rows.At(row).data = data;
    WriteRow(row);
}

void CZanBreakpointPane::RenameProgram(const QString& from, const QString& to,
                                       const QString& programNumber) {
    std::vector<BreakpointRows::Row> moved;
    for (int row = m_rows.Count() - 1; row >= 0; --row) {
        if (m_rows.At(row).programName != from)
            continue;
        moved.insert(moved.begin(), m_rows.At(row));
        DeleteRow(row);
    }
    for (BreakpointRows::Row value : moved) {
        value.programName = to;
        value.programNumber = programNumber;
        InsertRow(FindInsertRow(programNumber.toInt(), value.line.toInt()), value);
    }
}

// Rows out of range, including -1 from a failed FindRow, are ignored.
void CZanBreakpointPane::DeleteRow(int row) {
    if (row < 0 || row >= m_rows.Count())
        return;
    m_rows.Erase(row);
    List()->removeRow(row);
}

void CZanBreakpointPane::OnToolCommand(int command) {
    if (command == kDeleteCommand)
        Delete();
    else if (command == kDeleteAllCommand)
        DeleteAll();
}

// m_busy stays set for the whole scope, so no second Delete or DeleteAll starts while this one
// waits on the controller.
void CZanBreakpointPane::Delete() {
    if (m_busy)
        return;
    BusyScope busy(this, m_busy);
    const int row = List()->FirstSelectedRow();
    if (row < 0 || row >= m_rows.Count())
        return;
    const BreakpointRows::Row value = m_rows.At(row);
    const int line = value.line.toInt();
    if (value.state != BreakpointRows::kStateRemoved) {
        for (IFBreakpointProgramView* view :
             ProgramViews(common::frame::FindPort<common::frame::IFDataHost>(this))) {
            if (view->ProgramName() == value.programName) {
                // The editor removes its marker and the row, as its rules say.
                view->ToggleBreakpointMarker(line - 1);
                return;
            }
        }
    }
    QPointer<CZanBreakpointPane> self(this);
    if (SendBreakpoint(false, value.programName, QString::number(line)) != rc::kOk || !self)
        return;
    // The row is found again by program and line text because the list may change during the
    // request. If the row is gone, DeleteRow ignores -1.
    DeleteRow(m_rows.FindRow(value.programName, value.line, -1, true));
}

void CZanBreakpointPane::DeleteAll() {
    if (m_busy)
        return;
    QPointer<CZanBreakpointPane> self(this);
    const auto answer = common::Ui().ShowMessage(
        this, tr("Are you sure you want to delete?"), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::Question, QMessageBox::NoButton, common::AppCaption());
    // The busy flag is checked again because a delete may have started while the dialog was open.
    if (answer != QMessageBox::Yes || !self || m_busy)
        return;
    BusyScope busy(this, m_busy);
    for (IFBreakpointProgramView* view :
         ProgramViews(common::frame::FindPort<common::frame::IFDataHost>(this))) {
        view->RemoveAllBreakpointMarkers();
        if (!self)
            return;
    }
    // Rows are removed from the top, each with its own OFF request. The first failure stops the
    // loop and leaves that row and the rows after it in place.
    while (m_rows.Count() > 0) {
        const BreakpointRows::Row first = m_rows.At(0);
        if (SendBreakpoint(false, first.programName, QString::number(first.line.toInt())) !=
                rc::kOk ||
            !self)
            return;
        DeleteRow(0);
    }
}

// Delete needs a selected row and Delete All a non-empty list. Neither is enabled while a delete
// runs, and other commands are always disabled.
void CZanBreakpointPane::UpdateToolCommand(int command, QAction& action) {
    if (command == kDeleteCommand)
        action.setEnabled(!m_busy && List()->FirstSelectedRow() >= 0);
    else if (command == kDeleteAllCommand)
        action.setEnabled(!m_busy && m_rows.Count() > 0);
    else
        action.setEnabled(false);
}

}  // namespace gui::zan::pane
