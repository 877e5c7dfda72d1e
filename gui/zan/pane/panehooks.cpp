#include "gui/zan/pane/panehooks.h"

#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace gui::zan::pane {

namespace {

template <typename Wanted>
Wanted* FindAncestor(const QObject* object) {
    for (const QObject* it = object; it; it = it->parent()) {
        if (auto* found = dynamic_cast<Wanted*>(const_cast<QObject*>(it)))
            return found;
    }
    return nullptr;
}

// The window's program edit windows, the active one first.
std::vector<common::frame::CTargetPgmEditFrame*> ProgramEditFrames(
    const common::frame::CTargetFrame* frame) {
    std::vector<common::frame::CTargetPgmEditFrame*> frames;
    if (!frame)
        return frames;
    auto& area = const_cast<common::frame::CTargetFrame*>(frame)->MdiArea();
    for (QMdiSubWindow* sub : area.subWindowList(QMdiArea::ActivationHistoryOrder)) {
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

common::frame::CTargetFrame* FindTargetFrame(const QObject* pane) {
    return FindAncestor<common::frame::CTargetFrame>(pane);
}

IFTaskErrorHost* FindTaskErrorHost(const QObject* pane) {
    return FindAncestor<IFTaskErrorHost>(pane);
}

bool HasProgramEditWindow(const common::frame::CTargetFrame* frame) {
    return !ProgramEditFrames(frame).empty();
}

std::vector<IFBreakpointProgramView*> ProgramViews(const common::frame::CTargetFrame* frame) {
    std::vector<IFBreakpointProgramView*> views;
    for (auto* edit : ProgramEditFrames(frame)) {
        if (auto* view = dynamic_cast<IFBreakpointProgramView*>(edit->ActiveView()))
            views.push_back(view);
    }
    return views;
}

}  // namespace gui::zan::pane
