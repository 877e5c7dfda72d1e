#pragma once

// The rows of the task pane apart from any widget: the 16 task rows built
// from copies of the stored task collections, the state texts, the stopped
// tasks' new errors to report to the controller window, and the enable
// rules of the task commands, which read the rows as shown.

#include "core/datakinds.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace gui::zan::pane {

// Copies of the collections one refresh reads.
struct TaskStoreCopy {
    core::CTsks tasks;
    core::CTskMons monitors;
    core::CTskEcds errors;
    core::CDirs directory;
};

class TaskRows {
public:
    static constexpr int kTaskCount = 16;
    // Columns of the list: task number, then the six fields.
    enum Column { kTaskNo, kState, kPgmNo, kPgmName, kPgmLine, kPriority, kErrorCode };
    static constexpr int kFieldCount = 6;
    // The last error of a task before any was seen.
    static inline const QString kInitialError = QStringLiteral("#INIT#");

    // A row whose six fields (columns 1 to 6) changed.
    struct RowChange {
        int row = 0;
        QStringList fields;
    };
    // A stopped task's new error: wParam task, lParam major << 16 | minor.
    struct ErrorReport {
        int task = 0;
        std::uint32_t code = 0;
        bool operator==(const ErrorReport&) const = default;
    };
    struct Refresh {
        std::vector<RowChange> rows;
        std::vector<ErrorReport> reports;
    };
    // "NG=<code>" as the user reads it.
    using ErrorFormatter = std::function<QString(const QString& reply)>;

    // The text shown for a state letter: "" "NON-EXISTENT", "S" "STOP", "U"
    // "SUSPENDED", "W" "WAIT", "R" "RUNNING"; any other unchanged.
    static QString ShownState(const QString& state);

    // One refresh. `lastErrors` (task n at n - 1) are the window's last
    // reported codes; they are updated as the reports say.
    Refresh Update(const TaskStoreCopy& store, std::array<QString, kTaskCount>& lastErrors,
                   const ErrorFormatter& format);

    // The row text last written for a row.
    const QString& RowText(int row) const { return m_rowTexts[row]; }

    // The command rules over the shown state and program number of the
    // selected row (empty `selectedState` and `selectedRow` -1 when none)
    // and the shown states of all rows.
    static bool IsCommandEnabled(int command, int selectedRow, const QString& selectedState,
                                 const QString& selectedProgram, const QStringList& states);

    // The error code of a stopped task as the window's report: empty when
    // the code reads below 2.0 or has no ".".
    static bool ParseErrorCode(const QString& code, std::uint32_t& lParam);

private:
    std::array<QString, kTaskCount> m_rowTexts;
    std::array<bool, kTaskCount> m_noStateSeen{true, true, true, true, true, true, true, true,
                                               true, true, true, true, true, true, true, true};
};

}  // namespace gui::zan::pane
