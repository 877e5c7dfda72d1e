#pragma once

// The texts and rules of the point trace dialog that need no window: the
// axis lists of the configuration texts, the arguments of a single and a
// multiple trace, the arch options, the saved multiple-selection list, and
// the unit normalisations of the value fields.

#include "core/ifcommand.h"

#include <QString>

#include <array>
#include <optional>

namespace gui::zan::dlg {

constexpr int kTraceAxes = 6;
constexpr int kTraceListRows = 32;
// The longest motion line the controller takes.
constexpr int kMaxTraceCommandLength = 255;

using AxisFlags = std::array<bool, kTraceAxes>;
using AxisTexts = std::array<QString, kTraceAxes>;

// The part of a configuration text ("/CORDAT/", "/ATTRIB/") that follows
// "R<robot>A" and one more character, up to the next "R", without CR and
// LF; nothing when the robot is not listed.
std::optional<QString> RobotAxisSection(const QString& text, int robot);
// The six axis slots of a section: a slot is empty (null) at "," or past
// the end, else it holds its one character and the walk skips the "," after
// it.
std::array<QChar, kTraceAxes> AxisSlots(const QString& section);
// Axes listed for the robot; all false when it is not listed.
AxisFlags PresentAxes(const QString& coordinateText, int robot);
// Axes whose attribute digit is 2 or 3.
AxisFlags AuxiliaryAxes(const QString& attributeText, int robot);

// Unit of a value field set.
enum TraceUnit : int { kUnitMillimetre = 0, kUnitPulse = 1, kUnitUndetermined = 9 };
// The unit a typed value is in: pulse without ".", else millimetre.
TraceUnit TypedUnit(const QString& text);

// Millimetre form of one of the dialog's six values: "%.3f", decimals cut
// or padded to three, leading zeros dropped, bounds +-99999.999; empty
// gives "0.000".
QString DialogMillimetreText(const QString& text);
// The same for an arch field (the caller skips empty ones): a value without
// "." gets ".000" appended as typed.
QString ArchMillimetreText(const QString& text);
// Pulse form of any value field: cut before ".", leading zeros dropped,
// bounds +-99999999.
QString PulseText(const QString& text);
// A value without "." as millimetres when the arm type is chosen: bounds
// and "%.3f"; values with "." stay.
QString ArmMillimetreText(const QString& text);
// The value kept in its unit when the user refuses a unit change: "%.3f"
// of a value without "." (typed in pulses, state millimetre), or the text
// before "." (typed in millimetres, state pulse). No clamping.
QString KeepUnitText(const QString& text, TraceUnit state);

// The option speed field: above 100 is "100", 0 or below "1"; anything
// else (also a partial text) as given.
QString ClampedOptionSpeed(const QString& text);
// F1 and F2: the value to keep for a typed text, given the one kept; null
// when the text is not a number yet ("-").
std::optional<int> FlagFieldValue(const QString& text, int kept);
// The movement speed shown: the automatic speed, scaled by the option speed
// when it is on (integer arithmetic); "-" without an automatic speed, "1"
// for 0.
QString MovementSpeedText(const QString& autoSpeed, bool optionSpeedOn, const QString& optionSpeed);

// The arch option of the six axes: ",A<i>=<P>{<D1>,<D2>}" for each axis
// with a position; braces only with a distance 1.
struct ArchValues {
    AxisTexts position;
    AxisTexts distance1;
    AxisTexts distance2;
};
QString ArchText(const ArchValues& values);

// The multiple-selection list as saved: one field per row, joined by ","
// (always 31 commas), and back. "-1" or a text without "," gives no rows.
QString JoinTraceList(const std::array<QString, kTraceListRows>& points);
std::array<QString, kTraceListRows> SplitTraceList(const QString& text);
// An arch setting saved as six texts: five fields before a "," and the rest
// as the sixth; "-1" or a text without "," gives nothing.
std::optional<AxisTexts> SplitArchSetting(const QString& text);
// Six flags as "1"/"0" characters, and back ("-1" and short texts give
// nothing).
QString FlagsText(const AxisFlags& flags);
std::optional<AxisFlags> FlagsFromText(const QString& text);

enum class TraceRefusal {
    kNone,
    kMixedAxes,   // normal and auxiliary axes checked together
    kNoPosition,  // a checked axis without value
    kNoPoint,     // an empty multiple-selection list
    kTooLong,     // the line would pass the controller's limit
};

struct SingleTraceInput {
    int robot = 1;
    int traceType = 0;   // 0 absolute, 1 incremental, 2 tool coordinate
    int motionType = 0;  // 0 point to point, 1 linear, 2 circular
    AxisFlags present{};
    AxisFlags checked{};
    AxisFlags auxiliary{};
    bool enterPosition = false;
    QString point;     // Select Point mode
    AxisTexts values;  // Enter Position mode
    bool millimetre = false;
    int armType = 0;
    int f1 = 0;
    int f2 = 0;
    QString speedPart;  // ",S=<n>" or empty
    bool arch = false;  // the arch option is on and possible
    QString archText;
};

struct MultipleTraceInput {
    int robot = 1;
    int traceType = 0;
    int motionType = 0;
    QString listText;  // ",P<n>" per filled row
    QString speedPart;
    bool cont = false;
    bool arch = false;
    QString archText;
};

struct TraceArguments {
    TraceRefusal refusal = TraceRefusal::kNone;
    core::IFCommand::Arguments arguments;
};

// The arguments of the point motion command (0x2004). The command layer
// writes "," before "pos" but nothing before "pntno", so a point is passed
// as ",P<n>" and a position bare.
TraceArguments SingleTraceArguments(const SingleTraceInput& input);
TraceArguments MultipleTraceArguments(const MultipleTraceInput& input);

}  // namespace gui::zan::dlg

namespace gui::zan::dlg {

// A point's axis value as shown: "%lf" cut after the third decimal
// (millimetres) or before the decimal point (pulses).
QString PointValueText(double value, bool millimetre);

}  // namespace gui::zan::dlg
