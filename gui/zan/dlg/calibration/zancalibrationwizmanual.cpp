// The manual path: settings, search for both marks, teaching of both marks.

#include "gui/common/widget/numberedits.h"
#include "gui/zan/dlg/calibration/zancalibrationwizpages.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

using common::dlg::WizardSheet;

// Step numbers sent with kManualCommand on this path.
constexpr int kManualSettings = 3;
constexpr int kManualSearchSwitch = 4;
constexpr int kManualMarksFound = 7;
constexpr int kManualOnMark0 = 8;
constexpr int kManualOnMark1 = 9;
// Also the key the result reply is stored under, read back as kResultKey by ShowResultPage.
constexpr int kResults = 2;

}  // namespace

CZanCalibrationWizManualInit::CZanCalibrationWizManualInit(const WizardContext& context, int robot)
    : CZanCalibrationWizPage(context, robot, tr("Manual Calibration - Step 2")) {
    QGroupBox* settings = NewCalibrationSettings(this, m_fields);
    // Here axis and direction are independent: two exclusive pairs.
    m_fields.fix->setAutoExclusive(true);
    m_fields.arm2->setAutoExclusive(true);
    m_fields.down->setAutoExclusive(true);
    m_fields.up->setAutoExclusive(true);
    auto* axis = new QButtonGroup(this);
    axis->addButton(m_fields.fix);
    axis->addButton(m_fields.arm2);
    auto* direction = new QButtonGroup(this);
    direction->addButton(m_fields.down);
    direction->addButton(m_fields.up);
    auto* fields = new QVBoxLayout;
    fields->addWidget(settings);
    LayOut(nullptr, fields);
    // Reset during construction as well, so the first visit starts from the same values as a
    // re-entry from Start.
    ResetFields();
    SetGuidance(tr("Conduct calibration settings and click [Next] to continue."));
}

void CZanCalibrationWizManualInit::ResetFields() {
    ResetCalibrationSettings(m_fields);
}

void CZanCalibrationWizManualInit::OnSetActive() {
    PostButtons(WizardSheet::kBack | WizardSheet::kNext);
}

bool CZanCalibrationWizManualInit::IsInputMissing() const {
    // Only the number and channel are required; the other settings are sent as they stand.
    return m_fields.number->text().isEmpty() || m_fields.channel->text().isEmpty();
}

void CZanCalibrationWizManualInit::OnWizardNext() {
    if (IsInputMissing()) {
        AskForValue(this);
        return;
    }
    // Normalized before SetData builds the text that is sent.
    m_fields.number->Normalize();
    m_fields.channel->Normalize();
    if (SendStep(kManualCommand, kManualSettings, m_fields.SetData()) != rc::kOk)
        return;
    bool ok = false;
    // A non-numeric number records 0 for the Finish page.
    const int number = m_fields.number->text().toInt(&ok);
    Wizard()->FinishPage()->SetCalibrationNumber(ok ? number : 0);
    // Only Back is offered until the search page detects both marks and enables Next.
    PostButtons(WizardSheet::kBack);
    Sheet()->SetActivePage(CZanCalibrationWizDlg::kManualSearch);
}

void CZanCalibrationWizManualInit::OnWizardBack() {
    PostButtons(WizardSheet::kNext);
    Sheet()->SetActivePage(CZanCalibrationWizDlg::kStart);
}

CZanCalibrationWizManualSearch::CZanCalibrationWizManualSearch(const WizardContext& context,
                                                               int robot)
    : CZanCalibrationWizSearchPage(context, robot, tr("Manual Calibration - Step 3"),
                                   kManualCommand, kManualSearchSwitch,
                                   {{31, "CORE_ZAN_CYCLIC_OPT_VCALIBM_SEARCH_0_ROBOT", 5},
                                    {32, "CORE_ZAN_CYCLIC_OPT_VCALIBM_SEARCH_1_ROBOT", 6}}) {
    LayOut(NewIllustration("calib-marks"), MarkRows({tr("Base Mark 0"), tr("Base Mark 1")}));
    ShowStep();
}

void CZanCalibrationWizManualSearch::ShowStep() {
    ShowUndetected();
    SetGuidance(
        tr("Please reference mark 0,1 is manually moved to a position where it looks as "
           "shown in the illustration."));
}

void CZanCalibrationWizManualSearch::OnMarksEvaluated(bool allDetected) {
    // Buttons and guidance change only on a transition, so repeated evaluations with the same
    // outcome do nothing.
    if (allDetected && !m_detected) {
        m_detected = true;
        SetGuidance(
            tr("Please reference mark 0,1 is manually moved to a position where it looks "
               "as shown in the illustration.\nThe reference mark I was detected. click "
               "[Next] to continue."));
        PostButtons(WizardSheet::kBack | WizardSheet::kNext);
    } else if (!allDetected && m_detected) {
        m_detected = false;
        SetGuidance(
            tr("Please reference mark 0,1 is manually moved to a position where it looks "
               "as shown in the illustration."));
        PostButtons(WizardSheet::kBack);
    }
}

void CZanCalibrationWizManualSearch::OnWizardNext() {
    // The search is stopped only after step 7 succeeds; on failure it keeps running and the page
    // stays.
    if (SendStep(kManualCommand, kManualMarksFound) != rc::kOk)
        return;
    StopSearch(false);
    PostButtons(WizardSheet::kBack | WizardSheet::kNext);
    Sheet()->SetActivePage(CZanCalibrationWizDlg::kManualMark);
    ShowStep();
}

void CZanCalibrationWizManualSearch::OnWizardBack() {
    // If stopping a running search fails, the page stays and its guidance is restored.
    if (IsSearching() && StopSearch(true) != rc::kOk) {
        ShowStep();
        return;
    }
    PostButtons(WizardSheet::kBack | WizardSheet::kNext);
    Sheet()->SetActivePage(CZanCalibrationWizDlg::kManualInit);
    ShowStep();
}

CZanCalibrationWizManualMark::CZanCalibrationWizManualMark(const WizardContext& context, int robot)
    : CZanCalibrationWizPage(context, robot, tr("Manual Calibration - Step 4")) {
    LayOut(NewIllustration("calib-manual-mark"), nullptr);
    ShowStep();
}

void CZanCalibrationWizManualMark::ShowStep() {
    SetGuidance(
        m_step == 0
            ? tr("Combined robot tip to the reference mark 0 and click [Next] to continue.")
            : tr("Combined robot tip to the reference mark 1 and click [Next] to continue."));
}

void CZanCalibrationWizManualMark::OnSetActive() {
    PostButtons(WizardSheet::kBack | WizardSheet::kNext);
}

void CZanCalibrationWizManualMark::OnWizardNext() {
    // One page, two passes: with m_step 0 it teaches mark 0, then with m_step 1 it teaches mark 1
    // and fetches the result.
    if (m_step == 0) {
        if (SendStep(kManualCommand, kManualOnMark0) != rc::kOk)
            return;
        PostButtons(WizardSheet::kBack | WizardSheet::kNext);
        m_step = 1;
        ShowStep();
        return;
    }
    // Short-circuit: the result step is sent only after mark 1 is accepted, and it clears the
    // reply stored under 2 first, so ShowResultPage reads only the fresh one.
    if (SendStep(kManualCommand, kManualOnMark1) != rc::kOk ||
        SendStoringStep(kManualCommand, kResults) != rc::kOk)
        return;
    Wizard()->ShowResultPage();
}

void CZanCalibrationWizManualMark::OnWizardBack() {
    // From mark 0, Back leaves the page with only Back enabled, because detection must succeed
    // again; from mark 1 it returns to mark 0 on this page.
    if (m_step == 0) {
        PostButtons(WizardSheet::kBack);
        Sheet()->SetActivePage(CZanCalibrationWizDlg::kManualSearch);
    } else {
        PostButtons(WizardSheet::kBack | WizardSheet::kNext);
        m_step = 0;
    }
    ShowStep();
}

}  // namespace gui::zan::dlg
