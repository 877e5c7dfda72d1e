/*
 * Builds a four-page shift wizard: a method choice, one step page for each method, and a finish
 * page that shows the calculated shift. Each Next sends the method's command with the selected
 * robot, a step code and step values through `RunWindowCommand`, and moves on only when that
 * command succeeds. A method page walks its own static step table, enabling just the controls of
 * the current step. After the last step it opens the finish page, which reads the result for the
 * chosen shift from the data manager and sends code 1 on Finish.
 */
#include "gui/zan/dlg/shiftwizard/zanshiftwizard.h"

#include "core/idatamanager.h"
#include "core/iftargetdoc.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

using common::dlg::WizardSheet;

// The combo offers S0 to S39. Its index is both the shift number sent and the key the result is
// looked up and erased by.
constexpr int kShiftNumbers = 40;

// Read-only edits display taught points and results; editable ones are restricted to numbers by
// `AcceptOnlyNumber`.
QLineEdit* Edit(QWidget* parent, const QString& name, bool readOnly) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    if (readOnly)
        common::dlg::ShowReadOnly(edit);
    else
        AcceptOnlyNumber(edit, true);
    return edit;
}

// Empty value edits count as 0.000, written back before they are sent.
QStringList ValueTexts(const QList<QLineEdit*>& edits) {
    QStringList texts;
    for (QLineEdit* edit : edits) {
        if (edit->text().isEmpty())
            edit->setText(QStringLiteral("0.000"));
        texts << edit->text();
    }
    return texts;
}

}  // namespace

CZanShiftWizard::CZanShiftWizard(WizardContext context, QWidget* parent)
    : WizardSheet(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("shiftWizard"));
    AddPage(new CZanShiftWizardPage1(m_context));
    // Each method page gets its method number, which picks its step table, step count,
    // illustration and direction or value controls.
    AddPage(new CZanShiftWizardMethod(m_context, 1));
    AddPage(new CZanShiftWizardMethod(m_context, 2));
    AddPage(new CZanShiftWizardFinish(m_context));
    SetWizardButtons(kNext);
}

CZanShiftWizardPage1::CZanShiftWizardPage1(const WizardContext& context)
    : WizardPage(tr("Shift Wizard - Step1")),
      m_context(context),
      m_method1(new QRadioButton(tr("Method1"), this)),
      m_method2(new QRadioButton(tr("Method2"), this)) {
    m_method1->setObjectName(QStringLiteral("method1"));
    m_method2->setObjectName(QStringLiteral("method2"));
    m_method1->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_method1);
    layout->addWidget(m_method2);
    layout->addStretch();
    QPlainTextEdit* guidance = common::dlg::NewGuidanceBox(this);
    guidance->setPlainText(tr("Select the desired options and press [Next] to continue."));
    layout->addWidget(guidance);
}

void CZanShiftWizardPage1::OnSetActive() {
    Sheet()->SetWizardButtons(WizardSheet::kNext);
}

// With neither radio checked no command is sent. Otherwise step code 0 starts the chosen method,
// and only on success does the wizard jump to that method's page.
void CZanShiftWizardPage1::OnWizardNext() {
    const int method = m_method1->isChecked() ? 1 : m_method2->isChecked() ? 2 : 0;
    if (!method)
        return;
    if (common::RunWindowCommand(*this, m_context.document, CZanShiftWizard::CommandOf(method),
                                 StepArguments(m_context.SelectedRobot(), 0),
                                 StepFailures(m_context))
            .Ok())
        Sheet()->SetActivePage(method == 1 ? CZanShiftWizard::kMethod1 : CZanShiftWizard::kMethod2);
}

const CZanShiftWizardMethod::StepRow* CZanShiftWizardMethod::Rows() const {
    // Each row pairs the step's action with the step code `SendStep` sends and guidance text that
    // `QT_TR_NOOP` only marks; `ShowStep` translates it with `tr`.
    static const StepRow kMethod1[] = {
        {Action::kShiftNumber, 3,
         QT_TR_NOOP("Select the shift number and press [Next] to continue.")},
        {Action::kTeach1, 4,
         QT_TR_NOOP("Move the robot to Point1(shift coordinate origin) and press [Next] to "
                    "continue.")},
        {Action::kTeach2, 5, QT_TR_NOOP("Move the robot to Point2 and press [Next] to continue.")},
        {Action::kDirection, 6,
         QT_TR_NOOP("Select Coordinate Direction and press [Next] to continue.")},
        {Action::kCalculate, 2, QT_TR_NOOP("Press [Next] to calculate.")},
    };
    static const StepRow kMethod2[] = {
        {Action::kShiftNumber, 3,
         QT_TR_NOOP("Select the shift number and press [Next] to continue.")},
        {Action::kTeach1, 4, QT_TR_NOOP("Move the robot to Point1 and press [Next] to continue.")},
        {Action::kValues1, 5,
         QT_TR_NOOP("Enter the value of Point1 and press [Next] to continue.")},
        {Action::kTeach2, 6, QT_TR_NOOP("Move the robot to Point2 and press [Next] to continue.")},
        {Action::kValues2, 7,
         QT_TR_NOOP("Enter the value of Point2 and press [Next] to continue.")},
        {Action::kCalculate, 2, QT_TR_NOOP("Press [Next] to calculate.")},
    };
    return m_method == 1 ? kMethod1 : kMethod2;
}

// Must equal the row counts of `kMethod1` (5) and `kMethod2` (6), since `Rows()[m_step]` is read
// for every step below this count.
int CZanShiftWizardMethod::StepCount() const {
    return m_method == 1 ? 5 : 6;
}

CZanShiftWizardMethod::CZanShiftWizardMethod(const WizardContext& context, int method)
    : WizardPage(tr("Shift Wizard - Step2")),
      m_context(context),
      m_method(method),
      m_shift(new QComboBox(this)),
      m_teach1(new QPushButton(tr("Teach"), this)),
      m_teach2(new QPushButton(tr("Teach"), this)),
      m_guidance(common::dlg::NewGuidanceBox(this)) {
    m_shift->setObjectName(QStringLiteral("shiftNumber"));
    m_teach1->setObjectName(QStringLiteral("teach1"));
    m_teach2->setObjectName(QStringLiteral("teach2"));
    for (int shift = 0; shift < kShiftNumbers; ++shift)
        m_shift->addItem(QStringLiteral("S%1").arg(shift));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Shift Number :"), this), 0, 0);
    grid->addWidget(m_shift, 0, 1);
    static const char* const kAxes[] = {"X", "Y", "Z"};
    for (int axis = 0; axis < 3; ++axis)
        grid->addWidget(new QLabel(QLatin1String(kAxes[axis]), this), 1, 2 + axis, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Point 1 (1st P)"), this), 2, 0);
    grid->addWidget(m_teach1, 2, 1);
    grid->addWidget(new QLabel(tr("Point 2 (2nd P)"), this), 4, 0);
    grid->addWidget(m_teach2, 4, 1);
    // Point 2 and its values have only X and Y, so those lists hold two edits while point 1's hold
    // three.
    for (int axis = 0; axis < 3; ++axis) {
        m_point1 << Edit(this, QStringLiteral("point1%1").arg(QLatin1String(kAxes[axis])), true);
        grid->addWidget(m_point1.last(), 2, 2 + axis);
        if (axis < 2) {
            m_point2 << Edit(this, QStringLiteral("point2%1").arg(QLatin1String(kAxes[axis])),
                             true);
            grid->addWidget(m_point2.last(), 4, 2 + axis);
        }
    }
    auto* top = new QHBoxLayout;
    top->addLayout(grid, 1);
    top->addWidget(
        common::dlg::NewIllustration(
            this, method == 1 ? QStringLiteral("shift-method1") : QStringLiteral("shift-method2")),
        0, Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // Direction radios exist only on the method 1 page and value edits only on the method 2 page,
    // so the other page's lists stay empty and loops over them do nothing.
    if (method == 1) {
        auto* group = new QGroupBox(tr("Coordinate Direction"), this);
        auto* row = new QHBoxLayout(group);
        static const char* const kDirections[] = {"X+", "X-", "Y+", "Y-"};
        for (const char* direction : kDirections) {
            auto* radio = new QRadioButton(QLatin1String(direction), group);
            radio->setObjectName(QStringLiteral("direction") + QLatin1String(direction));
            row->addWidget(radio);
            m_directions << radio;
        }
        layout->addWidget(group);
    } else {
        grid->addWidget(new QLabel(tr("Value"), this), 3, 1, Qt::AlignRight);
        grid->addWidget(new QLabel(tr("Value"), this), 5, 1, Qt::AlignRight);
        for (int axis = 0; axis < 3; ++axis) {
            m_values1 << Edit(this, QStringLiteral("value1%1").arg(QLatin1String(kAxes[axis])),
                              false);
            grid->addWidget(m_values1.last(), 3, 2 + axis);
            if (axis < 2) {
                m_values2 << Edit(this, QStringLiteral("value2%1").arg(QLatin1String(kAxes[axis])),
                                  false);
                grid->addWidget(m_values2.last(), 5, 2 + axis);
            }
        }
    }
    layout->addStretch();
    layout->addWidget(m_guidance);
    connect(m_teach1, &QPushButton::clicked, this, [this] { OnTeach(1); });
    connect(m_teach2, &QPushButton::clicked, this, [this] { OnTeach(2); });
    ResetFields();
    ShowStep();
}

void CZanShiftWizardMethod::ResetFields() {
    m_shift->setCurrentIndex(0);
    for (QLineEdit* edit : m_point1 + m_point2 + m_values1 + m_values2)
        edit->clear();
    // X+ is the default direction, matching index 0 sent for the direction step.
    if (!m_directions.isEmpty())
        m_directions.first()->setChecked(true);
}

void CZanShiftWizardMethod::OnSetActive() {
    ShowStep();
}

// Shows the current step, or hands over to the finish page once every step is done. Going past the
// end pulls `m_step` back to the last row. For method 1, `m_step` 5 becomes 4, so coming Back from
// finish shows "Press [Next] to calculate" again.
void CZanShiftWizardMethod::ShowStep() {
    if (m_step >= StepCount()) {
        m_step = StepCount() - 1;
        Sheet()->SetActivePage(CZanShiftWizard::kFinish);
        static_cast<CZanShiftWizardFinish*>(Sheet()->Page(CZanShiftWizard::kFinish))
            ->ShowResult(m_method, m_shift->currentIndex());
        Sheet()->SetWizardButtons(WizardSheet::kBack | WizardSheet::kFinish);
        return;
    }
    const StepRow& row = Rows()[m_step];
    m_guidance->setPlainText(tr(row.guidance));
    m_shift->setEnabled(row.action == Action::kShiftNumber);
    m_teach1->setEnabled(row.action == Action::kTeach1);
    m_teach2->setEnabled(row.action == Action::kTeach2);
    for (QRadioButton* radio : m_directions)
        radio->setEnabled(row.action == Action::kDirection);
    for (QLineEdit* edit : m_values1)
        edit->setEnabled(row.action == Action::kValues1);
    for (QLineEdit* edit : m_values2)
        edit->setEnabled(row.action == Action::kValues2);
    // The constructor calls `ShowStep` before `AddPage` places the page in a sheet, so the buttons
    // are set only when a sheet is there.
    if (Sheet())
        Sheet()->SetWizardButtons(WizardSheet::kBack | WizardSheet::kNext);
}

bool CZanShiftWizardMethod::SendStep(int code, const StepValues& values) {
    return common::RunWindowCommand(*this, m_context.document, CZanShiftWizard::CommandOf(m_method),
                                    StepArguments(m_context.SelectedRobot(), code, values),
                                    StepFailures(m_context))
        .Ok();
}

// Collects the current step's values and sends them with the row's code. The direction step sends
// its radio index: X+ 0, X- 1, Y+ 2, Y- 3. Teach steps send no values; after success they display
// the taught position. A failed send leaves `m_step` unchanged so the same step can be retried.
void CZanShiftWizardMethod::OnWizardNext() {
    if (m_step >= StepCount())
        return;
    const StepRow& row = Rows()[m_step];
    StepValues values;
    switch (row.action) {
        case Action::kShiftNumber:
            values = NumberedValues({QString::number(m_shift->currentIndex())});
            break;
        case Action::kDirection: {
            int direction = 0;
            for (int i = 0; i < m_directions.size(); ++i) {
                if (m_directions[i]->isChecked())
                    direction = i;
            }
            values = NumberedValues({QString::number(direction)});
            break;
        }
        case Action::kValues1:
            // Empty edits are sent, and left showing, as 0.000.
            values = NumberedValues(ValueTexts(m_values1));
            break;
        case Action::kValues2:
            values = NumberedValues(ValueTexts(m_values2));
            break;
        case Action::kCalculate: {
            // The last run's result for the shift goes first: a reply
            // without one shows nothing rather than the old values as this
            // run's.
            const int shift = m_shift->currentIndex();
            // The document is dereferenced without a check here, unlike the step sends.
            auto& store = *m_context.document->DataManager();
            if (m_method == 1)
                store.ModifySecretSftMtd1s([&](core::CSecretSftMtd1s& r) { r.erase(shift); });
            else
                store.ModifySecretSftMtd2s([&](core::CSecretSftMtd2s& r) { r.erase(shift); });
            break;
        }
        default:
            break;
    }
    if (!SendStep(row.code, values))
        return;
    // Taught positions are shown only after the controller accepted the teach step.
    if (row.action == Action::kTeach1)
        ShowTaughtPosition(m_context, m_point1);
    else if (row.action == Action::kTeach2)
        ShowTaughtPosition(m_context, m_point2);
    ++m_step;
    ShowStep();
}

// A Teach button acts as Next, but only on its own teach step; at any other step the click does
// nothing.
void CZanShiftWizardMethod::OnTeach(int point) {
    const Action teach = point == 1 ? Action::kTeach1 : Action::kTeach2;
    if (m_step >= StepCount() || Rows()[m_step].action != teach)
        return;
    WizardSheet::HandlerScope running(*Sheet());
    OnWizardNext();
}

// Back never sends a command. From the first step it returns to the method choice; otherwise it
// shows the previous step.
void CZanShiftWizardMethod::OnWizardBack() {
    if (m_step == 0) {
        Sheet()->SetActivePage(CZanShiftWizard::kPage1);
        return;
    }
    --m_step;
    ShowStep();
}

CZanShiftWizardFinish::CZanShiftWizardFinish(const WizardContext& context)
    : WizardPage(tr("Shift Wizard - Finish")),
      m_context(context),
      m_guidance(common::dlg::NewGuidanceBox(this)) {
    auto* form = new QFormLayout;
    // The finish fields hold the shift number and four deltas, in the order `ShowResult` fills
    // them.
    const QString labels[] = {tr("Shift Number :"), QStringLiteral("dX:"), QStringLiteral("dY:"),
                              QStringLiteral("dZ:"), QStringLiteral("dR:")};
    const char* const names[] = {"resultShift", "resultDX", "resultDY", "resultDZ", "resultDR"};
    for (int i = 0; i < 5; ++i) {
        m_fields << Edit(this, QLatin1String(names[i]), true);
        form->addRow(labels[i], m_fields.last());
    }
    auto* top = new QHBoxLayout;
    top->addLayout(form, 1);
    top->addWidget(common::dlg::NewIllustration(this, QStringLiteral("shift-result")), 0,
                   Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addStretch();
    layout->addWidget(m_guidance);
}

// Records the method for Back and Finish and fills the fields from the stored result for `shift`.
// Because the calculate step erased any older result for that shift first, a missing entry means
// this run produced none and the fields stay empty.
void CZanShiftWizardFinish::ShowResult(int method, int shift) {
    m_method = method;
    m_shiftNumber = shift;
    m_guidance->setPlainText(tr("Press [Finish] to set."));
    // Without a result of this run the fields stay empty.
    for (QLineEdit* field : m_fields)
        field->clear();
    const auto show = [this, shift](const auto& results) {
        const core::CShiftDelta* result = results.Find(shift);
        if (!result)
            return;
        m_fields[0]->setText(QString::number(result->number));
        for (int i = 0; i < 4; ++i)
            m_fields[i + 1]->setText(FormatTruncated3(result->delta[static_cast<std::size_t>(i)]));
    };
    const auto& store = *m_context.document->DataManager();
    if (method == 1) {
        core::CSecretSftMtd1s results;
        store.GetSecretSftMtd1s(results);
        show(results);
    } else {
        core::CSecretSftMtd2s results;
        store.GetSecretSftMtd2s(results);
        show(results);
    }
}

void CZanShiftWizardFinish::OnWizardBack() {
    // Returns to the page of the method that produced this result, with Back and Next buttons
    // rather than Finish.
    Sheet()->SetActivePage(m_method == 1 ? CZanShiftWizard::kMethod1 : CZanShiftWizard::kMethod2);
    Sheet()->SetWizardButtons(WizardSheet::kBack | WizardSheet::kNext);
}

// Finish sends step code 1. On failure it returns false; on success the SFT data windows are
// reloaded and it returns true.
bool CZanShiftWizardFinish::OnWizardFinish() {
    if (!common::RunWindowCommand(*this, m_context.document, CZanShiftWizard::CommandOf(m_method),
                                  StepArguments(m_context.SelectedRobot(), 1),
                                  StepFailures(m_context))
             .Ok())
        return false;
    m_context.ReloadDataWindows(QStringLiteral("SFT"));
    return true;
}

}  // namespace gui::zan::dlg
