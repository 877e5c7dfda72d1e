#pragma once

// What the panes and their lists need of the controller window that holds
// them. The controller window implements it; a pane finds it by walking up
// its parents, whether it is docked, tabbed or floating.

#include <QString>

#include <memory>

class QObject;

namespace core {
class IFTargetDoc;
}

namespace gui::common::panel {

class IFPaneHost {
public:
    virtual ~IFPaneHost() = default;

    // The controller's document; never empty while the window lives.
    virtual std::shared_ptr<core::IFTargetDoc> GetTargetDoc() const = 0;
    // Opens the program of that name (or activates its window) at the line
    // the pane lists show; false when there is no such program.
    virtual bool OpenProgramAtLine(const QString& programName, int line) = 0;
};

// The first of `object` and its ancestors that is a pane host; null when
// none is.
IFPaneHost* FindPaneHost(const QObject* object);

}  // namespace gui::common::panel
