#pragma once

// The fixed-table grid of the shifts (SFT): FixedTableGrid over its
// record, its columns and the rules that turn typed texts into values and back.

#include "gui/common/grid/fixedtablegrid.h"

#include <QCoreApplication>

#include <array>

namespace gui::common::grid {

struct ShiftTraits : FixedTableTraits {
    Q_DECLARE_TR_FUNCTIONS(CShiftGridCtrl)
public:
    struct Record {
        quint32 mask = 0;
        std::array<double, 12> values{};  // X Y Z R of the lines S, SP, SM
        bool operator==(const Record&) const = default;
    };
    static constexpr int kRecords = 40;
    static constexpr int kRowsPerRecord = 3;
    static constexpr int kColumns = 4;
    static constexpr double kLimit = 9999.999;

    static Record Cleared() { return {}; }
    static QString RowHeader(int row);
    static QString ColumnName(int column);
    static int ColumnWidth(int /*column*/) { return 100; }
    static EditorKind Editor(int /*column*/) { return kEditReal; }
    static QString Normalize(const Record& working, int line, int column, const QString& text);
    static void SetValue(Record& record, int line, int column, const QString& text);
    static QString Format(const Record& record, const Record& working, int line, int column);
};

using CShiftGridCtrl = FixedTableGrid<ShiftTraits>;

}  // namespace gui::common::grid
