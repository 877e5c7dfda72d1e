/*
 * Supplies the per-table rules of the fixed-table grids for area check outputs, camera
 * calibrations, general Ethernet ports, hands, pallets and shifts, plus shared robot texts. Each
 * traits type maps a column to its header, alignment, cell kind and choices. Normalize clamps
 * typed text, SetValue parses text into the Record, and Format renders a record back; the Fix
 * methods shown repair a record's robot field. Normalize and Format also receive the working
 * record, so one cell's rule can depend on another cell of the row being edited. Option cells
 * store an index into an English array, which is matched in its translated form as well.
 */
#include "gui/common/grid/tablegrids.h"

#include "gui/common/grid/gridtext.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace gui::common::grid {

namespace {

// The index of `text` among option texts, each given in English and
// translated in `context`; `fallback` when none matches.
int OptionIndex(const QString& text, std::span<const char* const> options, const char* context,
                int fallback) {
    // Both the English text and its translation match, so text in either language maps to the same
    // index; the first match wins.
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (text == QLatin1String(options[i]) ||
            text == QCoreApplication::translate(context, options[i]))
            return static_cast<int>(i);
    }
    return fallback;
}

// The index of a choice, or the number a cell shows for a value of the data
// that names no choice (OptionText writes it so), so that a value the user
// did not touch is written back as read.
int OptionIndexOrNumber(const QString& text, std::span<const char* const> options,
                        const char* context, int fallback) {
    // A calibration axis of 5 names no option, so OptionText shows "5", and this reads it back as
    // 5 instead of the fallback; text that is neither an option nor a number gives `fallback`.
    const int index = OptionIndex(text, options, context, -1);
    if (index >= 0)
        return index;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    return isNumber ? number : fallback;
}

QString OptionText(int index, std::span<const char* const> options, const char* context) {
    // An index outside the options is shown as its number, which OptionIndexOrNumber can read
    // back.
    if (index < 0 || index >= static_cast<int>(options.size()))
        return QString::number(index);
    return QCoreApplication::translate(context, options[index]);
}

QStringList OptionList(std::span<const char* const> options, const char* context) {
    // An empty first entry precedes the translated options.
    QStringList list{QString()};
    for (const char* option : options)
        list << QCoreApplication::translate(context, option);
    return list;
}

QString ClampedInt(const QString& text, int low, int high) {
    // The typed text is read, clamped and written back as text, so the cell shows exactly the
    // value that will be stored.
    return QString::number(Clamp(ReadTypedInt(text), low, high));
}

QString ClampedReal(const QString& text, double low, double high, int decimals) {
    return FormatReal(Clamp(ReadTypedReal(text), low, high), decimals, true);
}

constexpr const char* kAcoPortTypes[] = {"DO/SO", "DO", "SO", "MO"};
constexpr const char* kAcoLogics[] = {"Off", "ON"};
// QT_TRANSLATE_NOOP marks these for translation in the named context while the array keeps the
// English text; OptionText and OptionIndex translate them at run time in that same context.
constexpr const char* kClbAxes[] = {QT_TRANSLATE_NOOP("CClbGridCtrl", "Fix"),
                                    QT_TRANSLATE_NOOP("CClbGridCtrl", "2nd Arm")};
constexpr const char* kClbDirections[] = {QT_TRANSLATE_NOOP("CClbGridCtrl", "Down"),
                                          QT_TRANSLATE_NOOP("CClbGridCtrl", "Up")};
constexpr const char* kGepModes[] = {QT_TRANSLATE_NOOP("CGepGridCtrl", "Server"),
                                     QT_TRANSLATE_NOOP("CGepGridCtrl", "Client")};
constexpr const char* kGepEols[] = {"CRLF", "CR"};
constexpr const char* kPalletPlanes[] = {"XY", "YZ", "ZX"};

}  // namespace

// --- shared texts

QString GridTexts::Robot(int robot) {
    return tr("Robot %1").arg(robot);
}

QString GridTexts::Invalid() {
    return tr("INVALID");
}

int GridTexts::ParseRobot(const QString& text, int fallback) {
    // Two prefixes are tried: the translated "Robot %1" filled with 0 and minus its last
    // character, which is the prefix when the translation ends with the number, and the English
    // "Robot ". The rest must start with a digit, so "Robot 3" gives 3 and an empty text gives
    // `fallback`.
    for (const QString& prefix : {Robot(0).chopped(1), QStringLiteral("Robot ")}) {
        if (!prefix.isEmpty() && text.startsWith(prefix)) {
            const QString rest = text.mid(prefix.size()).trimmed();
            if (!rest.isEmpty() && rest[0].isDigit())
                return ReadTypedInt(rest);
        }
    }
    return fallback;
}

QStringList GridTexts::RobotChoices(bool withInvalid) {
    // An empty entry comes first, then INVALID when asked for, then Robot 1 to Robot 4.
    QStringList list{QString()};
    if (withInvalid)
        list << Invalid();
    for (int robot = 1; robot <= 4; ++robot)
        list << Robot(robot);
    return list;
}

// --- area check outputs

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
    // Point and port number columns are right aligned; robot, port type and logic are left
    // aligned.
    return column == 1 || column == 2 || column == 4 ? Qt::AlignRight : Qt::AlignLeft;
}

CellKind AcoTraits::Kind(int column) {
    // Robot, port type and logic are choice cells.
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
            // Points are clamped to 0..kMaxPoint and port numbers to kMinPortNo..kMaxPortNo; the
            // choice columns keep their text.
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
            // A robot text ParseRobot cannot read stores 0, which Format shows as INVALID.
            record.robot = GridTexts::ParseRobot(text, 0);
            break;
        case 1:
            record.point1 = ReadTypedInt(text);
            break;
        case 2:
            record.point2 = ReadTypedInt(text);
            break;
        case 3:
            // An option text that matches nothing stores index 0.
            record.portType = OptionIndex(text, kAcoPortTypes, "CACOGridCtrl", 0);
            break;
        case 4:
            // SetValue holds the lower port bound itself as well.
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
            // Only robots 1 to 4 have names; 0 and any other value read as INVALID.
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
    // Robots outside 0..4 become 0, the INVALID value, while 0 itself is kept.
    if (record.robot < 0 || record.robot > 4)
        record.robot = 0;
}

// --- camera calibrations

QString ClbTraits::ColumnName(int column) {
    switch (column) {
        case 0:
            return tr("Robot");
        case 1:
            return tr("Camera Setting Axis");
        case 2:
            return tr("Camera Direction");
        case 3:
            return tr("Scale");
        case 4:
            return tr("Camera Angle");
        case 5:
            return tr("Parameter1");
        case 6:
            return tr("Parameter2");
        case 7:
            return tr("H Pixel");
        default:
            return tr("V Pixel");
    }
}

QStringList ClbTraits::Choices(int column) {
    switch (column) {
        case 0:
            // No INVALID choice here, unlike the area check outputs.
            return GridTexts::RobotChoices(false);
        case 1:
            return OptionList(kClbAxes, "CClbGridCtrl");
        case 2:
            return OptionList(kClbDirections, "CClbGridCtrl");
        default:
            return {};
    }
}

QString ClbTraits::Normalize(const Record& working, int, int column, const QString& text) {
    switch (column) {
        case 3:
            // Scale is clamped to ±10000 with four decimals, and the angle to -359.999..360 with
            // three.
            return ClampedReal(text, -10000, 10000, 4);
        case 4:
            return ClampedReal(text, -359.999, 360, 3);
        case 5:
            // Axis option 1 (the second arm) makes Parameter1 an integer of up to ±99999999;
            // otherwise it is a real with three decimals.
            if (working.cameraSettingAxis == 1)
                return ClampedInt(text, -99999999, 99999999);
            return ClampedReal(text, -9999.999, 9999.999, 3);
        case 6:
            return ClampedReal(text, -9999.999, 9999.999, 3);
        case 7:
        case 8:
            return ClampedInt(text, 0, 9999999);
        default:
            return text;
    }
}

void ClbTraits::SetValue(Record& record, int, int column, const QString& text) {
    switch (column) {
        case 0:
            // Unreadable robot text falls back to robot 1 here.
            record.robot = GridTexts::ParseRobot(text, 1);
            break;
        case 1:
            // Axis and direction keep numbers that name no option, so such values survive an edit
            // of the row.
            record.cameraSettingAxis = OptionIndexOrNumber(text, kClbAxes, "CClbGridCtrl", 0);
            break;
        case 2:
            record.cameraDirection = OptionIndexOrNumber(text, kClbDirections, "CClbGridCtrl", 0);
            break;
        case 3:
            record.scale = ReadTypedReal(text);
            break;
        case 4:
            record.cameraAngle = ReadTypedReal(text);
            break;
        case 5:
            record.parameter1 = ReadTypedReal(text);
            break;
        case 6:
            record.parameter2 = ReadTypedReal(text);
            break;
        case 7:
            record.hPixel = ReadTypedInt(text);
            break;
        default:
            record.vPixel = ReadTypedInt(text);
            break;
    }
}

QString ClbTraits::Format(const Record& record, const Record& working, int, int column) {
    switch (column) {
        case 0:
            return record.robot >= 1 && record.robot <= 4 ? GridTexts::Robot(record.robot)
                                                          : GridTexts::Invalid();
        case 1:
            return OptionText(record.cameraSettingAxis, kClbAxes, "CClbGridCtrl");
        case 2:
            return OptionText(record.cameraDirection, kClbDirections, "CClbGridCtrl");
        case 3:
            return FormatReal(record.scale, 4);
        case 4:
            return FormatReal(record.cameraAngle, 3);
        case 5:
            // The working row's axis decides, for the baseline text too.
            if (working.cameraSettingAxis == 1)
                return GridTexts::Int(static_cast<long long>(std::trunc(record.parameter1)));
            return FormatReal(record.parameter1, 3);
        case 6:
            return FormatReal(record.parameter2, 3);
        case 7:
            return GridTexts::Int(record.hPixel);
        default:
            return GridTexts::Int(record.vPixel);
    }
}

void ClbTraits::Fix(Record& record) {
    // Robots outside 0..4 become 1; 0 is kept and shown as INVALID.
    if (record.robot < 0 || record.robot > 4)
        record.robot = 1;
}

// --- general Ethernet ports

QString GepTraits::ColumnName(int column) {
    switch (column) {
        case 0:
            return tr("Mode");
        case 1:
            return tr("IP Address");
        case 2:
            return tr("Port");
        default:
            return tr("End of Line");
    }
}

CellKind GepTraits::Kind(int column) {
    // Mode and end of line are choice cells, and the address is an IP cell.
    switch (column) {
        case 0:
        case 3:
            return CellKind::kChoice;
        case 1:
            return CellKind::kIp;
        default:
            return CellKind::kText;
    }
}

QStringList GepTraits::Choices(int column) {
    if (column == 0)
        return OptionList(kGepModes, "CGepGridCtrl");
    if (column == 3)
        return OptionList(kGepEols, "CGepGridCtrl");
    return {};
}

QString GepTraits::Normalize(const Record&, int, int column, const QString& text) {
    // Only the port is checked, and it is clamped to 1..65535.
    return column == 2 ? ClampedInt(text, 1, 65535) : text;
}

void GepTraits::SetValue(Record& record, int, int column, const QString& text) {
    switch (column) {
        case 0:
            record.mode = OptionIndex(text, kGepModes, "CGepGridCtrl", 0);
            break;
        case 1: {
            const quint32 address = ParseAddress(text);
            // An address that fails to parse, or that is all zeros, stores kDefaultAddress.
            record.address = address != 0 ? address : kDefaultAddress;
            break;
        }
        case 2: {
            const int port = ReadTypedInt(text);
            // A port of 0 or below stores 1.
            record.port = port > 0 ? port : 1;
            break;
        }
        default:
            record.eol = OptionIndex(text, kGepEols, "CGepGridCtrl", 0);
            break;
    }
}

QString GepTraits::Format(const Record& record, const Record&, int, int column) {
    switch (column) {
        case 0:
            return OptionText(record.mode, kGepModes, "CGepGridCtrl");
        case 1:
            // Format applies the same replacements for a zero address and a non-positive port.
            return AddressText(record.address != 0 ? record.address : kDefaultAddress);
        case 2:
            return GridTexts::Int(record.port > 0 ? record.port : 1);
        default:
            return OptionText(record.eol, kGepEols, "CGepGridCtrl");
    }
}

quint32 GepTraits::ParseAddress(const QString& text) {
    // Exactly four dot-separated fields of 0..255 are needed; each one shifts the address left by
    // 8 bits, so the first field lands in the top byte. Three fields, or a field of 256, yield 0.
    const QStringList fields = text.trimmed().split(u'.');
    if (fields.size() != 4)
        return 0;
    quint32 address = 0;
    for (const QString& field : fields) {
        bool ok = false;
        const uint value = field.toUInt(&ok);
        if (!ok || value > 255)
            return 0;
        address = address << 8 | value;
    }
    return address;
}

QString GepTraits::AddressText(quint32 address) {
    // The inverse of ParseAddress: the top byte is printed first.
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg(address >> 16 & 0xFF)
        .arg(address >> 8 & 0xFF)
        .arg(address & 0xFF);
}

// --- hands

QString HandTraits::ColumnName(int column) {
    // Index 0 is unused, and column 4 and beyond are named R.
    static const char* const names[] = {"", QT_TR_NOOP("Param1"), QT_TR_NOOP("Param2"),
                                        QT_TR_NOOP("Param3")};
    if (column == 0)
        return tr("Robot");
    return column >= 1 && column <= 3 ? tr(names[column]) : QStringLiteral("R");
}

Qt::Alignment HandTraits::Alignment(int column) {
    if (column == 0)
        return Qt::AlignLeft;
    // The R check column is centred and the numbers are right aligned.
    return column == 4 ? Qt::AlignHCenter : Qt::AlignRight;
}

CellKind HandTraits::Kind(int column) {
    if (column == 0)
        return CellKind::kChoice;
    return column == 4 ? CellKind::kCheck : CellKind::kText;
}

QStringList HandTraits::Choices(int column) {
    return column == 0 ? GridTexts::RobotChoices(false) : QStringList();
}

QStringList HandTraits::CheckTexts(int column) {
    // The checked text is R and the unchecked text is empty, matching what SetValue reads.
    return column == 4 ? QStringList{QStringLiteral("R"), QString()} : QStringList();
}

bool HandTraits::IsParam1Integer(const Record& working, bool noPoint) {
    const int robot = static_cast<int>(working.robot);
    // With a valid robot and R set, Param1 is always real; otherwise it is an integer exactly when
    // it was written without a decimal point.
    if (robot >= 1 && robot <= 4 && working.r == 1)
        return false;
    return noPoint;
}

QString HandTraits::Normalize(const Record& working, int, int column, const QString& text) {
    switch (column) {
        case 1:
            // The typed text decides: "12" stays an integer, truncated and clamped to
            // ±kMaxInteger, while "12.0" is clamped to ±kMaxReal with three decimals.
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
            // noPoint records whether the text had a decimal point, so Format can show the value
            // in the same kind.
            record.noPoint = !HasDecimalPoint(text);
            break;
        case 2:
            record.param2 = ReadTypedReal(text);
            break;
        case 3:
            record.param3 = ReadTypedReal(text);
            break;
        default:
            // Any text other than R clears the flag.
            record.r = text == QLatin1String("R") ? 1 : 0;
            break;
    }
}

QString HandTraits::Format(const Record& record, const Record& working, int, int column) {
    switch (column) {
        case 0: {
            const int robot = static_cast<int>(record.robot);
            // Out-of-range robots display as Robot 1, the value Fix gives them.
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
            return FormatReal(record.param2, 3);
        case 3:
            return FormatReal(record.param3, 3);
        default:
            return record.r == 1 ? QStringLiteral("R") : QString();
    }
}

void HandTraits::Fix(Record& record) {
    const int robot = static_cast<int>(record.robot);
    // Unlike the other tables, 0 is not kept: every robot outside 1..4 becomes 1.
    if (robot < 1 || robot > 4)
        record.robot = 1;
}

// --- pallets

QString PalletTraits::ColumnName(int column) {
    static const char* const names[] = {"PLN", "NX", "NY", "NZ", "PLP"};
    // The column must be 0..4, and these names are not translated.
    return QString::fromLatin1(names[column]);
}

QStringList PalletTraits::Choices(int column) {
    return column == 0 ? OptionList(kPalletPlanes, "CPalletGridCtrl") : QStringList();
}

QString PalletTraits::PlaneText(int plane) {
    // Plane indexes other than 1 or 2 show as XY.
    return QString::fromLatin1(kPalletPlanes[plane == 1 || plane == 2 ? plane : 0]);
}

QString PalletTraits::PlaneText(const Record& record) {
    // A plane text that named no option is kept in otherPlane and shown as typed.
    return record.otherPlane.isEmpty() ? PlaneText(record.plane) : record.otherPlane;
}

QString PalletTraits::Normalize(const Record& working, int, int column, const QString& text) {
    // Counts below 1 count as 1, so the divisions below never divide by zero.
    const auto atLeastOne = [](int value) { return value < 1 ? 1 : value; };
    const int nx = atLeastOne(working.nx);
    const int ny = atLeastOne(working.ny);
    const int nz = atLeastOne(working.nz);
    switch (column) {
        case 1:
            // Each count is limited so that the product of the three stays within kMaxPositions;
            // with NY 4 and NZ 5, NX may be at most kMaxPositions / 20.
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
            // A known plane, or empty text stored as plane 0, clears otherPlane; any other text is
            // kept verbatim in otherPlane and leaves plane as it was.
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
    // Zero counts show as 1; negative ones are shown as stored.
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

// --- shifts

QString ShiftTraits::RowHeader(int row) {
    static const char* const lines[] = {"S", "SP", "SM"};
    return QString::fromLatin1(lines[row % kRowsPerRecord]) + QString::number(row / kRowsPerRecord);
}

QString ShiftTraits::ColumnName(int column) {
    static const char* const names[] = {"X", "Y", "Z", "R"};
    return QString::fromLatin1(names[column]);
}

QString ShiftTraits::Normalize(const Record&, int, int, const QString& text) {
    // Every cell is a real clamped to ±kLimit and shown with three decimals.
    return FormatReal(Clamp(ReadTypedReal(text), -kLimit, kLimit), 3);
}

void ShiftTraits::SetValue(Record& record, int line, int column, const QString& text) {
    record.values[line * kColumns + column] = ReadTypedReal(text);
}

QString ShiftTraits::Format(const Record& record, const Record&, int line, int column) {
    return FormatReal(record.values[line * kColumns + column], 3);
}

}  // namespace gui::common::grid
