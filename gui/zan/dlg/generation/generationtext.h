#pragma once

// The texts of the robot, axis and driver generation as the controller
// exchanges them: parameter sections searched by robot key, comma lists of
// six axis fields, catalogue entries "<code>:<name>" and driver names
// "C<controller>M<motor>".

#include <QString>
#include <QStringList>

#include <array>

namespace gui::zan::dlg::generation {

inline constexpr int kRobots = 4;
inline constexpr int kAxes = 6;

// The robot's value in /RBTNUM/: from 3 characters after the first "R<r>"
// to the next CR or the end; empty when the key is missing.
QString RobotValue(const QString& section, int robot);
// The robot's value in the per-axis sections (/AXSNUM/, /ATTRIB/, /CORDAT/,
// /STACK/, /DRVASGN/): from 4 characters after the first "R<r>A".
QString RobotAxisValue(const QString& section, int robot);
bool HasRobotAxisKey(const QString& section, int robot);
// Field n (1 to 6) of a comma list; empty fields keep their place.
QString GetListField(const QString& value, int n);

// The non-empty lines of a catalogue reply (cut at CR and LF).
QStringList SplitLines(const QString& reply);
// The integer before an entry's first colon.
int CodeOf(const QString& entry);
// An entry up to and including its first colon ("3:" of "3:YK400X").
QString CodePrefix(const QString& entry);

// Six integers of a comma list, empty pieces skipped, missing ones 0.
std::array<int, kAxes> AxisNumbers(const QString& value);
// "C<value / 100>M<value % 100>".
QString DriverName(int value);
// Controller and motor numbers of a driver entry ("C2M4:XDRV"); false when
// the text is no driver name.
bool ParseDriverEntry(const QString& entry, int& controller, int& motor);
// The kind text of a driver: what follows the first colon of the first
// line containing "<driver>:"; empty when no line does.
QString DriverKind(const QStringList& driverLines, const QString& driver);

// Coord. At: the list index (0 "-", 1 "X" .. 4 "R") of a /CORDAT/ field.
int CoordAtIndex(const QString& field);
// A robot's /CORDAT/ value of six list indexes (-1, no selection, as "-").
QString CoordAtValue(const std::array<int, kAxes>& indexes);
// A robot's /STACK/ value of six list texts ("-" or none as an empty field).
QString StackValue(const std::array<QString, kAxes>& texts);

// /ATTRIB/ bits.
inline bool IsDual(int attribute) {
    return (attribute & 1) != 0;
}
inline bool IsAux(int attribute) {
    return (attribute & 2) != 0;
}

}  // namespace gui::zan::dlg::generation
