/*
 * A table model over a controller's point table, built on two vectors of PointRecord indexed by
 * point number: the working records the user edits and a baseline copy. Rows map to points
 * directly, or through the sorted m_inUse list when only points in use are shown. An edit passes
 * through NormalizeText, then SetCellText, which stores it with StoreField and updates the cell's
 * change flag. ValidateRange later rewrites a whole row into one unit once the selection leaves
 * it. Undo records snapshot the working records of a row range, and find and replace walk the
 * cells row by row.
 */
#include "gui/common/grid/pntgridctrl.h"

#include "gui/common/grid/gridtext.h"
#include "platform/waitcursor.h"
#include "util/codec.h"

#include <QFontMetrics>

#include <cmath>
#include <limits>

namespace gui::common::grid {

namespace {

// StoreField cuts both the name and the comment to this many characters.
constexpr int kNameLength = 16;
// Limit of a comment in local 8-bit bytes, enforced by NormalizeText.
constexpr int kCommentBytes = 16;
// Axis limit for a value typed with a decimal point.
constexpr double kRealLimit = 99999.999;
// Axis limit for a value typed without a decimal point.
constexpr int kIntegerLimit = 99999999;
constexpr quint32 kDataBits = 0x3FE;  // columns 1 to 9

bool IsAxisColumn(int column) {
    return column >= 1 && column <= 6;
}

// Truncates toward zero, then keeps the value within int's range before the cast; e.g. -2.7 gives
// -2.
int ToInt(double value) {
    return static_cast<int>(Clamp<double>(std::trunc(value), std::numeric_limits<int>::min(),
                                          std::numeric_limits<int>::max()));
}

}  // namespace

// Both tables start with one default record per point, so Working(point) is valid for every point
// from the start.
CPntGridCtrl::CPntGridCtrl(QObject* parent)
    : CCustomGridCtrl(parent), m_working(kPoints), m_baseline(kPoints) {}

CPntGridCtrl::~CPntGridCtrl() = default;

QString CPntGridCtrl::ArmTypeText(int armType) {
    switch (armType) {
        case 1:
            return tr("Righty");
        case 2:
            return tr("Lefty");
        default:
            return tr("None");
    }
}

// In only-in-use mode the row indexes m_inUse: with points 3 and 7 in use, row 1 shows point 7 and
// row 2 shows none.
int CPntGridCtrl::RowToPoint(int row) const {
    if (row < 0)
        return -1;
    if (m_onlyInUse)
        return row < static_cast<int>(m_inUse.size()) ? m_inUse[row] : -1;
    return row < kPoints ? row : -1;
}

int CPntGridCtrl::PointToRow(int point) const {
    if (point < 0 || point >= kPoints)
        return -1;
    if (!m_onlyInUse)
        return point;
    // The binary search relies on m_inUse being ascending, which RebuildPointsInUse keeps by
    // adding points in order.
    const auto it = std::lower_bound(m_inUse.begin(), m_inUse.end(), point);
    return it != m_inUse.end() && *it == point ? static_cast<int>(it - m_inUse.begin()) : -1;
}

int CPntGridCtrl::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return m_onlyInUse ? static_cast<int>(m_inUse.size()) : kPoints;
}

int CPntGridCtrl::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

// An out-of-range point or column, and any cell whose set bit is clear, reads empty whatever its
// stored value holds.
QString CPntGridCtrl::FormatValue(const PointRecord& record, int point, int column) {
    if (point < 0 || point >= kPoints || column < 0 || column >= kColumns ||
        (record.setMask & (quint32(1) << column)) == 0)
        return {};
    switch (column) {
        case kNameColumn:
            return record.name;
        case kCommentColumn:
            return record.comment;
        // Arm type, F1 and F2 show only on a Cartesian point; on a point with a zero real mask
        // they read empty even when set.
        case kArmTypeColumn:
            return record.realMask != 0 ? ArmTypeText(ToInt(record.values[column - 1])) : QString();
        case kF1Column:
        case kF2Column:
            return record.realMask != 0 ? QString::number(ToInt(record.values[column - 1]))
                                        : QString();
        // An axis shows three decimals when its real bit is set, else the truncated integer: 12.7
        // without the bit shows "12".
        default: {
            const double value = record.values[column - 1];
            if (record.realMask & (quint32(1) << column))
                return FormatReal(value, 3);
            return QString::number(ToInt(value));
        }
    }
}

void CPntGridCtrl::StoreField(int point, int column, const QString& text) {
    if (point < 0 || point >= kPoints || column < 0)
        return;
    PointRecord& record = m_working[point];
    const quint32 bit = quint32(1) << column;
    // An empty text clears the column's set bit and any other text sets it, so emptying every cell
    // takes the point out of use at the next rebuild.
    record.setMask = text.isEmpty() ? record.setMask & ~bit : record.setMask | bit;
    if (column == kNameColumn || column == kCommentColumn || column >= kColumns) {
        if (column == kNameColumn)
            record.name = text.left(kNameLength);
        else if (column == kCommentColumn)
            record.comment = text.left(kNameLength);
        // Text columns never count toward the real mask, which keeps a non-zero real mask tied to
        // data columns only.
        record.realMask &= ~bit;
        return;
    }
    double& value = record.values[column - 1];
    bool real = !text.isEmpty();
    if (column == kArmTypeColumn) {
        // Any text other than the Righty or Lefty text stores 0.
        value = text == ArmTypeText(1) ? 1 : (text == ArmTypeText(2) ? 2 : 0);
    } else {
        value = ReadTypedReal(text);
        // An axis is real only when typed with a decimal point: "100" stores 100 with the bit
        // clear, "100.0" stores it with the bit set. Arm type, F1 and F2 set their bit whenever
        // they hold text, so filling any of them makes the point Cartesian.
        if (IsAxisColumn(column))
            real = HasDecimalPoint(text);
    }
    record.realMask = real ? record.realMask | bit : record.realMask & ~bit;
}

QString CPntGridCtrl::GetCellText(int row, int column) const {
    const int point = RowToPoint(row);
    return point < 0 ? QString() : FormatValue(m_working[point], point, column);
}

QString CPntGridCtrl::GetBaselineText(int row, int column) const {
    const int point = RowToPoint(row);
    return point < 0 ? QString() : FormatValue(m_baseline[point], point, column);
}

// Rows without a point, and columns outside the table, are ignored.
void CPntGridCtrl::SetCellText(int row, int column, const QString& text) {
    const int point = RowToPoint(row);
    if (point < 0 || column < 0 || column >= kColumns)
        return;
    StoreField(point, column, text);
    UpdateCellChangeFlag(row, column);
}

void CPntGridCtrl::ClearTable() {
    m_working.assign(kPoints, PointRecord());
}

void CPntGridCtrl::ClearBaseline() {
    m_baseline.assign(kPoints, PointRecord());
}

// Copies the whole working table and always reports success.
bool CPntGridCtrl::SaveBaseline() {
    m_baseline = m_working;
    return true;
}

QString CPntGridCtrl::NormalizeText(int /*row*/, int column, const QString& text) const {
    // Empty text passes through unchanged so that a cell can be cleared.
    if (text.isEmpty())
        return text;
    switch (column) {
        case kNameColumn: {
            // Keeps only ASCII letters, digits and '_': "p-1 é" becomes "p1".
            QString name;
            for (QChar c : text) {
                if (c.unicode() < 128 && (c.isLetterOrNumber() || c == u'_'))
                    name += c;
            }
            // m_namesEdited is mutable so that this const call can record that a non-empty name
            // was typed.
            m_namesEdited = true;
            return name;
        }
        case kArmTypeColumn:
            // An exact arm type text stays as it is; anything else becomes the None text.
            for (int type = 0; type <= 2; ++type) {
                if (text == ArmTypeText(type))
                    return text;
            }
            return ArmTypeText(0);
        case kF1Column:
        case kF2Column: {
            // Only the sign is kept: "5" gives "1" and "-3" gives "-1".
            const int value = ReadTypedInt(text);
            return QString::number(value < 0 ? -1 : (value > 0 ? 1 : 0));
        }
        case kCommentColumn: {
            // As many characters as fit in 16 bytes of the code page.
            qsizetype length = 0;
            // Grows the prefix one character at a time while its local 8-bit encoding fits in 16
            // bytes; with two-byte characters, at most 8 fit.
            while (length < text.size() &&
                   util::ToLocal8Bit(QStringView(text).left(length + 1)).size() <= kCommentBytes)
                ++length;
            return text.left(length);
        }
        default:
            if (!IsAxisColumn(column))
                return text;
            // Decimal text is clamped to ±99999.999 and shown with three decimals, while integer
            // text is clamped to ±99999999; e.g. "123456.7" becomes the text of 99999.999.
            if (HasDecimalPoint(text))
                return FormatReal(Clamp(ReadTypedReal(text), -kRealLimit, kRealLimit), 3, true);
            return QString::number(Clamp(ReadTypedInt(text), -kIntegerLimit, kIntegerLimit));
    }
}

// Runs for the range the selection left; only rows with a data cell awaiting validation are
// rewritten.
void CPntGridCtrl::ValidateRange(const GridRange& /*current*/, const GridRange& previous) {
    if (previous.top < 0)
        return;
    const int last = std::min(previous.bottom, rowCount() - 1);
    for (int row = std::max(previous.top, 0); row <= last; ++row) {
        bool awaiting = false;
        for (int column = 1; column <= kF2Column && !awaiting; ++column)
            awaiting = IsAwaitingValidation(row, column);
        if (!awaiting)
            continue;
        bool hasData = false;
        // mm becomes true when the arm type, F1 or F2 holds text, or when any axis has a decimal
        // point.
        bool mm = false;
        for (int column = 1; column <= kF2Column; ++column) {
            const QString text = GetCellText(row, column);
            if (text.isEmpty())
                continue;
            hasData = true;
            if (column >= kArmTypeColumn || HasDecimalPoint(text))
                mm = true;
        }
        if (hasData) {
            // All six axes, empty ones included, are rewritten in a single form. With A1 "10" and
            // A2 "5.5" the row is mm, so A1 gets three decimals; a row with no decimal anywhere
            // gets integers.
            for (int column = 1; column <= 6; ++column) {
                const QString current = GetCellText(row, column);
                // Read in single precision, as the controller keeps it.
                const float value = static_cast<float>(ReadTypedReal(current));
                const QString text = NormalizeText(
                    row, column, mm ? FormatReal(value, 3) : QString::number(ToInt(value)));
                if (text != current)
                    SetCellText(row, column, text);
            }
        }
        // A Cartesian row gets defaults for an empty arm type, F1 and F2, so all three end up set.
        if (mm) {
            if (GetCellText(row, kArmTypeColumn).isEmpty())
                SetCellText(row, kArmTypeColumn, ArmTypeText(0));
            for (int column : {kF1Column, kF2Column}) {
                if (GetCellText(row, column).isEmpty())
                    SetCellText(row, column, QStringLiteral("0"));
            }
        }
        // The row is marked validated and redrawn even when it held no data.
        ClearAwaiting(row);
        RefreshRow(row);
    }
}

QString CPntGridCtrl::GetRowHeaderText(int row) const {
    const int point = RowToPoint(row);
    return point < 0 ? QString() : QStringLiteral("P%1").arg(point);
}

// Wide enough for the longest header, "P29999", plus a 12-pixel margin, and never narrower than
// kRowHeaderWidth.
int CPntGridCtrl::RowHeaderWidth(const QFontMetrics& metrics) const {
    return std::max(kRowHeaderWidth,
                    metrics.horizontalAdvance(QStringLiteral("P%1").arg(kPoints - 1)) + 12);
}

QString CPntGridCtrl::ColumnName(int column) const {
    switch (column) {
        case kNameColumn:
            return tr("Name");
        case kArmTypeColumn:
            return tr("Arm Type");
        case kF1Column:
            return QStringLiteral("F1");
        case kF2Column:
            return QStringLiteral("F2");
        case kCommentColumn:
            return tr("Comment");
        default:
            return IsAxisColumn(column) ? QStringLiteral("A%1").arg(column) : QString();
    }
}

int CPntGridCtrl::ColumnWidth(int column) const {
    switch (column) {
        case kNameColumn:
            return 115;
        case kArmTypeColumn:
            return 70;
        case kF1Column:
        case kF2Column:
            return 30;
        case kCommentColumn:
            return 130;
        default:
            return 60;
    }
}

QStringList CPntGridCtrl::ColumnSamples(int column) const {
    if (IsAxisColumn(column))
        return {QString::number(-kRealLimit, 'f', 3), QString::number(-kIntegerLimit)};
    if (column == kArmTypeColumn)
        return Choices(0, column);
    return {};
}

Qt::Alignment CPntGridCtrl::ColumnAlignment(int column) const {
    return column == kNameColumn || column == kArmTypeColumn || column == kCommentColumn
               ? Qt::AlignLeft
               : Qt::AlignRight;
}

CellKind CPntGridCtrl::CellKindOf(int /*row*/, int column) const {
    return column == kArmTypeColumn ? CellKind::kChoice : CellKind::kText;
}

QStringList CPntGridCtrl::Choices(int /*row*/, int column) const {
    if (column != kArmTypeColumn)
        return {};
    // The leading empty choice lets the user clear the cell, which clears its set bit.
    return {QString(), ArmTypeText(0), ArmTypeText(1), ArmTypeText(2)};
}

EditorKind CPntGridCtrl::GetInPlaceEditKind(int /*row*/, int column) const {
    if (column == kNameColumn)
        return kEditIdentifier;
    if (IsAxisColumn(column) || column == kF1Column || column == kF2Column)
        return kEditReal;
    return kEditString;
}

void CPntGridCtrl::RebuildPointsInUse() {
    // A full model reset, since the row count and every row-to-point mapping may change.
    beginResetModel();
    m_inUse.clear();
    for (int point = 0; point < kPoints; ++point) {
        if (m_working[point].setMask != 0)
            m_inUse.push_back(point);
    }
    endResetModel();
}

void CPntGridCtrl::ToggleUsedPointsOnly() {
    m_onlyInUse = !m_onlyInUse;
    // Undo records hold row ranges, which would land on other points once the row mapping changes,
    // so the history is dropped.
    m_undo.Clear();
    RebuildPointsInUse();
}

void CPntGridCtrl::ClearKindFlags(int kind) {
    switch (kind) {
        case kNames:
            ClearColumnFlags(kNameColumn, kNameColumn);
            break;
        case kData:
            ClearColumnFlags(1, kF2Column);
            break;
        case kComments:
            ClearColumnFlags(kCommentColumn, kCommentColumn);
            break;
        default:
            break;
    }
}

void CPntGridCtrl::CommitKindToBaseline(int kind) {
    // Replaces only the bits in `bits` of `to` with those of `from`.
    const auto copyBits = [](quint32 to, quint32 from, quint32 bits) {
        return (to & ~bits) | (from & bits);
    };
    for (int point = 0; point < kPoints; ++point) {
        const PointRecord& working = m_working[point];
        PointRecord& baseline = m_baseline[point];
        switch (kind) {
            case kNames:
                baseline.name = working.name;
                // Bit 0 is the name column's set bit.
                baseline.setMask = copyBits(baseline.setMask, working.setMask, 1);
                break;
            case kData:
                baseline.values = working.values;
                baseline.setMask = copyBits(baseline.setMask, working.setMask, kDataBits);
                // The whole real mask is copied, since StoreField leaves real bits set only for
                // data columns.
                baseline.realMask = working.realMask;
                break;
            case kComments:
                baseline.comment = working.comment;
                baseline.setMask =
                    copyBits(baseline.setMask, working.setMask, quint32(1) << kCommentColumn);
                break;
            default:
                break;
        }
    }
}

bool CPntGridCtrl::IsTargetColumn(int column, int targets) {
    if (column == kNameColumn)
        return targets & kTargetName;
    if (column == kCommentColumn)
        return targets & kTargetComment;
    // Data targets cover columns 1 to 9.
    return column > 0 && column < kCommentColumn && (targets & kTargetData);
}

namespace {

// The find text as cells are compared with it: upper case unless the case
// matters.
QString Needle(const QString& text, int options) {
    return (options & CPntGridCtrl::kMatchCase) ? text : text.toUpper();
}

// An empty cell never matches, even when the find text is empty.
bool HoldsNeedle(const QString& cellText, const QString& needle, int options) {
    if (cellText.isEmpty())
        return false;
    const QString haystack = (options & CPntGridCtrl::kMatchCase) ? cellText : cellText.toUpper();
    return (options & CPntGridCtrl::kWholeCell) ? haystack == needle : haystack.contains(needle);
}

}  // namespace

bool CPntGridCtrl::FindText(const QString& text, int targets, int options, const GridCell& stop,
                            GridCell& position) const {
    const int rows = rowCount();
    if ((targets & (kTargetName | kTargetData | kTargetComment)) == 0 || rows == 0)
        return false;
    const QString needle = Needle(text, options);
    GridCell cell = position;
    // Every cell once, the stop cell last.
    const qint64 cells = qint64(rows) * kColumns;
    // The walk steps before it tests, so the search begins after `position`, and rows wrap to 0
    // past the last row. Example: from (4, 10) the first cell tested is (5, 0).
    for (qint64 step = 0; step <= cells; ++step) {
        if (++cell.column >= kColumns) {
            cell.column = 0;
            if (++cell.row >= rows)
                cell.row = 0;
        }
        if (IsTargetColumn(cell.column, targets) &&
            HoldsNeedle(GetCellText(cell.row, cell.column), needle, options)) {
            position = cell;
            return true;
        }
        // The stop cell is tested before this check, so it is searched last, and returning here
        // ends one full circle.
        if (cell == stop)
            return false;
    }
    return false;
}

bool CPntGridCtrl::ReplaceText(const QString& text, const QString& replacement, int targets,
                               int options, const GridCell& cell) {
    if (!IsTargetColumn(cell.column, targets) || cell.row < 0 || cell.row >= rowCount() ||
        text.isEmpty())
        return false;
    const QString current = GetCellText(cell.row, cell.column);
    const QString replaced = ReplacedText(current, text, replacement, options);
    // A number cell keeps its value where the replacement leaves no number
    // in it, as a paste does; it empties only where its column allows it.
    if (replaced == current || !TakesText(cell.row, cell.column, replaced, false))
        return false;
    // The replaced text is normalized the same way typed text is, and a result equal to the
    // current text counts as no change.
    const QString next = NormalizeText(cell.row, cell.column, replaced);
    if (next == current)
        return false;
    // One undo record of this single cell, taken before the write.
    AddUndoRecord({cell.column, cell.row, cell.column, cell.row});
    SetCellText(cell.row, cell.column, next);
    RefreshRow(cell.row);
    return true;
}

bool CPntGridCtrl::CellMatches(const QString& cellText, const QString& text, int options) {
    return HoldsNeedle(cellText, Needle(text, options), options);
}

QString CPntGridCtrl::ReplacedText(const QString& cellText, const QString& text,
                                   const QString& replacement, int options) {
    // Only a cell that a find stops on changes, and the text stands for
    // itself there too.
    if (text.isEmpty() || !CellMatches(cellText, text, options))
        return cellText;
    if (options & kWholeCell)
        return replacement;
    // Every occurrence is replaced, and case is ignored unless kMatchCase is set: cell "Axa" with
    // text "a" and replacement "b" gives "bxb".
    const Qt::CaseSensitivity sensitivity =
        (options & kMatchCase) ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return QString(cellText).replace(text, replacement, sensitivity);
}

// Saves the working record of each row's point, from range.top to the last existing row, and trims
// range.bottom to match, so a record never reaches past the table.
CPntGridCtrl::Undo_::Record CPntGridCtrl::Snapshot(const GridRange& range) const {
    Undo_::Record saved{range, {}};
    const int last = std::min(range.bottom, rowCount() - 1);
    for (int row = range.top; row <= last; ++row)
        saved.saved.push_back(m_working[RowToPoint(row)]);
    saved.range.bottom = last;
    return saved;
}

void CPntGridCtrl::AddUndoRecord(const GridRange& range) {
    // A range that is invalid, or that starts below the last row, is not recorded.
    if (range.IsValid() && range.top < rowCount())
        m_undo.Add(Snapshot(range));
}

void CPntGridCtrl::UpdateRowFlags(int row) {
    for (int column = 0; column < kColumns; ++column)
        UpdateCellChangeFlag(row, column);
}

bool CPntGridCtrl::Step(bool undo) {
    const auto snapshot = [this](const GridRange& range) { return Snapshot(range); };
    // No record means there is nothing left to undo or redo in that direction.
    auto record = undo ? m_undo.Undo(snapshot) : m_undo.Redo(snapshot);
    if (!record)
        return false;
    // Keeps a wait cursor up while a possibly large range is restored.
    platform::WaitCursor cursor;
    const int top = record->range.top;
    for (std::size_t i = 0; i < record->saved.size(); ++i) {
        // Saved records go to the points the rows show now, and the loop stops at the first row
        // that has no point.
        const int point = RowToPoint(top + static_cast<int>(i));
        if (point < 0)
            break;
        m_working[point] = record->saved[i];
        UpdateRowFlags(top + static_cast<int>(i));
    }
    RefreshRows(top, top + static_cast<int>(record->saved.size()) - 1);
    emit SelectRangeRequested(record->range);
    if (record->range.RowCount() > 1)
        SetValidationPending();
    return true;
}

}  // namespace gui::common::grid
