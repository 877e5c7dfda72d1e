// Query commands: ask the controller for one status value and change nothing.

#include "core/commandbuilder.h"
#include "core/commandlayer.h"
#include "util/numbers.h"

namespace core {

namespace {

using namespace build;

// "[robot]" when "robot" is given; without it the query is for the
// controller's default robot.
rc::Result RobotSuffix(IFCommand& command, const Row&, const char* text) {
    const QString suffix =
        Has(command, "robot") ? QLatin1Char('[') + Arg(command, "robot") + QLatin1Char(']') : "";
    command.commandText = Format(text, {suffix});
    return rc::kOk;
}

// The port is given in decimal and sent in octal (two's complement digits for
// a negative number).
rc::Result OctalPort(IFCommand& command, const Row&, const char* text) {
    if (!Has(command, "no"))
        return rc::kCommandArgumentError;
    const auto port = std::uint32_t(util::ParseInt(QStringView(Arg(command, "no"))));
    command.commandText = Format(text, {QString::number(port, 8)});
    return rc::kOk;
}

rc::Result BreakPoints(IFCommand& command, const Row&, const char* text) {
    bool found = false;
    const QString program = build::Selector(command, false, found);
    if (!found)
        return rc::kCommandArgumentError;
    command.commandText = Format(text, {program});
    return rc::kOk;
}

rc::Result Speed(IFCommand& command, const Row&, const char* text) {
    if (!Has(command, "robot"))
        return rc::kCommandArgumentError;
    command.commandText = Format(text, {build::SpeedType(command), Arg(command, "robot")});
    return rc::kOk;
}

// Both "robot" and "motor", or neither for the whole controller.
rc::Result Origin(IFCommand& command, const Row& row, const char* text) {
    const bool robot = Has(command, "robot");
    if (robot != Has(command, "motor"))
        return rc::kCommandArgumentError;
    command.commandText =
        robot ? Format(text, {Arg(command, "robot"), Arg(command, "motor")}) : Latin1(row.alt[0]);
    return rc::kOk;
}

// Indexed by id - 0x0000.
constexpr Row kQueries[] = {
    /* 0x00 */ {.text = "@?TASKS"},
    /* 0x01 */ {.text = "@?WHERE%s", .build = RobotSuffix},
    /* 0x02 */ {.text = "@?WHRXY%s", .build = RobotSuffix},
    /* 0x03 */ {.text = "$where%s", .build = RobotSuffix},
    /* 0x04 */ {.text = "$whrxy%s", .build = RobotSuffix},
    /* 0x05 */ {.text = "@?TSKMON T%s", .args = {"tskno"}},
    /* 0x06 */ {.text = "@?TSKECD T%s", .args = {"tskno"}},
    /* 0x07 */ {.text = "@?BREAK %s", .build = BreakPoints},
    /* 0x08 */ {.text = "@?TSKPGM(%s)", .args = {"tskno"}},
    /* 0x09 */ {.text = "@?PGMTSK(%s)", .args = {"pgmno"}},
    /* 0x0A */ {.text = "@?PGM$(%s)", .args = {"pgmno"}},
    /* 0x0B */ {.text = "@?PGN(\"%s\")", .args = {"pgmname"}},
    /* 0x0C */ {.text = "@?%sSPEED[%s]", .build = Speed},
    /* 0x0D */ {.text = "@?ORIGIN %s,%s", .build = Origin, .alt = {"@?ORIGIN"}},
    /* 0x0E */ {.text = "@?ALM"},
    /* 0x0F */ {.text = "@?EMG"},
    /* 0x10 */ {.text = "@?MOTOR"},
    /* 0x11 */ {.text = "@?SERVO[%s]", .args = {"robot"}},
    /* 0x12 */ {.text = "@?SHIFT[%s]", .args = {"robot"}},
    /* 0x13 */ {.text = "@?HAND[%s]", .args = {"robot"}},
    /* 0x14 */ {.text = "@?ARMSEL[%s]", .args = {"robot"}},
    /* 0x15 */ {.text = "@?IDIST[%s]", .args = {"robot"}},
    /* 0x16 */ {.text = "@?MEM"},
    /* 0x17 */ {.text = "@?MCHREF[%s](%s)", .args = {"robot", "axis"}},
    /* 0x18 */ {.text = "@?ABSRPOS[%s](%s)", .args = {"robot", "axis"}},
    /* 0x19 */ {.text = "@?MAINPG"},
    /* 0x1A */ {.text = "$getors[%s]", .args = {"robot"}},
    /* 0x1B */ {.text = "@?DO%s()", .build = OctalPort},
    /* 0x1C */ {.text = "@?SO%s()", .build = OctalPort},
    /* 0x1D */ {.text = "@?MO%s()", .build = OctalPort},
    /* 0x1E */ {.text = "@?LO%s()", .build = OctalPort},
    /* 0x1F */ {.text = "@?TO%s()", .build = OctalPort},
    /* 0x20 */ {.text = "@?SOW(%s)", .args = {"no"}},
    /* 0x21 */ {.text = "@?DI%s()", .build = OctalPort},
    /* 0x22 */ {.text = "@?SI%s()", .build = OctalPort},
    /* 0x23 */ {.text = "@?SIW(%s)", .args = {"no"}},
    /* 0x24 */ {.text = "@?%s", .args = {"name"}},
    /* 0x25 */ {.text = "$getcmu"},
    /* 0x26 */ {.text = "$geteth %s", .args = {"cmdno"}},
    /* 0x27 */ {.text = "@?SGI%s", .args = {"no"}},
    /* 0x28 */ {.text = "@?SGR%s", .args = {"no"}},
    /* 0x29 */ {.text = "@?ACCESS"},
    /* 0x2A */ {.text = "$xyvalid%s", .build = RobotSuffix},
    /* 0x2B */ {.text = "@?SEQUENCE"},
    /* 0x2C */ {.text = "@?GSERVO"},
    /* 0x2D */ {.text = "@?GORIGIN"},
    /* 0x2E */ {.text = "@?GSTATUS(%s)", .args = {"grpno"}},
    /* 0x2F */ {.text = "@?GWHERE"},
    /* 0x30 */ {.text = "@?GWHRXY"},
    /* 0x31 */ {.text = "@?GIDIST"},
    /* 0x32 */ {.text = "@?GMSPEED"},
    /* 0x33 */ {.text = ""},  // an empty line: the probe sent after connecting
    /* 0x34 */ {.text = "@?MODE"},
    /* 0x35 */ {.text = "@?MSG"},
    /* 0x36 */ {.text = "@?INPUT"},
    /* 0x37 */ {.text = "$getrbttyp%s", .build = RobotSuffix},
    /* 0x38 */ {.text = "$getspi %s", .args = {"cmdno"}, .newerOnly = true},
};

}  // namespace

rc::Result BuildQueryText(const std::shared_ptr<IFCommand>& command, Generation generation) {
    return build::Dispatch(command, family::kQuery, kQueries, generation);
}

}  // namespace core
