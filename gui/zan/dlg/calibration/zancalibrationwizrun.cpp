// The two automatic runs: the temporary calibration and the calibration.

#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"
#include "gui/zan/dlg/calibration/zancalibrationwizpages.h"
#include "platform/message.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <thread>

namespace gui::zan::dlg {

namespace {

using common::dlg::WizardSheet;

// Command that MoveTo creates; the stored position text goes into its "pntdata" parameter.
constexpr std::uint32_t kMove = 0x3004;
// Sleep between two message pumps in WaitSettle, so a 1000 ms settle takes about 100 rounds and a
// Stop click is seen within about 10 ms.
constexpr std::chrono::milliseconds kSettleNap{10};

// Steps of the temporary calibration.
constexpr int kTmpPoints = 4;
constexpr int kTmpPoint = 9;  // its position into key 9
// Step 10 follows each settled point with the point's index. Steps 11 and 12 are sent once each,
// with empty data, after all four points.
constexpr int kTmpPointDone = 10;
constexpr int kTmpPointsDone = 11;
constexpr int kTmpLast = 12;  // the last position into key 12
// Steps of the calibration.
constexpr int kPasses = 4;
// Each of the four passes visits two points, whose data is "pass,point"; for example, "2,1" is the
// second point of the third pass.
constexpr int kPassPoints = 2;
constexpr int kPassPoint = 13;  // position into key 13
constexpr int kPassPointDone = 14;
constexpr int kPassDone = 15;
constexpr int kPassPosition = 16;  // position into key 16
constexpr int kPassMoved = 17;
constexpr int kPassesDone = 18;
// Storing step sent alone when Next is pressed after the calibration has completed, before the
// result page opens.
constexpr int kResults = 2;

}  // namespace

// The title, a stretch and the two buttons share one row under the illustration. The buttons drive
// OnStart and OnStop.
CZanCalibrationWizRunPage::CZanCalibrationWizRunPage(const WizardContext& context, int robot,
                                                     const QString& caption, const QString& title,
                                                     const char* illustration)
    : CZanCalibrationWizPage(context, robot, caption),
      m_start(new QPushButton(tr("Start"), this)),
      m_stopButton(new QPushButton(tr("Stop"), this)) {
    m_start->setObjectName(QStringLiteral("start"));
    m_stopButton->setObjectName(QStringLiteral("stop"));
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(title, this));
    row->addStretch();
    row->addWidget(m_start);
    row->addWidget(m_stopButton);
    LayOut(NewIllustration(illustration), row);
    connect(m_start, &QPushButton::clicked, this, &CZanCalibrationWizRunPage::OnStart);
    connect(m_stopButton, &QPushButton::clicked, this, &CZanCalibrationWizRunPage::OnStop);
}

void CZanCalibrationWizRunPage::ShowButtons(bool startEnabled, bool stopEnabled) {
    m_start->setEnabled(startEnabled);
    m_stopButton->setEnabled(stopEnabled);
}

// Run executes synchronously inside this click handler. The sheet's handler scope is held for the
// whole run, and the wizard buttons stay posted as none until it ends.
void CZanCalibrationWizRunPage::OnStart() {
    WizardSheet::HandlerScope running(*Sheet());
    PostButtons(WizardSheet::kNone);
    ShowButtons(false, true);
    Run();
    // Closing: a run that ended by itself offers Back and Next.
    if (!m_stopRequested)
        PostButtons(WizardSheet::kBack | WizardSheet::kNext);
    // Report sets the same flag, so a reported failure also leaves Back and Next unposted.
    // Clearing the flag lets the next Start run from the beginning.
    m_stopRequested = false;
}

// Reached while Run is still on the stack, because WaitSettle pumps window messages. Setting the
// flag first makes every check in Run and WaitSettle return.
void CZanCalibrationWizRunPage::OnStop() {
    m_stopRequested = true;
    // The controller stop is sent only if the command could be created, and its result is ignored.
    if (const auto stop = core::CreateCommand(core::spcode::kStop))
        m_context.document->ExecuteCommand(stop);
    ShowButtons(true, false);
    PostButtons(WizardSheet::kBack);
}

// Setting the stop flag makes Run's checks return. With restoreStart, Start comes back and Stop is
// disabled; otherwise both keep their running state.
void CZanCalibrationWizRunPage::Report(rc::Result result, bool restoreStart) {
    common::ShowResultMessage(m_context.window, result);
    m_stopRequested = true;
    if (restoreStart)
        ShowButtons(true, false);
}

void CZanCalibrationWizRunPage::WaitSettle() {
    if (m_stopRequested)
        return;
    const auto end = m_context.Now() + kSettle;
    // The flag is tested again after pumping, so a Stop handled inside PumpMessages does not cost
    // another 10 ms sleep.
    while (!m_stopRequested && m_context.Now() < end) {
        platform::PumpMessages();
        if (m_stopRequested)
            break;
        std::this_thread::sleep_for(kSettleNap);
    }
}

// Positions are queried from the data manager on every call, so the position left by the storing
// step just before is the one read.
rc::Result CZanCalibrationWizRunPage::MoveTo(int key, bool absentOk) {
    core::CQuerySecretVcalibs positions;
    m_context.document->DataManager()->GetQuerySecretVcalibs(positions);
    const core::CBaseQuery* position = positions.Find(key);
    // A required but missing position fails with kGetError.
    if (!position)
        return absentOk ? rc::kOk : rc::kGetError;
    const auto move = core::CreateCommand(kMove);
    if (!move)
        return rc::kBadAlloc;
    move->Param(QStringLiteral("pntdata")) = position->text;
    return m_context.document->ExecuteCommand(move);
}

CZanCalibrationWizAutoClbTmp::CZanCalibrationWizAutoClbTmp(const WizardContext& context, int robot)
    : CZanCalibrationWizRunPage(context, robot, tr("Auto Calibration - Step 5"),
                                tr("Temporary Calibration"), "calib-auto-tmp") {
    ShowStep();
}

void CZanCalibrationWizAutoClbTmp::ShowStep() {
    if (m_step == 0) {
        ShowButtons(true, false);
        SetGuidance(
            tr("I will start the provisional calibration.\nX-axis of the robot coordinate "
               "from the current position, will operate the robot in each direction of "
               "the Y axis.\nCheck around the safety, please press the [Start]."));
    } else {
        ShowButtons(false, false);
        SetGuidance(tr("Temporary calibration is now complete. click [Next] to continue."));
    }
}

// For points "0" to "3", the run stores a position, moves there, settles and sends the done step.
// The done step's result is ignored here, unlike in the calibration run.
void CZanCalibrationWizAutoClbTmp::Run() {
    for (int point = 0; point < kTmpPoints; ++point) {
        const QString k = QString::number(point);
        if (m_stopRequested)
            return;
        // A point that fails is skipped without a word.
        if (SendStoringStep(kAutoCommand, kTmpPoint, k, true) != rc::kOk)
            continue;
        if (m_stopRequested)
            return;
        if (MoveTo(kTmpPoint, false) != rc::kOk)
            continue;
        WaitSettle();
        if (m_stopRequested)
            return;
        SendStep(kAutoCommand, kTmpPointDone, k, true);
    }
    // Steps 11 and 12 go out with empty data. Either one failing is reported with Start restored.
    for (int step : {kTmpPointsDone, kTmpLast}) {
        if (m_stopRequested)
            return;
        if (const rc::Result result = SendStoringStep(kAutoCommand, step, QString(), true);
            result != rc::kOk) {
            Report(result, true);
            return;
        }
    }
    if (m_stopRequested)
        return;
    // The last position is optional: this query decides whether to move at all, and MoveTo then
    // reads the positions again with absentOk.
    core::CQuerySecretVcalibs positions;
    m_context.document->DataManager()->GetQuerySecretVcalibs(positions);
    if (positions.Find(kTmpLast)) {
        if (const rc::Result result = MoveTo(kTmpLast, true); result != rc::kOk) {
            Report(result, true);
            return;
        }
        WaitSettle();
        if (m_stopRequested)
            return;
    }
    m_step = 1;
    ShowStep();
}

// At step 0, Next skips the run and shows it as complete. At step 1, Next goes on to the
// calibration page with only Back posted.
void CZanCalibrationWizAutoClbTmp::OnWizardNext() {
    if (m_step == 0) {
        PostButtons(WizardSheet::kBack | WizardSheet::kNext);
        m_step = 1;
    } else {
        PostButtons(WizardSheet::kBack);
        Sheet()->SetActivePage(CZanCalibrationWizDlg::kAutoClbSet);
        return;
    }
    ShowStep();
}

// At step 0, Back leaves for the search page; at step 1, it returns to step 0. Either way the step
// display is redrawn.
void CZanCalibrationWizAutoClbTmp::OnWizardBack() {
    PostButtons(WizardSheet::kBack);
    if (m_step == 0)
        Sheet()->SetActivePage(CZanCalibrationWizDlg::kAutoSearch);
    else
        m_step = 0;
    ShowStep();
}

CZanCalibrationWizAutoClbSet::CZanCalibrationWizAutoClbSet(const WizardContext& context, int robot)
    : CZanCalibrationWizRunPage(context, robot, tr("Auto Calibration - Step 6"), tr("Calibration"),
                                "calib-auto-set") {
    ShowStep();
}

void CZanCalibrationWizAutoClbSet::ShowStep() {
    if (m_step == 0) {
        ShowButtons(true, false);
        SetGuidance(
            tr("I will start this calibration.\nThe upper right corner of the camera field "
               "of view, the robot as reflected mark in the lower left will work.\nCheck "
               "around the safety, please press the [Start]."));
    } else {
        ShowButtons(false, false);
        SetGuidance(tr("Calibration is now complete. click [Next] to continue."));
    }
}

// A failing storing step, move or done step of a point ends that pass quietly, and the next pass
// starts. Failures of steps 15, 16 and kPassMoved are reported instead.
void CZanCalibrationWizAutoClbSet::Run() {
    for (int pass = 0; pass < kPasses; ++pass) {
        const QString i = QString::number(pass);
        bool pointsDone = true;
        for (int point = 0; point < kPassPoints && pointsDone; ++point) {
            const QString ij = QStringLiteral("%1,%2").arg(pass).arg(point);
            // A point that fails ends its pass without a word.
            if (m_stopRequested)
                return;
            pointsDone = SendStoringStep(kAutoCommand, kPassPoint, ij, true) == rc::kOk;
            if (!pointsDone)
                break;
            if (m_stopRequested)
                return;
            pointsDone = MoveTo(kPassPoint, false) == rc::kOk;
            if (!pointsDone)
                break;
            WaitSettle();
            if (m_stopRequested)
                return;
            pointsDone = SendStep(kAutoCommand, kPassPointDone, ij, true) == rc::kOk;
        }
        if (!pointsDone)
            continue;
        // The pass's own steps and move: a failure is reported and ends the
        // run in any pass.
        for (int step : {kPassDone, kPassPosition}) {
            if (m_stopRequested)
                return;
            if (const rc::Result result = SendStoringStep(kAutoCommand, step, i, true);
                result != rc::kOk) {
                Report(result, true);
                return;
            }
        }
        if (m_stopRequested)
            return;
        // The pass position may be absent. In that case MoveTo makes no move and reports no
        // failure, but the settle pause still runs.
        if (const rc::Result result = MoveTo(kPassPosition, true); result != rc::kOk) {
            Report(result, true);
            return;
        }
        WaitSettle();
        if (m_stopRequested)
            return;
        if (const rc::Result result = SendStep(kAutoCommand, kPassMoved, i, true);
            result != rc::kOk) {
            Report(result, true);
            return;
        }
    }
    if (m_stopRequested)
        return;
    if (const rc::Result result = SendStep(kAutoCommand, kPassesDone, QString(), true);
        result != rc::kOk) {
        // Start stays off until Stop brings the page back.
        Report(result, false);
        return;
    }
    m_step = 1;
    ShowStep();
}

// At step 0, Next skips the run as on the temporary page. At step 1, the kResults storing step
// must succeed before the result page opens; otherwise the page stays.
void CZanCalibrationWizAutoClbSet::OnWizardNext() {
    if (m_step == 0) {
        PostButtons(WizardSheet::kBack | WizardSheet::kNext);
        m_step = 1;
        ShowStep();
        return;
    }
    if (SendStoringStep(kAutoCommand, kResults) != rc::kOk)
        return;
    Wizard()->ShowResultPage();
}

// At step 0, Back returns to the temporary calibration page with Back and Next posted. At step 1,
// it only resets the step.
void CZanCalibrationWizAutoClbSet::OnWizardBack() {
    if (m_step == 0) {
        PostButtons(WizardSheet::kBack | WizardSheet::kNext);
        Sheet()->SetActivePage(CZanCalibrationWizDlg::kAutoClbTmp);
    } else {
        PostButtons(WizardSheet::kBack);
        m_step = 0;
    }
    ShowStep();
}

}  // namespace gui::zan::dlg
