// The settings fields of both paths, the mark search of both search pages,
// and the automatic settings, mark and search pages.

#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/widget/numberedits.h"
#include "gui/zan/dlg/calibration/zancalibrationwizpages.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

using common::dlg::WizardSheet;
using common::widget::CNumberEdit2;

// Side of each lamp label in pixels; the lamp icon is drawn at 16 by 16 and centred in it.
constexpr int kLampPixels = 20;
// Steps of the automatic command.
constexpr int kAutoSettings = 3;
// Sent from the settings page's second stage, with the field width and the hand value.
constexpr int kAutoFieldSettings = 4;
// Sent by the mark page's Next.
constexpr int kAutoOnMark = 5;
// The search switch step: the page sends "1" when the search starts and "0" when it stops.
constexpr int kAutoSearchSwitch = 6;
// Sent by the search page's Next once the mark is detected.
constexpr int kAutoMarkFound = 8;

// Integer mode with the same bounds for integer and real input. For example, (2, 0, 31, "0") gives
// a two-digit field that starts at 0, enabled.
void SetUpNumber(CNumberEdit2* edit, int width, int low, int high, const QString& text) {
    edit->SetIntegerMode(true);
    edit->SetIntWidth(width);
    edit->SetIntRange(low, high);
    edit->SetRealRange(low, high);
    edit->setText(text);
    edit->setEnabled(true);
}

QRadioButton* Radio(QWidget* parent, const QString& text, const char* name) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(QLatin1String(name));
    // Select(on, off) checks one button and clears its partner, so each pair stays opposite by
    // code.
    radio->setAutoExclusive(false);  // the pages couple them themselves
    return radio;
}

void Select(QRadioButton* on, QRadioButton* off) {
    on->setChecked(true);
    off->setChecked(false);
}

}  // namespace

int CalibrationSettingsFields::AxisValue() const {
    // Fixed gives 0 and second arm gives 1; with neither checked the value falls back to 0.
    return fix->isChecked() ? 0 : arm2->isChecked() ? 1 : 0;
}

int CalibrationSettingsFields::DirectionValue() const {
    // Down gives 0 and up gives 1; with neither checked the value falls back to 0.
    return down->isChecked() ? 0 : up->isChecked() ? 1 : 0;
}

QString CalibrationSettingsFields::SetData() const {
    // The channel comes first even though the group shows the number first. For example, channel
    // 1, number 0, fixed and up give "1,0,0,1".
    return QStringLiteral("%1,%2,%3,%4")
        .arg(channel->text(), number->text())
        .arg(AxisValue())
        .arg(DirectionValue());
}

// The "Calibration Setting" group of both settings pages.
QGroupBox* NewCalibrationSettings(QWidget* page, CalibrationSettingsFields& fields) {
    // Row 0 holds the number and the axis pair, row 1 the channel and the direction pair. The
    // widgets are stored in `fields` for the page that reads them.
    auto* group = new QGroupBox(
        QCoreApplication::translate("CZanCalibrationWizSettings", "Calibration Setting"), page);
    fields.number = new CNumberEdit2(group);
    fields.number->setObjectName(QStringLiteral("calibrationNumber"));
    fields.channel = new CNumberEdit2(group);
    fields.channel->setObjectName(QStringLiteral("cameraChannel"));
    fields.fix =
        Radio(group, QCoreApplication::translate("CZanCalibrationWizSettings", "FIX"), "fix");
    fields.arm2 =
        Radio(group, QCoreApplication::translate("CZanCalibrationWizSettings", "2nd Arm"), "arm2");
    fields.down =
        Radio(group, QCoreApplication::translate("CZanCalibrationWizSettings", "Down"), "down");
    fields.up = Radio(group, QCoreApplication::translate("CZanCalibrationWizSettings", "Up"), "up");
    auto* grid = new QGridLayout(group);
    grid->addWidget(
        new QLabel(QCoreApplication::translate("CZanCalibrationWizSettings", "Calibration No."),
                   group),
        0, 0);
    grid->addWidget(fields.number, 0, 1);
    grid->addWidget(
        new QLabel(QCoreApplication::translate("CZanCalibrationWizSettings", "Camera CH"), group),
        1, 0);
    grid->addWidget(fields.channel, 1, 1);
    grid->addWidget(
        new QLabel(QCoreApplication::translate("CZanCalibrationWizSettings", "Camera Axis"), group),
        0, 2);
    grid->addWidget(fields.fix, 0, 3);
    grid->addWidget(fields.arm2, 0, 4);
    grid->addWidget(
        new QLabel(QCoreApplication::translate("CZanCalibrationWizSettings", "Camera Direction"),
                   group),
        1, 2);
    grid->addWidget(fields.down, 1, 3);
    grid->addWidget(fields.up, 1, 4);
    return group;
}

void ResetCalibrationSettings(CalibrationSettingsFields& fields) {
    // Number 0 within 0 to 31 and channel 1 within 1 to 16; the camera starts fixed and looking
    // up.
    SetUpNumber(fields.number, 2, 0, 31, QStringLiteral("0"));
    SetUpNumber(fields.channel, 2, 1, 16, QStringLiteral("1"));
    for (QRadioButton* radio : {fields.fix, fields.arm2, fields.down, fields.up})
        radio->setEnabled(true);
    Select(fields.fix, fields.arm2);
    Select(fields.up, fields.down);
}

void AskForValue(QWidget* page) {
    common::Ui().ShowMessage(
        page, QCoreApplication::translate("CZanCalibrationWizSettings", "Please enter the value."),
        QMessageBox::Ok, QMessageBox::Warning, QMessageBox::NoButton, QString());
}

CZanCalibrationWizAutoInit::CZanCalibrationWizAutoInit(const WizardContext& context, int robot)
    : CZanCalibrationWizPage(context, robot, tr("Auto Calibration - Step 2")),
      m_fieldWidth(new CNumberEdit2(this)),
      m_handInvalid(Radio(this, tr("Invalid"), "handInvalid")),
      m_handValid(Radio(this, tr("Valid"), "handValid")) {
    m_fieldWidth->setObjectName(QStringLiteral("fieldWidth"));
    QGroupBox* settings = NewCalibrationSettings(this, m_fields);
    auto* automatic = new QGroupBox(tr("Auto Calibration Setting"), this);
    auto* grid = new QGridLayout(automatic);
    grid->addWidget(new QLabel(tr("Field Width"), automatic), 0, 0);
    grid->addWidget(m_fieldWidth, 0, 1);
    // The hand data row is kept but not offered.
    m_handInvalid->hide();
    m_handValid->hide();
    auto* fields = new QVBoxLayout;
    fields->addWidget(settings);
    fields->addWidget(automatic);
    LayOut(nullptr, fields);
    // A click checks its button, clears the partner, and then sets the other pair to match. As a
    // result, clicks only ever lead to fixed with up or second arm with down.
    connect(m_fields.fix, &QRadioButton::clicked, this, [this] {
        Select(m_fields.fix, m_fields.arm2);
        OnCameraAxis();
    });
    connect(m_fields.arm2, &QRadioButton::clicked, this, [this] {
        Select(m_fields.arm2, m_fields.fix);
        OnCameraAxis();
    });
    connect(m_fields.down, &QRadioButton::clicked, this, [this] {
        Select(m_fields.down, m_fields.up);
        OnCameraDirection();
    });
    connect(m_fields.up, &QRadioButton::clicked, this, [this] {
        Select(m_fields.up, m_fields.down);
        OnCameraDirection();
    });
    ResetFields();
    ShowStep();
}

void CZanCalibrationWizAutoInit::ResetFields() {
    ResetCalibrationSettings(m_fields);
    // Field width takes 7 digits within 10 to 9999999 and starts at 10. It stays disabled until
    // ShowStep enables it on step 1.
    SetUpNumber(m_fieldWidth, 7, 10, 9999999, QStringLiteral("10"));
    m_fieldWidth->setEnabled(false);
    m_handInvalid->setEnabled(false);
    m_handValid->setEnabled(false);
    // The hidden hand row stays on Invalid, so the hand value sent is 0.
    Select(m_handInvalid, m_handValid);
}

void CZanCalibrationWizAutoInit::ShowStep() {
    // Step 0 enables the settings fields and disables the field width; step 1 does the reverse.
    const bool first = m_step == 0;
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_fields.number, m_fields.channel, m_fields.fix,
                                         m_fields.arm2, m_fields.down, m_fields.up})
        control->setEnabled(first);
    m_fieldWidth->setEnabled(!first);
    SetGuidance(first ? tr("Conduct calibration settings and click [Next] to continue.")
                      : tr("Conduct auto calibration settings and click [Next] to continue."));
}

void CZanCalibrationWizAutoInit::OnSetActive() {
    PostButtons(WizardSheet::kBack | WizardSheet::kNext);
}

// A fixed camera looks up, a camera on the second arm looks down.
void CZanCalibrationWizAutoInit::OnCameraAxis() {
    // When both axis buttons are unchecked, the direction falls to up, as for a fixed camera.
    if (m_fields.fix->isChecked() || !m_fields.arm2->isChecked())
        Select(m_fields.up, m_fields.down);
    else
        Select(m_fields.down, m_fields.up);
}

void CZanCalibrationWizAutoInit::OnCameraDirection() {
    // Mirrors OnCameraAxis: down, or neither direction button checked, chooses the second arm; up
    // chooses fixed.
    if (m_fields.down->isChecked() || !m_fields.up->isChecked())
        Select(m_fields.arm2, m_fields.fix);
    else
        Select(m_fields.fix, m_fields.arm2);
}

// Only empty text counts as missing, and only on steps 0 and 1.
bool CZanCalibrationWizAutoInit::IsInputMissing() const {
    if (m_step == 0)
        return m_fields.number->text().isEmpty() || m_fields.channel->text().isEmpty();
    if (m_step == 1)
        return m_fieldWidth->text().isEmpty();
    return false;
}

void CZanCalibrationWizAutoInit::OnWizardNext() {
    if (IsInputMissing()) {
        AskForValue(this);
        return;
    }
    // Normalised before any value is read or sent.
    for (CNumberEdit2* edit : {m_fields.number, m_fields.channel, m_fieldWidth})
        edit->Normalize();
    const int axis = m_fields.AxisValue();
    const int direction = m_fields.DirectionValue();
    // These are the only two pairings the steps accept; for example, fixed (0) with up (1) is
    // fixedUp.
    const bool fixedUp = axis == 0 && direction == 1;
    const bool armDown = axis == 1 && direction == 0;
    if (m_step == 0) {
        // Any other pairing leaves the page on step 0 with no message.
        if (!fixedUp && !armDown)
            return;
        // If the step fails, the page stays on step 0 and sends nothing more.
        if (SendStep(kAutoCommand, kAutoSettings, m_fields.SetData()) != rc::kOk)
            return;
        PostButtons(WizardSheet::kBack | WizardSheet::kNext);
        m_step = 1;
        ShowStep();
        return;
    }
    if (m_step != 1)
        return;
    const int hand = m_handInvalid->isChecked() ? 0 : m_handValid->isChecked() ? 1 : 0;
    // Sent as "width,hand", for example "10,0".
    if (SendStep(kAutoCommand, kAutoFieldSettings,
                 QStringLiteral("%1,%2").arg(m_fieldWidth->text()).arg(hand)) != rc::kOk)
        return;
    bool ok = false;
    const int number = m_fields.number->text().toInt(&ok);
    // Text that does not parse as a number gives the finish page 0.
    Wizard()->FinishPage()->SetCalibrationNumber(ok ? number : 0);
    // The sheet's kAutoSearch page is taken to be a CZanCalibrationWizAutoSearch.
    auto* search = static_cast<CZanCalibrationWizAutoSearch*>(
        Sheet()->Page(CZanCalibrationWizDlg::kAutoSearch));
    // A camera on the arm goes to the mark page first, and the search returns to this page. A
    // fixed camera goes straight to the search with Back only, and Next waits for a detection.
    if (armDown) {
        PostButtons(WizardSheet::kBack | WizardSheet::kNext);
        Sheet()->SetActivePage(CZanCalibrationWizDlg::kAutoMark);
        search->SetReturnPage(CZanCalibrationWizDlg::kAutoInit);
    } else if (fixedUp) {
        PostButtons(WizardSheet::kBack);
        Sheet()->SetActivePage(CZanCalibrationWizDlg::kAutoSearch);
    }
}

void CZanCalibrationWizAutoInit::OnWizardBack() {
    // On step 0, Back returns to the start page; on step 1 it drops to step 0 and stays on this
    // page.
    if (m_step == 0) {
        PostButtons(WizardSheet::kNext);
        Sheet()->SetActivePage(CZanCalibrationWizDlg::kStart);
    } else {
        PostButtons(WizardSheet::kBack | WizardSheet::kNext);
        --m_step;
    }
    ShowStep();
}

CZanCalibrationWizAutoMark::CZanCalibrationWizAutoMark(const WizardContext& context, int robot)
    : CZanCalibrationWizPage(context, robot, tr("Auto Calibration - Step 3")) {
    LayOut(NewIllustration("calib-auto-mark"), nullptr);
    SetGuidance(tr("Combined robot tip to the reference mark 0 and click [Next] to continue."));
}

void CZanCalibrationWizAutoMark::OnSetActive() {
    PostButtons(WizardSheet::kBack | WizardSheet::kNext);
}

void CZanCalibrationWizAutoMark::OnWizardNext() {
    // On failure the page stays. On success the search page opens with Back only, and its Back is
    // set to return here.
    if (SendStep(kAutoCommand, kAutoOnMark) != rc::kOk)
        return;
    PostButtons(WizardSheet::kBack);
    Sheet()->SetActivePage(CZanCalibrationWizDlg::kAutoSearch);
    static_cast<CZanCalibrationWizAutoSearch*>(Sheet()->Page(CZanCalibrationWizDlg::kAutoSearch))
        ->SetReturnPage(CZanCalibrationWizDlg::kAutoMark);
}

void CZanCalibrationWizAutoMark::OnWizardBack() {
    PostButtons(WizardSheet::kBack | WizardSheet::kNext);
    Sheet()->SetActivePage(CZanCalibrationWizDlg::kAutoInit);
}

CZanCalibrationWizSearchPage::CZanCalibrationWizSearchPage(const WizardContext& context, int robot,
                                                           const QString& caption,
                                                           std::uint32_t command, int switchStep,
                                                           std::vector<Mark> marks)
    : CZanCalibrationWizPage(context, robot, caption),
      m_command(command),
      m_switchStep(switchStep),
      m_marks(std::move(marks)) {
    // The timer polls the mark statuses while a search runs and does nothing else.
    m_timer.setInterval(kPollMs);
    connect(&m_timer, &QTimer::timeout, this, &CZanCalibrationWizSearchPage::OnTimer);
}

// One row per label: lamp, label and read-only status. OnTimer indexes these rows by mark
// position, so a page needs a label for each of its marks. Column 3 stretches to take the spare
// width.
QLayout* CZanCalibrationWizSearchPage::MarkRows(const QStringList& labels) {
    auto* grid = new QGridLayout;
    for (int i = 0; i < labels.size(); ++i) {
        auto* lamp = new QLabel(this);
        lamp->setObjectName(QStringLiteral("lamp%1").arg(i));
        lamp->setFixedSize(kLampPixels, kLampPixels);
        lamp->setAlignment(Qt::AlignCenter);
        auto* status = new QLineEdit(this);
        status->setObjectName(QStringLiteral("status%1").arg(i));
        status->setReadOnly(true);
        grid->addWidget(lamp, i, 0);
        grid->addWidget(new QLabel(labels[i], this), i, 1);
        grid->addWidget(status, i, 2);
        m_lamps << lamp;
        m_statuses << status;
    }
    grid->setColumnStretch(3, 1);
    return grid;
}

void CZanCalibrationWizSearchPage::ShowMark(int index, bool detected) {
    // Sets the status text, a "detected" property and the lamp icon together, so the three always
    // agree.
    m_statuses[index]->setText(detected ? tr("Detection") : tr("Undetection"));
    m_lamps[index]->setProperty("detected", detected);
    m_lamps[index]->setPixmap(
        common::OwnIcon(detected ? "calib-lamp-on" : "calib-lamp-off").pixmap(QSize(16, 16)));
}

void CZanCalibrationWizSearchPage::ShowUndetected() {
    // m_detected is cleared too, so the next full detection counts as a change in
    // OnMarksEvaluated.
    m_detected = false;
    for (int i = 0; i < m_lamps.size(); ++i)
        ShowMark(i, false);
}

void CZanCalibrationWizSearchPage::OnSetActive() {
    // Guarded so that activating the page again does not start a second search.
    if (m_searching)
        return;
    m_detected = false;
    m_searching = true;
    SendStep(m_command, m_switchStep, QStringLiteral("1"));  // the page polls all the same
    // For each mark, the robot number is set under the mark's option key before its cyclic kind
    // starts.
    for (const Mark& mark : m_marks) {
        auto option = core::CreateCyclicOpt();
        option->SetString(QLatin1String(mark.optionKey), QString::number(m_robot));
        m_context.document->SetCyclicOption(mark.cyclicKind, option);
        m_context.document->StartCyclic(mark.cyclicKind);
    }
    m_timer.start();
}

rc::Result CZanCalibrationWizSearchPage::StopSearch(bool switchOff, bool quiet) {
    // Does nothing and reports kOk when no search runs.
    if (!m_searching)
        return rc::kOk;
    m_timer.stop();
    m_searching = false;
    for (const Mark& mark : m_marks)
        m_context.document->StopCyclic(mark.cyclicKind);
    // Polling and subscriptions stop first; the switch step "0" is sent only when switchOff is
    // set, with `quiet` passed to SendStep.
    return switchOff ? SendStep(m_command, m_switchStep, QStringLiteral("0"), quiet) : rc::kOk;
}

void CZanCalibrationWizSearchPage::OnTimer() {
    // A tick that arrives after the search ended only stops the timer.
    if (!m_searching) {
        m_timer.stop();
        return;
    }
    core::CQuerySecretVcalibs statuses;
    m_context.document->DataManager()->GetQuerySecretVcalibs(statuses);
    bool all = true;
    for (int i = 0; i < static_cast<int>(m_marks.size()); ++i) {
        const core::CBaseQuery* element =
            statuses.Find(m_marks[static_cast<std::size_t>(i)].statusKey);
        QString error;
        // A mark with no status entry counts as not detected.
        const MarkStatus status =
            element ? EvaluateMarkStatus(element->text, &error) : MarkStatus::kNotDetected;
        // The m_searching test makes the refusal message show once, even when several marks refuse
        // in the same poll.
        if (status == MarkStatus::kRefused && m_searching) {
            // Shown once: polling and subscriptions end with the refusal.
            m_timer.stop();
            m_searching = false;
            for (const Mark& mark : m_marks)
                m_context.document->StopCyclic(mark.cyclicKind);
            common::ShowReplyMessage(m_context.window, QStringLiteral("NG=%1").arg(error));
        }
        const bool detected = status == MarkStatus::kDetected;
        ShowMark(i, detected);
        // The result is true only when every mark is detected; with no marks it stays true.
        all = all && detected;
    }
    OnMarksEvaluated(all);
}

void CZanCalibrationWizSearchPage::OnSheetClosing() {
    // The search is switched off once, whatever the controller answers.
    StopSearch(true, true);
}

// One mark, so MarkRows below gets one label.
CZanCalibrationWizAutoSearch::CZanCalibrationWizAutoSearch(const WizardContext& context, int robot)
    : CZanCalibrationWizSearchPage(context, robot, tr("Auto Calibration - Step 4"), kAutoCommand,
                                   kAutoSearchSwitch,
                                   {{33, "CORE_ZAN_CYCLIC_OPT_VCALIBA_SEARCH_0_ROBOT", 7}}) {
    LayOut(NewIllustration("calib-auto-search"), MarkRows({tr("Base Mark 0")}));
    ShowStep();
}

void CZanCalibrationWizAutoSearch::ShowStep() {
    ShowUndetected();
    SetGuidance(
        tr("Please the reference mark is manually moved to a position that is visible in "
           "the center of the visual field."));
}

void CZanCalibrationWizAutoSearch::OnMarksEvaluated(bool allDetected) {
    // Acts only on a change: the first full detection offers Next, and losing it takes Next away
    // again. This keeps the guidance from being reset on every poll.
    if (allDetected && !m_detected) {
        m_detected = true;
        SetGuidance(
            tr("Please the reference mark is manually moved to a position that is visible "
               "in the center of the visual field. \nreference mark I was detected. click "
               "[Next] to continue."));
        PostButtons(WizardSheet::kBack | WizardSheet::kNext);
    } else if (!allDetected && m_detected) {
        m_detected = false;
        SetGuidance(
            tr("Please the reference mark is manually moved to a position that is visible "
               "in the center of the visual field."));
        PostButtons(WizardSheet::kBack);
    }
}

void CZanCalibrationWizAutoSearch::OnWizardNext() {
    // On success, polling and subscriptions stop without switching the search off. The temporary
    // calibration page then opens, and the lamps are reset for a later visit.
    if (SendStep(kAutoCommand, kAutoMarkFound) != rc::kOk)
        return;
    StopSearch(false);
    PostButtons(WizardSheet::kBack);
    Sheet()->SetActivePage(CZanCalibrationWizDlg::kAutoClbTmp);
    ShowStep();
}

void CZanCalibrationWizAutoSearch::OnWizardBack() {
    // A running search is switched off first; if that fails the page stays and shows the starting
    // display.
    if (IsSearching() && StopSearch(true) != rc::kOk) {
        ShowStep();
        return;
    }
    PostButtons(WizardSheet::kBack | WizardSheet::kNext);
    // The return page is the one set by the mark page or the settings page.
    Sheet()->SetActivePage(m_returnPage);
    ShowStep();
}

}  // namespace gui::zan::dlg
