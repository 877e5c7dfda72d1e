#pragma once

// The vision calibration wizard: the controller finds reference marks in
// the camera image, moves the robot and computes the relation of camera and
// robot; the wizard sends it one numbered step after another and shows what
// it reports. Automatic path: settings, (mark,) search, temporary
// calibration and calibration runs; manual path: settings, search for both
// marks, teaching of both marks. Both end on the Finish page, which saves.
//
// This header holds the sheet, the page base every page derives from (the
// step command, the guidance box, the illustration), the Start and Finish
// pages, and the two small rules the pages share: the mark search status
// and the split of the result text.

#include "gui/common/dlg/wizardsheet.h"
#include "gui/zan/dlg/stdcoord/wizardcontext.h"

#include <QList>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace gui::zan::dlg {

// What a mark search status element says.
enum class MarkStatus { kNotDetected, kDetected, kRefused };
// "1" alone detects; two or more fields with the first "-1" are a refusal
// whose error number (the second field) goes to `error`; anything else,
// and an empty text, detects nothing. Empty fields are dropped.
MarkStatus EvaluateMarkStatus(const QString& text, QString* error = nullptr);

// The nine values the Finish page shows out of the result text: the second
// to the tenth field (empty fields dropped); empty when it has fewer than ten.
QStringList CalibrationResultFields(const QString& text);

class CZanCalibrationWizDlg;

// The base of the ten pages.
class CZanCalibrationWizPage : public common::dlg::WizardPage {
    Q_OBJECT
public:
    // The two step commands.
    static constexpr std::uint32_t kManualCommand = 0x1030;
    static constexpr std::uint32_t kAutoCommand = 0x1031;

    int Step() const { return m_step; }

protected:
    CZanCalibrationWizPage(const WizardContext& context, int robot, const QString& caption);

    CZanCalibrationWizDlg* Wizard() const;
    // Sends step `cmdno` of `command` ("setdata" when not null); a failure
    // is shown unless `quiet`.
    rc::Result SendStep(std::uint32_t command, int cmdno, const QString& setdata = QString(),
                        bool quiet = false);
    // SendStep for a step whose reply the controller's answer stores under
    // `cmdno` (a position to move to, the result): what an earlier step
    // stored there goes first, so that a reply without one leaves none.
    rc::Result SendStoringStep(std::uint32_t command, int cmdno, const QString& setdata = QString(),
                               bool quiet = false);
    void SetGuidance(const QString& text);
    void PostButtons(int flags);
    // The page's illustration, one of our SVG pictures.
    QLabel* NewIllustration(const char* name);
    // The page layout: illustration (may be null) and fields above the
    // guidance box.
    void LayOut(QWidget* illustration, QLayout* fields);

    const WizardContext& m_context;
    const int m_robot;
    int m_step = 0;
    QPlainTextEdit* m_guidance;
};

class CZanCalibrationWizStart : public CZanCalibrationWizPage {
    Q_OBJECT
public:
    CZanCalibrationWizStart(const WizardContext& context, int robot);
    void OnSetActive() override;
    void OnWizardNext() override;

    // 1 automatic, 6 manual: the index of each path's first page.
    int Mode() const { return m_mode; }

private:
    int m_mode = 1;
    QRadioButton* m_auto;
    QRadioButton* m_manual;
};

class CZanCalibrationWizFinish : public CZanCalibrationWizPage {
    Q_OBJECT
public:
    CZanCalibrationWizFinish(const WizardContext& context, int robot);
    void OnWizardBack() override;
    bool OnWizardFinish() override;

    void SetCalibrationNumber(int number) { m_calibrationNumber = number; }
    void ShowResult(const QStringList& nine);

private:
    int m_calibrationNumber = -1;
    QList<QLineEdit*> m_fields;  // calibration number, then the nine values
};

class CZanCalibrationWizDlg : public common::dlg::WizardSheet {
    Q_OBJECT
public:
    enum {
        kStart,
        kAutoInit,
        kAutoMark,
        kAutoSearch,
        kAutoClbTmp,
        kAutoClbSet,
        kManualInit,
        kManualSearch,
        kManualMark,
        kFinish
    };

    CZanCalibrationWizDlg(WizardContext context, int robot, QWidget* parent = nullptr);

    int Mode() const;
    CZanCalibrationWizFinish* FinishPage() const;
    // Opens the Finish page with Back and Finish and shows the stored result
    // there (left as it was when the result is missing or short).
    void ShowResultPage();

private:
    WizardContext m_context;
};

}  // namespace gui::zan::dlg
