#pragma once

// The controller toolbar of the newer generation's window: the robot, shift,
// hand and arm selectors, the automatic speed edit and its apply button,
// Stop and the two reloads. Showing it starts the window's monitoring of the
// selected robot's values, hiding it stops that; the speed edit shows salmon
// while its text differs from the speed the controller has. The saved
// window state holds only its place, never its buttons.

#include <QToolBar>

namespace gui::zan::frame {

class CZanTargetFrame;

class CControllerToolBar : public QToolBar {
    Q_OBJECT
public:
    // The colour of an automatic speed not yet applied.
    static inline const QColor kChangedColour{250, 128, 114};

    CControllerToolBar(const QString& title, CZanTargetFrame& frame);

    // Colours the speed edit after the window's current comparison.
    void UpdateSpeedColour();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    CZanTargetFrame& m_frame;
};

}  // namespace gui::zan::frame
