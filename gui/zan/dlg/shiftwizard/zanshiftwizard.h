#pragma once

// The shift wizard: the controller works out a shift (dX, dY, dZ, dR) from
// two taught points. Method 1 teaches the shift coordinates' origin and a
// second point and takes the direction of the axis through them; method 2
// teaches two points and takes the values each should have. The method
// pages step the controller's procedure; the finish page shows the result
// and has it set.

#include "gui/common/dlg/wizardsheet.h"
#include "gui/zan/dlg/stdcoord/wizardcontext.h"

#include <QList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace gui::zan::dlg {

class CZanShiftWizardPage1 : public common::dlg::WizardPage {
    Q_OBJECT
public:
    explicit CZanShiftWizardPage1(const WizardContext& context);
    void OnSetActive() override;
    void OnWizardNext() override;

private:
    const WizardContext& m_context;
    QRadioButton* m_method1;
    QRadioButton* m_method2;
};

// The page of method 1 or 2; both run the same kind of step table.
class CZanShiftWizardMethod : public common::dlg::WizardPage {
    Q_OBJECT
public:
    CZanShiftWizardMethod(const WizardContext& context, int method);
    void OnSetActive() override;
    void OnWizardNext() override;
    void OnWizardBack() override;

    void ResetFields();
    void ShowStep();
    int Step() const { return m_step; }

private:
    // What a step does on Next.
    enum class Action {
        kShiftNumber,
        kTeach1,
        kTeach2,
        kDirection,
        kValues1,
        kValues2,
        kCalculate
    };
    struct StepRow {
        Action action;
        int code;
        const char* guidance;
    };
    const StepRow* Rows() const;
    int StepCount() const;
    bool SendStep(int code, const StepValues& values = {});
    void OnTeach(int point);

    const WizardContext& m_context;
    const int m_method;
    int m_step = 0;
    QComboBox* m_shift;
    QPushButton* m_teach1;
    QPushButton* m_teach2;
    QList<QLineEdit*> m_point1;         // X, Y, Z
    QList<QLineEdit*> m_point2;         // X, Y
    QList<QRadioButton*> m_directions;  // method 1: X+, X-, Y+, Y-
    QList<QLineEdit*> m_values1;        // method 2: the values of point 1
    QList<QLineEdit*> m_values2;        // method 2: the values of point 2
    QPlainTextEdit* m_guidance;
};

class CZanShiftWizardFinish : public common::dlg::WizardPage {
    Q_OBJECT
public:
    explicit CZanShiftWizardFinish(const WizardContext& context);
    void OnWizardBack() override;
    bool OnWizardFinish() override;

    void ShowResult(int method, int shift);

private:
    const WizardContext& m_context;
    int m_method = 1;
    int m_shiftNumber = 0;
    QList<QLineEdit*> m_fields;  // shift number, dX, dY, dZ, dR
    QPlainTextEdit* m_guidance;
};

class CZanShiftWizard : public common::dlg::WizardSheet {
    Q_OBJECT
public:
    enum { kPage1, kMethod1, kMethod2, kFinish };

    explicit CZanShiftWizard(WizardContext context, QWidget* parent = nullptr);
    static std::uint32_t CommandOf(int method) { return method == 1 ? 0x1034 : 0x1035; }

private:
    WizardContext m_context;
};

}  // namespace gui::zan::dlg
