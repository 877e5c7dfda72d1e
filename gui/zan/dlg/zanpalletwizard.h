#pragma once

// The pallet wizard: one page that steps the controller's pallet procedure
// (pallet number and dimension, the numbers of places, the start point,
// the corner points P[1] to P[5] typed or taught, calculation, set). A 2D
// pallet has no fifth point: its step is skipped both ways.

#include "gui/common/dlg/wizardsheet.h"
#include "gui/zan/dlg/stdcoord/wizardcontext.h"

#include <QList>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace gui::zan::dlg {

class CZanPalletWizardPage1 : public common::dlg::WizardPage {
    Q_OBJECT
public:
    static constexpr int kRows = 5;
    static constexpr int kLastStep = 9;

    explicit CZanPalletWizardPage1(const WizardContext& context);
    void OnWizardNext() override;
    void OnWizardBack() override;
    bool OnWizardFinish() override;

    void ShowStep();
    int Step() const { return m_step; }

    // The label of point row `row` (1 to 5) for the start point number.
    static QString RowLabel(int row, int startPoint);
    // The step shown after `step` and before it; 2D skips the fifth point.
    static int NextStep(int step, bool twoD);
    static int PreviousStep(int step, bool twoD);

private:
    struct Row {
        QLabel* label;
        QPushButton* teach;
        std::array<QLineEdit*, 6> values;
    };
    bool IsTwoD() const;
    bool SendStep(int code, const QStringList& values = {});
    void OnTeach(int row);
    void ShowTaughtPosition(int row);
    void GoToNextStep();

    const WizardContext& m_context;
    int m_step = 0;
    QComboBox* m_pallet;
    QComboBox* m_dimension;
    QLineEdit* m_nx;
    QLineEdit* m_ny;
    QLineEdit* m_nz;
    QLineEdit* m_start;
    std::array<Row, kRows> m_rows;
    QPlainTextEdit* m_guidance;
};

class CZanPalletWizard : public common::dlg::WizardSheet {
    Q_OBJECT
public:
    static constexpr std::uint32_t kCommand = 0x1039;

    explicit CZanPalletWizard(WizardContext context, QWidget* parent = nullptr);

private:
    WizardContext m_context;
};

}  // namespace gui::zan::dlg
