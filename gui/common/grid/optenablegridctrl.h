#pragma once

// The option-board grid: four slots of each of up to four controller units,
// each slot with its board type, version and enable value. Row r belongs to
// block r / 4, which stands for the unit at that place of the unit list,
// and slot r % 4; its label is "C<unit>O<slot>". Only the enable value can
// be edited, as a label of the OPTENBL definition.

#include "gui/common/grid/fixedtablegrid.h"
#include "gui/common/grid/parameterinfo.h"

#include <vector>

namespace gui::common::grid {

struct OptEnableTraits : FixedTableTraits {
    struct Record {
        quint32 mask = 0;
        QString type;
        QString version;
        qint32 enable = 0;
    };
    static constexpr int kRecords = 16;
    static constexpr int kColumns = 3;
    static constexpr int kValueColumn = 2;
    static Record Cleared() { return {}; }
    static QString RowHeader(int row);
    static QString ColumnName(int column);
    static int ColumnWidth(int /*column*/) { return 100; }
    static Qt::Alignment Alignment(int /*column*/) { return Qt::AlignLeft; }
    static CellKind Kind(int column) {
        return column == kValueColumn ? CellKind::kChoice : CellKind::kText;
    }
    static EditorKind Editor(int /*column*/) { return kEditString; }
    static QString Normalize(const Record&, int, int, const QString& text) { return text; }
    static void SetValue(Record& record, int line, int column, const QString& text);
    static QString Format(const Record& record, const Record& working, int line, int column);
};

class COptEnableGridCtrl : public FixedTableGrid<OptEnableTraits> {
    Q_OBJECT
public:
    static constexpr int kSlots = 4;
    static constexpr int kUnits = 4;

    explicit COptEnableGridCtrl(QObject* parent = nullptr);

    // Takes the OPTENBL line of a definition table.
    void LoadDefinition(QStringView tableText);
    const ParameterInfo& Definition() const { return m_definition; }
    QString GetOptionLabel(qint64 value) const { return m_definition.LabelOf(value); }
    // The unit numbers of the blocks, in block order (at most four).
    void SetUnits(const std::vector<int>& units);
    const std::vector<int>& Units() const { return m_units; }
    // The block of a unit number, -1 when the unit is not listed.
    int BlockOf(int unit) const;
    // The four enable values of a block: "%d,%d,%d,%d".
    QString FormatUnitValues(int block) const;
    void SetBoard(int row, const QString& type, const QString& version);

    QString GetCellText(int row, int column) const override;
    QString GetBaselineText(int row, int column) const override;
    void SetCellText(int row, int column, const QString& text) override;
    QString GetRowHeaderText(int row) const override;
    QStringList Choices(int row, int column) const override;
    bool IsCellEditable(int row, int column) const override;

private:
    QString ValueText(const Record& record) const {
        return GetOptionLabel(record.enable).trimmed();
    }

    ParameterInfo m_definition;
    std::vector<int> m_units{1, 2, 3, 4};
};

}  // namespace gui::common::grid
