#pragma once

// The point trace dialog: moves one robot of a connected controller to a
// stored point, to a typed position, or through a list of points (multiple
// trace), with its trace type, motion type, axes, optional speed and arch
// options, and stops it. A modeless dialog of a controller window that
// deletes itself when closed; the window keeps at most one and hands it
// points and positions from the point grid.
//
// The first timer tick finishes the opening (lists, saved settings); a
// point or position handed over before it waits for it. A motion's end
// (0x407) may arrive while the command still executes.

#include "gui/common/dlg/command/closelock.h"
#include "gui/common/dlg/command/motionend.h"
#include "gui/common/dlg/operationdialog.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/zan/dlg/pointtrace/operationwindow.h"
#include "gui/zan/dlg/pointtrace/pointtracetext.h"

#include <QDialog>
#include <QMessageBox>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace gui::zan::dlg {

class CPointTraceOptArchDlg;
class CPointTraceOptMultipleSelDlg;

class CPointTraceDlg : public common::dlg::COperationDialog, public common::frame::CPointTraceOps {
    Q_OBJECT
public:
    // It takes the window's robot, point, speed and connection notices
    // (common::frame::msg).
    static constexpr int kTimerMs = 100;
    // How far the panels grow the dialog and move Trace and Stop.
    static constexpr int kMultipleGrowth = 131;
    static constexpr int kMultipleGrowthWithArch = 111;
    static constexpr int kTraceMoveWithArch = 113;
    static constexpr int kArchRowMove = 113;
    static constexpr int kArchGrowth = 140;
    static constexpr int kArchGrowthWithMultiple = 120;

    // Without a document or a controller window the dialog stays inert:
    // its controls show greyed and empty, and it reads, sends and keeps
    // nothing.
    CPointTraceDlg(OperationWindow context, QWidget* parent);
    ~CPointTraceDlg() override;

    void SetPointNumber(int point) override;
    void SetPosition(int point, int unit, const double (&axes)[6],
                     const double (&extra)[3]) override;

    bool IsInitialising() const { return m_initialising; }
    bool IsReady() const { return m_ready; }
    bool IsBusy() const { return m_busy; }
    TraceUnit Unit() const { return m_unit; }
    int Robot() const { return m_robot; }
    CPointTraceOptMultipleSelDlg* MultiplePanel() const { return m_multiplePanel; }
    CPointTraceOptArchDlg* ArchPanel() const { return m_archPanel; }
    // Runs the unit check of a value field as leaving it does.
    void CheckValueUnit(int axis);

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;
    void OnTick() override;
    bool IsCloseRefused() const override;
    void OnClosing() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void PlaceLowerRows();
    void ReadAuxiliaryAxes();
    void ApplyAxisPresence(bool checkAll);
    void FirstTick();
    void FillPointList();
    void RestoreSettings();
    void SaveSettings();
    void OnTraceTypeChanged();
    void UpdateMovementSpeed();
    void ShowPointData(const QString& number);
    void ConfirmTypedPoint();
    // Point mode: the values and flags read-only, the arm as text, the
    // multiple selection offered.
    void ShowPointMode();
    void OnSelectPoint();
    void OnEnterPosition();
    void ApplyTraceRule();
    void ApplyPendingPosition();
    void OnArmChanged(int index);
    void OnOptionSpeedChecked(bool checked);
    void OnOptionSpeedEdited(const QString& text);
    void OnFlagEdited(int flag, const QString& text);
    void SetMultipleTrace(bool on, bool fromDialogBox);
    void OpenMultiplePanel();
    void CloseMultiplePanel();
    void OpenArchPanel();
    void CloseArchPanel();
    void OnArchChecked(bool checked);
    void OnTrace();
    void RunTrace(const core::IFCommand::Arguments& arguments);
    void EnterRunningState();
    void OnStop();
    void OnMotionEnd(rc::Result result);
    void HoldClose();
    void OnConnectionLost();
    void NormaliseValues(TraceUnit unit);
    bool ArchOn() const;
    QString SpeedPart() const;
    void Warn(const QString& text, QMessageBox::Icon icon);

    OperationWindow m_context;
    common::dlg::CloseLock m_closeLock;
    common::dlg::MotionEnd m_motion{this};
    int m_robot = 1;
    AxisFlags m_present{};
    AxisFlags m_auxiliary{};
    bool m_enterMode = false;
    TraceUnit m_unit = kUnitUndetermined;
    int m_armType = 0;
    std::array<int, 2> m_flags{};
    QString m_lastOptionSpeed = QStringLiteral("1");
    QString m_handedPoint = QStringLiteral("-1");
    struct HandedPosition {
        bool millimetre = false;
        std::array<double, kTraceAxes> axes{};
        int armType = 0;
        int f1 = 0;
        int f2 = 0;
    };
    HandedPosition m_handedPosition;
    bool m_positionPending = false;
    int m_selectedIndex = -1;
    // Opened without a controller window: empty, and nothing acts.
    bool m_inert = false;
    bool m_initialising = true;
    bool m_ready = true;
    bool m_connected = true;
    bool m_busy = false;
    bool m_closing = false;
    bool m_saved = false;
    bool m_multipleOpen = false;
    bool m_archOpen = false;
    bool m_checkingUnit = false;
    bool m_pointTyped = false;

    QComboBox* m_traceType = nullptr;
    QComboBox* m_motionType = nullptr;
    QLabel* m_movementSpeed = nullptr;
    QCheckBox* m_optionSpeed = nullptr;
    QLineEdit* m_optionSpeedValue = nullptr;
    QWidget* m_optionSpeedSpin = nullptr;
    QRadioButton* m_selectPoint = nullptr;
    QRadioButton* m_enterPosition = nullptr;
    QPushButton* m_addToList = nullptr;
    QComboBox* m_point = nullptr;
    std::array<QCheckBox*, kTraceAxes> m_axisChecks{};
    std::array<QLineEdit*, kTraceAxes> m_values{};
    QLabel* m_armText = nullptr;
    QComboBox* m_arm = nullptr;
    std::array<QLineEdit*, 2> m_flagFields{};
    QWidget* m_settings = nullptr;
    QPushButton* m_multipleExpand = nullptr;
    QCheckBox* m_multipleSelect = nullptr;
    QPushButton* m_archExpand = nullptr;
    QCheckBox* m_archOption = nullptr;
    QPushButton* m_trace = nullptr;
    QPushButton* m_stop = nullptr;
    QLabel* m_initializing = nullptr;
    CPointTraceOptMultipleSelDlg* m_multiplePanel = nullptr;
    CPointTraceOptArchDlg* m_archPanel = nullptr;
    int m_lowerTop = 0;
    static constexpr int kWidth = 560;
};

}  // namespace gui::zan::dlg
