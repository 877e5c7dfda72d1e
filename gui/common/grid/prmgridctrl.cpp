/*
 * Serves a parameter table to the grid views: each row is a parameter made of value groups of
 * elements, each column picks one group and one element, and a cell is the single qint64 that
 * ValueOf resolves from them. Values turn to and from text by the row's ParameterInfo type and
 * flags, and m_baseline holds a copy of the rows for comparison texts. Only the columns of the
 * selected group are visible, and undo records are kept per group in m_undo, indexed by m_group.
 * CZanPrmGridCtrl takes read-only and caution marks from the written names and converts lengths to
 * pulses with its ENCPLS, GEAR and LEAD table.
 */
#include "gui/common/grid/prmgridctrl.h"

#include "gui/common/grid/gepgridctrl.h"
#include "gui/common/grid/gridtext.h"
#include "gui/common/uiservices.h"
#include "platform/waitcursor.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <cmath>
#include <limits>

namespace gui::common::grid {

namespace {

// Shared fallback for rows out of range and for names missing from the definitions; being a
// function-local static, the reference handed out stays valid for the program's life.
const ParameterInfo& DefaultInfo() {
    static const ParameterInfo info;
    return info;
}

}  // namespace

const QColor CPrmGridCtrl::kCautionColor(255, 183, 76);

// m_undo starts with one history, so group 0 has undo before SetGroupCount or SelectGroup is
// called.
CPrmGridCtrl::CPrmGridCtrl(QObject* parent) : CCustomGridCtrl(parent), m_undo(1) {}

CPrmGridCtrl::~CPrmGridCtrl() = default;

void CPrmGridCtrl::LoadDefinitions(QStringView text) {
    m_definitions = ParseParameterTable(text);
}

const ParameterInfo& CPrmGridCtrl::DefinitionOf(int row) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return DefaultInfo();
    // The lookup is by the row's stored name, so two rows with the same name share one definition.
    const auto it = m_definitions.constFind(m_rows[row].name);
    return it == m_definitions.cend() ? DefaultInfo() : *it;
}

void CPrmGridCtrl::ClearAll() {
    // Everything is cleared inside one model reset so views never see a half-cleared table; row
    // flags and colors are cleared too, since they are set by row index and would otherwise land
    // on the next rows loaded.
    beginResetModel();
    m_columns.clear();
    m_rows.clear();
    m_baseline.clear();
    ClearRowFlags();
    ClearRowColors();
    endResetModel();
}

void CPrmGridCtrl::AddColumn(bool shown, int group, int element, const QString& header) {
    m_columns.push_back({shown, group, element, header});
}

void CPrmGridCtrl::RebuildColumns() {
    beginResetModel();
    for (int column = 0; column < static_cast<int>(m_columns.size()); ++column) {
        const ParameterColumn& record = m_columns[column];
        // A column is visible only when it is marked shown and belongs to the current group; with
        // m_group 1, even a shown column of group 0 is hidden.
        SetColumnHidden(column, !record.shown || record.group != m_group);
    }
    endResetModel();
}

void CPrmGridCtrl::SelectGroup(int group) {
    // Negative groups become 0, and the undo list grows so the selected group always has a history
    // of its own.
    m_group = std::max(group, 0);
    if (m_group >= static_cast<int>(m_undo.size()))
        m_undo.resize(m_group + 1);
    RebuildColumns();
}

void CPrmGridCtrl::SetGroupCount(int groups) {
    // Replaces every history with a fresh one, dropping all records; at least one is kept, and a
    // selected group beyond the new count then has none, so CurrentUndo returns null.
    m_undo.assign(std::max(groups, 1), Undo_());
}

int CPrmGridCtrl::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CPrmGridCtrl::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

const qint64* CPrmGridCtrl::ValueOf(const std::vector<ParameterRow>& rows, int row,
                                    int column) const {
    // The cell is resolved in three checked steps (row, the column's group within that row, the
    // column's element within that group), and any step out of range gives null; taking the row
    // vector lets the same path serve m_rows and m_baseline.
    if (row < 0 || row >= static_cast<int>(rows.size()) || column < 0 ||
        column >= static_cast<int>(m_columns.size()))
        return nullptr;
    const ParameterColumn& record = m_columns[column];
    const auto& groups = rows[row].groups;
    if (record.group < 0 || record.group >= static_cast<int>(groups.size()))
        return nullptr;
    const auto& values = groups[record.group].values;
    if (record.element < 0 || record.element >= static_cast<int>(values.size()))
        return nullptr;
    return &values[record.element];
}

qint64* CPrmGridCtrl::MutableValueOf(int row, int column) {
    // ValueOf is given m_rows, which this non-const method may modify, so const is dropped for
    // writing.
    return const_cast<qint64*>(ValueOf(m_rows, row, column));
}

QString CPrmGridCtrl::FormatCell(const std::vector<ParameterRow>& rows, int row, int column) const {
    const qint64* value = ValueOf(rows, row, column);
    if (!value)
        return {};
    const ParameterInfo& info = DefinitionOf(row);
    // Lists show their label, addresses dotted text, and other numbers decimal or hexadecimal.
    switch (info.type) {
        case ParameterInfo::kList:
            return info.LabelOf(*value);
        case ParameterInfo::kAddress:
            return GepTraits::AddressText(static_cast<quint32>(*value));
        default:
            // Hexadecimal values print as 32-bit unsigned, zero-padded to at least six uppercase
            // digits: 255 gives 0000FF and -1 gives FFFFFFFF.
            if (info.flags & prmflag::kHexadecimal) {
                return QStringLiteral("%1")
                    .arg(static_cast<quint32>(*value), 6, 16, QLatin1Char('0'))
                    .toUpper();
            }
            return QString::number(*value);
    }
}

QString CPrmGridCtrl::GetCellText(int row, int column) const {
    return FormatCell(m_rows, row, column);
}

QString CPrmGridCtrl::GetBaselineText(int row, int column) const {
    return FormatCell(m_baseline, row, column);
}

bool CPrmGridCtrl::IsRowReadOnly(int row) const {
    return DefinitionOf(row).flags & prmflag::kReadOnly;
}

void CPrmGridCtrl::SetCellText(int row, int column, const QString& text) {
    qint64* value = MutableValueOf(row, column);
    // Cells with no value and read-only rows ignore the text.
    if (!value || IsRowReadOnly(row))
        return;
    const ParameterInfo& info = DefinitionOf(row);
    switch (info.type) {
        case ParameterInfo::kList:
            *value = info.ValueOf(text).value_or(0);
            break;
        case ParameterInfo::kAddress:
            *value = GepTraits::ParseAddress(text);
            break;
        default:
            *value = LeadingInt64(text);
            break;
    }
    // The changed flag is refreshed after every store so the cell's marking follows the new value.
    UpdateCellChangeFlag(row, column);
}

bool CPrmGridCtrl::SaveBaseline() {
    // Copies the whole row vector, names and groups included, so GetBaselineText reads the same
    // layout as the working rows.
    m_baseline = m_rows;
    return true;
}

qint64 CPrmGridCtrl::ConvertUnits(int /*column*/, double value) const {
    // The generic grid has no unit table: the typed number is truncated toward zero, so 12.7
    // becomes 12.
    return static_cast<qint64>(value);
}

QString CPrmGridCtrl::NormalizeText(int row, int column, const QString& text) const {
    const ParameterInfo& info = DefinitionOf(row);
    // Only number parameters are checked; list and address texts, and empty text, pass unchanged.
    if (info.type != ParameterInfo::kNumber || text.isEmpty())
        return text;
    // A decimal point in a pulse parameter means a length or angle to convert; an integer is taken
    // as pulses already. Either result is clamped to the definition's range, so 5000 with a
    // maximum of 4096 becomes 4096.
    const qint64 value = (info.flags & prmflag::kPulseUnits) && HasDecimalPoint(text)
                             ? ConvertUnits(column, ReadTypedReal(text))
                             : LeadingInt64(text);
    return QString::number(Clamp(value, info.minimum, info.maximum));
}

QString CPrmGridCtrl::GetRowHeaderText(int row) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
        return {};
    const auto it = m_definitions.constFind(m_rows[row].name);
    // A known name shows its caption, an unknown one its own name.
    return it == m_definitions.cend() ? m_rows[row].name : it->caption;
}

int CPrmGridCtrl::RowHeaderWidth(const QFontMetrics& metrics) const {
    // Every caption of the table, and the names of rows without one.
    int widest = 0;
    // Measuring every definition keeps the width steady whichever rows are loaded; 20 pixels of
    // padding are added, and kRowHeaderWidth is the floor.
    for (const ParameterInfo& info : m_definitions)
        widest = std::max(widest, metrics.horizontalAdvance(info.caption) + 20);
    for (int row = 0; row < rowCount(); ++row)
        widest = std::max(widest, metrics.horizontalAdvance(GetRowHeaderText(row)) + 20);
    return std::max(widest, kRowHeaderWidth);
}

QString CPrmGridCtrl::ColumnName(int column) const {
    return column >= 0 && column < static_cast<int>(m_columns.size()) ? m_columns[column].header
                                                                      : QString();
}

CellKind CPrmGridCtrl::CellKindOf(int row, int /*column*/) const {
    switch (DefinitionOf(row).type) {
        case ParameterInfo::kList:
            return CellKind::kChoice;
        case ParameterInfo::kAddress:
            return CellKind::kIp;
        default:
            return CellKind::kText;
    }
}

QStringList CPrmGridCtrl::Choices(int row, int /*column*/) const {
    // The first choice is empty, followed by the labels in the definition's list order.
    QStringList labels{QString()};
    for (const auto& [label, value] : DefinitionOf(row).list)
        labels << label;
    return labels;
}

EditorKind CPrmGridCtrl::GetInPlaceEditKind(int row, int /*column*/) const {
    const ParameterInfo& info = DefinitionOf(row);
    if (info.type != ParameterInfo::kNumber)
        return kEditString;
    // Pulse parameters take real input so a decimal length can reach ConvertUnits; other numbers
    // take integers, and lists and addresses take strings.
    return (info.flags & prmflag::kPulseUnits) ? kEditReal : kEditInteger;
}

bool CPrmGridCtrl::IsCellEditable(int row, int column) const {
    // A cell is editable only when its row has the value and the row is not read-only.
    return ValueOf(m_rows, row, column) && !IsRowReadOnly(row);
}

QString CPrmGridCtrl::FormatGroupValues(int row, int group, bool all) const {
    if (row < 0 || row >= static_cast<int>(m_rows.size()) || group < 0 ||
        group >= static_cast<int>(m_rows[row].groups.size()))
        return {};
    const ParameterInfo& info = DefinitionOf(row);
    const auto& values = m_rows[row].groups[group].values;
    QString text;
    // Each element has a slot, with commas always written between slots; an element's number fills
    // its slot only when a shown column of this group maps to it and, unless `all`, that cell is
    // changed. Values {5, 7, 9} with only element 1 changed give ",7,".
    for (int element = 0; element < static_cast<int>(values.size()); ++element) {
        bool written = false;
        for (int column = 0; column < static_cast<int>(m_columns.size()) && !written; ++column) {
            const ParameterColumn& record = m_columns[column];
            written = record.group == group && record.element == element && record.shown &&
                      (all || IsCellChanged(row, column));
        }
        if (element > 0)
            text += u',';
        if (!written)
            continue;
        // Addresses are written dotted and other values in decimal, whatever the hexadecimal flag
        // says.
        text += info.type == ParameterInfo::kAddress
                    ? GepTraits::AddressText(static_cast<quint32>(values[element]))
                    : QString::number(values[element]);
    }
    return text;
}

// ---- undo: the values of the range's visible cells, row by row

CPrmGridCtrl::Undo_* CPrmGridCtrl::CurrentUndo() {
    // Null when SetGroupCount has shrunk the list below the selected group.
    return m_group < static_cast<int>(m_undo.size()) ? &m_undo[m_group] : nullptr;
}

const CPrmGridCtrl::Undo_* CPrmGridCtrl::CurrentUndo() const {
    return m_group < static_cast<int>(m_undo.size()) ? &m_undo[m_group] : nullptr;
}

CPrmGridCtrl::Undo_::Record CPrmGridCtrl::Snapshot(const GridRange& range) const {
    Undo_::Record record{range, {}};
    // Collects the visible cells row by row, left to right, stopping at the table's edges; a
    // missing value is saved as 0 so every visible cell keeps its place in `saved`.
    for (int row = range.top; row <= range.bottom && row < rowCount(); ++row) {
        for (int column = range.left; column <= range.right && column < columnCount(); ++column) {
            if (IsColumnHidden(column))
                continue;
            const qint64* value = ValueOf(m_rows, row, column);
            record.saved.push_back(value ? *value : 0);
        }
    }
    return record;
}

void CPrmGridCtrl::AddUndoRecord(const GridRange& range) {
    Undo_* undo = CurrentUndo();
    // Invalid ranges, and ranges starting below the last row, are not recorded.
    if (undo && range.IsValid() && range.top < rowCount())
        undo->Add(Snapshot(range));
}

bool CPrmGridCtrl::CanUndo() const {
    const Undo_* undo = CurrentUndo();
    return undo && undo->CanUndo();
}

bool CPrmGridCtrl::CanRedo() const {
    const Undo_* undo = CurrentUndo();
    return undo && undo->CanRedo();
}

void CPrmGridCtrl::ClearUndoHistory() {
    // Clears the history of every group, not only the selected one.
    for (Undo_& undo : m_undo)
        undo.Clear();
}

bool CPrmGridCtrl::Step(bool undo) {
    Undo_* history = CurrentUndo();
    if (!history)
        return false;
    // The history is handed Snapshot as a callback that captures the cells of a range.
    const auto snapshot = [this](const GridRange& range) { return Snapshot(range); };
    auto record = undo ? history->Undo(snapshot) : history->Redo(snapshot);
    if (!record)
        return false;
    platform::WaitCursor cursor;
    const GridRange& range = record->range;
    // k walks `saved` in the order Snapshot filled it (visible columns only, row by row) so each
    // value returns to its cell; a cell without a value still uses up its slot.
    std::size_t k = 0;
    for (int row = range.top; row <= range.bottom && row < rowCount(); ++row) {
        for (int column = range.left; column <= range.right && column < columnCount(); ++column) {
            if (IsColumnHidden(column))
                continue;
            // Once the saved values run out, each remaining row stops at its first visible column,
            // so nothing more is written.
            if (k >= record->saved.size())
                break;
            if (qint64* value = MutableValueOf(row, column))
                *value = record->saved[k];
            ++k;
            UpdateCellChangeFlag(row, column);
        }
    }
    // The restored rows are redrawn and the views are asked to select the range.
    RefreshRows(range.top, range.bottom);
    emit SelectRangeRequested(range);
    return true;
}

// ---- the newer generation

CZanPrmGridCtrl::CZanPrmGridCtrl(QObject* parent) : CPrmGridCtrl(parent) {}

bool CZanPrmGridCtrl::IsRowReadOnly(int row) const {
    // Read-only comes from the row's own backslash mark, not from the definition's flags.
    return row >= 0 && row < static_cast<int>(Rows().size()) && Rows()[row].readOnly;
}

QString CZanPrmGridCtrl::BuildRowDescription(const ParameterRow& row) const {
    const auto it = Definitions().constFind(row.name);
    return ParameterDescription(row.name, it == Definitions().cend() ? nullptr : &*it, row.readOnly,
                                row.caution);
}

int CZanPrmGridCtrl::AddRow(const QString& writtenName) {
    ParameterRow row;
    // The backslash and '#' marks are read before StripParameterMarks runs, and the description is
    // built after both flags are set because they are passed into it.
    row.readOnly = writtenName.contains(u'\\');
    row.caution = writtenName.contains(u'#');
    row.name = StripParameterMarks(writtenName);
    row.description = BuildRowDescription(row);
    Rows().push_back(std::move(row));
    // The new row's index is returned, and caution rows are tinted with kCautionColor.
    const int index = static_cast<int>(Rows().size()) - 1;
    if (Rows().back().caution)
        SetRowColor(index, kCautionColor);
    return index;
}

void CZanPrmGridCtrl::ResetUnit(int unit) {
    // Every robot and axis entry of one unit goes back to unknown with value 1.
    for (auto& robot : m_units[unit]) {
        for (UnitEntry& entry : robot)
            entry = UnitEntry();
    }
}

qint64 CZanPrmGridCtrl::ConvertUnits(int column, double value) const {
    const auto& columns = Columns();
    // Without such a column, or without any row, the value is only truncated.
    if (column < 0 || column >= static_cast<int>(columns.size()) || Rows().empty())
        return static_cast<qint64>(value);
    const ParameterColumn& record = columns[column];
    // The first row's groups stand for the column layout: the key of the column's group gives the
    // robot (RobotOfGroupKey's result minus one is the table index), and the column's element is
    // the axis.
    const auto& groups = Rows().front().groups;
    const int robot = record.group < static_cast<int>(groups.size())
                          ? RobotOfGroupKey(groups[record.group].key) - 1
                          : -1;
    const int axis = record.element;
    static const char* const kNames[kUnitCount] = {"ENCPLS", "GEAR", "LEAD"};
    long double factors[kUnitCount] = {1, 1, 1};
    QString missing;
    // A robot or axis outside the table reads as the default entry, unknown with value 1; every
    // unknown entry's name joins the warning, and its value is still used as the factor.
    for (int unit = 0; unit < kUnitCount; ++unit) {
        const bool inTable = robot >= 0 && robot < kRobots && axis >= 0 && axis < kAxes;
        const UnitEntry entry = inTable ? Unit(unit, robot, axis) : UnitEntry();
        if (!entry.known)
            missing += QStringLiteral("\n- ") + QString::fromLatin1(kNames[unit]);
        factors[unit] = static_cast<long double>(entry.value);
    }
    // The warning is shown, but the conversion goes on with the factors read.
    if (!missing.isEmpty()) {
        Ui().ShowMessage(nullptr,
                         QCoreApplication::translate(
                             "ParameterGrid",
                             "Because does not able to get the following parameters, can not "
                             "convert to the pulse.\n") +
                             missing,
                         QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok, AppCaption());
    }
    // pulses = value × ENCPLS × GEAR ÷ LEAD in long double, and a LEAD of 0 gives 0; for example,
    // 10.0 with ENCPLS 8192, GEAR 50 and LEAD 20 gives 204800.
    long double pulses = factors[kLead] != 0
                             ? static_cast<long double>(value) * factors[kEncoderPulses] *
                                   factors[kGear] / factors[kLead]
                             : 0;
    // Adding or subtracting 0.5 before truncation rounds half away from zero: 2.5 becomes 3 and
    // -2.6 becomes -3. The result is then clamped to the 32-bit signed range.
    pulses = pulses >= 0 ? pulses + 0.5L : pulses - 0.5L;
    return static_cast<qint64>(Clamp<long double>(std::trunc(pulses),
                                                  std::numeric_limits<qint32>::min(),
                                                  std::numeric_limits<qint32>::max()));
}

}  // namespace gui::common::grid
