#pragma once

// The ports of a controller window: what its panes, views, dialogs and the
// project tree may ask of it. The window classes implement them; the
// children know only these interfaces, never the window classes, so a
// child builds and is tested without the window and the window can change
// behind a port without touching its children.
//
// - IFDataHost: the document, reading data kinds, the data windows of the
//   central area and the notices and questions around them.
// - IFWindowPanes: the docking panes and the dialogs the window keeps.
// - IFProjectSide: what the project window asks of a controller window it
//   opened.
// The newer generation adds its configuration, selectors and data services
// in gui/zan/frame/zanports.h.
//
// A child reaches a port through FindPort (walking up its parents to the
// first object that implements it, docked, tabbed or floating), or is
// handed the port when it is made. It keeps a port across a pump in a
// PortPointer, which forgets the port when the window goes.

#include "util/resultcodes.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QDockWidget;
class QMdiArea;
class QWidget;

namespace core {
class IFTargetDoc;
}

namespace gui::common::frame {

class CTargetChildFrame;

// The document and the data windows.
class IFDataHost {
public:
    virtual ~IFDataHost() = default;

    // The controller's document; never empty while the window lives.
    virtual std::shared_ptr<core::IFTargetDoc> GetTargetDoc() const = 0;
    // Reads one data-file kind from the controller; 0 or the result code.
    virtual rc::Result ReadDataKind(unsigned kind) = 0;
    // Non-zero once the user was asked, before a read of every kind,
    // whether to save the unsaved edits to a file.
    virtual int& AskedBeforeRead() = 0;
    // Writes every data kind to a file the user picks ("Export").
    virtual void ExportAllData() = 0;
    virtual bool SaveDataFileAs() = 0;
    // Busy guard: calls with false nest; while any is unbalanced the window
    // refuses to close.
    virtual void EnableClose(bool enable) = 0;
    // A guarded operation or a modal dialog over the window runs.
    virtual bool IsBusy() const = 0;
    // The central area of the data windows, and adding one to it.
    virtual QMdiArea& MdiArea() = 0;
    virtual void AddChildFrame(CTargetChildFrame* child) = 0;
    // The program editors open in the window.
    virtual int& OpenEditorCount() = 0;
    virtual void AddProgramToTree(const QString& program, CTargetChildFrame* editor) = 0;
    // Opens the program's editor at a line (`flag` is the window tree's).
    virtual void OpenProgramAtLine(const QString& program, int line, int flag) = 0;
    // Opens the point window at a point.
    virtual void ShowPoint(int point) = 0;

    // What the window tree shows: whether the controller has the vision
    // option of a data category (-1: any).
    virtual bool IsVisionAvailable(int category) const = 0;
};

// The docking panes and the dialogs the window keeps.
class IFWindowPanes {
public:
    // The docking panes, in the order the keyboard rule walks them.
    enum Pane {
        kWindowTreePane,
        kCommLogPane,
        kMonitorPane,
        kCurrentPositionPane,
        kDIPane,
        kDOPane,
        kMOPane,
        kLOPane,
        kTOPane,
        kSIPane,
        kSOPane,
        kSIWPane,
        kSOWPane,
        kDIOPane,
        kVariablePane,
        kJogPane,
        kSyntaxCheckPane,
        kTaskPane,
        kFindPane,
        kBreakpointPane,
        kInputOutputPane,
        kFindResultPane,
        kFunctionSelectorPane,
        kPaneCount
    };

    virtual ~IFWindowPanes() = default;

    // The pane in that slot; null when the window has none.
    virtual QDockWidget* PaneOf(Pane pane) const = 0;
    virtual void ShowJogPane() = 0;
    virtual void ShowSyntaxCheckPane() = 0;
    virtual void ShowGripperJogPane() = 0;
    // The window's single-instance dialogs, made over `owner`.
    virtual void OpenServoDialog(QWidget* owner) = 0;
    virtual void OpenPointTraceDialog(QWidget* owner) = 0;
    virtual void OpenPointTraceForPoint(QWidget* owner, int point) = 0;
    virtual void OpenPointTraceForPosition(QWidget* owner, int robot, int unit,
                                           const double (&axes)[6], const double (&extra)[3]) = 0;
    virtual void OpenOriginDialog(int robot) = 0;
    virtual void OpenOriginAllDialog(int robot) = 0;
    virtual void OpenGripperOriginDialog(int robot) = 0;
    virtual void OpenGripperTraceDialog(int robot) = 0;
    virtual void OpenAlarmHistory() = 0;
    virtual void OpenSystemCheck() = 0;
    virtual void OpenSystemProperty() = 0;
    virtual void OpenDirectory() = 0;
    virtual void OpenSequenceExecutionFlag() = 0;
    virtual void OpenStdCoordWizard() = 0;
    virtual void OpenCalibrationWizard() = 0;

    // The robot of the controller toolbar's selector, for which the window
    // tree opens the robot's dialogs; -1 before one is selected.
    virtual int SelectedRobot() const = 0;
};

// What the project window asks of a controller window it opened.
class IFProjectSide {
public:
    virtual ~IFProjectSide() = default;

    // Creates the bars and panes; false when the window cannot be made.
    virtual bool LoadFrame() = 0;
    virtual bool IsBusy() const = 0;
    // Asks about the data windows' unsaved edits (Yes writes them), and
    // closes nothing; false when the user cancelled.
    virtual bool AskAboutEdits() = 0;
    // Tab and font size of the application options, for every program view.
    virtual void ApplyEditorOptions() = 0;
    // Every side pane at its width: the one the user gave it, else the one
    // it asks for.
    virtual void GiveSidePanesTheirWidth() = 0;

    // The object this window's notices to the project go to, its close
    // (kTargetFrameClosed) among them.
    virtual void SetProjectWindow(QObject* window) = 0;
};

// The first of `object` and its ancestors that implements `Port`; null when
// none does.
template <class Port>
Port* FindPort(const QObject* object) {
    for (QObject* it = const_cast<QObject*>(object); it; it = it->parent()) {
        if (auto* port = dynamic_cast<Port*>(it))
            return port;
    }
    return nullptr;
}

// The same window's port `Port`, given another of its ports; null when the
// window does not implement it.
template <class Port, class Other>
Port* PortOf(Other* other) {
    return dynamic_cast<Port*>(other);
}

// The window behind a port (to parent a box or a dialog to it); null for
// null.
template <class Port>
QWidget* WindowOf(Port* port) {
    return dynamic_cast<QWidget*>(port);
}

// A port held across a pump: null once the window that implements it is
// destroyed.
template <class Port>
class PortPointer {
public:
    PortPointer() = default;
    PortPointer(Port* port) : m_port(port), m_object(dynamic_cast<QObject*>(port)) {}

    Port* get() const { return m_object ? m_port : nullptr; }
    Port* operator->() const { return get(); }
    Port& operator*() const { return *get(); }
    operator Port*() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    Port* m_port = nullptr;
    QPointer<QObject> m_object;
};

}  // namespace gui::common::frame
