/*
 * Static traits for the pallet grid. Column 0 is the plane, columns 1 to 3 the counts NX, NY and
 * NZ, and column 4 PLP. Normalize caps each count so that NX × NY × NZ stays within kMaxPositions,
 * given the other two. A plane text that is no known label is kept as typed in otherPlane. Format
 * shows a count of 0 as 1.
 */
#include "gui/common/grid/palletgridctrl.h"

#include "gui/common/grid/gridtext.h"
#include "gui/common/grid/tablegridtexts.h"

#include <algorithm>

namespace gui::common::grid {

namespace {

// The array index of each name is the plane value stored in the record.
constexpr const char* kPalletPlanes[] = {"XY", "YZ", "ZX"};

}  // namespace

QString PalletTraits::ColumnName(int column) {
    static const char* const names[] = {"PLN", "NX", "NY", "NZ", "PLP"};
    // The names are indexed directly, so the column must be 0 to 4.
    return QString::fromLatin1(names[column]);
}

QStringList PalletTraits::Choices(int column) {
    return column == 0 ? OptionList(kPalletPlanes, "CPalletGridCtrl") : QStringList();
}

QString PalletTraits::PlaneText(int plane) {
    // Any plane other than 1 or 2 is shown as "XY".
    return QString::fromLatin1(kPalletPlanes[plane == 1 || plane == 2 ? plane : 0]);
}

QString PalletTraits::PlaneText(const Record& record) {
    return record.otherPlane.isEmpty() ? PlaneText(record.plane) : record.otherPlane;
}

QString PalletTraits::Normalize(const Record& working, int, int column, const QString& text) {
    // Counts below 1 are treated as 1 so the divisions are defined. Example: with NY 2 and NZ 5,
    // NX is capped at kMaxPositions / 10.
    const auto atLeastOne = [](int value) { return value < 1 ? 1 : value; };
    const int nx = atLeastOne(working.nx);
    const int ny = atLeastOne(working.ny);
    const int nz = atLeastOne(working.nz);
    switch (column) {
        case 1:
            return ClampedInt(text, 1, kMaxPositions / (ny * nz));
        case 2:
            return ClampedInt(text, 1, kMaxPositions / (nx * nz));
        case 3:
            return ClampedInt(text, 1, kMaxPositions / (nx * ny));
        case 4:
            return ClampedInt(text, 0, kMaxPoint);
        default:
            return text;
    }
}

void PalletTraits::SetValue(Record& record, int, int column, const QString& text) {
    switch (column) {
        case 0:
            // A known label sets its index, and an empty text sets plane 0; either clears
            // otherPlane. Any other text is kept in otherPlane and leaves the plane value as it
            // was.
            if (const int plane = OptionIndex(text, kPalletPlanes, "CPalletGridCtrl", -1);
                plane >= 0 || text.isEmpty()) {
                record.plane = std::max(plane, 0);
                record.otherPlane.clear();
            } else {
                record.otherPlane = text;
            }
            break;
        case 1:
            record.nx = ReadTypedInt(text);
            break;
        case 2:
            record.ny = ReadTypedInt(text);
            break;
        case 3:
            record.nz = ReadTypedInt(text);
            break;
        default:
            record.plp = ReadTypedInt(text);
            break;
    }
}

QString PalletTraits::Format(const Record& record, const Record&, int, int column) {
    // Only 0 is shown as 1; a negative count is shown as stored.
    const auto count = [](int value) { return GridTexts::Int(value == 0 ? 1 : value); };
    switch (column) {
        case 0:
            return PlaneText(record);
        case 1:
            return count(record.nx);
        case 2:
            return count(record.ny);
        case 3:
            return count(record.nz);
        default:
            return GridTexts::Int(record.plp);
    }
}

}  // namespace gui::common::grid
