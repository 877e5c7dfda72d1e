#pragma once

// A newer-generation controller window for the jog views' tests, with the
// configuration a read of the controller would leave: robot 1 with four
// axes of its own and two of another robot, its kept manual speed and
// inching distance, and the fitted grippers. A jog pane (a plain dock)
// holds the view under test.

#include "gui/zan/frame/zantargetframe.h"

#include <QDockWidget>

namespace testgui {

class JogFrame : public gui::zan::frame::CZanTargetFrame {
public:
    explicit JogFrame(std::shared_ptr<core::IFTargetDoc> document)
        : CZanTargetFrame(std::move(document)) {
        m_robotCountText = QStringLiteral("R1=5\r\nR2=170\r\n");
        m_axisCountText = QStringLiteral("R1A=5,5,5,5,9,9\r\nR2A=1,1\r\n");
        m_coordinateDataText = QStringLiteral("R1A=1,2,3,4,2,3\r\nR2A=0,4\r\n");
        m_manualSpeedTexts = {QStringLiteral("50\r\n"), QStringLiteral("20"), {}, {}};
        m_inchingDistanceTexts = {QStringLiteral("500\r\n"), QStringLiteral("100"), {}, {}};
        SetSelectedRobot(1);
        pane = new QDockWidget(QStringLiteral("Jog"), this);
        addDockWidget(Qt::RightDockWidgetArea, pane);
    }

    void SetGrippers(std::array<bool, 4> grippers) { m_grippers = grippers; }
    void SetRobotTexts(const QString& robots, const QString& axes, const QString& coordinates) {
        m_robotCountText = robots;
        m_axisCountText = axes;
        m_coordinateDataText = coordinates;
    }

    QDockWidget* pane = nullptr;
};

}  // namespace testgui
