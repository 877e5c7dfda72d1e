#pragma once

// What the jog view and the gripper jog view share: a scrolled form whose
// top holds the jog settings (unit, speed in percent and inching distance,
// the last two with a Set button, and Reload), with the jog buttons laid out
// below them by the view. Controls carry their ids as object names.

#include "core/ifcommand.h"

#include <QScrollArea>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace core {
class IFTargetDoc;
}
namespace gui::common::widget {
class CNumberEdit2;
}

namespace gui::zan::view {

// Names `widget` by its control id.
template <typename Widget>
Widget* NamedControl(Widget* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}

class CZanJogSettingsView : public QScrollArea {
    Q_OBJECT

public:
    // Wide enough for the settings beside a vertical scroll bar.
    QSize sizeHint() const override;
    // Never narrower than the settings: a pane opens with them whole.
    QSize minimumSizeHint() const override;

protected:
    struct Ids {
        int unit;
        int reload;
        int speed;
        int setSpeed;
        int distance;
        int distanceUnit;
        int setDistance;
    };

    CZanJogSettingsView(std::shared_ptr<core::IFTargetDoc> document, QWidget* parent);

    // The settings at the top of the content: the unit list (pulse, mm, and
    // tool when asked), Reload, the speed list with `speedEdit` as its edit
    // field, the distance edit with its unit label, and the two Set buttons.
    void BuildSettings(const Ids& ids, bool withTool, QLineEdit* speedEdit);
    // Lays the settings out now, shown or not (the buttons go below them);
    // the Set-distance button's rectangle in content coordinates.
    QRect PlaceSettings();
    // The content grows to `size`, or fills the viewport.
    void FitContent(QSize size);
    std::shared_ptr<core::IFTargetDoc> m_document;
    QWidget* m_content = nullptr;
    QWidget* m_settings = nullptr;
    QComboBox* m_unit = nullptr;
    QPushButton* m_reload = nullptr;
    QComboBox* m_speed = nullptr;
    QPushButton* m_setSpeed = nullptr;
    common::widget::CNumberEdit2* m_distance = nullptr;
    QLabel* m_distanceUnit = nullptr;
    QPushButton* m_setDistance = nullptr;
};

}  // namespace gui::zan::view
