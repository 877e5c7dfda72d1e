#pragma once

// The grid of a controller's point table: points P0 to P29999, each with a
// name, six axis values, an arm type, F1, F2 and a comment. Two fixed tables
// of 30000 records (working and baseline) are indexed by point number; the
// table view asks only for the cells it draws. The grid shows all points or
// only the points in use (a non-empty cell); row flags are keyed by point
// number, so a hidden point keeps its changes.
//
// A point whose real mask is non-zero is Cartesian (millimetres): it shows
// its axes with decimals and its arm type, F1 and F2.

#include "gui/common/grid/customgridctrl.h"
#include "gui/common/grid/gridundo.h"

#include <array>
#include <vector>

namespace gui::common::grid {

struct PointRecord {
    quint32 setMask = 0;             // bit c: column c holds a text
    QString name;                    // column 0, at most 16 characters
    QString comment;                 // column 10, at most 16 characters
    std::array<double, 9> values{};  // columns 1 to 9
    quint32 realMask = 0;            // axis bits: decimals; bits 7-9: arm type, F1, F2 given
};

// A cell of the grid.
struct GridCell {
    int row = 0;
    int column = 0;
    bool operator==(const GridCell&) const = default;
};

class CPntGridCtrl : public CCustomGridCtrl {
    Q_OBJECT
public:
    static constexpr int kPoints = 30000;
    static constexpr int kColumns = 11;
    static constexpr int kNameColumn = 0;
    static constexpr int kArmTypeColumn = 7;
    static constexpr int kF1Column = 8;
    static constexpr int kF2Column = 9;
    static constexpr int kCommentColumn = 10;
    // Data kinds of ClearKindFlags and CommitKindToBaseline.
    enum Kind { kNames = 0, kData = 1, kComments = 2 };
    // Find targets and options.
    enum Target { kTargetName = 1, kTargetData = 2, kTargetComment = 4 };
    enum Option { kMatchCase = 1, kWholeCell = 2 };

    explicit CPntGridCtrl(QObject* parent = nullptr);
    ~CPntGridCtrl() override;

    // Texts of the arm types, in the user's language.
    static QString ArmTypeText(int armType);

    // The point a row shows (-1: none), and the row of a point (-1: hidden).
    int RowToPoint(int row) const;
    int PointToRow(int point) const;

    const PointRecord& Working(int point) const { return m_working[point]; }
    PointRecord& Working(int point) { return m_working[point]; }
    const PointRecord& Baseline(int point) const { return m_baseline[point]; }
    static QString FormatValue(const PointRecord& record, int point, int column);
    // Stores a text into a point's working record (nothing outside the table).
    void StoreField(int point, int column, const QString& text);

    bool ShowsOnlyPointsInUse() const { return m_onlyInUse; }
    const std::vector<int>& PointsInUse() const { return m_inUse; }
    void RebuildPointsInUse();
    void ToggleUsedPointsOnly();
    bool NamesEdited() const { return m_namesEdited; }
    void SetNamesEdited(bool edited) { m_namesEdited = edited; }

    // Change flags of one data kind, for every point.
    void ClearKindFlags(int kind);
    // Copies one data kind of every point from the working table to the baseline.
    void CommitKindToBaseline(int kind);

    // Searches from the cell after `position` to `stop` (searched last),
    // wrapping at the end; cells of the target columns match when they
    // contain the text (the whole cell with kWholeCell). On a match
    // `position` becomes the cell.
    bool FindText(const QString& text, int targets, int options, const GridCell& stop,
                  GridCell& position) const;
    // Replaces every occurrence of `text` in one cell of a target column
    // that FindText would stop on (the text itself, with the same options;
    // the whole cell with kWholeCell); one undo record. False when the cell
    // did not change.
    bool ReplaceText(const QString& text, const QString& replacement, int targets, int options,
                     const GridCell& cell);
    // Whether FindText stops on a cell holding `cellText`: not empty, and
    // holding the text (equal to it with kWholeCell), in any case unless
    // kMatchCase.
    static bool CellMatches(const QString& cellText, const QString& text, int options);
    // `cellText` with `text` replaced by `replacement` where CellMatches
    // holds; otherwise `cellText` unchanged.
    static QString ReplacedText(const QString& cellText, const QString& text,
                                const QString& replacement, int options);
    static bool IsTargetColumn(int column, int targets);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;

    // CCustomGridCtrl
    QString GetCellText(int row, int column) const override;
    QString GetBaselineText(int row, int column) const override;
    void SetCellText(int row, int column, const QString& text) override;
    void ClearTable() override;
    void ClearBaseline() override;
    bool SaveBaseline() override;
    QString NormalizeText(int row, int column, const QString& text) const override;
    void ValidateRange(const GridRange& current, const GridRange& previous) override;
    QString GetRowHeaderText(int row) const override;
    int RowHeaderWidth(const QFontMetrics& metrics) const override;
    QString ColumnName(int column) const override;
    int ColumnWidth(int column) const override;
    QStringList ColumnSamples(int column) const override;
    Qt::Alignment ColumnAlignment(int column) const override;
    CellKind CellKindOf(int row, int column) const override;
    QStringList Choices(int row, int column) const override;
    EditorKind GetInPlaceEditKind(int row, int column) const override;
    int RowKey(int row) const override { return RowToPoint(row); }
    void AddUndoRecord(const GridRange& range) override;
    bool Undo() override { return Step(true); }
    bool Redo() override { return Step(false); }
    bool CanUndo() const override { return m_undo.CanUndo(); }
    bool CanRedo() const override { return m_undo.CanRedo(); }
    void ClearUndoHistory() override { m_undo.Clear(); }

private:
    using Undo_ = GridUndo<PointRecord>;
    Undo_::Record Snapshot(const GridRange& range) const;
    bool Step(bool undo);
    void UpdateRowFlags(int row);

    std::vector<PointRecord> m_working;
    std::vector<PointRecord> m_baseline;
    std::vector<int> m_inUse;
    Undo_ m_undo;
    bool m_onlyInUse = false;
    mutable bool m_namesEdited = false;
};

}  // namespace gui::common::grid
