#pragma once

// The fixed-table grid of the hands (HND): FixedTableGrid over its
// record, its columns and the rules that turn typed texts into values and back.

#include "gui/common/grid/fixedtablegrid.h"

#include <QCoreApplication>

namespace gui::common::grid {

struct HandTraits : FixedTableTraits {
    Q_DECLARE_TR_FUNCTIONS(CHandGridCtrl)
public:
    struct Record {
        quint32 mask = 0;
        bool noPoint = false;  // the last Param1 text had no decimal point
        double robot = 0;
        double param1 = 0;
        double param2 = 0;
        double param3 = 0;
        double r = 0;  // 1 when marked "R"
        bool operator==(const Record&) const = default;
    };
    static constexpr int kRecords = 32;
    static constexpr int kColumns = 5;
    static constexpr double kMaxInteger = 99999999;
    static constexpr double kMaxReal = 9999.999;

    static Record Cleared() { return {}; }
    static QString RowHeader(int row) { return QStringLiteral("H%1").arg(row); }
    static QString ColumnName(int column);
    static int ColumnWidth(int /*column*/) { return 100; }
    static Qt::Alignment Alignment(int column);
    static CellKind Kind(int column);
    static QStringList Choices(int column);
    static QStringList CheckTexts(int column);
    static EditorKind Editor(int /*column*/) { return kEditReal; }
    static QString Normalize(const Record& working, int line, int column, const QString& text);
    static void SetValue(Record& record, int line, int column, const QString& text);
    static QString Format(const Record& record, const Record& working, int line, int column);
    static void Fix(Record& record);

    // Param1 is a pulse count (integer) unless the hand of a robot is
    // marked R, or the value was given with a decimal point.
    static bool IsParam1Integer(const Record& working, bool noPoint);
};

using CHandGridCtrl = FixedTableGrid<HandTraits>;

}  // namespace gui::common::grid
