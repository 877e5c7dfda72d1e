/*
 * Runs the controller's pallet procedure from one wizard page, one step at a time. Each Next sends
 * the current step's command with its step code and values; only on success does m_step advance
 * and ShowStep redraw which controls are enabled, the guidance and the buttons. Steps 0 to 2 take
 * the pallet and dimension, the counts and the start point; steps 3 to 7 take P[1] to P[5], typed
 * or taught, where a teach reads back the robot's Cartesian position. Step 8 calculates and step
 * 9's Finish sends the set code and reloads the pallet and point windows. A 2D pallet skips step 7
 * both ways.
 */
#include "gui/zan/dlg/zanpalletwizard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

using common::dlg::WizardSheet;

// Listed as PL0 to PL39; the list index is what step 0 sends.
constexpr int kPalletNumbers = 40;
// Point steps 3 to 7 hold P[1] to P[5]; a 2D pallet goes from step 6 straight to 8.
constexpr int kFirstPointStep = 3;
constexpr int kFifthPointStep = 7;
constexpr int kCalculateStep = 8;
// Step codes of the procedure.
constexpr int kCodeStart = 0;
constexpr int kCodeSet = 1;
constexpr int kCodeCalculate = 2;
constexpr int kCodePallet = 3;
constexpr int kCodeCounts = 5;
constexpr int kCodeStartPoint = 6;
// The teach code for row r is 7 + r - 1 and its values code 12 + r - 1; for example P[3] teaches
// with 9 and sends its values with 14.
constexpr int kCodeFirstTeach = 7;    // 7 to 11 teach P[1] to P[5]
constexpr int kCodeFirstValues = 12;  // 12 to 16 the values of P[1] to P[5]

// A field of a number: a count or point number (`real` false) or a value.
QLineEdit* Edit(QWidget* parent, const QString& name, bool real = false) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    AcceptOnlyNumber(edit, real);
    return edit;
}

// The field's text, after an empty field has been given `empty`.
QString TextOr(QLineEdit* edit, const QString& empty) {
    // Writing the default into the field makes the field show what is sent; an empty NX, for
    // example, becomes "1".
    if (edit->text().isEmpty())
        edit->setText(empty);
    return edit->text();
}

}  // namespace

CZanPalletWizard::CZanPalletWizard(WizardContext context, QWidget* parent)
    : WizardSheet(parent), m_context(std::move(context)) {
    setObjectName(QStringLiteral("palletWizard"));
    // Shows the first step before the sheet runs so the guidance and enabled controls are set from
    // the start.
    auto* page = new CZanPalletWizardPage1(m_context);
    AddPage(page);
    page->ShowStep();
}

QString CZanPalletWizardPage1::RowLabel(int row, int startPoint) {
    // For example, row 2 with start point 100 gives "P[2] : (P101)".
    return QStringLiteral("P[%1] : (P%2)").arg(row).arg(startPoint + row - 1);
}

int CZanPalletWizardPage1::NextStep(int step, bool twoD) {
    ++step;
    // On a 2D pallet step 6 goes to 8; on 3D it goes to 7.
    return step == kFifthPointStep && twoD ? kCalculateStep : step;
}

int CZanPalletWizardPage1::PreviousStep(int step, bool twoD) {
    // On a 2D pallet Back from step 8 goes to 6; every other step goes back by one.
    return step == kCalculateStep && twoD ? step - 2 : step - 1;
}

CZanPalletWizardPage1::CZanPalletWizardPage1(const WizardContext& context)
    : WizardPage(tr("Pallet Wizard")),
      m_context(context),
      m_pallet(new QComboBox(this)),
      m_dimension(new QComboBox(this)),
      m_nx(Edit(this, QStringLiteral("nx"))),
      m_ny(Edit(this, QStringLiteral("ny"))),
      m_nz(Edit(this, QStringLiteral("nz"))),
      m_start(Edit(this, QStringLiteral("startPoint"))),
      m_guidance(common::dlg::NewGuidanceBox(this)) {
    m_pallet->setObjectName(QStringLiteral("palletNumber"));
    m_dimension->setObjectName(QStringLiteral("dimension"));
    for (int pallet = 0; pallet < kPalletNumbers; ++pallet)
        m_pallet->addItem(QStringLiteral("PL%1").arg(pallet));
    m_dimension->addItems({QStringLiteral("2D"), QStringLiteral("3D")});
    // Starts on 3D, so the fifth point is used unless 2D is chosen.
    m_dimension->setCurrentIndex(1);

    auto* top = new QGridLayout;
    top->addWidget(new QLabel(tr("Pallet Number:"), this), 0, 0);
    top->addWidget(m_pallet, 0, 1);
    top->addWidget(new QLabel(tr("Pallet Dimension:"), this), 0, 2);
    top->addWidget(m_dimension, 0, 3);
    top->addWidget(new QLabel(QStringLiteral("NX:"), this), 1, 0);
    top->addWidget(m_nx, 1, 1);
    top->addWidget(new QLabel(QStringLiteral("NY:"), this), 1, 2);
    top->addWidget(m_ny, 1, 3);
    top->addWidget(new QLabel(QStringLiteral("NZ:"), this), 1, 4);
    top->addWidget(m_nz, 1, 5);
    top->addWidget(new QLabel(tr("Start point number:"), this), 2, 0, 1, 2);
    top->addWidget(m_start, 2, 2);

    auto* points = new QGridLayout;
    // Axis columns start at column 2, after the label and the Teach button.
    for (int axis = 0; axis < 6; ++axis)
        points->addWidget(new QLabel(QStringLiteral("A%1 (mm)").arg(axis + 1), this), 0, 2 + axis,
                          Qt::AlignCenter);
    for (int r = 0; r < kRows; ++r) {
        Row& row = m_rows[static_cast<std::size_t>(r)];
        row.label = new QLabel(QStringLiteral("P[%1] : (P####)").arg(r + 1), this);
        row.teach = new QPushButton(tr("Teach"), this);
        row.teach->setObjectName(QStringLiteral("teach%1").arg(r + 1));
        // As wide as the longest label a start point gives, so that the
        // columns stay where they are when the labels change.
        row.label->setMinimumWidth(
            qMax(row.label->sizeHint().width(),
                 row.label->fontMetrics().horizontalAdvance(RowLabel(r + 1, 99999))));
        points->addWidget(row.label, r + 1, 0);
        points->addWidget(row.teach, r + 1, 1);
        for (int axis = 0; axis < 6; ++axis) {
            QLineEdit* edit = Edit(this, QStringLiteral("p%1a%2").arg(r + 1).arg(axis + 1), true);
            edit->setMinimumWidth(70);
            row.values[static_cast<std::size_t>(axis)] = edit;
            points->addWidget(edit, r + 1, 2 + axis);
        }
        // Passes the 1-based row, as OnTeach and RowLabel expect.
        connect(row.teach, &QPushButton::clicked, this, [this, r] { OnTeach(r + 1); });
    }

    auto* head = new QHBoxLayout;
    head->addLayout(top, 1);
    head->addWidget(common::dlg::NewIllustration(this, QStringLiteral("pallet-points")), 0,
                    Qt::AlignTop);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addLayout(points);
    layout->addStretch();
    layout->addWidget(m_guidance);
}

bool CZanPalletWizardPage1::IsTwoD() const {
    return m_dimension->currentIndex() == 0;
}

void CZanPalletWizardPage1::ShowStep() {
    // Reaching step 7 on a 2D pallet moves on to the calculate step.
    if (m_step == kFifthPointStep && IsTwoD())
        m_step = kCalculateStep;
    // Outside the point steps this lies outside 1 to 5 (step 0 gives -2), so no point row is
    // enabled.
    const int row = m_step - kFirstPointStep + 1;  // 1 to 5 at the point steps
    QString text;
    int buttons = WizardSheet::kBack | WizardSheet::kNext;
    switch (m_step) {
        case 0:
            text =
                tr("Select the pallet number and dimension of this pallet and press [Next] to "
                   "continue.");
            buttons = WizardSheet::kNext;
            break;
        case 1:
            text =
                tr("Enter the NX(Number of points in the X-axis direction) and NY and NZ and press "
                   "[Next] to continue.");
            if (IsTwoD())
                m_nz->setText(QStringLiteral("1"));
            break;
        case 2:
            text = tr("Enter the start point number to be used and press [Next] to continue.");
            break;
        case kCalculateStep:
            text = tr("Press [Next] to calculate.");
            break;
        case kLastStep:
            text = tr("Press [Finish] to set.");
            buttons = WizardSheet::kBack | WizardSheet::kFinish;
            break;
        default:
            text =
                tr("Enter the value of P%1  or move the robot to P%1 and press [Next] to continue.")
                    .arg(row);
            break;
    }
    m_guidance->setPlainText(text);
    m_pallet->setEnabled(m_step == 0);
    m_dimension->setEnabled(m_step == 0);
    m_nx->setEnabled(m_step == 1);
    m_ny->setEnabled(m_step == 1);
    m_nz->setEnabled(m_step == 1 && !IsTwoD());
    m_start->setEnabled(m_step == 2);
    for (int r = 1; r <= kRows; ++r) {
        Row& points = m_rows[static_cast<std::size_t>(r - 1)];
        points.teach->setEnabled(r == row);
        for (QLineEdit* edit : points.values)
            edit->setEnabled(r == row);
    }
    // Sheet() is checked because the page may not yet belong to a sheet.
    if (Sheet())
        Sheet()->SetWizardButtons(buttons);
}

bool CZanPalletWizardPage1::SendStep(int code, const QStringList& values) {
    return common::RunWindowCommand(
               *this, m_context.document, CZanPalletWizard::kCommand,
               StepArguments(m_context.SelectedRobot(), code, NumberedValues(values)),
               StepFailures(m_context))
        .Ok();
}

void CZanPalletWizardPage1::GoToNextStep() {
    m_step = NextStep(m_step, IsTwoD());
    ShowStep();
}

void CZanPalletWizardPage1::OnWizardNext() {
    switch (m_step) {
        case 0:
            // The start code and the pallet index are both sent from step 0; if either fails, the
            // page stays on step 0.
            if (!SendStep(kCodeStart) ||
                !SendStep(kCodePallet, {QString::number(m_pallet->currentIndex())}))
                return;
            break;
        case 1: {
            const QString one = QStringLiteral("1");
            if (!SendStep(kCodeCounts, {TextOr(m_nx, one), TextOr(m_ny, one), TextOr(m_nz, one)}))
                return;
            break;
        }
        case 2: {
            const QString start = TextOr(m_start, QStringLiteral("0"));
            if (!SendStep(kCodeStartPoint, {start}))
                return;
            // The labels change only once the start point is accepted; a start text toInt cannot
            // read becomes 0.
            for (int r = 1; r <= kRows; ++r)
                m_rows[static_cast<std::size_t>(r - 1)].label->setText(RowLabel(r, start.toInt()));
            break;
        }
        case kCalculateStep:
            if (!SendStep(kCodeCalculate))
                return;
            break;
        default: {
            // Step 9 and anything else outside the point steps send nothing and do not advance;
            // Finish handles step 9.
            if (m_step < kFirstPointStep || m_step > kFifthPointStep)
                return;
            const int row = m_step - kFirstPointStep;
            QStringList values;
            for (QLineEdit* edit : m_rows[static_cast<std::size_t>(row)].values)
                values << TextOr(edit, QStringLiteral("0.000"));
            if (!SendStep(kCodeFirstValues + row, values))
                return;
            break;
        }
    }
    GoToNextStep();
}

void CZanPalletWizardPage1::OnTeach(int row) {
    // A teach counts only for the row of the current step; row 2, for example, needs step 4.
    if (m_step != row + kFirstPointStep - 1)
        return;
    WizardSheet::HandlerScope running(*Sheet());
    if (!SendStep(kCodeFirstTeach + row - 1))
        return;
    // After a successful teach the row shows the position read back, then the wizard moves to the
    // next step.
    ShowTaughtPosition(row);
    GoToNextStep();
}

void CZanPalletWizardPage1::ShowTaughtPosition(int row) {
    const auto position = ReadCartesianPosition(m_context, m_context.SelectedRobot());
    auto& values = m_rows[static_cast<std::size_t>(row - 1)].values;
    if (!position) {
        // The point was taught: what the fields held is not its position.
        for (QLineEdit* edit : values)
            edit->clear();
        return;
    }
    for (std::size_t axis = 0; axis < values.size(); ++axis)
        values[axis]->setText(FormatTruncated3(position->axis[axis]));
}

void CZanPalletWizardPage1::OnWizardBack() {
    // Step 0 has no previous step.
    if (m_step == 0)
        return;
    m_step = PreviousStep(m_step, IsTwoD());
    ShowStep();
}

bool CZanPalletWizardPage1::OnWizardFinish() {
    // The data windows reload only after the set command succeeds; on failure Finish returns
    // false.
    if (!SendStep(kCodeSet))
        return false;
    m_context.ReloadDataWindows(QStringLiteral("PLT"));
    m_context.ReloadDataWindows(QStringLiteral("PNT"));
    return true;
}

}  // namespace gui::zan::dlg
