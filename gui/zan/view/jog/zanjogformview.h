#pragma once

// The content of the newer generation's jog pane: the jog unit, the manual
// speed and the inching distance of the selected robot (each applied on the
// controller with its Set button), and twelve press-and-hold buttons that
// inch and jog up to six axes. The buttons are labelled from the robot's
// configuration texts the controller window read at connection and fill the
// pane below the settings.
//
// A changed speed or distance that was not applied is shown on salmon; a
// jog press first offers to apply it and moves nothing. The unit is kept
// per controller (view setting 0x519), stored as it changes.

#include "gui/common/frame/windowports.h"
#include "gui/zan/frame/zanports.h"
#include "gui/zan/pane/zanjogpane.h"
#include "gui/zan/view/jog/zanjoglayout.h"
#include "gui/zan/view/jog/zanjogsettingsview.h"
#include "gui/zan/widget/button/zanjogbutton.h"

#include <QPointer>

#include <array>
#include <memory>

namespace gui::zan::view {

class CZanJogFormView : public CZanJogSettingsView,
                        public widget::button::IFJogOwner,
                        public pane::IFJogView {
    Q_OBJECT

public:
    // Control ids, also the controls' object names.
    static constexpr int kUnitId = 1147;
    static constexpr int kReloadId = 1619;
    static constexpr int kSpeedId = 1675;
    static constexpr int kSetSpeedId = 1148;
    static constexpr int kDistanceId = 1610;
    static constexpr int kDistanceUnitId = 1607;
    static constexpr int kSetDistanceId = 1149;
    static constexpr int kFirstMinusId = 1030;
    static constexpr int kFirstPlusId = 1036;

    // The view of the jog pane `pane`; null when the pane's controller
    // window has no document.
    static CZanJogFormView* Create(QWidget* pane);

    CZanJogFormView(frame::IFZanSelectors& selectors, std::shared_ptr<core::IFTargetDoc> document,
                    QWidget* parent = nullptr);
    ~CZanJogFormView() override;

    // IFJogView: the pane's relays.
    void SetRobot(int robot) override;
    void Reload() override;
    void RefreshAxisButtons() override;

    // IFJogOwner (DisableControls also for the pane)
    bool ConfirmPendingSettings() override;
    void EnableControls() override;
    void DisableControls() override;

    void ShowSpeed();
    void ShowInchDistance();
    void OnApplySpeed();
    void OnApplyInchDistance();

    int Robot() const { return m_robot; }
    int Unit() const;
    int AppliedSpeed() const { return m_appliedSpeed; }
    int AppliedDistance() const { return m_appliedDistance; }
    const std::array<widget::button::CZanJogButton*, kAxisSlots>& PlusButtons() const {
        return m_plus;
    }
    const std::array<widget::button::CZanJogButton*, kAxisSlots>& MinusButtons() const {
        return m_minus;
    }
    const AxisLabelling& Labelling() const { return m_labelling; }
    const JogLayout& Layout() const { return m_layout; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ConnectSettings();
    void InitialUpdate();
    void ApplyUnit(int unit);
    void StoreUnit(int unit);
    void OnUnitChanged(int unit);
    void EnableSettings(bool enable);
    void Relabel();
    void LayOut();
    void OnSpeedEdited(const QString& text);
    void OnDistanceEdited(const QString& text);
    void UpdateChangeColors();
    int ShownDistanceFromText() const;
    QString DistanceTextInUnit(int value) const;
    bool IsConnected() const;

    common::frame::PortPointer<frame::IFZanSelectors> m_selectors;
    int m_robot = 1;
    std::array<widget::button::CZanJogButton*, kAxisSlots> m_plus{};
    std::array<widget::button::CZanJogButton*, kAxisSlots> m_minus{};
    AxisLabelling m_labelling;
    JogLayout m_layout;
    int m_appliedSpeed = -1;
    int m_appliedDistance = -1;
    int m_shownDistance = -1;
};

}  // namespace gui::zan::view
