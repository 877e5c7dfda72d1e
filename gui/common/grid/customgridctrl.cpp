/*
 * Implements the shared behaviour of the grid models: the default hooks a concrete grid overrides,
 * the per-row changed and awaiting marks, selection-driven validation, the refresh signals and the
 * Qt model interface. Views read cells through data, where BackgroundOf ranks the change mark
 * above the row colour and read-only shading. Views write cells only through setData, which
 * screens the text with TakesText before recording undo and storing it. Marks live in m_rowFlags
 * keyed by RowKey, and the updating methods erase a row's entry once it holds no mark, so
 * IsModified and FlaggedKeys see only rows that still carry one.
 */
#include "gui/common/grid/customgridctrl.h"

#include "gui/common/grid/gridtext.h"
#include "platform/waitcursor.h"

#include <algorithm>
#include <iterator>

namespace gui::common::grid {

const QColor CCustomGridCtrl::kChangedColor(250, 128, 114);
const QColor CCustomGridCtrl::kReadOnlyColor(180, 180, 180);

CCustomGridCtrl::CCustomGridCtrl(QObject* parent) : QAbstractTableModel(parent) {}

CCustomGridCtrl::~CCustomGridCtrl() = default;

// By default the typed text is kept as it is; grids that clamp or format values override this.
QString CCustomGridCtrl::NormalizeText(int /*row*/, int /*column*/, const QString& text) const {
    return text;
}

void CCustomGridCtrl::ValidateRange(const GridRange& /*current*/, const GridRange& /*previous*/) {}

QString CCustomGridCtrl::GetRowHeaderText(int row) const {
    // Row labels default to the zero-based row number, and a negative row gets an empty label.
    return row < 0 ? QString() : QString::number(row);
}

QStringList CCustomGridCtrl::CheckTexts(int /*row*/, int /*column*/) const {
    // The first text is the checked value and the second the unchecked one, which is the order the
    // delegate reads them in.
    return {QStringLiteral("True"), QStringLiteral("False")};
}

bool CCustomGridCtrl::IsNumberCell(int row, int column) const {
    // Choice, check and address cells are never number cells, whatever editor kind they report.
    if (CellKindOf(row, column) != CellKind::kText)
        return false;
    switch (GetInPlaceEditKind(row, column)) {
        case kEditReal:
        case kEditInteger:
        case kEditOctal:
            return true;
        default:
            return false;
    }
}

bool CCustomGridCtrl::TakesText(int row, int column, const QString& text, bool edited) const {
    const bool number = IsNumberCell(row, column);
    // Clearing a real cell in place (edited true) is refused even where the column allows empty,
    // while an empty pasted cell (edited false) is taken when AllowsEmpty is true. A non-empty
    // text is taken by a number cell only when HasLeadingNumber accepts it; other cells take any
    // text.
    if (text.isEmpty())
        return AllowsEmpty(row, column) && !(edited && number);
    return !number || HasLeadingNumber(text);
}

const CCustomGridCtrl::RowFlags* CCustomGridCtrl::FlagsOf(int row) const {
    auto it = m_rowFlags.find(RowKey(row));
    return it == m_rowFlags.end() ? nullptr : &it->second;
}

CCustomGridCtrl::RowFlags& CCustomGridCtrl::MutableFlagsOf(int row) {
    // operator[] creates the row's entry on first use, and both bit sets grow together so later
    // setBit and clearBit calls stay inside the column count.
    RowFlags& flags = m_rowFlags[RowKey(row)];
    const int columns = columnCount();
    if (flags.changed.size() < columns) {
        flags.changed.resize(columns);
        flags.awaiting.resize(columns);
    }
    return flags;
}

bool CCustomGridCtrl::IsCellChanged(int row, int column) const {
    const RowFlags* flags = FlagsOf(row);
    // A row without an entry, or a column beyond the stored bits, counts as unchanged.
    return flags && column >= 0 && column < flags->changed.size() && flags->changed.testBit(column);
}

bool CCustomGridCtrl::IsAwaitingValidation(int row, int column) const {
    const RowFlags* flags = FlagsOf(row);
    return flags && column >= 0 && column < flags->awaiting.size() &&
           flags->awaiting.testBit(column);
}

bool CCustomGridCtrl::IsRowFlagged(int row) const {
    const RowFlags* flags = FlagsOf(row);
    return flags && flags->Any();
}

bool CCustomGridCtrl::IsModified() const {
    for (const auto& [key, flags] : m_rowFlags) {
        if (flags.Any())
            return true;
    }
    return false;
}

void CCustomGridCtrl::ClearRowFlags() {
    m_rowFlags.clear();
}

std::vector<int> CCustomGridCtrl::FlaggedKeys() const {
    std::vector<int> keys;
    for (const auto& [key, flags] : m_rowFlags) {
        if (flags.Any())
            keys.push_back(key);
    }
    return keys;
}

bool CCustomGridCtrl::IsKeyCellChanged(int key, int column) const {
    auto it = m_rowFlags.find(key);
    return it != m_rowFlags.end() && column >= 0 && column < it->second.changed.size() &&
           it->second.changed.testBit(column);
}

void CCustomGridCtrl::ClearColumnFlags(int first, int last) {
    for (auto it = m_rowFlags.begin(); it != m_rowFlags.end();) {
        RowFlags& flags = it->second;
        // A negative first is raised to 0 and the loop stops at the row's bit count, so any range
        // can be passed.
        for (int column = std::max(first, 0); column <= last && column < flags.changed.size();
             ++column) {
            flags.changed.clearBit(column);
            flags.awaiting.clearBit(column);
        }
        // erase returns the following iterator, so a row left without marks is dropped without
        // breaking the loop.
        it = flags.Any() ? std::next(it) : m_rowFlags.erase(it);
    }
}

void CCustomGridCtrl::UpdateCellChangeFlag(int row, int column) {
    RowFlags& flags = MutableFlagsOf(row);
    if (column < 0 || column >= flags.changed.size())
        return;
    // Because texts are compared, typing back the baseline value clears the cell's marks.
    if (GetCellText(row, column) != GetBaselineText(row, column)) {
        flags.changed.setBit(column);
        flags.awaiting.setBit(column);
    } else {
        flags.changed.clearBit(column);
        flags.awaiting.clearBit(column);
        // The row's other changed cells are normalised again when it is left.
        flags.awaiting |= flags.changed;
    }
    // Dropping the empty entry keeps IsModified and FlaggedKeys from counting the row.
    if (!flags.Any())
        m_rowFlags.erase(RowKey(row));
}

void CCustomGridCtrl::ClearAwaiting(int row) {
    auto it = m_rowFlags.find(RowKey(row));
    if (it == m_rowFlags.end())
        return;
    // Only the awaiting marks go; the changed marks stay until each cell matches the baseline
    // again.
    it->second.awaiting.fill(false);
    if (!it->second.Any())
        m_rowFlags.erase(it);
}

void CCustomGridCtrl::SetRowColor(int row, const QColor& color) {
    // An invalid colour removes the row's colour instead of being stored.
    if (color.isValid())
        m_rowColors[RowKey(row)] = color;
    else
        m_rowColors.erase(RowKey(row));
    RefreshRow(row);
}

void CCustomGridCtrl::OnSelectionChanged(const GridRange& range) {
    // A move within the same top row skips validation unless a bulk change set the pending flag.
    // ValidateRange receives the old selection as previous, so the rows just left are the ones
    // normalised.
    if (range.top != m_lastSelection.top || m_validationPending) {
        platform::WaitCursor cursor(m_validationPending);
        ValidateRange(range, m_lastSelection);
        m_validationPending = false;
    }
    // Stored after validation so that the next call compares against this selection.
    m_lastSelection = range;
    emit SelectionChanged(range.top);
}

void CCustomGridCtrl::ValidateSelection() {
    // Passing the same range as current and previous makes the grid validate the rows that are
    // still selected.
    ValidateRange(m_lastSelection, m_lastSelection);
}

void CCustomGridCtrl::SetColumnHidden(int column, bool hidden) {
    if (column < 0)
        return;
    // The bit array grows on demand: hiding column 5 in an empty set resizes it to 6 bits.
    if (m_hidden.size() <= column)
        m_hidden.resize(column + 1);
    m_hidden.setBit(column, hidden);
}

bool CCustomGridCtrl::IsColumnHidden(int column) const {
    return column >= 0 && column < m_hidden.size() && m_hidden.testBit(column);
}

void CCustomGridCtrl::RefreshRow(int row) {
    RefreshRows(row, row);
}

void CCustomGridCtrl::RefreshRows(int top, int bottom) {
    // Nothing is emitted for a table without columns or for a start beyond the last row.
    if (top < 0 || bottom < top || columnCount() == 0 || top >= rowCount())
        return;
    // With 10 rows, RefreshRows(8, 20) is clamped to rows 8 to 9.
    bottom = std::min(bottom, rowCount() - 1);
    emit dataChanged(index(top, 0), index(bottom, columnCount() - 1));
    // The row headers of the same rows are announced too, so their labels are read again.
    emit headerDataChanged(Qt::Vertical, top, bottom);
}

void CCustomGridCtrl::RefreshAll() {
    // With no rows bottom is -1, which RefreshRows rejects.
    RefreshRows(0, rowCount() - 1);
}

QColor CCustomGridCtrl::BackgroundOf(int row, int column) const {
    // The order is: changed cell, then row colour, then read-only shading. Check cells are never
    // shaded, so their boxes keep the normal background.
    if (IsCellChanged(row, column))
        return kChangedColor;
    auto color = m_rowColors.find(RowKey(row));
    if (color != m_rowColors.end())
        return color->second;
    if (!IsCellEditable(row, column) && CellKindOf(row, column) != CellKind::kCheck)
        return kReadOnlyColor;
    return {};
}

QVariant CCustomGridCtrl::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int row = index.row();
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return GetCellText(row, column);
        case Qt::BackgroundRole: {
            const QColor color = BackgroundOf(row, column);
            // No colour becomes an empty QVariant, so the view paints its default background.
            return color.isValid() ? QVariant(color) : QVariant();
        }
        case Qt::TextAlignmentRole:
            // Each column sets its horizontal alignment, and text is always centred vertically.
            return QVariant::fromValue(ColumnAlignment(column) | Qt::AlignVCenter);
        case kCellKindRole:
            return static_cast<int>(CellKindOf(row, column));
        case kChoicesRole:
            return Choices(row, column);
        case kEditorKindRole:
            return static_cast<int>(GetInPlaceEditKind(row, column));
        case kCheckTextsRole:
            return CheckTexts(row, column);
        default:
            return {};
    }
}

bool CCustomGridCtrl::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Refused while m_busy is set and for any role but EditRole.
    if (!index.isValid() || role != Qt::EditRole || m_busy)
        return false;
    const int row = index.row();
    const int column = index.column();
    const QString text = value.toString();
    // A refused text returns before any undo record is made, so it leaves neither an undo step nor
    // a changed cell.
    if (!TakesText(row, column, text, true))
        return false;
    // The undo record for this one cell is taken before SetCellText writes the normalised text.
    AddUndoRecord({column, row, column, row});
    SetCellText(row, column, NormalizeText(row, column, text));
    RefreshRow(row);
    return true;
}

QVariant CCustomGridCtrl::headerData(int section, Qt::Orientation orientation, int role) const {
    // Both header orientations are centred, whatever the section.
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? ColumnName(section) : GetRowHeaderText(section);
}

Qt::ItemFlags CCustomGridCtrl::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Cells that cannot be edited stay enabled and selectable, so they can still be selected and
    // copied.
    if (IsCellEditable(index.row(), index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

}  // namespace gui::common::grid
