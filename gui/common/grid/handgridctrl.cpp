/*
 * Static traits that the fixed-table grid calls for each hand column. Column 0 is a robot choice,
 * columns 1 to 3 are numbers, and column 4 is the "R" check. Normalize reshapes a typed text
 * before SetValue stores it, Format turns a record back into text, and Fix repairs a robot number
 * out of range. Whether Param1 is an integer depends on the working record's robot and R mark and
 * on whether a decimal point was given.
 */
#include "gui/common/grid/handgridctrl.h"

#include "gui/common/grid/gridtext.h"
#include "gui/common/grid/tablegridtexts.h"

#include <cmath>

namespace gui::common::grid {

QString HandTraits::ColumnName(int column) {
    static const char* const names[] = {"", QT_TR_NOOP("Param1"), QT_TR_NOOP("Param2"),
                                        QT_TR_NOOP("Param3")};
    // The empty first name is never used, since column 0 returns early; any column past 3 is named
    // "R".
    if (column == 0)
        return tr("Robot");
    return column >= 1 && column <= 3 ? tr(names[column]) : QStringLiteral("R");
}

Qt::Alignment HandTraits::Alignment(int column) {
    if (column == 0)
        return Qt::AlignLeft;
    return column == 4 ? Qt::AlignHCenter : Qt::AlignRight;
}

CellKind HandTraits::Kind(int column) {
    if (column == 0)
        return CellKind::kChoice;
    return column == 4 ? CellKind::kCheck : CellKind::kText;
}

QStringList HandTraits::Choices(int column) {
    // Only the robot column offers a list.
    return column == 0 ? GridTexts::RobotChoices(false) : QStringList();
}

QStringList HandTraits::CheckTexts(int column) {
    // The check column toggles between the texts "R" and empty.
    return column == 4 ? QStringList{QStringLiteral("R"), QString()} : QStringList();
}

bool HandTraits::IsParam1Integer(const Record& working, bool noPoint) {
    const int robot = static_cast<int>(working.robot);
    // Robots 1 to 4 marked R always take a real Param1. Example: robot 2 with r == 1 gives false
    // even for the text "5".
    if (robot >= 1 && robot <= 4 && working.r == 1)
        return false;
    return noPoint;
}

QString HandTraits::Normalize(const Record& working, int, int column, const QString& text) {
    switch (column) {
        case 1:
            // A text without a point is truncated and clamped to ±99999999. One with a point is
            // clamped to ±9999.999 with 3 decimals.
            if (IsParam1Integer(working, !HasDecimalPoint(text)))
                return GridTexts::Int(static_cast<long long>(
                    Clamp(std::trunc(ReadTypedReal(text)), -kMaxInteger, kMaxInteger)));
            return ClampedReal(text, -kMaxReal, kMaxReal, 3);
        case 2:
        case 3:
            return ClampedReal(text, -kMaxReal, kMaxReal, 3);
        default:
            return text;
    }
}

void HandTraits::SetValue(Record& record, int, int column, const QString& text) {
    switch (column) {
        case 0:
            record.robot = GridTexts::ParseRobot(text, 0);
            break;
        case 1:
            record.param1 = ReadTypedReal(text);
            // Recording the point keeps, for Format, the kind of value that was typed.
            record.noPoint = !HasDecimalPoint(text);
            break;
        case 2:
            record.param2 = ReadTypedReal(text);
            break;
        case 3:
            record.param3 = ReadTypedReal(text);
            break;
        default:
            // Only the exact text "R" marks the record; any other text clears it.
            record.r = text == QLatin1String("R") ? 1 : 0;
            break;
    }
}

QString HandTraits::Format(const Record& record, const Record& working, int, int column) {
    switch (column) {
        case 0: {
            const int robot = static_cast<int>(record.robot);
            // A robot outside 1 to 4 is shown as robot 1, the same value Fix stores.
            return GridTexts::Robot(robot >= 1 && robot <= 4 ? robot : 1);
        }
        case 1:
            // The kind of the value is the record's own, so that a value given
            // again with a decimal point differs from its baseline.
            if (IsParam1Integer(working, record.noPoint))
                return GridTexts::Int(static_cast<long long>(
                    Clamp(std::trunc(record.param1), -kMaxInteger, kMaxInteger)));
            return FormatReal(Clamp(record.param1, -kMaxReal, kMaxReal), 3);
        case 2:
            // Param2 and Param3 are not clamped here; their typed texts were already clamped by
            // Normalize.
            return FormatReal(record.param2, 3);
        case 3:
            return FormatReal(record.param3, 3);
        default:
            return record.r == 1 ? QStringLiteral("R") : QString();
    }
}

// Also catches the 0 of a Cleared record, which becomes robot 1.
void HandTraits::Fix(Record& record) {
    const int robot = static_cast<int>(record.robot);
    if (robot < 1 || robot > 4)
        record.robot = 1;
}

}  // namespace gui::common::grid
