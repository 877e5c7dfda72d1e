#pragma once

// The texts the origin dialogs read from the controller: origin and sensor
// states (one field per axis or gripper after the query's blank), and the
// origin search order and method parameters of a robot.

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace gui::zan::dlg {

// The lamps of an origin text, for `count` axes or grippers: scanning after
// the first blank, a comma or the end is an absent lamp (nullopt) one
// character wide; any other character is a lamp, lit from "1" up, two wide.
std::vector<std::optional<bool>> OriginLamps(const QString& text, int count);

// One axis of the origin dialog's state text.
enum class AxisOrigin { kAbsent, kNotDone, kDone, kUnknown };
struct OriginState {
    bool allDone = false;  // the character before the blank is "1"
    std::array<AxisOrigin, 6> axes{};
};
OriginState ParseOriginState(const QString& text);

// The value of robot `robot` in a parameter reply: after "R<robot>" (for
// /ORGMTD/ after "R<robot>A") and one character more, up to the next CR,
// or, for /ORGMTD/, the next "R". Null when the robot is not listed.
QString OrderValue(const QString& reply, int robot);
QString MethodValue(const QString& reply, int robot);

// Per axis 1 to 6 its search order text ("" when not listed), from an
// /ORGORD/ value such as "213456"; nothing for a value that is not a number
// from 1 to 654321.
std::optional<std::array<QString, 6>> OriginOrder(const QString& value);

// Per axis 1 to 6 the origin method of an /ORGMTD/ value: 0 mark, 1 sensor,
// 2 torque, 3 zero-return torque, 9 none; -2 where the value holds "," (the
// method stays as it was); axes beyond the value get 9.
constexpr int kMethodUnchanged = -2;
std::array<int, 6> OriginMethods(const QString& value);

}  // namespace gui::zan::dlg
