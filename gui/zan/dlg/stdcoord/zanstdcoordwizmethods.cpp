/*
 * Builds the method pages of the standard-coordinate wizard as tables of steps. Each method's
 * constructor makes its widgets and fills m_rows, one row per step: the controls it enables, its
 * guidance, the fields it requires, the step codes it sends with their value fields and direction
 * flag, and whether it is the calculation step. Next checks the required fields, sends the row's
 * codes over the method's command and moves to the next row; the calculation row instead runs step
 * 2 and opens Finish. An Enter button sends its point's code, reads the robot's position into the
 * point's fields and then acts as Next.
 */
#include "gui/zan/dlg/stdcoord/zanstdcoordwizmethods.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/uiservices.h"
#include "gui/common/widget/numberedits.h"
#include "gui/zan/dlg/stdcoord/zanstdcoordwizdlg.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

using common::dlg::WizardSheet;
using common::widget::CNumberEdit2;

constexpr std::uint32_t kQueryWhere = core::cmdid::kQueryHiddenWhere;
constexpr int kFirstEnterCode = 3;  // "Enter P1>>" sends 3, P2 4, ...

// Captured positions are integers of width 7 within ±9999999; typed values are reals of width 4
// with 3 decimals within ±9999.999.
constexpr int kPositionWidth = 7;
constexpr int kPositionLimit = 9999999;
constexpr int kValueWidth = 4;
constexpr int kValueDecimals = 3;
constexpr double kValueLimit = 9999.999;
constexpr int kValueIntLimit = 9999;

// kContext must equal the context given to every QT_TRANSLATE_NOOP below, or ShowStep's translate
// finds no translation.
const char* const kContext = "CZanStdCoordWizMethod";

// QT_TRANSLATE_NOOP only marks the text for translation; it is translated when ShowStep shows it.
const char* const kMoveToP1 = QT_TRANSLATE_NOOP(
    "CZanStdCoordWizMethod",
    "Move the robot to P1. Click [Enter P1] to capture the robot pulse position, then click "
    "[Next] to continue.");
const char* const kMoveToP2 = QT_TRANSLATE_NOOP(
    "CZanStdCoordWizMethod",
    "Move the robot to P2. Click [Enter P2] to capture the robot pulse position, then click "
    "[Next] to continue.");
const char* const kMoveToP3 = QT_TRANSLATE_NOOP(
    "CZanStdCoordWizMethod",
    "Move the robot to P3. Click [Enter P3] to capture the robot pulse position, then click "
    "[Next] to continue.");
const char* const kMoveToP4 = QT_TRANSLATE_NOOP(
    "CZanStdCoordWizMethod",
    "Move the robot to P4. Click [Enter P4] to capture the robot pulse position, then click "
    "[Next] to continue.");
const char* const kClickNext =
    QT_TRANSLATE_NOOP("CZanStdCoordWizMethod", "Click [Next] to continue.");

}  // namespace

CZanStdCoordWizMethod::CZanStdCoordWizMethod(const WizardContext& context, int robot, int method,
                                             const QString& caption)
    : WizardPage(caption),
      m_context(context),
      m_robot(robot),
      m_method(method),
      m_guidance(common::dlg::NewGuidanceBox(this)) {}

CNumberEdit2* CZanStdCoordWizMethod::NewPositionEdit(const QString& name) {
    auto* edit = new CNumberEdit2(this);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    return edit;
}

CNumberEdit2* CZanStdCoordWizMethod::NewValueEdit(const QString& name) {
    auto* edit = new CNumberEdit2(this);
    edit->setObjectName(name);
    // Every value edit is collected here so that ResetFields formats and clears all of them.
    m_valueEdits << edit;
    return edit;
}

QPushButton* CZanStdCoordWizMethod::NewEnterButton(int point) {
    auto* button = new QPushButton(tr("Enter P%1>>").arg(point), this);
    button->setObjectName(QStringLiteral("enterP%1").arg(point));
    connect(button, &QPushButton::clicked, this, [this, point] { OnEnter(point); });
    // m_captured[point - 1] only names this point's edits when the buttons are made in point order
    // 1, 2, 3 and so on, as every constructor does.
    m_captured << std::pair(
        static_cast<QLineEdit*>(NewPositionEdit(QStringLiteral("p%1X").arg(point))),
        static_cast<QLineEdit*>(NewPositionEdit(QStringLiteral("p%1Y").arg(point))));
    return button;
}

// Must be called last in a method's constructor, after m_rows is filled, because ShowStep reads
// the row at m_step.
void CZanStdCoordWizMethod::Finish(QLayout* fields, const QString& picture) {
    auto* top = new QHBoxLayout;
    top->addLayout(fields, 1);
    top->addWidget(common::dlg::NewIllustration(this, picture), 0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addStretch();
    layout->addWidget(m_guidance);
    ResetFields();
    ShowStep();
}

void CZanStdCoordWizMethod::ResetFields() {
    // Captured edits stay disabled: only the controller's reply writes them, and ShowStep never
    // enables them.
    for (const auto& [x, y] : m_captured) {
        for (auto* edit : {static_cast<CNumberEdit2*>(x), static_cast<CNumberEdit2*>(y)}) {
            edit->SetIntegerMode(true);
            edit->SetIntWidth(kPositionWidth);
            edit->SetIntRange(-kPositionLimit, kPositionLimit);
            edit->SetRealRange(-kPositionLimit, kPositionLimit);
            edit->clear();
            edit->setEnabled(false);
        }
    }
    for (CNumberEdit2* edit : m_valueEdits) {
        edit->SetIntegerMode(false);
        edit->SetRealFormat(kValueWidth, kValueDecimals);
        edit->SetRealRange(-kValueLimit, kValueLimit);
        edit->SetIntWidth(kValueWidth);
        edit->SetIntRange(-kValueIntLimit, kValueIntLimit);
        edit->clear();
    }
    // The direction is reset to the first choice, X+.
    if (!m_directions.isEmpty())
        m_directions.first()->setChecked(true);
}

void CZanStdCoordWizMethod::OnSetActive() {
    Sheet()->SetWizardButtons(WizardSheet::kBack | WizardSheet::kNext);
}

void CZanStdCoordWizMethod::ShowStep() {
    if (m_step < 0 || m_step > LastStep())
        return;
    // Every row's controls are disabled before the current row's are enabled, so a control listed
    // in several rows ends up enabled exactly when the current row lists it.
    for (const StepRow& row : m_rows) {
        for (QWidget* control : row.enabled)
            control->setEnabled(false);
    }
    const StepRow& row = m_rows[static_cast<std::size_t>(m_step)];
    for (QWidget* control : row.enabled)
        control->setEnabled(true);
    m_guidance->setPlainText(QCoreApplication::translate(kContext, row.guidance));
}

bool CZanStdCoordWizMethod::IsInputMissing() const {
    if (m_step < 0 || m_step > LastStep())
        return false;
    // For an Enter row the required fields are that point's captured X and Y, so Next is refused
    // until the point has been captured.
    for (QLineEdit* edit : m_rows[static_cast<std::size_t>(m_step)].required) {
        if (edit->text().isEmpty())
            return true;
    }
    return false;
}

void CZanStdCoordWizMethod::OnWizardNext() {
    if (m_step < 0 || m_step > LastStep())
        return;
    if (IsInputMissing()) {
        common::Ui().ShowMessage(this, tr("Please enter the value."), QMessageBox::Ok,
                                 QMessageBox::Warning, QMessageBox::NoButton, QString());
        return;
    }
    const StepRow& row = m_rows[static_cast<std::size_t>(m_step)];
    if (row.calculate) {
        Calculate();
        return;
    }
    const std::uint32_t command = CZanStdCoordWizDlg::CommandOf(m_method);
    for (const Send& send : row.sends) {
        QStringList texts;
        for (QLineEdit* edit : send.values)
            texts << edit->text();
        // The direction sent is the index of the checked radio button (X+ 0, X- 1, Y+ 2, Y- 3),
        // appended after any value texts. For example, the 3-point direction step with Y+ checked
        // sends code 6 with num1 = "2".
        if (send.direction) {
            int direction = 0;
            for (int i = 0; i < m_directions.size(); ++i) {
                if (m_directions[i]->isChecked())
                    direction = i;
            }
            texts << QString::number(direction);
        }
        // A refused step keeps the page on it, so that Next can retry.
        if (!common::RunWindowCommand(*this, m_context.document, command,
                                      StepArguments(m_robot, send.code, NumberedValues(texts)),
                                      StepFailures(m_context))
                 .Ok())
            return;
    }
    // The step advances only once every send of the row has been accepted. In the simple method's
    // second row, a refused code 5 comes after code 4 was already accepted, and Next sends both
    // again.
    Sheet()->SetWizardButtons(WizardSheet::kBack | WizardSheet::kNext);
    ++m_step;
    ShowStep();
}

// The calculation runs before the Finish page shows; a refused one keeps this
// page at its step, so that "set" never follows a stale result.
bool CZanStdCoordWizMethod::Calculate() {
    // The last run's result goes first: a reply without one shows nothing
    // rather than the old values as this run's.
    const QString name = CZanStdCoordWizDlg::ResultNameOf(m_method);
    m_context.document->DataManager()->ModifyCrdDpts(
        [&](core::CCrdDpts& results) { results.erase(name); });
    if (!common::RunWindowCommand(*this, m_context.document,
                                  CZanStdCoordWizDlg::CommandOf(m_method),
                                  StepArguments(m_robot, 2), StepFailures(m_context))
             .Ok())
        return false;
    // Finish is opened only after step 2 was accepted, and it reads the result that this step
    // stored.
    Sheet()->SetActivePage(CZanStdCoordWizDlg::kFinish);
    static_cast<CZanStdCoordWizFinish*>(Sheet()->Page(CZanStdCoordWizDlg::kFinish))
        ->ShowResult(m_method);
    Sheet()->SetWizardButtons(WizardSheet::kBack | WizardSheet::kFinish);
    return true;
}

void CZanStdCoordWizMethod::OnWizardBack() {
    // Back from the first step returns to Start and sends nothing to the controller.
    if (m_step == 0) {
        Sheet()->SetActivePage(CZanStdCoordWizDlg::kStart);
        return;
    }
    Sheet()->SetWizardButtons(WizardSheet::kBack | WizardSheet::kNext);
    --m_step;
    ShowStep();
}

void CZanStdCoordWizMethod::OnEnter(int point) {
    WizardSheet::HandlerScope running(*Sheet());
    // The enter codes follow kFirstEnterCode: point 2 sends 4 and point 4 sends 6.
    if (!common::RunWindowCommand(
             *this, m_context.document, CZanStdCoordWizDlg::CommandOf(m_method),
             StepArguments(m_robot, kFirstEnterCode + point - 1), StepFailures(m_context))
             .Ok())
        return;
    // Enter rows send nothing, so the following Next only checks the captured fields and advances.
    // A point without a position shows "N/A" and the page stays on its step.
    if (CapturePosition(point))
        OnWizardNext();
}

bool CZanStdCoordWizMethod::CapturePosition(int point) {
    // The position an earlier read stored goes first: a reply without one
    // leaves the point without a position rather than with the last one.
    m_context.document->DataManager()->ModifySecretWheres(
        [&](core::CSecretWheres& positions) { positions.erase(m_robot); });
    const auto query = core::CreateCommand(kQueryWhere);
    if (query) {
        query->Param(QStringLiteral("robot")) = QString::number(m_robot);
        m_context.document->ExecuteCommand(query);  // the stored position is what counts
    }
    core::CSecretWheres positions;
    m_context.document->DataManager()->GetSecretWheres(positions);
    // The point (1-based) selects its pair of edits in m_captured.
    const auto& [x, y] = m_captured[point - 1];
    const core::CWhere* position = positions.Find(m_robot);
    if (!position) {
        x->setText(QStringLiteral("N/A"));
        y->setText(QStringLiteral("N/A"));
        return false;
    }
    // Only the first two axes of the position are shown, as X and Y.
    x->setText(QString::number(position->axis[0]));
    y->setText(QString::number(position->axis[1]));
    return true;
}

CZanStdCoordWiz3Pt::CZanStdCoordWiz3Pt(const WizardContext& context, int robot)
    : CZanStdCoordWizMethod(context, robot, 1, tr("Standard Coordinate Setup - Step 2")) {
    auto* grid = new QGridLayout;
    QPushButton* enter[3];
    for (int point = 1; point <= 3; ++point) {
        enter[point - 1] = NewEnterButton(point);
        grid->addWidget(enter[point - 1], point - 1, 0);
        grid->addWidget(m_captured[point - 1].first, point - 1, 1);
        grid->addWidget(m_captured[point - 1].second, point - 1, 2);
    }
    auto* group = new QGroupBox(tr("Select Axis Direction:"), this);
    auto* directions = new QHBoxLayout(group);
    for (const char* text : {"X+", "X-", "Y+", "Y-"}) {
        auto* radio = new QRadioButton(QLatin1String(text), group);
        radio->setObjectName(QStringLiteral("direction") + QLatin1String(text));
        directions->addWidget(radio);
        m_directions << radio;
    }
    grid->addWidget(group, 3, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Distance Between P1 and P3(mm):"), this), 4, 0, 1, 2);
    CNumberEdit2* distance = NewValueEdit(QStringLiteral("distance"));
    grid->addWidget(distance, 4, 2);

    // The radio buttons are copied into a QWidget list so that the direction row can enable them.
    QList<QWidget*> radios(m_directions.begin(), m_directions.end());
    // Steps 0 to 2 teach P1 to P3. Step 3 sends code 6 with the direction only, step 4 sends code
    // 7 with the distance as num1, and step 5 calculates.
    m_rows = {
        {{enter[0]}, kMoveToP1, {m_captured[0].first, m_captured[0].second}, {}},
        {{enter[1]}, kMoveToP2, {m_captured[1].first, m_captured[1].second}, {}},
        {{enter[2]}, kMoveToP3, {m_captured[2].first, m_captured[2].second}, {}},
        {radios,
         QT_TRANSLATE_NOOP("CZanStdCoordWizMethod",
                           "Select the direction from P1 to P3 and click [Next] to continue."),
         {},
         {{6, {}, true}}},
        {{distance},
         QT_TRANSLATE_NOOP("CZanStdCoordWizMethod",
                           "Enter the distance in mm between P1 and P3 and click [Next] to "
                           "continue."),
         {distance},
         {{7, {distance}}}},
        {{}, kClickNext, {}, {}, true},
    };
    Finish(grid, QStringLiteral("stdcoord-3pt"));
}

CZanStdCoordWiz4Pt::CZanStdCoordWiz4Pt(const WizardContext& context, int robot)
    : CZanStdCoordWizMethod(context, robot, 2, tr("Standard Coordinate Setup - Step 2")) {
    auto* grid = new QGridLayout;
    QPushButton* enter[4];
    for (int point = 1; point <= 4; ++point) {
        enter[point - 1] = NewEnterButton(point);
        grid->addWidget(enter[point - 1], point - 1, 0);
        grid->addWidget(m_captured[point - 1].first, point - 1, 1);
        grid->addWidget(m_captured[point - 1].second, point - 1, 2);
    }
    QWidget* labels[3];
    CNumberEdit2* values[3][2];
    for (int point = 2; point <= 4; ++point) {
        const int i = point - 2;
        labels[i] = new QLabel(tr("Point %1(mm):").arg(point), this);
        values[i][0] = NewValueEdit(QStringLiteral("point%1X").arg(point));
        values[i][1] = NewValueEdit(QStringLiteral("point%1Y").arg(point));
        grid->addWidget(labels[i], 4 + i, 0);
        grid->addWidget(values[i][0], 4 + i, 1);
        grid->addWidget(values[i][1], 4 + i, 2);
    }
    // The lambda captures the arrays by reference, which holds because it is used only within this
    // constructor while they are in scope.
    auto coordinates = [&](int i, const char* guidance, int code) {
        return StepRow{{labels[i], values[i][0], values[i][1]},
                       guidance,
                       {values[i][0], values[i][1]},
                       {{code, {values[i][0], values[i][1]}}}};
    };
    // Each point's coordinates follow right after that point is taught, P2 to P4 sending codes 7,
    // 8 and 9 with X as num1 and Y as num2. The eighth row calculates.
    m_rows = {
        {{enter[0]}, kMoveToP1, {m_captured[0].first, m_captured[0].second}, {}},
        {{enter[1]}, kMoveToP2, {m_captured[1].first, m_captured[1].second}, {}},
        coordinates(0,
                    QT_TRANSLATE_NOOP("CZanStdCoordWizMethod",
                                      "Enter the coordinate value of P2 and click [Next] to "
                                      "continue."),
                    7),
        {{enter[2]}, kMoveToP3, {m_captured[2].first, m_captured[2].second}, {}},
        coordinates(1,
                    QT_TRANSLATE_NOOP("CZanStdCoordWizMethod",
                                      "Enter the coordinate value of P3 and click [Next] to "
                                      "continue."),
                    8),
        {{enter[3]}, kMoveToP4, {m_captured[3].first, m_captured[3].second}, {}},
        coordinates(2,
                    QT_TRANSLATE_NOOP("CZanStdCoordWizMethod",
                                      "Enter the coordinate value of P4 and click [Next] to "
                                      "continue."),
                    9),
        {{}, kClickNext, {}, {}, true},
    };
    Finish(grid, QStringLiteral("stdcoord-4pt"));
}

CZanStdCoordWizSimple::CZanStdCoordWizSimple(const WizardContext& context, int robot)
    : CZanStdCoordWizMethod(context, robot, 3, tr("Standard Coordinate Setup - Step 2")) {
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("X"), this), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Y"), this), 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Arm Length(mm):"), this), 1, 0);
    CNumberEdit2* x = NewValueEdit(QStringLiteral("armLengthX"));
    CNumberEdit2* y = NewValueEdit(QStringLiteral("armLengthY"));
    grid->addWidget(x, 1, 1);
    grid->addWidget(y, 1, 2);
    // Step 0 sends code 3 with no values once the arms are straight. Step 1 sends X as code 4 and
    // Y as code 5, each as num1, and step 2 calculates.
    m_rows = {
        {{},
         QT_TRANSLATE_NOOP("CZanStdCoordWizMethod",
                           "Move X & Y arms straight before click [Next] to continue."),
         {},
         {{3, {}}}},
        {{x, y},
         QT_TRANSLATE_NOOP("CZanStdCoordWizMethod",
                           "Enter the length of X & Y arms and click [Next] to continue."),
         {x, y},
         {{4, {x}}, {5, {y}}}},
        {{}, kClickNext, {}, {}, true},
    };
    Finish(grid, QStringLiteral("stdcoord-simple"));
}

}  // namespace gui::zan::dlg
