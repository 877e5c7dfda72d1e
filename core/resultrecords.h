#pragma once

// Element records of the task, position and query results (data kinds 45 to
// 95). Both controller generations use the same records.

#include <QString>

#include <array>

namespace core {

// Kind 45: result of a standard-coordinate procedure, keyed by its name
// ("crddpt", "crd3pt", "crd4pt").
struct CCrdDpt {
    QString name;
    std::array<double, 2> armLength{};  // X, Y in millimetres
    std::array<int, 2> offset{};        // X, Y in pulses
    bool operator==(const CCrdDpt&) const = default;
};
inline QString ElementKey(const CCrdDpt& crd) {
    return crd.name;
}

// Kind 46: one task the controller lists. Keyed by the task number, so that
// `number` and `value` both hold it; readers look tasks up by number.
struct CTsk {
    int number = 0;
    int value = 0;
    bool operator==(const CTsk&) const = default;
};

// Kind 47: monitor line of one task.
struct CTskMon {
    int number = 0;  // task number
    int value1 = 0;  // program number
    QString text1;   // program line
    QString text2;   // state: "" none, "S" stop, "U" suspended, "W" wait, "R" running
    int value2 = 0;  // priority
    bool operator==(const CTskMon&) const = default;
};

// Kind 48: error code of one task ("major.minor" or "#INIT#").
struct CTskEcd {
    int number = 0;
    QString text;
    bool operator==(const CTskEcd&) const = default;
};

// Kind 49: the controller's own serial-port settings, always under 0: baud
// rate, data bits, stop bits, parity, flow control and "final" code.
struct CCmu {
    int number = 0;
    std::array<int, 6> value{};
    bool operator==(const CCmu&) const = default;
};

// Element of every plain query-result collection: the trimmed reply under the
// robot, task, group, command or step number of the query (0 without one).
struct CBaseQuery {
    int number = 0;
    QString text;
    bool operator==(const CBaseQuery&) const = default;
};

// Kinds 51, 53, 81: a joint position in pulses.
struct CWhere {
    int number = 0;  // robot
    std::array<int, 6> axis{};
    std::array<int, 3> extra{-1, -1, -1};  // fields a reply lacks keep -1
    bool operator==(const CWhere&) const = default;
};

// Kinds 52, 54, 82: a Cartesian position.
struct CWhrxy {
    int number = 0;  // robot
    std::array<double, 6> axis{};
    std::array<int, 3> extra{-1, -1, -1};
    bool operator==(const CWhrxy&) const = default;
};

// Kinds 60 and 61: the per-axis machine reference or absolute reset position
// replies of one robot, one trimmed text per axis slot.
struct CAxisTexts {
    int number = -1;  // robot
    std::array<QString, 6> text;
    bool operator==(const CAxisTexts&) const = default;
};
using CMchref = CAxisTexts;
using CAbsrpos = CAxisTexts;

// Kind 86: the controller's message line.
struct CMsg {
    int number = 0;
    QString text;
    bool shown = true;  // false until the console has shown it
    bool operator==(const CMsg&) const = default;
};

// Kinds 90 and 91: results of the shift procedures, under the shift number.
struct CShiftDelta {
    int number = 0;
    std::array<double, 4> delta{};  // dX, dY, dZ, dR
    bool operator==(const CShiftDelta&) const = default;
};
using CSecretSftMtd1 = CShiftDelta;
using CSecretSftMtd2 = CShiftDelta;

// Kind 92: hand procedure result, Arm2Xy method, under the hand number.
struct CSecretHndArm2Xy {
    int number = 0;
    std::array<double, 3> offset{};  // X, Y, Z in millimetres
    bool operator==(const CSecretHndArm2Xy&) const = default;
};

// Kind 93: hand procedure result, Arm2Scr method.
struct CSecretHndArm2Scr {
    int number = 0;
    int arm2Offset = 0;     // pulses
    double lengthDiff = 0;  // millimetres
    double zOffset = 0;     // millimetres
    bool operator==(const CSecretHndArm2Scr&) const = default;
};

// Kind 94: hand procedure result, R-axis method.
struct CSecretHndRAxis {
    int number = 0;
    double angle = 0;   // degrees
    double length = 0;  // millimetres
    double zOffset = 0;
    QString text;
    bool operator==(const CSecretHndRAxis&) const = default;
};

}  // namespace core
