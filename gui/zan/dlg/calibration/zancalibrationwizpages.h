#pragma once

// The path pages of the vision calibration wizard: the automatic settings,
// mark and search pages, the two automatic runs, and the three manual pages.

#include "gui/zan/dlg/calibration/zancalibrationwizdlg.h"

#include <QTimer>

#include <chrono>
#include <vector>

class QGroupBox;
class QPushButton;

namespace gui::common::widget {
class CNumberEdit2;
}

namespace gui::zan::dlg {

// Calibration number, camera channel and the camera's mounting, shared by
// the settings pages of both paths.
struct CalibrationSettingsFields {
    common::widget::CNumberEdit2* number;
    common::widget::CNumberEdit2* channel;
    QRadioButton* fix;
    QRadioButton* arm2;
    QRadioButton* down;
    QRadioButton* up;

    int AxisValue() const;
    int DirectionValue() const;
    // "channel,number,axis,direction", the data of step 3.
    QString SetData() const;
};

// The "Calibration Setting" group of a settings page, its defaults, and the
// answer to a missing entry.
QGroupBox* NewCalibrationSettings(QWidget* page, CalibrationSettingsFields& fields);
void ResetCalibrationSettings(CalibrationSettingsFields& fields);
void AskForValue(QWidget* page);

class CZanCalibrationWizAutoInit : public CZanCalibrationWizPage {
    Q_OBJECT
public:
    CZanCalibrationWizAutoInit(const WizardContext& context, int robot);
    void OnSetActive() override;
    void OnWizardNext() override;
    void OnWizardBack() override;

    void ResetFields();
    void ShowStep();
    bool IsInputMissing() const;

private:
    void OnCameraAxis();
    void OnCameraDirection();

    CalibrationSettingsFields m_fields;
    common::widget::CNumberEdit2* m_fieldWidth;
    QRadioButton* m_handInvalid;
    QRadioButton* m_handValid;
};

class CZanCalibrationWizAutoMark : public CZanCalibrationWizPage {
    Q_OBJECT
public:
    CZanCalibrationWizAutoMark(const WizardContext& context, int robot);
    void OnSetActive() override;
    void OnWizardNext() override;
    void OnWizardBack() override;
};

// A page that switches the controller's mark search on while it is shown
// and polls the status of its marks twice a second.
class CZanCalibrationWizSearchPage : public CZanCalibrationWizPage {
    Q_OBJECT
public:
    struct Mark {
        int cyclicKind;
        const char* optionKey;
        int statusKey;
    };

    void OnSetActive() override;
    void OnSheetClosing() override;
    bool IsSearching() const { return m_searching; }

    static constexpr int kPollMs = 500;

protected:
    CZanCalibrationWizSearchPage(const WizardContext& context, int robot, const QString& caption,
                                 std::uint32_t command, int switchStep, std::vector<Mark> marks);

    // Called on every tick with the marks evaluated.
    virtual void OnMarksEvaluated(bool allDetected) = 0;
    // Shows the not-detected state of every mark.
    void ShowUndetected();
    // Stops the polling and the subscriptions; with `switchOff` also sends
    // the search-off step and returns its result.
    rc::Result StopSearch(bool switchOff, bool quiet = false);
    QLayout* MarkRows(const QStringList& labels);

    const std::uint32_t m_command;
    bool m_detected = false;

private:
    void OnTimer();
    void ShowMark(int index, bool detected);

    const int m_switchStep;
    const std::vector<Mark> m_marks;
    bool m_searching = false;
    QTimer m_timer;
    QList<QLabel*> m_lamps;
    QList<QLineEdit*> m_statuses;
};

class CZanCalibrationWizAutoSearch : public CZanCalibrationWizSearchPage {
    Q_OBJECT
public:
    CZanCalibrationWizAutoSearch(const WizardContext& context, int robot);
    void OnWizardNext() override;
    void OnWizardBack() override;
    void ShowStep();

    void SetReturnPage(int page) { m_returnPage = page; }
    int ReturnPage() const { return m_returnPage; }

protected:
    void OnMarksEvaluated(bool allDetected) override;

private:
    int m_returnPage = 1;
};

// The two automatic runs: Start runs the whole sequence inside its handler,
// moving the robot to positions the controller reports and pausing after
// each move; Stop ends it.
class CZanCalibrationWizRunPage : public CZanCalibrationWizPage {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSettle{1000};

    void RequestStop() override { OnStop(); }
    void OnStop();
    bool IsStopRequested() const { return m_stopRequested; }

protected:
    CZanCalibrationWizRunPage(const WizardContext& context, int robot, const QString& caption,
                              const QString& title, const char* illustration);
    virtual void Run() = 0;
    virtual void ShowStep() = 0;

    // The pause after a move: 1000 ms on the context's clock, window
    // messages handled meanwhile; ends as soon as a stop is requested.
    void WaitSettle();
    // Moves to the position stored under `key`; kOk without a move when
    // none is stored and `absentOk`.
    rc::Result MoveTo(int key, bool absentOk);
    // A failure the run reports: shown, and the run ends.
    void Report(rc::Result result, bool restoreStart);
    void ShowButtons(bool startEnabled, bool stopEnabled);

    bool m_stopRequested = false;

private:
    void OnStart();

    QPushButton* m_start;
    QPushButton* m_stopButton;
};

class CZanCalibrationWizAutoClbTmp : public CZanCalibrationWizRunPage {
    Q_OBJECT
public:
    CZanCalibrationWizAutoClbTmp(const WizardContext& context, int robot);
    void OnWizardNext() override;
    void OnWizardBack() override;
    void ShowStep() override;

protected:
    void Run() override;
};

class CZanCalibrationWizAutoClbSet : public CZanCalibrationWizRunPage {
    Q_OBJECT
public:
    CZanCalibrationWizAutoClbSet(const WizardContext& context, int robot);
    void OnWizardNext() override;
    void OnWizardBack() override;
    void ShowStep() override;

protected:
    void Run() override;
};

class CZanCalibrationWizManualInit : public CZanCalibrationWizPage {
    Q_OBJECT
public:
    CZanCalibrationWizManualInit(const WizardContext& context, int robot);
    void OnSetActive() override;
    void OnWizardNext() override;
    void OnWizardBack() override;

    void ResetFields();
    bool IsInputMissing() const;

private:
    CalibrationSettingsFields m_fields;
};

class CZanCalibrationWizManualSearch : public CZanCalibrationWizSearchPage {
    Q_OBJECT
public:
    CZanCalibrationWizManualSearch(const WizardContext& context, int robot);
    void OnWizardNext() override;
    void OnWizardBack() override;
    void ShowStep();

protected:
    void OnMarksEvaluated(bool allDetected) override;
};

class CZanCalibrationWizManualMark : public CZanCalibrationWizPage {
    Q_OBJECT
public:
    CZanCalibrationWizManualMark(const WizardContext& context, int robot);
    void OnSetActive() override;
    void OnWizardNext() override;
    void OnWizardBack() override;
    void ShowStep();
};

}  // namespace gui::zan::dlg
