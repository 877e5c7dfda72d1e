#pragma once

// What the newer generation's panes need of their surroundings besides the
// pane host: the task-error state the controller window keeps, the program
// views open in it, and the dialogs other parts of the program provide. A
// missing piece is a quiet one: without a dialog its command does nothing,
// without the window's task-error state the task pane keeps its own.

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QObject;
class QWidget;

namespace gui::common::frame {
class IFDataHost;
}

namespace gui::zan::pane {

// The controller window's record of task errors: whether the task pane may
// report them now (task commands clear it while they run), and per task 1
// to 16 the error code last reported ("#INIT#" before any was seen).
class IFTaskErrorHost {
public:
    virtual ~IFTaskErrorHost() = default;

    virtual bool IsTaskErrorReportEnabled() const = 0;
    virtual void SetTaskErrorReportEnabled(bool enabled) = 0;
    virtual QString LastTaskError(int task) const = 0;
    virtual void SetLastTaskError(int task, const QString& code) = 0;
};

// What the breakpoint pane needs of a program view: which program it edits
// and its breakpoint markers. The view takes rows out of the pane through
// the pane's own operations when it changes a marker.
class IFBreakpointProgramView {
public:
    virtual ~IFBreakpointProgramView() = default;

    virtual QString ProgramName() const = 0;
    // Adds or removes the marker of a zero-based line.
    virtual void ToggleBreakpointMarker(int line) = 0;
    virtual void RemoveAllBreakpointMarkers() = 0;
};

// Holds a pane's busy flag for a command that may pump messages: cleared at
// the end unless the pane went meanwhile.
class BusyScope {
public:
    BusyScope(QObject* pane, bool& busy) : m_pane(pane), m_busy(busy) { m_busy = true; }
    ~BusyScope() {
        if (m_pane)
            m_busy = false;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    QPointer<QObject> m_pane;
    bool& m_busy;
};

// The dialogs the panes open. Each answers true on OK.
struct PaneDialogs {
    // The load-program dialog: writes the chosen program number (-1 when
    // the chosen row holds none).
    std::function<bool(QWidget* pane, int& programNumber)> loadProgram;
    // The task priority dialog: shows `priority`, writes the new one (1-64).
    std::function<bool(QWidget* pane, int& priority)> changePriority;
    // The available-variables dialog: checks the listed names, writes the
    // checked ones.
    std::function<bool(QWidget* pane, QStringList& names)> availableVariables;
};

// The dialogs in use; the program (or a test) installs them.
PaneDialogs& Dialogs();

// The first of `pane` and its ancestors that keeps task errors; null when none.
IFTaskErrorHost* FindTaskErrorHost(const QObject* pane);
// Whether the window holds a program edit window.
bool HasProgramEditWindow(common::frame::IFDataHost* window);
// The program views of the window's program edit windows, the active one first.
std::vector<IFBreakpointProgramView*> ProgramViews(common::frame::IFDataHost* window);

}  // namespace gui::zan::pane
