#pragma once

// The robot jog pane: hosts the jog form view and relays the controller
// window's notices to it. The view comes from the installed factory when the
// pane is made, or later through SetView; it answers the relays through
// IFJogView (a view without it receives none).

#include "gui/zan/pane/zanformpane.h"

#include <functional>

namespace gui::zan::pane {

// What the jog pane asks of its form view.
class IFJogView {
public:
    virtual ~IFJogView() = default;

    // The selected robot changed (1 to 4).
    virtual void SetRobot(int robot) = 0;
    // The connection was lost: the jog buttons and the inputs go inert.
    virtual void DisableControls() = 0;
    // The configuration was read again: the view's Reload.
    virtual void Reload() = 0;
    // The pane was shown or jog parameters were written: lay the axis
    // buttons out again for the robot's type.
    virtual void RefreshAxisButtons() = 0;
};

class CZanJogPane : public CZanFormPane {
    Q_OBJECT

public:
    // Control ids (object names) of the view's Reload and two Set buttons,
    // disabled with the view on a lost connection.
    static constexpr int kReloadId = 1619;
    static constexpr int kSpeedSetId = 1148;
    static constexpr int kDistanceSetId = 1149;

    // Makes the view of a new pane; null or empty: the pane stays empty.
    using ViewFactory = std::function<QWidget*(CZanJogPane& pane)>;
    static void SetViewFactory(ViewFactory factory);

    explicit CZanJogPane(const QString& title, QWidget* parent = nullptr);

    IFJogView* JogView() const;

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;
};

}  // namespace gui::zan::pane
