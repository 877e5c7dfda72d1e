#pragma once

// The fake controller's answers to what a newer-generation controller window
// reads while it opens: its address, its configuration, robot 1's values,
// the options, an empty gripper board and an empty program list. Other
// lines get "OK".

#include "tests/support/fakecontroller.h"

#include <QByteArray>
#include <QList>

namespace testgui {

inline const QByteArray kFakeAddress = "00-11-22-33-44-55";

// The lines of the opening, in order.
inline QList<QByteArray> OpeningLines() {
    QList<QByteArray> lines{"@!READ CFG", "@!READ /CNTTYP/", "@!READ /RBTNUM/", "@!READ /AXSNUM/",
                            "@!READ /CORDAT/"};
    for (int robot = 1; robot <= 4; ++robot)
        lines << QByteArray("$getrbttyp[") + QByteArray::number(robot) + "]";
    lines << "@?SHIFT[1]"
          << "@?HAND[1]"
          << "@?ASPEED[1]";
    for (int robot = 1; robot <= 4; ++robot)
        lines << QByteArray("@?MSPEED[") + QByteArray::number(robot) + "]";
    for (int robot = 1; robot <= 4; ++robot)
        lines << QByteArray("@?IDIST[") + QByteArray::number(robot) + "]";
    lines << "@?MAINPG"
          << "@?MODE"
          << "@!READ OPT"
          << "@!READ GBD";
    return lines;
}

// `directory`: the program list's entries, each ended by CR ("1,,,100,10,m,,MAIN\r").
// `repeat`: every step answers each time its line comes, for a window that
// opens again and again.
inline void ExpectOpening(testsupport::FakeController& fake,
                          const QByteArray& address = kFakeAddress,
                          const QByteArray& directory = {}, bool repeat = false) {
    auto expect = [&](const QByteArray& line, const QByteArray& reply) {
        fake.Expect({.expect = line, .reply = reply, .repeat = repeat});
    };
    fake.SetFallbackReply("OK\r");
    expect("@!READ CFG", "C0:1,A\rC1:2," + address + "\r\rEND\r");
    expect("@!READ /CNTTYP/", "/CNTTYP/\rR=5\rEND\r");
    expect("@!READ /RBTNUM/", "/RBTNUM/\rR=1\rEND\r");
    expect("@!READ /AXSNUM/", "/AXSNUM/\rR=4\rEND\r");
    expect("@!READ /CORDAT/", "/CORDAT/\rR1A=1,2,3,4\rEND\r");
    expect("$getrbttyp[1]", "1\rOK\r");
    for (const char* robot : {"2", "3", "4"})
        expect(QByteArray("$getrbttyp[") + robot + "]", "0\rOK\r");
    expect("@?SHIFT[1]", "0\rOK\r");
    expect("@?HAND[1]", "0\rOK\r");
    expect("@?ASPEED[1]", "50\rOK\r");
    for (const char* robot : {"1", "2", "3", "4"}) {
        expect(QByteArray("@?MSPEED[") + robot + "]", "20\rOK\r");
        expect(QByteArray("@?IDIST[") + robot + "]", "100\rOK\r");
    }
    expect("@?MAINPG", "1\rOK\r");
    expect("@?MODE", "AUTO\rOK\r");
    expect("@!READ OPT", "C1,DIO\r\rEND\r");
    expect("@!READ GBD", "\r\rEND\r");
    // The window tree's program list, none unless given.
    expect("@!READ DIR", (directory.isEmpty() ? QByteArray("\r") : directory) + "\rEND\r");
}

}  // namespace testgui
