/*
 * Computes hand definition data by one of three methods, each using its own command id from
 * CommandOf. The first page sends the chosen method's command with code 0 and jumps to that
 * method's teaching page. The teaching page walks steps 0 to 3, sending code 3 with the hand
 * number, then 4 and 5 (showing the taught positions after each), then 2. After that last step it
 * moves to the method's finish page, which reads the hand's stored result from the data manager.
 * Finish sends code 1 and reloads the HND data windows. Every page shares the same WizardContext.
 */
#include "gui/zan/dlg/handwizard/zanhandwizard.h"

#include "core/idatamanager.h"
#include "core/iftargetdoc.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

using common::dlg::WizardSheet;

// The hand combo lists H0 to H31, so its index is the hand number.
constexpr int kHandNumbers = 32;
// Index of the last teaching step, the one that triggers the calculation. `steps` holds one
// guidance text for each of steps 0 to 3.
constexpr int kLastInputStep = 3;

// Texts for one method: the choice on the first page, the two teach group titles, the guidance for
// each step, and the labels of the finish page's fields.
struct MethodTexts {
    const char* choice;
    const char* teach1;
    const char* teach2;
    const char* steps[4];
    const char* results[3];  // finish fields after the hand number
};

// By method 1 to 3.
const MethodTexts kMethods[] = {
    {QT_TRANSLATE_NOOP("CZanHandWizard", "Hands attached to 2nd arm (Cartesian type)"),
     QT_TRANSLATE_NOOP("CZanHandWizard", "Teach 1 (Robot manipulator tip)"),
     QT_TRANSLATE_NOOP("CZanHandWizard", "Teach 2 (Tool tip)"),
     {QT_TRANSLATE_NOOP("CZanHandWizard",
                        "Set hand definition data by teaching the same point to the robot "
                        "manipulator tip and tool tip.\nSelect the hand number and press [Next] "
                        "to continue."),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Move the robot and press [Next] to continue."),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Move the robot and press [Next] to continue."),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Press [Next] to calculate.")},
     {QT_TRANSLATE_NOOP("CZanHandWizard", "X-axis offset :"),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Y-axis offset :"),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Z-axis offset :")}},
    {QT_TRANSLATE_NOOP("CZanHandWizard", "Hands attached to 2nd arm (SCARA type)"),
     QT_TRANSLATE_NOOP("CZanHandWizard", "Teach 1 (Righty and hand attached)"),
     QT_TRANSLATE_NOOP("CZanHandWizard", "Teach 2 (Lefty and hand attached)"),
     {QT_TRANSLATE_NOOP("CZanHandWizard",
                        "Set hand definition data by teaching the same point to the tool tip in "
                        "both right-hand system and left-hand system.\nSelect the hand number and "
                        "press [Next] to continue."),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Move the robot and press [Next] to continue."),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Move the robot and press [Next] to continue."),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Press [Next] to calculate.")},
     {QT_TRANSLATE_NOOP("CZanHandWizard", "Offset from 2nd arm :"),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Difference between hand length and 2nd arm length :"),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Z-axis offset :")}},
    {QT_TRANSLATE_NOOP("CZanHandWizard", "Hands attached to R-axis"),
     QT_TRANSLATE_NOOP("CZanHandWizard", "Teach 1 (Hand attached)"),
     QT_TRANSLATE_NOOP("CZanHandWizard", "Teach 2 (Hand attached and another angle)"),
     {QT_TRANSLATE_NOOP("CZanHandWizard", "Select the hand number and press [Next] to continue."),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Move the robot and press [Next] to continue."),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Move the robot and press [Next] to continue."),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Press [Next] to calculate.")},
     {QT_TRANSLATE_NOOP("CZanHandWizard", "Hand angle :"),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Hand length :"),
      QT_TRANSLATE_NOOP("CZanHandWizard", "Z-axis offset :")}},
};
// Units of the finish fields by method.
const char* const kUnits[3][3] = {
    {QT_TRANSLATE_NOOP("CZanHandWizard", "mm"), QT_TRANSLATE_NOOP("CZanHandWizard", "mm"),
     QT_TRANSLATE_NOOP("CZanHandWizard", "mm")},
    {QT_TRANSLATE_NOOP("CZanHandWizard", "pulse"), QT_TRANSLATE_NOOP("CZanHandWizard", "mm"),
     QT_TRANSLATE_NOOP("CZanHandWizard", "mm")},
    {QT_TRANSLATE_NOOP("CZanHandWizard", "degree"), QT_TRANSLATE_NOOP("CZanHandWizard", "mm"),
     QT_TRANSLATE_NOOP("CZanHandWizard", "mm")}};

// Valid only for methods 1 to 3, stored at index method - 1.
const MethodTexts& TextsOf(int method) {
    return kMethods[method - 1];
}

// Translates in the CZanHandWizard context, the same context the QT_TRANSLATE_NOOP marks in the
// tables use.
QString Tr(const char* text) {
    return QCoreApplication::translate("CZanHandWizard", text);
}

// Removes the result stored for `hand` by the method's earlier runs.
void ForgetResult(core::IFDataManager& store, int method, int hand) {
    // Methods 1 and 2 each clear their own store; any other method clears the R-axis store.
    if (method == 1)
        store.ModifySecretHndArm2Xys(
            [&](core::CSecretHndArm2Xys& results) { results.erase(hand); });
    else if (method == 2)
        store.ModifySecretHndArm2Scrs(
            [&](core::CSecretHndArm2Scrs& results) { results.erase(hand); });
    else
        store.ModifySecretHndRAxes([&](core::CSecretHndRAxes& results) { results.erase(hand); });
}

QLineEdit* ReadOnlyEdit(QWidget* parent, const QString& name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    common::dlg::ShowReadOnly(edit);
    return edit;
}

// A teach group: X, Y, Z (and R) read-only edits, named "<prefix>X" ...
QGroupBox* TeachGroup(QWidget* parent, const QString& title, const QString& prefix, int axes,
                      QList<QLineEdit*>& fields) {
    // Creates `axes` rows (at most 4) labelled with the axis letter and appends the edits to
    // `fields` in X, Y, Z, R order.
    auto* group = new QGroupBox(title, parent);
    auto* form = new QFormLayout(group);
    static const char* const kAxes[] = {"X", "Y", "Z", "R"};
    for (int axis = 0; axis < axes; ++axis) {
        QLineEdit* edit = ReadOnlyEdit(group, prefix + QLatin1String(kAxes[axis]));
        form->addRow(QLatin1String(kAxes[axis]), edit);
        fields << edit;
    }
    return group;
}

}  // namespace

// Valid only for methods 1 to 3.
std::uint32_t CZanHandWizard::CommandOf(int method) {
    static constexpr std::uint32_t kCommands[] = {0x1036, 0x1037, 0x1038};
    return kCommands[method - 1];
}

// Pages are added in this order: the first page, then a teaching page and a finish page for each
// method in turn. Only Next is offered at the start.
CZanHandWizard::CZanHandWizard(WizardContext context, QWidget* parent)
    : WizardSheet(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("handWizard"));
    AddPage(new CZanHandWizardPage1(m_context));
    for (int method = 1; method <= 3; ++method) {
        AddPage(new CZanHandWizardMethod(m_context, method));
        AddPage(new CZanHandWizardFinish(m_context, method));
    }
    SetWizardButtons(kNext);
}

// One radio per method; they share this parent and are auto-exclusive, and method 1 starts
// checked, so exactly one is always checked.
CZanHandWizardPage1::CZanHandWizardPage1(const WizardContext& context)
    : WizardPage(tr("Hand Wizard - Step1")), m_context(context) {
    auto* layout = new QVBoxLayout(this);
    for (int method = 1; method <= 3; ++method) {
        auto* radio = new QRadioButton(Tr(TextsOf(method).choice), this);
        radio->setObjectName(QStringLiteral("method%1").arg(method));
        layout->addWidget(radio);
        m_methods << radio;
    }
    m_methods.first()->setChecked(true);
    layout->addStretch();
    QPlainTextEdit* guidance = common::dlg::NewGuidanceBox(this);
    guidance->setPlainText(tr("Select the desired options and press [Next] to continue."));
    layout->addWidget(guidance);
}

void CZanHandWizardPage1::OnSetActive() {
    Sheet()->SetWizardButtons(WizardSheet::kNext);
}

// Only the checked method's command is sent, with code 0 and the selected robot. If it succeeds,
// the sheet jumps to that method's teaching page; if it fails, the wizard stays here.
void CZanHandWizardPage1::OnWizardNext() {
    for (int method = 1; method <= 3; ++method) {
        if (!m_methods[method - 1]->isChecked())
            continue;
        if (common::RunWindowCommand(*this, m_context.document, CZanHandWizard::CommandOf(method),
                                     StepArguments(m_context.SelectedRobot(), 0),
                                     StepFailures(m_context))
                .Ok())
            Sheet()->SetActivePage(CZanHandWizard::TeachingPageOf(method));
        return;
    }
}

CZanHandWizardMethod::CZanHandWizardMethod(const WizardContext& context, int method)
    : WizardPage(tr("Hand Wizard - Step2")),
      m_context(context),
      m_method(method),
      m_hand(new QComboBox(this)),
      m_guidance(common::dlg::NewGuidanceBox(this)) {
    // Method 3 also takes an R value, so its teach groups have four fields instead of three.
    const int axes = method == 3 ? 4 : 3;
    m_hand->setObjectName(QStringLiteral("handNumber"));
    for (int hand = 0; hand < kHandNumbers; ++hand)
        m_hand->addItem(QStringLiteral("H%1").arg(hand));

    auto* handRow = new QHBoxLayout;
    handRow->addWidget(new QLabel(tr("Hand Number :"), this));
    handRow->addWidget(m_hand);
    handRow->addStretch();
    auto* teach = new QHBoxLayout;
    teach->addWidget(
        TeachGroup(this, Tr(TextsOf(method).teach1), QStringLiteral("teach1"), axes, m_teach1));
    teach->addWidget(
        TeachGroup(this, Tr(TextsOf(method).teach2), QStringLiteral("teach2"), axes, m_teach2));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(handRow);
    layout->addLayout(teach);
    layout->addStretch();
    layout->addWidget(m_guidance);
    // This runs before AddPage has placed the page in a sheet, which is why ShowStep checks
    // Sheet() before setting buttons.
    ResetFields();
    ShowStep();
}

void CZanHandWizardMethod::ResetFields() {
    m_hand->setCurrentIndex(0);
    for (QLineEdit* edit : m_teach1 + m_teach2)
        edit->clear();
}

void CZanHandWizardMethod::OnSetActive() {
    ShowStep();
}

// A step past kLastInputStep means the calculation succeeded. m_step is put back to 3, so Back
// from the finish page lands on "Press [Next] to calculate". The finish page receives the hand
// number and reads the result itself.
void CZanHandWizardMethod::ShowStep() {
    if (m_step > kLastInputStep) {
        // The calculation is done: its result goes to the finish page.
        auto* finish = static_cast<CZanHandWizardFinish*>(
            Sheet()->Page(CZanHandWizard::FinishPageOf(m_method)));
        m_step = kLastInputStep;
        Sheet()->SetActivePage(CZanHandWizard::FinishPageOf(m_method));
        finish->SetHandNumber(m_hand->currentIndex());
        finish->ShowResult();
        Sheet()->SetWizardButtons(WizardSheet::kBack | WizardSheet::kFinish);
        return;
    }
    m_guidance->setPlainText(Tr(TextsOf(m_method).steps[m_step]));
    // The hand can be changed only at step 0, because that is the only step that sends it.
    m_hand->setEnabled(m_step == 0);
    if (Sheet())
        Sheet()->SetWizardButtons(WizardSheet::kBack | WizardSheet::kNext);
}

// Sends this method's command with the step code, the selected robot and any values, and returns
// whether the command succeeded.
bool CZanHandWizardMethod::SendStep(int code, const StepValues& values) {
    return common::RunWindowCommand(*this, m_context.document, CZanHandWizard::CommandOf(m_method),
                                    StepArguments(m_context.SelectedRobot(), code, values),
                                    StepFailures(m_context))
        .Ok();
}

// Each step advances only if its command succeeds; a failure leaves m_step unchanged so the user
// can press Next again. Step 0 sends the hand as num1.
void CZanHandWizardMethod::OnWizardNext() {
    switch (m_step) {
        case 0:
            if (!SendStep(3, {{QStringLiteral("num1"), QString::number(m_hand->currentIndex())}}))
                return;
            break;
        case 1:
            if (!SendStep(4))
                return;
            ShowTaughtPosition(m_context, m_teach1);
            break;
        case 2:
            if (!SendStep(5))
                return;
            ShowTaughtPosition(m_context, m_teach2);
            break;
        case 3:
            // The last run's result for the hand goes first: a reply without
            // one shows nothing rather than the old values as this run's.
            ForgetResult(*m_context.document->DataManager(), m_method, m_hand->currentIndex());
            if (!SendStep(2))
                return;
            break;
        default:
            return;
    }
    // After step 3 this makes m_step 4, and ShowStep then moves to the finish page.
    ++m_step;
    ShowStep();
}

// At step 0 Back returns to the first page. Otherwise it moves one step back without sending any
// command, and the taught fields keep their values.
void CZanHandWizardMethod::OnWizardBack() {
    if (m_step == 0) {
        Sheet()->SetActivePage(CZanHandWizard::kPage1);
        return;
    }
    --m_step;
    ShowStep();
}

// The first field shows the hand number. It is followed by the method's three results, each
// labelled with its unit from kUnits.
CZanHandWizardFinish::CZanHandWizardFinish(const WizardContext& context, int method)
    : WizardPage(tr("Hand Wizard - Finish")),
      m_context(context),
      m_method(method),
      m_guidance(common::dlg::NewGuidanceBox(this)) {
    auto* form = new QFormLayout;
    m_fields << ReadOnlyEdit(this, QStringLiteral("resultHand"));
    form->addRow(tr("Hand Number :"), m_fields.first());
    for (int i = 0; i < 3; ++i) {
        QLineEdit* edit = ReadOnlyEdit(this, QStringLiteral("result%1").arg(i + 1));
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(new QLabel(Tr(kUnits[method - 1][i]), this));
        form->addRow(Tr(TextsOf(method).results[i]), row);
        m_fields << edit;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch();
    layout->addWidget(m_guidance);
}

void CZanHandWizardFinish::ShowResult() {
    m_guidance->setPlainText(tr("Press [Finish] to set."));
    // Without a result of this run the fields stay empty.
    for (QLineEdit* field : m_fields)
        field->clear();
    // Each method reads its own result store and looks up the hand. The texts are the number
    // followed by three values, mostly through FormatTruncated3; method 2's arm2Offset is printed
    // with QString::number.
    const auto& store = *m_context.document->DataManager();
    QStringList texts;
    if (m_method == 1) {
        core::CSecretHndArm2Xys results;
        store.GetSecretHndArm2Xys(results);
        const auto* result = results.Find(m_hand);
        if (!result)
            return;
        texts << QString::number(result->number);
        for (double offset : result->offset)
            texts << FormatTruncated3(offset);
    } else if (m_method == 2) {
        core::CSecretHndArm2Scrs results;
        store.GetSecretHndArm2Scrs(results);
        const auto* result = results.Find(m_hand);
        if (!result)
            return;
        texts << QString::number(result->number) << QString::number(result->arm2Offset)
              << FormatTruncated3(result->lengthDiff) << FormatTruncated3(result->zOffset);
    } else {
        core::CSecretHndRAxes results;
        store.GetSecretHndRAxes(results);
        const auto* result = results.Find(m_hand);
        if (!result)
            return;
        texts << QString::number(result->number) << FormatTruncated3(result->angle)
              << FormatTruncated3(result->length) << FormatTruncated3(result->zOffset);
    }
    for (int i = 0; i < m_fields.size(); ++i)
        m_fields[i]->setText(texts[i]);
}

// Returns to the teaching page, which is still at step 3, and offers Back and Next again.
void CZanHandWizardFinish::OnWizardBack() {
    Sheet()->SetActivePage(CZanHandWizard::TeachingPageOf(m_method));
    Sheet()->SetWizardButtons(WizardSheet::kBack | WizardSheet::kNext);
}

// Code 1 is sent only from here. If it fails, this returns false; otherwise the windows showing
// HND data are reloaded and it returns true.
bool CZanHandWizardFinish::OnWizardFinish() {
    if (!common::RunWindowCommand(*this, m_context.document, CZanHandWizard::CommandOf(m_method),
                                  StepArguments(m_context.SelectedRobot(), 1),
                                  StepFailures(m_context))
             .Ok())
        return false;
    m_context.ReloadDataWindows(QStringLiteral("HND"));
    return true;
}

}  // namespace gui::zan::dlg
