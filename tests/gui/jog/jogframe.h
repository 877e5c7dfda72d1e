#pragma once

// A newer-generation controller window for the jog views' tests, with the
// configuration a read of the controller would leave: robot 1 with four
// axes of its own and two of another robot, robot 2 of type "170", their
// kept manual speeds and inching distances, and the fitted grippers. Its
// jog and gripper jog panes make their views as in the program.

#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/pane/zangripperjogpane.h"
#include "gui/zan/pane/zanjogpane.h"
#include "gui/zan/view/jog/zangripperjogformview.h"
#include "gui/zan/view/jog/zanjogformview.h"
#include "gui/zan/view/jog/zanjogviewfactories.h"

namespace testgui {

class JogFrame : public gui::zan::frame::CZanTargetFrame {
public:
    explicit JogFrame(std::shared_ptr<core::IFTargetDoc> document,
                      std::array<bool, 4> grippers = {true, false, false, false})
        : CZanTargetFrame(std::move(document)) {
        m_robotCountText = QStringLiteral("R1=5\r\nR2=170\r\n");
        m_axisCountText = QStringLiteral("R1A=5,5,5,5,9,9\r\nR2A=1,1\r\n");
        m_coordinateDataText = QStringLiteral("R1A=1,2,3,4,2,3\r\nR2A=0,4\r\n");
        m_manualSpeedTexts = {QStringLiteral("50\r\n"), QStringLiteral("20"), {}, {}};
        m_inchingDistanceTexts = {QStringLiteral("500\r\n"), QStringLiteral("100"), {}, {}};
        m_grippers = grippers;
        SetSelectedRobot(1);
        gui::zan::view::RegisterJogViews();
        jogPane = new gui::zan::pane::CZanJogPane(QStringLiteral("Jog"), this);
        addDockWidget(Qt::RightDockWidgetArea, jogPane);
        gripperPane = new gui::zan::pane::CZanGripperJogPane(QStringLiteral("Jog(Gripper)"), this);
        addDockWidget(Qt::RightDockWidgetArea, gripperPane);
    }

    void SetGrippers(std::array<bool, 4> grippers) { m_grippers = grippers; }
    void SetRobotTexts(const QString& robots, const QString& axes, const QString& coordinates) {
        m_robotCountText = robots;
        m_axisCountText = axes;
        m_coordinateDataText = coordinates;
    }

    gui::zan::view::CZanJogFormView* JogView() const {
        return qobject_cast<gui::zan::view::CZanJogFormView*>(jogPane->View());
    }
    gui::zan::view::CZanGripperJogFormView* GripperView() const {
        return qobject_cast<gui::zan::view::CZanGripperJogFormView*>(gripperPane->View());
    }

    gui::zan::pane::CZanJogPane* jogPane = nullptr;
    gui::zan::pane::CZanGripperJogPane* gripperPane = nullptr;
};

}  // namespace testgui
