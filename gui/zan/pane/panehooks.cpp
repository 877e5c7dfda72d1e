/*
 * Helpers that find what the panes need at run time: a task-error host by walking up a pane's
 * parent chain, and a controller window's program edit frames with the breakpoint views they show.
 * ProgramEditFrames feeds both HasProgramEditWindow and ProgramViews. Dialogs holds one shared set
 * of dialog callbacks, which stay empty until something installs them.
 */
#include "gui/zan/pane/panehooks.h"

#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowports.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace gui::zan::pane {

namespace {

template <typename Wanted>
Wanted* FindAncestor(const QObject* object) {
    // The walk starts at the object itself, so a pane that implements the interface is returned
    // before any parent; dynamic_cast is needed because the interface is not a QObject.
    for (const QObject* it = object; it; it = it->parent()) {
        if (auto* found = dynamic_cast<Wanted*>(const_cast<QObject*>(it)))
            return found;
    }
    return nullptr;
}

// The window's program edit windows, the active one first.
std::vector<common::frame::CTargetPgmEditFrame*> ProgramEditFrames(
    common::frame::IFDataHost* window) {
    std::vector<common::frame::CTargetPgmEditFrame*> frames;
    if (!window)
        return frames;
    // Activation history order ends with the most recently activated window; inserting each frame
    // at the front reverses that, so the active frame comes first.
    for (QMdiSubWindow* sub : window->MdiArea().subWindowList(QMdiArea::ActivationHistoryOrder)) {
        if (auto* edit = qobject_cast<common::frame::CTargetPgmEditFrame*>(sub))
            frames.insert(frames.begin(), edit);
    }
    return frames;
}

}  // namespace

PaneDialogs& Dialogs() {
    static PaneDialogs dialogs;
    return dialogs;
}

IFTaskErrorHost* FindTaskErrorHost(const QObject* pane) {
    return FindAncestor<IFTaskErrorHost>(pane);
}

bool HasProgramEditWindow(common::frame::IFDataHost* window) {
    return !ProgramEditFrames(window).empty();
}

std::vector<IFBreakpointProgramView*> ProgramViews(common::frame::IFDataHost* window) {
    std::vector<IFBreakpointProgramView*> views;
    // A frame whose active view lacks the breakpoint interface is skipped, so there can be fewer
    // views than frames.
    for (auto* edit : ProgramEditFrames(window)) {
        if (auto* view = dynamic_cast<IFBreakpointProgramView*>(edit->ActiveView()))
            views.push_back(view);
    }
    return views;
}

}  // namespace gui::zan::pane
