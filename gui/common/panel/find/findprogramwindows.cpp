/*
 * Finds the program edit windows of a controller window. ControllerWindowOf looks up the data host
 * port starting from an object's parent. ProgramWindowsOf orders that host's MDI subwindows, the
 * current one first and then from the top down, and keeps those whose active view is, or holds, a
 * program edit control.
 */
#include "gui/common/panel/find/findprogramwindows.h"

#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowports.h"

#include <QMdiArea>

#include <algorithm>

namespace gui::common::panel {

namespace {

// The edit control of a program window: its view, or inside its view.
edit::CQvnPgmEditCtrl* ControlOf(QMdiSubWindow* window) {
    // Windows of any other type give null and are skipped.
    auto* editor = qobject_cast<frame::CTargetPgmEditFrame*>(window);
    QWidget* view = editor ? editor->ActiveView() : nullptr;
    if (!view)
        return nullptr;
    if (auto* control = qobject_cast<edit::CQvnPgmEditCtrl*>(view))
        return control;
    // findChild searches all descendants and returns the first control it finds.
    return view->findChild<edit::CQvnPgmEditCtrl*>();
}

}  // namespace

frame::IFDataHost* ControllerWindowOf(const QObject* object) {
    // The search starts at the parent, so `object` itself is never taken as the controller window.
    return object ? frame::FindPort<frame::IFDataHost>(object->parent()) : nullptr;
}

std::vector<ProgramWindow> ProgramWindowsOf(frame::IFDataHost& frame, bool* currentFirst) {
    if (currentFirst)
        *currentFirst = false;
    QMdiArea& area = frame.MdiArea();
    QList<QMdiSubWindow*> windows = area.subWindowList(QMdiArea::StackingOrder);
    // StackingOrder lists the bottom window first; reversed, the topmost comes first.
    std::reverse(windows.begin(), windows.end());
    // The current window stays current while a floating pane has the focus.
    if (QMdiSubWindow* current = area.currentSubWindow()) {
        windows.removeAll(current);
        windows.prepend(current);
    }
    std::vector<ProgramWindow> programs;
    for (QMdiSubWindow* window : windows) {
        if (edit::CQvnPgmEditCtrl* control = ControlOf(window)) {
            // This is true only when the first window kept is the current one; a current window
            // without an edit control leaves it false.
            if (currentFirst && programs.empty() && window == area.currentSubWindow())
                *currentFirst = true;
            programs.push_back({window, control});
        }
    }
    return programs;
}

}  // namespace gui::common::panel
