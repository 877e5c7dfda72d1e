/*
 * Supplies the column rules of the area check output grid to FixedTableGrid. For six columns it
 * gives the header, alignment, cell kind and choice lists. It then bounds a typed text
 * (Normalize), stores a text into the record (SetValue) and renders the record back (Format). Fix
 * puts an out-of-range robot back to 0.
 */
#include "gui/common/grid/acogridctrl.h"

#include "gui/common/grid/gridtext.h"
#include "gui/common/grid/tablegridtexts.h"

#include <algorithm>

namespace gui::common::grid {

namespace {

constexpr const char* kAcoPortTypes[] = {"DO/SO", "DO", "SO", "MO"};
constexpr const char* kAcoLogics[] = {"Off", "ON"};

}  // namespace

// Any column past 4 falls to Logic, here and in the other switches, so a column index of 5 or more
// reads and writes the logic field.
QString AcoTraits::ColumnName(int column) {
    switch (column) {
        case 0:
            return tr("Robot");
        case 1:
            return tr("Point 1");
        case 2:
            return tr("Point 2");
        case 3:
            return tr("Port Type");
        case 4:
            return tr("Port No.");
        default:
            return tr("Logic");
    }
}

Qt::Alignment AcoTraits::Alignment(int column) {
    return column == 1 || column == 2 || column == 4 ? Qt::AlignRight : Qt::AlignLeft;
}

// Robot, port type and logic are picked from lists; the two points and the port number are typed.
CellKind AcoTraits::Kind(int column) {
    return column == 0 || column == 3 || column == 5 ? CellKind::kChoice : CellKind::kText;
}

QStringList AcoTraits::Choices(int column) {
    switch (column) {
        case 0:
            return GridTexts::RobotChoices(true);
        case 3:
            return OptionList(kAcoPortTypes, "CACOGridCtrl");
        case 5:
            return OptionList(kAcoLogics, "CACOGridCtrl");
        default:
            return {};
    }
}

QString AcoTraits::Normalize(const Record&, int, int column, const QString& text) {
    switch (column) {
        case 1:
        case 2:
            return ClampedInt(text, 0, kMaxPoint);
        case 4:
            return ClampedInt(text, kMinPortNo, kMaxPortNo);
        default:
            return text;
    }
}

void AcoTraits::SetValue(Record& record, int, int column, const QString& text) {
    switch (column) {
        case 0:
            record.robot = GridTexts::ParseRobot(text, 0);
            break;
        case 1:
            record.point1 = ReadTypedInt(text);
            break;
        case 2:
            record.point2 = ReadTypedInt(text);
            break;
        case 3:
            record.portType = OptionIndex(text, kAcoPortTypes, "CACOGridCtrl", 0);
            break;
        case 4:
            // A port number below the minimum is lifted to it: a typed 5 is stored as 20.
            record.portNo = std::max(ReadTypedInt(text), kMinPortNo);
            break;
        default:
            record.logic = OptionIndex(text, kAcoLogics, "CACOGridCtrl", 0);
            break;
    }
}

QString AcoTraits::Format(const Record& record, const Record&, int, int column) {
    switch (column) {
        case 0:
            // Robot 0, or any other value outside 1..4, shows as the invalid text.
            return record.robot >= 1 && record.robot <= 4 ? GridTexts::Robot(record.robot)
                                                          : GridTexts::Invalid();
        case 1:
            return GridTexts::Int(record.point1);
        case 2:
            return GridTexts::Int(record.point2);
        case 3:
            return OptionText(record.portType, kAcoPortTypes, "CACOGridCtrl");
        case 4:
            return GridTexts::Int(record.portNo);
        default:
            return OptionText(record.logic, kAcoLogics, "CACOGridCtrl");
    }
}

void AcoTraits::Fix(Record& record) {
    // Any robot outside 0..4 becomes 0, which Format shows as invalid. The same 0 is the fallback
    // passed to ParseRobot in SetValue.
    if (record.robot < 0 || record.robot > 4)
        record.robot = 0;
}

}  // namespace gui::common::grid
