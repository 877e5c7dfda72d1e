#pragma once

// The fixed-table grid of the area check outputs (ACO): FixedTableGrid over its
// record, its columns and the rules that turn typed texts into values and back.

#include "gui/common/grid/fixedtablegrid.h"

#include <QCoreApplication>

namespace gui::common::grid {

struct AcoTraits : FixedTableTraits {
    Q_DECLARE_TR_FUNCTIONS(CACOGridCtrl)
public:
    struct Record {
        quint32 mask = 0;
        int robot = 0;  // 0 invalid, 1 to 4
        int point1 = 0;
        int point2 = 0;
        int portType = 0;  // 0 DO/SO, 1 DO, 2 SO, 3 MO
        int portNo = 20;
        int logic = 0;  // 0 Off, 1 ON
        bool operator==(const Record&) const = default;
    };
    static constexpr int kRecords = 32;
    static constexpr int kColumns = 6;
    static constexpr int kMinPortNo = 20;
    static constexpr int kMaxPortNo = 277;
    static constexpr int kMaxPoint = 29999;

    static Record Cleared() { return {}; }
    static QString RowHeader(int row) { return QStringLiteral("AC%1").arg(row); }
    static QString ColumnName(int column);
    static Qt::Alignment Alignment(int column);
    static CellKind Kind(int column);
    static QStringList Choices(int column);
    static EditorKind Editor(int column) { return column == 4 ? kEditOctal : kEditInteger; }
    static QString Normalize(const Record& working, int line, int column, const QString& text);
    static void SetValue(Record& record, int line, int column, const QString& text);
    static QString Format(const Record& record, const Record& working, int line, int column);
    static void Fix(Record& record);
};

using CACOGridCtrl = FixedTableGrid<AcoTraits>;

}  // namespace gui::common::grid
