/*
 * Option-board grid built on the fixed-table grid. The traits store and show board type and
 * version; the overrides below handle the enable-value column, showing m_definition's label for
 * each stored number and storing the number behind a chosen label. LoadDefinition must run before
 * value texts and choices have any labels. m_units maps each block of four rows to a unit number
 * for the row headers and the per-unit value strings.
 */
#include "gui/common/grid/optenablegridctrl.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace gui::common::grid {

QString OptEnableTraits::RowHeader(int row) {
    // Numbers blocks by position: row 5 gives "C2O2". The control's GetRowHeaderText uses the unit
    // list instead.
    return QStringLiteral("C%1O%2")
        .arg(row / COptEnableGridCtrl::kSlots + 1)
        .arg(row % COptEnableGridCtrl::kSlots + 1);
}

QString OptEnableTraits::ColumnName(int column) {
    switch (column) {
        case 0:
            return QCoreApplication::translate("OptEnableGrid", "Board Type");
        case 1:
            return QCoreApplication::translate("OptEnableGrid", "Version");
        default:
            return QCoreApplication::translate("OptEnableGrid", "Value");
    }
}

void OptEnableTraits::SetValue(Record& record, int /*line*/, int column, const QString& text) {
    // The value column is ignored here; SetCellText below stores it.
    if (column == 0)
        record.type = text;
    else if (column == 1)
        record.version = text;
}

QString OptEnableTraits::Format(const Record& record, const Record& /*working*/, int /*line*/,
                                int column) {
    return column == 0 ? record.type : (column == 1 ? record.version : QString());
}

COptEnableGridCtrl::COptEnableGridCtrl(QObject* parent) : FixedTableGrid(parent) {}

void COptEnableGridCtrl::LoadDefinition(QStringView tableText) {
    // Splitting on runs of CR and LF handles both line-end styles and skips blank lines. The first
    // OPTENBL line wins; without one, the definition stays as it was.
    static const QRegularExpression lineEnds(QStringLiteral("[\r\n]+"));
    for (QStringView line : tableText.split(lineEnds, Qt::SkipEmptyParts)) {
        ParameterInfo info = ParseParameterLine(line);
        if (info.name == QLatin1String("OPTENBL")) {
            m_definition = std::move(info);
            return;
        }
    }
}

void COptEnableGridCtrl::SetUnits(const std::vector<int>& units) {
    // Units past the fourth are dropped. An empty list leaves no units, and row headers then fall
    // back to block + 1.
    m_units.assign(units.begin(), units.begin() + std::min<std::size_t>(units.size(), kUnits));
}

int COptEnableGridCtrl::BlockOf(int unit) const {
    for (int block = 0; block < static_cast<int>(m_units.size()); ++block) {
        // The first match wins when a unit number is listed twice.
        if (m_units[block] == unit)
            return block;
    }
    return -1;
}

QString COptEnableGridCtrl::FormatUnitValues(int block) const {
    QStringList values;
    for (int slot = 0; slot < kSlots; ++slot) {
        // Block 1 covers records 4 to 7; records beyond RecordCount give 0. Example result:
        // "1,0,0,2".
        const int record = block * kSlots + slot;
        values << QString::number(record < RecordCount() ? Working(record).enable : 0);
    }
    return values.join(u',');
}

void COptEnableGridCtrl::SetBoard(int row, const QString& type, const QString& version) {
    if (row < 0 || row >= RecordCount())
        return;
    // The qualified calls go straight to the base, writing columns that IsCellEditable keeps from
    // the user.
    FixedTableGrid::SetCellText(row, 0, type);
    FixedTableGrid::SetCellText(row, 1, version);
}

QString COptEnableGridCtrl::GetCellText(int row, int column) const {
    // The value column shows the label of the stored number; rows out of range show nothing.
    if (column == OptEnableTraits::kValueColumn)
        return row >= 0 && row < RecordCount() ? ValueText(Working(row)) : QString();
    return FixedTableGrid::GetCellText(row, column);
}

QString COptEnableGridCtrl::GetBaselineText(int row, int column) const {
    // The baseline is rendered the same way, so a change shows only when the labels differ.
    if (column == OptEnableTraits::kValueColumn)
        return row >= 0 && row < RecordCount() ? ValueText(Baseline(row)) : QString();
    return FixedTableGrid::GetBaselineText(row, column);
}

void COptEnableGridCtrl::SetCellText(int row, int column, const QString& text) {
    if (column != OptEnableTraits::kValueColumn) {
        FixedTableGrid::SetCellText(row, column, text);
        return;
    }
    if (row < 0 || row >= RecordCount())
        return;
    // A text that is no label leaves the value as it is.
    if (const auto value = m_definition.ValueOf(text))
        Working(row).enable = *value;
    // Run even when the text left the value unchanged, so the flag follows the current value.
    UpdateCellChangeFlag(row, column);
}

QString COptEnableGridCtrl::GetRowHeaderText(int row) const {
    if (row < 0)
        return {};
    const int block = row / kSlots;
    // Example: units {3, 7} make row 5 (block 1) "C7O2". With units {3}, block 1 is unlisted and
    // falls back to "C2O2".
    const int unit = block < static_cast<int>(m_units.size()) ? m_units[block] : block + 1;
    return QStringLiteral("C%1O%2").arg(unit).arg(row % kSlots + 1);
}

QStringList COptEnableGridCtrl::Choices(int /*row*/, int column) const {
    if (column != OptEnableTraits::kValueColumn)
        return {};
    // An empty entry comes first, followed by the labels in definition order.
    QStringList labels{QString()};
    for (const auto& [label, value] : m_definition.list)
        labels << label;
    return labels;
}

bool COptEnableGridCtrl::IsCellEditable(int /*row*/, int column) const {
    // Every row can be edited, but only in the value column.
    return column == OptEnableTraits::kValueColumn;
}

}  // namespace gui::common::grid
