#pragma once

// What the point trace and gripper dialogs take from their controller
// window: the document, the window failures are shown over, its selections
// and configuration texts, the window whose close lock they hold, the stored
// points and parameter values. Tests fill it by hand; the program makes it
// from the window's ports.

#include "core/datakinds.h"
#include "util/resultcodes.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace core {
class IFTargetDoc;
}
namespace core::zan {
struct CPrmsItem;
}
namespace gui::common::frame {
class IFDataHost;
}

namespace gui::zan::dlg {

struct OperationWindow {
    std::shared_ptr<core::IFTargetDoc> document;
    QPointer<QWidget> window;
    std::function<int()> selectedRobot;
    std::function<QString()> autoSpeedText;
    std::function<QString()> coordinateDataText;
    std::function<bool(int gripper)> hasGripper;
    // The window whose close lock the dialog holds while it works.
    QPointer<QMainWindow> frame;
    // The stored points, read from the controller when none is stored.
    std::function<void(core::CPnts& points)> copyPoints;
    // A parameter by its bare name; false when it is not known (a failed
    // read was shown).
    std::function<bool(const QString& name, int category, core::zan::CPrmsItem& item)>
        parameterValue;

    int SelectedRobot() const { return selectedRobot ? selectedRobot() : 1; }
    QString AutoSpeedText() const { return autoSpeedText ? autoSpeedText() : QString(); }
    QString CoordinateDataText() const {
        return coordinateDataText ? coordinateDataText() : QString();
    }
    bool HasGripper(int gripper) const { return hasGripper && hasGripper(gripper); }
    void CopyPoints(core::CPnts& points) const;
    bool ParameterValue(const QString& name, int category, core::zan::CPrmsItem& item) const;

    // The services of a newer-generation controller window; nothing for a
    // window without the generation's ports.
    static std::optional<OperationWindow> FromWindow(common::frame::IFDataHost& window);
};

}  // namespace gui::zan::dlg
