/*
 * Assembles the standard-coordinate wizard and runs its first and last steps. The sheet adds the
 * pages in the order of its page enum, so the page index of a method (1 to 3) is that method's
 * page. Start sends step 0 of the chosen method's command and then opens that method's page with
 * its fields reset. Finish reads the result that the method page's calculation stored under the
 * method's result name, and it sends step 1 when Finish is pressed. Back from Finish returns to
 * the method page at its last input step.
 */
#include "gui/zan/dlg/stdcoord/zanstdcoordwizdlg.h"

#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "gui/common/widget/numberedits.h"
#include "gui/zan/dlg/stdcoord/zanstdcoordwizmethods.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

using common::dlg::WizardSheet;
using common::widget::CNumberEdit2;

// Arm lengths are shown as reals of width 4 with 3 decimals within ±9999.999; offsets are integers
// of width 7 within ±9999999.
constexpr int kArmLengthWidth = 4;
constexpr int kArmLengthDecimals = 3;
constexpr double kArmLengthLimit = 9999.999;
constexpr int kOffsetWidth = 7;
constexpr int kOffsetLimit = 9999999;

}  // namespace

// Both tables are indexed by method - 1, so method 1 (3-point) takes the first entry and method 3
// (simple) the last.
std::uint32_t CZanStdCoordWizDlg::CommandOf(int method) {
    static constexpr std::uint32_t kCommands[] = {0x1020, 0x1021, 0x101F};
    return kCommands[method - 1];
}

QString CZanStdCoordWizDlg::ResultNameOf(int method) {
    static const char* const kNames[] = {"crd3pt", "crd4pt", "crddpt"};
    return QLatin1String(kNames[method - 1]);
}

CZanStdCoordWizDlg::CZanStdCoordWizDlg(WizardContext context, int robot, QWidget* parent)
    : WizardSheet(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("stdCoordWizard"));
    // The order of AddPage must stay that of kStart..kFinish: MethodPage and Start's
    // SetActivePage(method) take the method number as the page index.
    AddPage(new CZanStdCoordWizStart(m_context, robot));
    AddPage(new CZanStdCoordWiz3Pt(m_context, robot));
    AddPage(new CZanStdCoordWiz4Pt(m_context, robot));
    AddPage(new CZanStdCoordWizSimple(m_context, robot));
    AddPage(new CZanStdCoordWizFinish(m_context, robot));
    SetWizardButtons(kNext);
}

CZanStdCoordWizMethod* CZanStdCoordWizDlg::MethodPage(int method) const {
    // The cast holds only for the indices 1 to 3, which are the method pages.
    return static_cast<CZanStdCoordWizMethod*>(Page(method));
}

CZanStdCoordWizStart::CZanStdCoordWizStart(const WizardContext& context, int robot)
    : WizardPage(tr("Standard Coordinate Setup - Step 1")),
      m_context(context),
      m_robot(robot),
      m_guidance(common::dlg::NewGuidanceBox(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Search Method:"), this));
    const QString labels[] = {tr("3 Point"), tr("4 Point"), tr("Simple")};
    for (int method = 1; method <= 3; ++method) {
        auto* radio = new QRadioButton(labels[method - 1], this);
        radio->setObjectName(QStringLiteral("method%1").arg(method));
        connect(radio, &QRadioButton::clicked, this, [this, method] { m_method = method; });
        layout->addWidget(radio);
        m_methods << radio;
    }
    // The 4 Point choice is checked by default, which matches m_method's starting value of 2.
    m_methods[1]->setChecked(true);
    layout->addStretch();
    layout->addWidget(m_guidance);
}

void CZanStdCoordWizStart::OnSetActive() {
    m_guidance->setPlainText(tr("Select the desired options and press [Next] to continue."));
    Sheet()->SetWizardButtons(WizardSheet::kNext);
}

void CZanStdCoordWizStart::OnWizardNext() {
    for (int method = 1; method <= 3; ++method) {
        if (!m_methods[method - 1]->isChecked())
            continue;
        // A refused step 0 leaves the wizard on Start, with no method page opened.
        if (!common::RunWindowCommand(*this, m_context.document,
                                      CZanStdCoordWizDlg::CommandOf(method),
                                      StepArguments(m_robot, 0), StepFailures(m_context))
                 .Ok())
            return;
        m_method = method;
        auto* sheet = static_cast<CZanStdCoordWizDlg*>(Sheet());
        sheet->SetActivePage(method);
        sheet->MethodPage(method)->ResetFields();
        return;
    }
}

CZanStdCoordWizFinish::CZanStdCoordWizFinish(const WizardContext& context, int robot)
    : WizardPage(tr("Standard Coordinate Setup - Finish")), m_context(context), m_robot(robot) {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("X"), this), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Y"), this), 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Arm Length(mm):"), this), 1, 0);
    grid->addWidget(new QLabel(tr("Offset(pulse):"), this), 2, 0);
    const char* const names[] = {"armLengthX", "armLengthY", "offsetX", "offsetY"};
    for (int i = 0; i < 4; ++i) {
        auto* edit = new CNumberEdit2(this);
        edit->setObjectName(QLatin1String(names[i]));
        common::dlg::ShowReadOnly(edit);
        // Row 1 + i / 2 and column 1 + i % 2 put the arm lengths in row 1 and the offsets in row
        // 2; for example i = 3 (offset Y) goes to (2, 2).
        grid->addWidget(edit, 1 + i / 2, 1 + i % 2);
        m_fields << edit;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    ResetFields();
}

void CZanStdCoordWizFinish::ResetFields() {
    for (int i = 0; i < m_fields.size(); ++i) {
        auto* edit = static_cast<CNumberEdit2*>(m_fields[i]);
        // The first two fields are real arm lengths and the last two integer offsets, matching the
        // order in which the constructor added them.
        const bool armLength = i < 2;
        edit->SetIntegerMode(!armLength);
        if (armLength) {
            edit->SetRealFormat(kArmLengthWidth, kArmLengthDecimals);
            edit->SetRealRange(-kArmLengthLimit, kArmLengthLimit);
            edit->SetIntRange(-9999, 9999);
        } else {
            edit->SetIntWidth(kOffsetWidth);
            edit->SetIntRange(-kOffsetLimit, kOffsetLimit);
            edit->SetRealRange(-kOffsetLimit, kOffsetLimit);
        }
        edit->clear();
    }
}

void CZanStdCoordWizFinish::ShowResult(int method) {
    m_method = method;
    // The fields are emptied first, so a method without a stored result shows blanks rather than
    // the values of an earlier method.
    ResetFields();
    core::CCrdDpts results;
    m_context.document->DataManager()->GetCrdDpts(results);
    const core::CCrdDpt* result = results.Find(CZanStdCoordWizDlg::ResultNameOf(method));
    if (!result)
        return;
    m_fields[0]->setText(FormatTruncated3(result->armLength[0]));
    m_fields[1]->setText(FormatTruncated3(result->armLength[1]));
    m_fields[2]->setText(QString::number(result->offset[0]));
    m_fields[3]->setText(QString::number(result->offset[1]));
}

void CZanStdCoordWizFinish::OnWizardBack() {
    auto* sheet = static_cast<CZanStdCoordWizDlg*>(Sheet());
    CZanStdCoordWizMethod* page = sheet->MethodPage(m_method);
    // Back goes to the method page's last input step rather than to the calculation step, so Next
    // there sends the inputs again before recalculating.
    page->SetStep(page->LastInputStep());
    sheet->SetActivePage(m_method);
    page->ShowStep();
    sheet->SetWizardButtons(WizardSheet::kBack | WizardSheet::kNext);
}

bool CZanStdCoordWizFinish::OnWizardFinish() {
    // Step 1 has the controller set the result it calculated, and the return value tells the sheet
    // whether that step was accepted.
    return common::RunWindowCommand(*this, m_context.document,
                                    CZanStdCoordWizDlg::CommandOf(m_method),
                                    StepArguments(m_robot, 1), StepFailures(m_context))
        .Ok();
}

}  // namespace gui::zan::dlg
