/*
 * Turns the point trace dialog's typed texts and the controller's configuration texts into
 * normalised field values and motion command arguments, without any window. Private helpers parse
 * a signed integer with saturation, cut the integer part, drop leading zeros and map out-of-range
 * integer parts to the ±99999.999 millimetre bounds; the public unit functions are built from
 * them. Configuration texts are read in two steps: locate the robot's section, then walk its six
 * one-character slots. The two trace builders fill the command's argument map, or stop with a
 * refusal when the inputs cannot form a command.
 */
#include "gui/zan/dlg/pointtrace/pointtracetext.h"

#include <QStringList>

namespace gui::zan::dlg {

namespace {

constexpr long long kMillimetreHigh = 100000;  // integer parts from here are cut to the top
constexpr long long kMillimetreLow = -99999;   // and below here to the bottom
constexpr long long kPulseLimit = 99999999;
const QString kMillimetreTop = QStringLiteral("99999.999");
const QString kMillimetreBottom = QStringLiteral("-99999.999");

// The integer a text of digits (with an optional leading sign) stands for,
// saturated far beyond every bound used here; 0 for no digits.
long long SaturatedInteger(QStringView text) {
    // Clamping each step to this ceiling keeps value * 10 + 9 far inside long long, so any digit
    // run is safe. Parsing stops at the first non-digit: "+12a3" gives 12, and "-" alone gives 0.
    constexpr long long kCeiling = 1'000'000'000'000LL;
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i].isDigit(); ++i)
        value = std::min(kCeiling, value * 10 + text[i].digitValue());
    return negative ? -value : value;
}

// The text before ".", or all of it.
QString IntegerPart(const QString& text) {
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? text : text.left(point);
}

// Leading "0"s removed while the character after them is not "." (and, for
// texts without ".", while more than one character remains).
QString WithoutLeadingZeros(QString text) {
    // Examples: "007.5" becomes "7.5", "00.5" becomes "0.5", "0.5" stays, and "000" becomes "0". A
    // leading sign stops the loop, so "-007" is unchanged.
    while (text.size() > 1 && text[0] == u'0' && text[1] != u'.')
        text.remove(0, 1);
    return text;
}

// Example: 100000 maps to the top and -100000 to the bottom, while -99999 and 99999 give no bound.
std::optional<QString> MillimetreBound(long long integer) {
    if (integer >= kMillimetreHigh)
        return kMillimetreTop;
    if (integer < kMillimetreLow)
        return kMillimetreBottom;
    return std::nullopt;
}

// A text with ".": bounds, leading zeros, exactly three decimals.
QString DecimalMillimetreText(const QString& text) {
    if (auto bound = MillimetreBound(SaturatedInteger(IntegerPart(text))))
        return *bound;
    const QString trimmed = WithoutLeadingZeros(text);
    if (auto bound = MillimetreBound(SaturatedInteger(IntegerPart(trimmed))))
        return *bound;
    // Trimming never removes the ".", so it is still found. Decimals are cut, not rounded:
    // "012.34567" gives "12.345", and "5." gives "5.000".
    const qsizetype point = trimmed.indexOf(u'.');
    QString decimals = trimmed.mid(point + 1).left(3);
    while (decimals.size() < 3)
        decimals += u'0';
    return trimmed.left(point + 1) + decimals;
}

QString Fixed3(double value) {
    // Callers pass whole values that are already inside the bounds, so the result always ends in
    // ".000".
    return QString::asprintf("%.3f", value);
}

const char* const kTraceLetters[] = {"A", "I", "T"};
const char* const kMotionLetters[] = {"P", "L", "C"};

// An index outside 0..2 falls back to the first letter, "A" or "P".
QString Letter(const char* const (&letters)[3], int index) {
    return index >= 0 && index < 3 ? QLatin1String(letters[index]) : QLatin1String(letters[0]);
}

}  // namespace

std::optional<QString> RobotAxisSection(const QString& text, int robot) {
    // Robot 1 gives the tag "R1A". Only the first match counts.
    const QString tag = QStringLiteral("R%1A").arg(robot);
    const qsizetype match = text.indexOf(tag);
    if (match < 0)
        return std::nullopt;
    // The +1 skips the one character after the tag. A tag at the very end gives an empty section
    // rather than nothing, so the robot still counts as listed.
    const qsizetype start = match + tag.size() + 1;
    if (start > text.size())
        return QString();
    qsizetype end = text.indexOf(u'R', start);
    if (end < 0)
        end = text.size();
    QString section = text.mid(start, end - start);
    section.remove(u'\r');
    section.remove(u'\n');
    return section;
}

// Example: "1,2,,4" fills the slots with '1', '2', null, '4', null, null. Each filled slot moves
// the walk two characters on, so every entry is taken as one character wide.
std::array<QChar, kTraceAxes> AxisSlots(const QString& section) {
    std::array<QChar, kTraceAxes> values{};
    qsizetype index = 0;
    for (QChar& value : values) {
        if (index >= section.size() || section[index] == u',') {
            ++index;
            continue;
        }
        value = section[index];
        index += 2;
    }
    return values;
}

// When the robot has no section, the zero-initialised flags are returned and every axis reads as
// absent.
AxisFlags PresentAxes(const QString& coordinateText, int robot) {
    AxisFlags present{};
    if (const auto section = RobotAxisSection(coordinateText, robot)) {
        const auto values = AxisSlots(*section);
        for (int i = 0; i < kTraceAxes; ++i)
            present[i] = !values[i].isNull();
    }
    return present;
}

AxisFlags AuxiliaryAxes(const QString& attributeText, int robot) {
    AxisFlags auxiliary{};
    if (const auto section = RobotAxisSection(attributeText, robot)) {
        const auto values = AxisSlots(*section);
        for (int i = 0; i < kTraceAxes; ++i)
            auxiliary[i] = values[i] == u'2' || values[i] == u'3';
    }
    return auxiliary;
}

TraceUnit TypedUnit(const QString& text) {
    // Example: "12" is pulse and "12.0" is millimetre.
    return text.contains(u'.') ? kUnitMillimetre : kUnitPulse;
}

QString DialogMillimetreText(const QString& text) {
    if (text.isEmpty())
        return QStringLiteral("0.000");
    if (text.contains(u'.'))
        return DecimalMillimetreText(text);
    // Example: "0042" gives "42.000", and "123456" gives "99999.999".
    const long long value = SaturatedInteger(text);
    if (auto bound = MillimetreBound(value))
        return *bound;
    return Fixed3(static_cast<double>(value));
}

QString ArchMillimetreText(const QString& text) {
    if (text.contains(u'.'))
        return DecimalMillimetreText(text);
    if (auto bound = MillimetreBound(SaturatedInteger(text)))
        return *bound;
    // The text is kept as typed, so leading zeros and signs stay: "007" gives "007.000".
    return text + QStringLiteral(".000");
}

QString PulseText(const QString& text) {
    // Example: "00123.9" gives "123", and "123456789" gives "99999999". Within the limit the
    // trimmed text is returned, not a reformatted number, so "+5" stays "+5".
    const QString integer = WithoutLeadingZeros(IntegerPart(text));
    const long long value = SaturatedInteger(integer);
    if (value > kPulseLimit)
        return QString::number(kPulseLimit);
    if (value < -kPulseLimit)
        return QString::number(-kPulseLimit);
    return integer;
}

QString ArmMillimetreText(const QString& text) {
    if (text.isEmpty() || text.contains(u'.'))
        return text;
    const long long value = SaturatedInteger(text);
    if (auto bound = MillimetreBound(value))
        return *bound;
    return Fixed3(static_cast<double>(value));
}

QString KeepUnitText(const QString& text, TraceUnit state) {
    // Example: in the millimetre state "12" becomes "12.000"; in the pulse state "12.5" becomes
    // "12".
    if (state == kUnitMillimetre)
        return text.contains(u'.') ? text : Fixed3(static_cast<double>(SaturatedInteger(text)));
    return IntegerPart(text);
}

QString ClampedOptionSpeed(const QString& text) {
    bool ok = false;
    // Texts that are not numbers yet, such as "" or "-", are returned unchanged so typing is not
    // disturbed. Example: "150" gives "100", and "0" or "-3" gives "1".
    const long long value = text.toLongLong(&ok);
    if (!ok)
        return text;
    if (value > 100)
        return QStringLiteral("100");
    if (value <= 0)
        return QStringLiteral("1");
    return text;
}

std::optional<int> FlagFieldValue(const QString& text, int kept) {
    bool ok = false;
    // Mapping: 100 and above keeps the previous value, 2..99 gives 1, below -1 gives -1, and -1, 0
    // and 1 pass through. Example: "250" with kept 0 gives 0, and "5" gives 1.
    const long long value = text.toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    if (value >= 100)
        return kept;
    if (value >= 2)
        return 1;
    if (value < -1)
        return -1;
    return static_cast<int>(value);
}

QString MovementSpeedText(const QString& autoSpeed, bool optionSpeedOn,
                          const QString& optionSpeed) {
    if (autoSpeed.isEmpty())
        return QStringLiteral("-");
    QString speed = autoSpeed;
    if (optionSpeedOn)
        speed = QString::number(autoSpeed.toInt() * optionSpeed.toInt() / 100);
    return speed == QLatin1String("0") ? QStringLiteral("1") : speed;
}

QString ArchText(const ArchValues& values) {
    QString text;
    // Example: position "10", distance 1 "5", distance 2 "" give ",A1=10{5}". An axis without a
    // position is skipped even if it has distances, and distance 2 is dropped without distance 1.
    for (int i = 0; i < kTraceAxes; ++i) {
        if (values.position[i].isEmpty())
            continue;
        text += QStringLiteral(",A%1=%2").arg(i + 1).arg(values.position[i]);
        if (values.distance1[i].isEmpty())
            continue;
        text += u'{' + values.distance1[i];
        if (!values.distance2[i].isEmpty())
            text += u',' + values.distance2[i];
        text += u'}';
    }
    return text;
}

QString JoinTraceList(const std::array<QString, kTraceListRows>& points) {
    // All 32 entries are joined, empty ones too, so row positions survive a save and restore.
    return QStringList(points.begin(), points.end()).join(u',');
}

std::array<QString, kTraceListRows> SplitTraceList(const QString& text) {
    std::array<QString, kTraceListRows> rows;
    // Fields beyond the 32nd are ignored.
    if (text == QLatin1String("-1") || !text.contains(u','))
        return rows;
    const QStringList fields = text.split(u',');
    for (qsizetype k = 0; k < fields.size() && k < kTraceListRows; ++k)
        rows[static_cast<std::size_t>(k)] = fields[k];
    return rows;
}

std::optional<AxisTexts> SplitArchSetting(const QString& text) {
    if (text == QLatin1String("-1") || !text.contains(u','))
        return std::nullopt;
    AxisTexts fields;
    qsizetype start = 0;
    // With fewer than five commas the rest stay empty: "1,2,3" gives "1", "2", "3", "", "", "".
    // The sixth field takes everything after the fifth comma, commas included.
    for (int i = 0; i < kTraceAxes - 1; ++i) {
        const qsizetype comma = text.indexOf(u',', start);
        if (comma < 0) {
            fields[i] = text.mid(start);
            return fields;
        }
        fields[i] = text.mid(start, comma - start);
        start = comma + 1;
    }
    fields[kTraceAxes - 1] = text.mid(start);
    return fields;
}

QString FlagsText(const AxisFlags& flags) {
    QString text;
    for (bool flag : flags)
        text += flag ? u'1' : u'0';
    return text;
}

std::optional<AxisFlags> FlagsFromText(const QString& text) {
    // Characters beyond the sixth are ignored, and any character other than '1' reads as false.
    if (text == QLatin1String("-1") || text.size() < kTraceAxes)
        return std::nullopt;
    AxisFlags flags{};
    for (int i = 0; i < kTraceAxes; ++i)
        flags[i] = text[i] == u'1';
    return flags;
}

TraceArguments SingleTraceArguments(const SingleTraceInput& input) {
    TraceArguments out;
    bool anyNormal = false;
    bool anyAuxiliary = false;
    bool allChecked = true;
    QStringList axes;
    // Present but unchecked axes only clear allChecked. Absent axes take no part at all.
    for (int i = 0; i < kTraceAxes; ++i) {
        if (!input.present[i])
            continue;
        if (!input.checked[i]) {
            allChecked = false;
            continue;
        }
        // Refuses as soon as a checked auxiliary axis follows a checked normal one, or the
        // reverse. Example: normal axes 1 and 2 plus auxiliary axis 3, all checked, stop at axis 3
        // with kMixedAxes.
        if (input.auxiliary[i] ? anyNormal : anyAuxiliary) {
            out.refusal = TraceRefusal::kMixedAxes;
            return out;
        }
        (input.auxiliary[i] ? anyAuxiliary : anyNormal) = true;
        if (!input.auxiliary[i])
            axes << QString::number(i + 1);
    }

    auto& args = out.arguments;
    args[QStringLiteral("robot")] = QString::number(input.robot);
    args[QStringLiteral("trace")] = Letter(kTraceLetters, input.traceType);
    // Any checked auxiliary axis forces motion "D", whatever motion type was chosen.
    args[QStringLiteral("motion")] =
        anyAuxiliary ? QStringLiteral("D") : Letter(kMotionLetters, input.motionType);

    QString target;
    if (anyAuxiliary) {
        QStringList parts;
        for (int i = 0; i < kTraceAxes; ++i) {
            if (!input.present[i] || !input.checked[i])
                continue;
            // Example: auxiliary axis 3 in Select Point mode with point "5" gives "(3, P5)". In
            // Enter Position mode an empty value refuses the command; robot, trace and motion are
            // already in the map by then.
            const QString value = input.enterPosition ? input.values[i] : u'P' + input.point;
            if (input.enterPosition && value.isEmpty()) {
                out.refusal = TraceRefusal::kNoPosition;
                return out;
            }
            parts << QStringLiteral("(%1, %2)").arg(i + 1).arg(value);
        }
        target = parts.join(u',');
    } else if (!input.enterPosition) {
        target = QStringLiteral(",P") + input.point;
    } else {
        QStringList values;
        for (int i = 0; i < kTraceAxes; ++i) {
            if (input.present[i] && input.checked[i]) {
                if (input.values[i].isEmpty()) {
                    out.refusal = TraceRefusal::kNoPosition;
                    return out;
                }
                values << input.values[i];
            } else {
                // Axes that are not both present and checked get zero in the current unit, so all
                // six values are always sent. In millimetres the arm type, F1 and F2 follow.
                values << (input.millimetre ? QStringLiteral("0.000") : QStringLiteral("0"));
            }
        }
        target = values.join(u' ');
        if (input.millimetre)
            target += QStringLiteral(" %1 %2 %3").arg(input.armType).arg(input.f1).arg(input.f2);
    }

    QString option = input.speedPart;
    // The arch text is added only when a normal axis is checked.
    if (anyNormal && input.arch)
        option += input.archText;
    // "pos" is used only for an entered position on normal axes. Point mode and auxiliary axes
    // both use "pntno".
    args[input.enterPosition && !anyAuxiliary ? QStringLiteral("pos") : QStringLiteral("pntno")] =
        target;
    // Example: with axes 1 to 6 present and only 1 and 2 checked, "axes" is "1,2". When every
    // present axis is checked, the key is left out.
    if (!allChecked && !axes.isEmpty())
        args[QStringLiteral("axes")] = axes.join(u',');
    args[QStringLiteral("opt")] = option;
    return out;
}

TraceArguments MultipleTraceArguments(const MultipleTraceInput& input) {
    TraceArguments out;
    if (input.listText.isEmpty()) {
        out.refusal = TraceRefusal::kNoPoint;
        return out;
    }
    QString option = input.speedPart;
    if (input.cont)
        option += QStringLiteral(",CONT");
    if (input.arch)
        option += input.archText;
    // The empty-list check comes first. Example: a 200-character list with a 50-character option
    // gives 200 + 50 + 9 = 259 > 255, so the command is refused.
    if (input.listText.size() + option.size() + 9 > kMaxTraceCommandLength) {
        out.refusal = TraceRefusal::kTooLong;
        return out;
    }
    auto& args = out.arguments;
    args[QStringLiteral("robot")] = QString::number(input.robot);
    args[QStringLiteral("trace")] = Letter(kTraceLetters, input.traceType);
    args[QStringLiteral("motion")] = Letter(kMotionLetters, input.motionType);
    args[QStringLiteral("pntno")] = input.listText;
    args[QStringLiteral("opt")] = option;
    return out;
}

}  // namespace gui::zan::dlg

namespace gui::zan::dlg {

QString PointValueText(double value, bool millimetre) {
    // "%lf" prints six decimals, so 12.3456789 becomes "12.345679". That text is then cut, not
    // rounded, to "12.345" for millimetres or "12" for pulses.
    const QString text = QString::asprintf("%lf", value);
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text;
    return millimetre ? text.left(point + 4) : text.left(point);
}

}  // namespace gui::zan::dlg
