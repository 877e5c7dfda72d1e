#pragma once

// Small pieces the origin dialogs share: their image buttons and lamps, and
// the motor type boxes.

#include <QColor>
#include <QString>

class QCheckBox;
class QPushButton;
class QWidget;

namespace gui::common::widget {
class CCircleLEDStatic;
}

namespace gui::zan::dlg {

// Lamp colours: grey shown lit marks a missing robot, axis or gripper.
inline const QColor kLampGrey{220, 220, 220};
inline const QColor kLampGreen{0, 255, 0};
inline const QColor kLampRed{255, 0, 0};

enum class OriginButton { kPerform, kStop, kMinus, kPlus };
QPushButton* NewOriginButton(OriginButton kind, const QString& objectName, QWidget* parent);
common::widget::CCircleLEDStatic* NewLamp(const QString& objectName, QWidget* parent);
void ShowLamp(common::widget::CCircleLEDStatic* lamp, const QColor& colour, bool lit);

// The "motor" argument of an origin search from the motor type boxes; null
// when none is checked.
QString OriginMotor(const QCheckBox& absolute, const QCheckBox& incremental,
                    const QCheckBox& incomplete);

}  // namespace gui::zan::dlg
