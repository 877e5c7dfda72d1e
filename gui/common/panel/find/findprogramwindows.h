#pragma once

// The program edit windows of a controller window, as the find-result pane
// and the function selector reach them: the window and its edit control.

#include <vector>

class QMdiSubWindow;
class QObject;

namespace gui::common::edit {
class CQvnPgmEditCtrl;
}
namespace gui::common::frame {
class IFDataHost;
}

namespace gui::common::panel {

struct ProgramWindow {
    QMdiSubWindow* window;
    edit::CQvnPgmEditCtrl* control;
};

// The data port of the controller window holding `object` (a pane, docked
// or floating, or a form inside one); null when there is none.
frame::IFDataHost* ControllerWindowOf(const QObject* object);

// The program edit windows of `frame`: the current data window first when
// it is one (`currentFirst` says whether it was), then the others from the
// top of the z-order.
std::vector<ProgramWindow> ProgramWindowsOf(frame::IFDataHost& frame, bool* currentFirst = nullptr);

}  // namespace gui::common::panel
