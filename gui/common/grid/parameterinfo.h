#pragma once

// Definitions of the controller's parameters: one table per parameter
// category, shipped as text resources ":/INI/<id>" (UTF-8). A line is
//   name|caption|flags|type|default|minimum|maximum|label|value|label|value...
// with "|" as separator (runs of it count as one, a trailing one ends the
// line); numbers are read as C's decimal readers do (no digits read 0, a
// leading zero is no octal mark). Captions are shown translated (context
// "ParameterTable").

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <optional>
#include <utility>

namespace gui::common::grid {

namespace prmflag {
constexpr quint32 kReadOnly = 0x2;         // read-only in the generic grid
constexpr quint32 kServoOffOnly = 0x4;     // written only while the servo is off
constexpr quint32 kOriginReturn = 0x8;     // origin return incomplete after a change
constexpr quint32 kPowerCycle = 0x10;      // controller power cycle after a change
constexpr quint32 kPulseUnits = 0x800;     // pulses, may be typed as a length or angle
constexpr quint32 kHexadecimal = 0x10000;  // shown as "%06X"
}  // namespace prmflag

struct ParameterInfo {
    enum Type { kList = 0, kNumber = 1, kAddress = 2 };
    static constexpr qint64 kDefaultMinimum = -99999999;
    static constexpr qint64 kDefaultMaximum = 99999999;

    QString name;
    QString caption;
    QString description;
    quint32 flags = 0;
    qint32 type = kNumber;
    qint64 defaultValue = 0;
    qint64 minimum = kDefaultMinimum;
    qint64 maximum = kDefaultMaximum;
    QList<std::pair<QString, qint32>> list;

    // The label of a value, empty when none.
    QString LabelOf(qint64 value) const;
    // The value of the first label equal to `label`.
    std::optional<qint32> ValueOf(const QString& label) const;
};

// One line of a table; an empty name when the line has no field.
ParameterInfo ParseParameterLine(QStringView line);
// Every definition of a table text; a later line of a name replaces an
// earlier one.
QHash<QString, ParameterInfo> ParseParameterTable(QStringView text);
// The text of a shipped table (":/INI/<id>"); empty when there is none.
QString LoadParameterTable(int resourceId);
// The definition table of a parameter category, 0 when it has none.
int ParameterTableOf(int category);

// The description of a parameter: its name, the range of a number and a
// line per warning (read only, caution, power cycle, origin, servo off).
QString ParameterDescription(const QString& name, const ParameterInfo* info, bool readOnly,
                             bool caution);

// A parameter's name without the marks '\\', '/' and '#' at its ends.
QString StripParameterMarks(QString name);
// The robot number of a value group's key "R<n>", 0 when it has none.
int RobotOfGroupKey(const QString& key);

// "C library" reading of the leading decimal integer of a text.
qint64 LeadingInt64(QStringView text);

}  // namespace gui::common::grid
