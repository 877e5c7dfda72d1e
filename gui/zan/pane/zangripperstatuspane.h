#pragma once

// The gripper status pane: hosts the gripper status view and passes the
// controller window's connection and configuration notices to it.

#include "gui/zan/pane/zanformpane.h"

namespace gui::zan::view {
class CZanGripperStatusView;
}

namespace gui::zan::pane {

class CZanGripperStatusPane : public CZanFormPane {
    Q_OBJECT

public:
    explicit CZanGripperStatusPane(const QString& title, QWidget* parent = nullptr);

    view::CZanGripperStatusView* FormView() const;

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;
};

}  // namespace gui::zan::pane
