#pragma once

// The gripper jog pane: hosts the gripper jog form view and relays the
// controller window's connection and configuration notices to it. The view
// comes from the installed factory when the pane is made, or later through
// SetView; it answers the relays through IFGripperJogView.

#include "gui/zan/pane/zanformpane.h"

#include <functional>

namespace gui::zan::pane {

// What the gripper jog pane asks of its form view.
class IFGripperJogView {
public:
    virtual ~IFGripperJogView() = default;

    // While set, the view's inputs do not react to the values put in them.
    virtual void SetLoading(bool loading) = 0;
    virtual void ReadSpeed() = 0;
    virtual void ReadDistance() = 0;
    virtual void DisableJogButtons() = 0;
    // Enables the buttons of the grippers the controller has.
    virtual void EnableGripperButtons() = 0;
    virtual void EnableControls(bool enable) = 0;
};

class CZanGripperJogPane : public CZanFormPane {
    Q_OBJECT

public:
    using ViewFactory = std::function<QWidget*(CZanGripperJogPane& pane)>;
    static void SetViewFactory(ViewFactory factory);

    explicit CZanGripperJogPane(const QString& title, QWidget* parent = nullptr);

    IFGripperJogView* JogView() const;

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;
};

}  // namespace gui::zan::pane
