#pragma once

// The grid of one parameter category: one row per parameter, one column per
// value element. A parameter holds value groups (one per robot for robot,
// axis and driver parameters), each of one or more elements (one per
// axis); the view shows the columns of one group at a time (its tabs), and
// each group keeps its own undo history. Typed values are checked and
// converted with the category's definitions (ParameterInfo); only changed
// cells are written back.
//
// A row whose groups or elements are fewer than those of the row the
// columns were built from shows the missing cells empty and not editable.

#include "gui/common/grid/customgridctrl.h"
#include "gui/common/grid/gridundo.h"
#include "gui/common/grid/parameterinfo.h"

#include <vector>

namespace gui::common::grid {

struct ParameterColumn {
    bool shown = false;
    int group = 0;
    int element = 0;
    QString header;
};

struct ParameterValueGroup {
    QString key;
    std::vector<qint64> values;
    bool operator==(const ParameterValueGroup&) const = default;
};

struct ParameterRow {
    QString name;  // without marks
    QString description;
    bool readOnly = false;
    bool caution = false;
    std::vector<ParameterValueGroup> groups;
};

class CPrmGridCtrl : public CCustomGridCtrl {
    Q_OBJECT
public:
    // Rows written with '#' around their name.
    static const QColor kCautionColor;

    explicit CPrmGridCtrl(QObject* parent = nullptr);
    ~CPrmGridCtrl() override;

    void LoadDefinitions(QStringView text);
    const QHash<QString, ParameterInfo>& Definitions() const { return m_definitions; }
    // The row's definition, or the default record of an unknown name.
    const ParameterInfo& DefinitionOf(int row) const;

    // Rebuilding on a read: clear, add columns and rows, fill the values,
    // then RebuildColumns.
    void ClearAll();
    void AddColumn(bool shown, int group, int element, const QString& header);
    const std::vector<ParameterColumn>& Columns() const { return m_columns; }
    std::vector<ParameterRow>& Rows() { return m_rows; }
    const std::vector<ParameterRow>& Rows() const { return m_rows; }
    // Applies the column records and the rows to the views.
    void RebuildColumns();
    // Makes `group` the shown one (its columns visible, its undo history).
    void SelectGroup(int group);
    int CurrentGroup() const { return m_group; }
    void SetGroupCount(int groups);

    // The text written for one value group of a row: the changed elements
    // (every shown one with `all`), commas keeping the places of the others.
    QString FormatGroupValues(int row, int group, bool all) const;
    // A length or angle typed into a pulse parameter, in pulses.
    virtual qint64 ConvertUnits(int column, double value) const;

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;

    // CCustomGridCtrl
    QString GetCellText(int row, int column) const override;
    QString GetBaselineText(int row, int column) const override;
    void SetCellText(int row, int column, const QString& text) override;
    void ClearTable() override { m_rows.clear(); }
    void ClearBaseline() override { m_baseline.clear(); }
    bool SaveBaseline() override;
    QString NormalizeText(int row, int column, const QString& text) const override;
    QString GetRowHeaderText(int row) const override;
    int RowHeaderWidth(const QFontMetrics& metrics) const override;
    QString ColumnName(int column) const override;
    int ColumnWidth(int /*column*/) const override { return 100; }
    Qt::Alignment ColumnAlignment(int /*column*/) const override { return Qt::AlignRight; }
    CellKind CellKindOf(int row, int column) const override;
    QStringList Choices(int row, int column) const override;
    EditorKind GetInPlaceEditKind(int row, int column) const override;
    bool IsCellEditable(int row, int column) const override;
    // A parameter always has a value: an empty text would store 0, which
    // may lie outside its range or match none of its labels.
    bool AllowsEmpty(int /*row*/, int /*column*/) const override { return false; }
    void AddUndoRecord(const GridRange& range) override;
    bool Undo() override { return Step(true); }
    bool Redo() override { return Step(false); }
    bool CanUndo() const override;
    bool CanRedo() const override;
    void ClearUndoHistory() override;

protected:
    // The row cannot be edited (the generic grid: its definition says so).
    virtual bool IsRowReadOnly(int row) const;
    // The value of a cell, null when the row has no such value.
    const qint64* ValueOf(const std::vector<ParameterRow>& rows, int row, int column) const;
    qint64* MutableValueOf(int row, int column);

private:
    using Undo_ = GridUndo<qint64>;
    QString FormatCell(const std::vector<ParameterRow>& rows, int row, int column) const;
    Undo_::Record Snapshot(const GridRange& range) const;
    bool Step(bool undo);
    Undo_* CurrentUndo();
    const Undo_* CurrentUndo() const;

    QHash<QString, ParameterInfo> m_definitions;
    std::vector<ParameterColumn> m_columns;
    std::vector<ParameterRow> m_rows;
    std::vector<ParameterRow> m_baseline;
    std::vector<Undo_> m_undo;
    int m_group = 0;
};

// The newer generation's grid: read-only rows are marked in the data ('\'),
// and lengths convert to pulses with the driver's ENCPLS, GEAR and LEAD.
class CZanPrmGridCtrl : public CPrmGridCtrl {
    Q_OBJECT
public:
    static constexpr int kRobots = 4;
    static constexpr int kAxes = 6;
    enum Unit { kEncoderPulses = 0, kGear = 1, kLead = 2, kUnitCount = 3 };
    struct UnitEntry {
        bool known = false;
        qint64 value = 1;
    };

    explicit CZanPrmGridCtrl(QObject* parent = nullptr);

    // Appends a row of a parameter named as the data writes it.
    int AddRow(const QString& writtenName);
    QString BuildRowDescription(const ParameterRow& row) const;

    UnitEntry& Unit(int unit, int robot, int axis) { return m_units[unit][robot][axis]; }
    const UnitEntry& Unit(int unit, int robot, int axis) const {
        return m_units[unit][robot][axis];
    }
    void ResetUnit(int unit);

    qint64 ConvertUnits(int column, double value) const override;

protected:
    bool IsRowReadOnly(int row) const override;

private:
    UnitEntry m_units[kUnitCount][kRobots][kAxes];
};

}  // namespace gui::common::grid
