#pragma once

// The hand wizard: the controller works out a hand definition from two
// taught positions. The first page picks the method (hand on the 2nd arm of
// a Cartesian or a SCARA robot, or on the R-axis); the method's teaching
// page sends the hand number and both teachings and asks for the
// calculation; its finish page shows the result and has it set. Every
// command goes to the robot selected in the controller window when it is
// sent.

#include "gui/common/dlg/wizardsheet.h"
#include "gui/zan/dlg/stdcoord/wizardcontext.h"

#include <QList>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace gui::zan::dlg {

class CZanHandWizardFinish;

class CZanHandWizardPage1 : public common::dlg::WizardPage {
    Q_OBJECT
public:
    explicit CZanHandWizardPage1(const WizardContext& context);
    void OnSetActive() override;
    void OnWizardNext() override;

private:
    const WizardContext& m_context;
    QList<QRadioButton*> m_methods;
};

// The teaching page of method 1, 2 or 3.
class CZanHandWizardMethod : public common::dlg::WizardPage {
    Q_OBJECT
public:
    CZanHandWizardMethod(const WizardContext& context, int method);
    void OnSetActive() override;
    void OnWizardNext() override;
    void OnWizardBack() override;

    void ResetFields();
    void ShowStep();
    int Step() const { return m_step; }

private:
    bool SendStep(int code, const StepValues& values = {});

    const WizardContext& m_context;
    const int m_method;
    int m_step = 0;
    QComboBox* m_hand;
    QList<QLineEdit*> m_teach1;
    QList<QLineEdit*> m_teach2;
    QPlainTextEdit* m_guidance;
};

class CZanHandWizardFinish : public common::dlg::WizardPage {
    Q_OBJECT
public:
    CZanHandWizardFinish(const WizardContext& context, int method);
    void OnWizardBack() override;
    bool OnWizardFinish() override;

    void SetHandNumber(int hand) { m_hand = hand; }
    void ShowResult();

private:
    const WizardContext& m_context;
    const int m_method;
    int m_hand = 0;
    QList<QLineEdit*> m_fields;  // hand number, then the three results
    QPlainTextEdit* m_guidance;
};

class CZanHandWizard : public common::dlg::WizardSheet {
    Q_OBJECT
public:
    // Page indices.
    enum { kPage1, kMethod1, kMethod1Finish, kMethod2, kMethod2Finish, kMethod3, kMethod3Finish };

    explicit CZanHandWizard(WizardContext context, QWidget* parent = nullptr);

    // The command of a method (1 to 3) and its pages.
    static std::uint32_t CommandOf(int method);
    static int TeachingPageOf(int method) { return 2 * method - 1; }
    static int FinishPageOf(int method) { return 2 * method; }

private:
    WizardContext m_context;
};

}  // namespace gui::zan::dlg
