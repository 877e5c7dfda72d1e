#pragma once

// What the window tree asks of other parts of the program, each through a
// small interface or factory they fill: the data views its nodes open (keyed
// by the opener), the program edit view, the save-program dialog, and the
// breakpoint and find-result panes. A part not filled yet is skipped; a data
// window without its view is not opened.

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace gui::common::frame {
class IFDataHost;
}

namespace gui::common::tree {

// The data views the tree's openers put in their windows.
enum class TreeView {
    kProgram,
    kPoint,
    kShift,
    kHand,
    kPallet,
    kParameter,
    kOptEnable,
    kAco,
    kClb,
    kGep,
    kCount
};

// Makes the view of a data window captioned `caption` of the controller
// window `window` (not yet parented); null when it cannot.
using TreeViewFactory = std::function<QWidget*(frame::IFDataHost& window, const QString& caption)>;

// The factory of a view (user-interface thread only); empty when none is
// registered.
TreeViewFactory& TreeViewFactoryOf(TreeView view);

// The program edit view, as the tree sees it.
class CProgramViewOps {
public:
    virtual ~CProgramViewOps() = default;
    virtual QString ProgramName() const = 0;
    // Puts the caret on a 1-based line and takes the focus.
    virtual void GoToLine(int line) = 0;
    // Loads the program once the view stands in its titled window.
    virtual void OnInitialUpdate() {}
};

// The save-program dialog of a copy: the new program's name and number, or
// nothing when the user cancelled.
struct SavedProgram {
    QString name;
    int number = 0;
};
using SaveProgramDialog = std::function<std::optional<SavedProgram>(QWidget* parent)>;
SaveProgramDialog& SaveProgramDialogFactory();

// The breakpoint pane of a controller window.
class CBreakpointLinesOps {
public:
    virtual ~CBreakpointLinesOps() = default;
    // The comma-separated lines of the program's breakpoints in any state.
    virtual QString GetProgramLines(const QString& program) const = 0;
    // Removes a breakpoint from the pane; with `send` from the controller.
    virtual void RemoveBreakpoint(const QString& program, int line, bool send) = 0;
};

// The find-result pane of a controller window.
class CFindResultOps {
public:
    virtual ~CFindResultOps() = default;
    // The next search over all programs reads the directory again.
    virtual void MarkProgramListOutOfDate() = 0;
};

}  // namespace gui::common::tree
