#pragma once

// The standard-coordinate wizard: the controller determines a robot's arm
// lengths and offsets by the 3-point, the 4-point or the simple method. The
// Start page picks the method and starts its procedure, the method page
// steps it (teachings, directions, distances, coordinates) and has it
// calculate, and the Finish page shows the result and has it set. The robot
// is the one selected when the wizard was opened.

#include "gui/common/dlg/wizardsheet.h"
#include "gui/zan/dlg/stdcoord/wizardcontext.h"

#include <QList>

class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace gui::zan::dlg {

class CZanStdCoordWizMethod;

class CZanStdCoordWizStart : public common::dlg::WizardPage {
    Q_OBJECT
public:
    CZanStdCoordWizStart(const WizardContext& context, int robot);
    void OnSetActive() override;
    void OnWizardNext() override;
    int Method() const { return m_method; }

private:
    const WizardContext& m_context;
    const int m_robot;
    int m_method = 2;
    QList<QRadioButton*> m_methods;  // 3 Point, 4 Point, Simple
    QPlainTextEdit* m_guidance;
};

class CZanStdCoordWizFinish : public common::dlg::WizardPage {
    Q_OBJECT
public:
    CZanStdCoordWizFinish(const WizardContext& context, int robot);
    void OnWizardBack() override;
    bool OnWizardFinish() override;

    // Empties the four result fields.
    void ResetFields();
    // Shows the stored result of `method` (1 to 3); empty fields when none.
    void ShowResult(int method);

private:
    const WizardContext& m_context;
    const int m_robot;
    int m_method = 2;
    QList<QLineEdit*> m_fields;  // arm length X, Y, offset X, Y
};

class CZanStdCoordWizDlg : public common::dlg::WizardSheet {
    Q_OBJECT
public:
    enum { kStart, k3Pt, k4Pt, kSimple, kFinish };

    // Standard-coordinate methods: 1 3-point, 2 4-point, 3 simple.
    static std::uint32_t CommandOf(int method);
    static QString ResultNameOf(int method);

    CZanStdCoordWizDlg(WizardContext context, int robot, QWidget* parent = nullptr);
    CZanStdCoordWizMethod* MethodPage(int method) const;

private:
    WizardContext m_context;
};

}  // namespace gui::zan::dlg
