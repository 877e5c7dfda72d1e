#pragma once

// The three method pages of the standard-coordinate wizard. Each runs a
// table of steps inside one page: a step enables its controls, shows its
// guidance, checks its input on Next and sends its command; the teaching
// steps capture the robot's pulse position with "Enter P1>>" to
// "Enter P4>>"; the last step has the controller calculate and opens the
// Finish page.

#include "gui/common/dlg/wizardsheet.h"
#include "gui/zan/dlg/stdcoord/wizardcontext.h"

#include <QList>

#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace gui::common::widget {
class CNumberEdit2;
}

namespace gui::zan::dlg {

class CZanStdCoordWizMethod : public common::dlg::WizardPage {
    Q_OBJECT
public:
    void OnSetActive() override;
    void OnWizardNext() override;
    void OnWizardBack() override;

    void ResetFields();
    void ShowStep();
    bool IsInputMissing() const;
    int Step() const { return m_step; }
    void SetStep(int step) { m_step = step; }
    int LastStep() const { return static_cast<int>(m_rows.size()) - 1; }
    // The step the Finish page's Back returns to.
    int LastInputStep() const { return LastStep() - 1; }

protected:
    CZanStdCoordWizMethod(const WizardContext& context, int robot, int method,
                          const QString& caption);

    struct Send {
        int code;
        QList<QLineEdit*> values;  // sent as num1, num2; none: the direction
        bool direction = false;
    };
    struct StepRow {
        QList<QWidget*> enabled;
        const char* guidance;
        QList<QLineEdit*> required;
        std::vector<Send> sends;
        bool calculate = false;
    };

    // Controls the subclasses make.
    common::widget::CNumberEdit2* NewPositionEdit(const QString& name);
    common::widget::CNumberEdit2* NewValueEdit(const QString& name);
    QPushButton* NewEnterButton(int point);

    // Sets up the page once the subclass has filled m_rows: the fields with
    // the page's picture (":/illustrations/<picture>.svg") beside them.
    void Finish(QLayout* fields, const QString& picture);

    std::vector<StepRow> m_rows;
    QList<std::pair<QLineEdit*, QLineEdit*>> m_captured;  // X, Y of P1 ..
    QList<QRadioButton*> m_directions;
    QList<common::widget::CNumberEdit2*> m_valueEdits;

private:
    void OnEnter(int point);
    bool CapturePosition(int point);
    bool Calculate();

    const WizardContext& m_context;
    const int m_robot;
    const int m_method;
    int m_step = 0;
    QPlainTextEdit* m_guidance;
};

class CZanStdCoordWiz3Pt : public CZanStdCoordWizMethod {
    Q_OBJECT
public:
    CZanStdCoordWiz3Pt(const WizardContext& context, int robot);
};

class CZanStdCoordWiz4Pt : public CZanStdCoordWizMethod {
    Q_OBJECT
public:
    CZanStdCoordWiz4Pt(const WizardContext& context, int robot);
};

class CZanStdCoordWizSimple : public CZanStdCoordWizMethod {
    Q_OBJECT
public:
    CZanStdCoordWizSimple(const WizardContext& context, int robot);
};

}  // namespace gui::zan::dlg
