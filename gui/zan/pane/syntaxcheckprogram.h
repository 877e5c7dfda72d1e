#pragma once

// Which program a program check ran on: the syntax-check pane lists the
// findings in "COMMON" under `commonNumber`, the others under the program.

#include <QString>

namespace gui::zan::pane {

struct SyntaxCheckProgram {
    int commonNumber = 0;
    int programNumber = 0;
    QString programName;
};

}  // namespace gui::zan::pane
