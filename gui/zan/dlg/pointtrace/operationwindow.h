#pragma once

// What the point trace and gripper dialogs take from their controller
// window: the document, the window failures are shown over, its selections
// and configuration texts, the window whose close lock they hold, the stored points and parameter
// values. Tests fill it by hand; the program makes it from the window.

#include "core/datakinds.h"
#include "gui/common/frame/targetframe.h"
#include "util/resultcodes.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

namespace core {
class IFTargetDoc;
}
namespace core::zan {
struct CPrmsItem;
}
namespace gui::zan::frame {
class CZanTargetFrame;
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
    QPointer<common::frame::CTargetFrame> frame;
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

    static OperationWindow FromFrame(frame::CZanTargetFrame& frame);
};

}  // namespace gui::zan::dlg
