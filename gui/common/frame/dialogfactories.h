#pragma once

// Factories of the dialogs that a controller window opens for other parts
// of the program (the operation dialogs and wizards, the configuration and
// maintenance dialogs). Those parts register their dialogs here at start-up;
// a factory left empty opens nothing, as the window does for a dialog it
// does not have. A factory is handed the window's data port and finds the
// window's other ports from it (PortOf).

#include <QString>

#include <functional>

class QWidget;

namespace gui::common::frame {

class IFDataHost;

// The point trace dialog's operations that the window calls.
class CPointTraceOps {
public:
    virtual ~CPointTraceOps() = default;
    virtual void SetPointNumber(int point) = 0;
    virtual void SetPosition(int robot, int unit, const double (&axes)[6],
                             const double (&extra)[3]) = 0;
};

struct TargetDialogFactories {
    // A modeless dialog made with `owner` as parent, not yet shown; it
    // deletes itself when closed.
    using Modeless = std::function<QWidget*(IFDataHost& window, QWidget* owner)>;
    // A modal dialog run to its end; returns its result.
    using Modal = std::function<int(IFDataHost& window)>;

    Modeless servo;
    Modeless pointTrace;  // the dialog also implements CPointTraceOps
    Modeless alarmHistory;
    Modeless systemCheck;
    Modeless systemProperty;
    Modeless stdCoordWizard;
    Modeless shiftWizard;
    Modeless handWizard;
    Modeless palletWizard;
    Modeless calibrationWizard;
    Modeless origin;
    Modeless originAll;
    Modeless gripperOrigin;
    Modeless gripperTrace;
    Modal directory;
    Modal sequenceExecutionFlag;
    Modal robotGeneration;
    Modal initialize;
    Modal communicationSetting;
    Modal accessLevel;
    Modal gripperGeneration;
    Modal visionCommSetting;
    // The project's controller transfer ("Controller Backup" with the
    // document first, "Controller Restore" with it second).
    std::function<void(IFDataHost& window, bool backup)> targetTransfer;
    // The options dialog of the project window and the about box.
    std::function<void()> options;
    std::function<void()> about;
};

// The process's factories (user-interface thread only).
TargetDialogFactories& DialogFactories();

}  // namespace gui::common::frame
