/*
 * Supplies ShiftTraits' texts and conversions: row headers and column names, typed reals clamped
 * to ±kLimit with three decimals, and the placement of a line and column among the record's twelve
 * values.
 */
#include "gui/common/grid/shiftgridctrl.h"

#include "gui/common/grid/gridtext.h"

namespace gui::common::grid {

QString ShiftTraits::RowHeader(int row) {
    static const char* const lines[] = {"S", "SP", "SM"};
    return QString::fromLatin1(lines[row % kRowsPerRecord]) + QString::number(row / kRowsPerRecord);
}

QString ShiftTraits::ColumnName(int column) {
    static const char* const names[] = {"X", "Y", "Z", "R"};
    return QString::fromLatin1(names[column]);
}

QString ShiftTraits::Normalize(const Record&, int, int, const QString& text) {
    return FormatReal(Clamp(ReadTypedReal(text), -kLimit, kLimit), 3);
}

void ShiftTraits::SetValue(Record& record, int line, int column, const QString& text) {
    record.values[line * kColumns + column] = ReadTypedReal(text);
}

QString ShiftTraits::Format(const Record& record, const Record&, int line, int column) {
    return FormatReal(record.values[line * kColumns + column], 3);
}

}  // namespace gui::common::grid
