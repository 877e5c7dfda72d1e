#pragma once

// What a controller window asks of its window tree: the directory of the
// data windows it has opened. The window tree pane implements it; a window
// without one opens nothing by caption and forgets nothing.

#include <QString>

namespace gui::common::frame {

class CTargetChildFrame;

class CWindowTreeOps {
public:
    virtual ~CWindowTreeOps() = default;

    // A data window was destroyed: the node that held it forgets it. False
    // when no node knew it.
    virtual bool OnChildFrameClosed(CTargetChildFrame* child) = 0;
    // Opens (or activates) the data window of the node captioned exactly
    // `caption`, searching depth first from the root; false when the tree
    // shows no such node.
    virtual bool OpenNodeByCaption(const QString& caption) = 0;
    // The open data window of the node captioned `caption`, or null.
    virtual CTargetChildFrame* NodeWindowByCaption(const QString& caption) const = 0;
    // Opens the program's editor at a line (`flag` is the tree's own).
    virtual void OpenProgramAtLine(const QString& program, int line, int flag) = 0;
    // Opens the point window at a point.
    virtual void ShowPoint(int point) = 0;
    // Appends a program node under "Open Program" bound to `editor`.
    virtual void AddProgramNode(const QString& program, CTargetChildFrame* editor) = 0;
};

}  // namespace gui::common::frame
