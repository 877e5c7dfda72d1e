#pragma once

// The fixed-table grid of the pallets (PLT): FixedTableGrid over its
// record, its columns and the rules that turn typed texts into values and back.

#include "gui/common/grid/fixedtablegrid.h"

#include <QCoreApplication>

namespace gui::common::grid {

struct PalletTraits : FixedTableTraits {
    Q_DECLARE_TR_FUNCTIONS(CPalletGridCtrl)
public:
    struct Record {
        quint32 mask = 0;
        int plane = 0;  // 0 XY, 1 YZ, 2 ZX
        // A plane text of the data that names none of the three ("TRAY"):
        // shown and written as it was until the user picks a plane.
        QString otherPlane;
        int nx = 1;
        int ny = 1;
        int nz = 1;
        int plp = 0;
        bool operator==(const Record&) const = default;
    };
    static constexpr int kRecords = 40;
    static constexpr int kColumns = 5;
    static constexpr int kMaxPositions = 32767;
    static constexpr int kMaxPoint = 29995;
    static constexpr int kPointColumn = 4;

    static Record Cleared() { return {}; }
    static QString RowHeader(int row) { return QStringLiteral("PL%1").arg(row); }
    static QString ColumnName(int column);
    static int ColumnWidth(int /*column*/) { return 100; }
    static CellKind Kind(int column) { return column == 0 ? CellKind::kChoice : CellKind::kText; }
    static QStringList Choices(int column);
    static EditorKind Editor(int /*column*/) { return kEditReal; }
    static QString Normalize(const Record& working, int line, int column, const QString& text);
    static void SetValue(Record& record, int line, int column, const QString& text);
    static QString Format(const Record& record, const Record& working, int line, int column);
    static QString PlaneText(int plane);
    // The plane text the record holds: the one read, else its plane's.
    static QString PlaneText(const Record& record);
};

using CPalletGridCtrl = FixedTableGrid<PalletTraits>;

}  // namespace gui::common::grid
