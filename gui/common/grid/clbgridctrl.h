#pragma once

// The fixed-table grid of the camera calibrations (CLB): FixedTableGrid over its
// record, its columns and the rules that turn typed texts into values and back.

#include "gui/common/grid/fixedtablegrid.h"

#include <QCoreApplication>

namespace gui::common::grid {

struct ClbTraits : FixedTableTraits {
    Q_DECLARE_TR_FUNCTIONS(CClbGridCtrl)
public:
    struct Record {
        quint32 mask = 0;
        int robot = 1;
        int cameraSettingAxis = 0;  // 0 Fix, 1 2nd Arm
        int cameraDirection = 0;    // 0 Down, 1 Up
        int hPixel = 0;
        int vPixel = 0;
        double scale = 0;
        double cameraAngle = 0;
        double parameter1 = 0;
        double parameter2 = 0;
        bool operator==(const Record&) const = default;
    };
    static constexpr int kRecords = 32;
    static constexpr int kColumns = 9;

    static Record Cleared() { return {}; }
    static QString RowHeader(int row) { return QStringLiteral("CL%1").arg(row); }
    static QString ColumnName(int column);
    static CellKind Kind(int column) { return column <= 2 ? CellKind::kChoice : CellKind::kText; }
    static QStringList Choices(int column);
    static EditorKind Editor(int column) {
        return column >= 3 && column <= 6 ? kEditReal : kEditInteger;
    }
    static QString Normalize(const Record& working, int line, int column, const QString& text);
    static void SetValue(Record& record, int line, int column, const QString& text);
    static QString Format(const Record& record, const Record& working, int line, int column);
    static void Fix(Record& record);
};

using CClbGridCtrl = FixedTableGrid<ClbTraits>;

}  // namespace gui::common::grid
