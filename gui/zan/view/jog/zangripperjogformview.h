#pragma once

// The content of the "Jog(Gripper)" pane: the unit (pulse or mm), the
// gripper jog speed and inching distance, each applied with its Set button,
// and eight press-and-hold buttons that inch and jog grippers 1 to 4. Only
// the fitted grippers' buttons are enabled. A value typed and not yet
// applied is shown on salmon until Set succeeds.

#include "gui/common/frame/windowports.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/zangripperjogpane.h"
#include "gui/zan/view/jog/zanjoglayout.h"
#include "gui/zan/view/jog/zanjogsettingsview.h"
#include "gui/zan/widget/button/zanjogbutton.h"

#include <QPointer>

#include <array>
#include <memory>

namespace gui::common::widget {
class CNumberEdit2;
}

namespace gui::zan::view {

class CZanGripperJogFormView : public CZanJogSettingsView, public pane::IFGripperJogView {
    Q_OBJECT

public:
    // Control ids, also the controls' object names.
    static constexpr int kSpeedId = 1753;
    static constexpr int kUnitId = 1754;
    static constexpr int kDistanceId = 1755;
    static constexpr int kSetSpeedId = 1756;
    static constexpr int kSetDistanceId = 1757;
    static constexpr int kFirstButtonId = 1758;  // G1-, G1+, G2-, ... G4+
    static constexpr int kReloadId = 1766;
    static constexpr int kDistanceUnitId = 1770;
    static constexpr int kGrippers = 4;

    // The view of the gripper jog pane `pane`; null when the pane's
    // controller window has no document.
    static CZanGripperJogFormView* Create(QWidget* pane);

    CZanGripperJogFormView(frame::IFZanSelectors& selectors,
                           std::shared_ptr<core::IFTargetDoc> document, QWidget* parent = nullptr);

    // IFGripperJogView, for the pane's relays. While loading, the values
    // come from the store instead of the controller and the view is not
    // laid out.
    void SetLoading(bool loading) override;
    void ReadSpeed() override;
    void ReadDistance() override;
    // Enabling is granted only with a gripper fitted; disabling also empties
    // the speed and distance.
    void EnableControls(bool enable) override;
    void DisableJogButtons() override;
    void EnableGripperButtons() override;

    void ShowDistance();

    void OnApplySpeed();
    void OnApplyDistance();
    void OnReload();

    int Unit() const;
    int AppliedSpeed() const { return m_appliedSpeed; }
    int AppliedDistance() const { return m_appliedDistance; }
    int EnteredSpeed() const { return m_enteredSpeed; }
    int EnteredDistance() const { return m_enteredDistance; }
    // Gripper 1 to 4, minus or plus.
    widget::button::CZanGripperJogButton* Button(int gripper, bool plus) const;
    const GripperLayout& Layout() const { return m_layout; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void OnUnitChanged(int unit);
    void OnSpeedLeft();
    void OnDistanceLeft();
    void UpdateChangeColors();
    void LayOut();
    // The reply text of a query, or of the stored element while loading;
    // false after a failed query (shown).
    bool ReadValue(std::uint32_t query, int kind, QString& text);

    common::frame::PortPointer<frame::IFZanSelectors> m_selectors;
    std::array<widget::button::CZanGripperJogButton*, 2 * kGrippers> m_buttons{};
    GripperLayout m_layout;
    int m_appliedSpeed = -1;
    int m_appliedDistance = -1;
    int m_enteredSpeed = 1;
    int m_enteredDistance = 1;
    bool m_loading = true;

    common::widget::CNumberEdit2* m_speedEdit = nullptr;
};

}  // namespace gui::zan::view
