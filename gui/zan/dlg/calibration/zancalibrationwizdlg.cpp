/*
 * Implements the calibration wizard's sheet, its page base, the Start and Finish pages, and the
 * parsers for mark status and result text. Pages send numbered steps through SendStep, which wraps
 * RunWindowCommand with the page's robot and reports failures unless asked to stay quiet. The
 * Start page records the chosen mode, and the sheet exposes it through Mode() for the Finish
 * page's Back and save. ShowResultPage reads the stored query replies from the data manager, takes
 * the entry under kResultKey and fills the Finish page with it.
 */
#include "gui/zan/dlg/calibration/zancalibrationwizdlg.h"

#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "gui/common/uiservices.h"
#include "gui/zan/dlg/calibration/zancalibrationwizpages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

using common::dlg::WizardSheet;

// Key the result reply is stored under; it equals kResults, the step number the manual path passes
// to SendStoringStep, which erases that key before sending.
constexpr int kResultKey = 2;
// A result text needs at least this many non-empty fields; the first is skipped and the next nine
// are shown.
constexpr int kResultFields = 10;

// Empty fields are dropped, so "1,,2" yields two fields and an empty text yields none.
QStringList Fields(const QString& text) {
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

}  // namespace

MarkStatus EvaluateMarkStatus(const QString& text, QString* error) {
    const QStringList fields = Fields(text);
    // A refusal needs both the "-1" marker and an error field; "-1" alone falls through to not
    // detected.
    if (fields.size() >= 2 && fields[0] == QLatin1String("-1")) {
        if (error)
            *error = fields[1];
        return MarkStatus::kRefused;
    }
    // Exactly one field equal to "1" counts as detected; "1,0" has two fields and is therefore not
    // detected.
    return fields.size() == 1 && fields[0] == QLatin1String("1") ? MarkStatus::kDetected
                                                                 : MarkStatus::kNotDetected;
}

QStringList CalibrationResultFields(const QString& text) {
    const QStringList fields = Fields(text);
    // With ten fields a..j, mid(1, 9) returns b..j; fields beyond the tenth are ignored.
    if (fields.size() < kResultFields)
        return {};
    return fields.mid(1, kResultFields - 1);
}

CZanCalibrationWizPage::CZanCalibrationWizPage(const WizardContext& context, int robot,
                                               const QString& caption)
    : WizardPage(caption),
      m_context(context),
      m_robot(robot),
      m_guidance(common::dlg::NewGuidanceBox(this)) {}

CZanCalibrationWizDlg* CZanCalibrationWizPage::Wizard() const {
    // The cast holds because the sheet constructor below creates these pages; the page must
    // already be in that sheet when this is called.
    return static_cast<CZanCalibrationWizDlg*>(Sheet());
}

rc::Result CZanCalibrationWizPage::SendStep(std::uint32_t command, int cmdno,
                                            const QString& setdata, bool quiet) {
    StepValues values;
    // A null setdata omits the value entirely; an empty but non-null string still sends an empty
    // setdata.
    if (!setdata.isNull())
        values.emplace_back(QStringLiteral("setdata"), setdata);
    // When quiet, Silently() suppresses the failure display; otherwise StepFailures shows it. Only
    // the result code is handed back.
    return common::RunWindowCommand(*this, m_context.document, command,
                                    StepArguments(m_robot, cmdno, values),
                                    quiet ? common::Silently() : StepFailures(m_context))
        .result;
}

rc::Result CZanCalibrationWizPage::SendStoringStep(std::uint32_t command, int cmdno,
                                                   const QString& setdata, bool quiet) {
    // Erasing first means a reply that stores nothing leaves no stale entry under cmdno for a
    // later read.
    m_context.document->DataManager()->ModifyQuerySecretVcalibs(
        [&](core::CQuerySecretVcalibs& replies) { replies.erase(cmdno); });
    return SendStep(command, cmdno, setdata, quiet);
}

void CZanCalibrationWizPage::SetGuidance(const QString& text) {
    m_guidance->setPlainText(text);
}

void CZanCalibrationWizPage::PostButtons(int flags) {
    // Sheet() may be null, in which case the buttons are left alone.
    if (Sheet())
        Sheet()->SetWizardButtons(flags);
}

QLabel* CZanCalibrationWizPage::NewIllustration(const char* name) {
    return common::dlg::NewIllustration(this, QLatin1String(name));
}

void CZanCalibrationWizPage::LayOut(QWidget* illustration, QLayout* fields) {
    auto* layout = new QVBoxLayout(this);
    if (illustration)
        layout->addWidget(illustration, 0, Qt::AlignHCenter);
    if (fields)
        layout->addLayout(fields);
    // The stretch keeps the guidance box at the bottom of the page.
    layout->addStretch();
    layout->addWidget(m_guidance);
}

CZanCalibrationWizStart::CZanCalibrationWizStart(const WizardContext& context, int robot)
    : CZanCalibrationWizPage(context, robot, tr("Calibration - Step 1")),
      m_auto(new QRadioButton(tr("Auto"), this)),
      m_manual(new QRadioButton(tr("Manual"), this)) {
    m_auto->setObjectName(QStringLiteral("auto"));
    m_manual->setObjectName(QStringLiteral("manual"));
    // Clicks set the mode at once; OnWizardNext sets it again after the first step succeeds.
    connect(m_auto, &QRadioButton::clicked, this, [this] { m_mode = 1; });
    connect(m_manual, &QRadioButton::clicked, this, [this] { m_mode = 6; });
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Mode selection:"), this));
    row->addWidget(m_auto);
    row->addWidget(m_manual);
    row->addStretch();
    LayOut(NewIllustration("calib-marks"), row);
    // setChecked does not emit clicked, so m_mode keeps its default 1, which already matches Auto.
    m_auto->setChecked(true);
}

void CZanCalibrationWizStart::OnSetActive() {
    SetGuidance(
        tr("Please register the reference mark in advance, as shown in Figure. \nmode is "
           "selected, please press the [Next]. \nduring automatic calibration choice, I use only "
           "the reference mark 0."));
    PostButtons(WizardSheet::kNext);
}

void CZanCalibrationWizStart::OnWizardNext() {
    const bool automatic = m_auto->isChecked();
    if (!automatic && !m_manual->isChecked())
        return;
    // Step 0 of the chosen command opens the path; on failure the wizard stays on this page.
    if (SendStep(automatic ? kAutoCommand : kManualCommand, 0) != rc::kOk)
        return;
    m_mode = automatic ? 1 : 6;
    PostButtons(WizardSheet::kBack | WizardSheet::kNext);
    // The mode doubles as the page index: 1 is kAutoInit, 6 is kManualInit.
    Sheet()->SetActivePage(m_mode);
    // The init page is reset on every entry, so values from an earlier pass are cleared.
    if (automatic)
        static_cast<CZanCalibrationWizAutoInit*>(Sheet()->Page(m_mode))->ResetFields();
    else
        static_cast<CZanCalibrationWizManualInit*>(Sheet()->Page(m_mode))->ResetFields();
}

CZanCalibrationWizFinish::CZanCalibrationWizFinish(const WizardContext& context, int robot)
    : CZanCalibrationWizPage(context, robot, tr("Auto Calibration - Finish")) {
    const QString labels[] = {tr("Calibration No."),  tr("Robot No."),   tr("Camera Axis"),
                              tr("Camera Direction"), tr("Scale Ratio"), tr("Camera Angle"),
                              tr("Parameter1"),       tr("Parameter2"),  tr("H Pixel"),
                              tr("V Pixel")};
    auto* columns = new QHBoxLayout;
    QFormLayout* forms[] = {new QFormLayout, new QFormLayout};
    // Ten edits: indices 0–4 fill the left column and 5–9 the right; index 0 takes the calibration
    // number.
    for (int i = 0; i < 10; ++i) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("result%1").arg(i));
        common::dlg::ShowReadOnly(edit);
        forms[i < 5 ? 0 : 1]->addRow(labels[i], edit);
        m_fields << edit;
    }
    columns->addLayout(forms[0]);
    columns->addLayout(forms[1]);
    LayOut(nullptr, columns);
    SetGuidance(
        tr("Please check the calibration results. Please click the [Exit] if you sell to "
           "save."));
}

void CZanCalibrationWizFinish::ShowResult(const QStringList& nine) {
    // Shows -1 until a settings step has called SetCalibrationNumber.
    m_fields[0]->setText(QString::number(m_calibrationNumber));
    // Bounded by both sizes: extra values are dropped, and a shorter list leaves the later edits
    // unchanged.
    for (int i = 0; i < nine.size() && i + 1 < m_fields.size(); ++i)
        m_fields[i + 1]->setText(nine[i]);
}

void CZanCalibrationWizFinish::OnWizardBack() {
    // Back returns to the last page of the recorded path; any other mode only resets the buttons.
    const int mode = Wizard()->Mode();
    if (mode == 1)
        Sheet()->SetActivePage(CZanCalibrationWizDlg::kAutoClbSet);
    else if (mode == 6)
        Sheet()->SetActivePage(CZanCalibrationWizDlg::kManualMark);
    PostButtons(WizardSheet::kBack | WizardSheet::kNext);
}

bool CZanCalibrationWizFinish::OnWizardFinish() {
    // Returning false keeps the wizard open when the user declines.
    if (common::Ui().ShowMessage(this, tr("Save the settings?"), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Question, QMessageBox::NoButton,
                                 QString()) != QMessageBox::Yes)
        return false;
    const int mode = Wizard()->Mode();
    // An unknown mode closes the wizard without sending the save step.
    if (mode != 1 && mode != 6)
        return true;
    // Step 1 of the path's command saves; a failed send keeps the wizard open.
    return SendStep(mode == 1 ? kAutoCommand : kManualCommand, 1) == rc::kOk;
}

CZanCalibrationWizDlg::CZanCalibrationWizDlg(WizardContext context, int robot, QWidget* parent)
    : WizardSheet(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("calibrationWizard"));
    // The pages must be added in enum order, since they are addressed by those indices.
    AddPage(new CZanCalibrationWizStart(m_context, robot));
    AddPage(new CZanCalibrationWizAutoInit(m_context, robot));
    AddPage(new CZanCalibrationWizAutoMark(m_context, robot));
    AddPage(new CZanCalibrationWizAutoSearch(m_context, robot));
    AddPage(new CZanCalibrationWizAutoClbTmp(m_context, robot));
    AddPage(new CZanCalibrationWizAutoClbSet(m_context, robot));
    AddPage(new CZanCalibrationWizManualInit(m_context, robot));
    AddPage(new CZanCalibrationWizManualSearch(m_context, robot));
    AddPage(new CZanCalibrationWizManualMark(m_context, robot));
    AddPage(new CZanCalibrationWizFinish(m_context, robot));
}

int CZanCalibrationWizDlg::Mode() const {
    return static_cast<CZanCalibrationWizStart*>(Page(kStart))->Mode();
}

CZanCalibrationWizFinish* CZanCalibrationWizDlg::FinishPage() const {
    return static_cast<CZanCalibrationWizFinish*>(Page(kFinish));
}

void CZanCalibrationWizDlg::ShowResultPage() {
    // The buttons are set and the page switched before the lookup, so the page opens even without
    // a result.
    SetWizardButtons(WizardSheet::kBack | WizardSheet::kFinish);
    SetActivePage(kFinish);
    core::CQuerySecretVcalibs results;
    m_context.document->DataManager()->GetQuerySecretVcalibs(results);
    const core::CBaseQuery* result = results.Find(kResultKey);
    // A missing entry leaves every Finish field as it was, including the calibration number edit.
    if (!result)
        return;
    const QStringList nine = CalibrationResultFields(result->text);
    if (!nine.isEmpty())
        FinishPage()->ShowResult(nine);
}

}  // namespace gui::zan::dlg
