#pragma once

// The gripper generation: for each of the four grippers the board it is
// connected to, its model and the robot whose speed setting it follows,
// read from the controller and written back with the gripper service
// commands. A modal dialog of the controller window; when its opening
// reads fail it is not shown at all.

#include "gui/zan/dlg/gripper/grippertext.h"
#include "gui/zan/dlg/pointtrace/operationwindow.h"

#include <QDialog>

class QComboBox;

namespace gui::zan::dlg {

class CZanGripperGenDlg : public QDialog {
    Q_OBJECT
public:
    CZanGripperGenDlg(OperationWindow context, QWidget* parent);

    // 0 at once when the opening reads failed.
    int exec() override;

    bool ReloadAll();
    void OnApply();
    void OnClearAssign();
    void OnClearModel();
    const GripperSettings& Remembered() const { return m_remembered; }

private:
    bool LoadBoards();
    bool LoadModels();
    bool LoadSettings();
    void OnModelChanged(int row);
    void RunClear(std::uint32_t id);

    OperationWindow m_context;
    std::array<QComboBox*, kGripperCount> m_assign{};
    std::array<QComboBox*, kGripperCount> m_model{};
    std::array<QComboBox*, kGripperCount> m_robot{};
    GripperSettings m_remembered;
    bool m_loaded = false;
};

}  // namespace gui::zan::dlg
