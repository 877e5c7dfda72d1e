// The point trace dialog's traces, Stop and the ends of its motions.

#include "gui/zan/dlg/pointtrace/pointtracedlg.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/dlg/command/inputlock.h"
#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/viewsettingkeys.h"
#include "gui/common/widget/numberedits.h"
#include "gui/zan/dlg/pointtrace/pointtraceoptpanels.h"
#include "gui/zan/dlg/pointtrace/tracevalueedit.h"
#include "util/resulttext.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimerEvent>

namespace gui::zan::dlg {

namespace {

constexpr std::uint32_t kPointTrace = 0x2004;

}  // namespace

bool CPointTraceDlg::ArchOn() const {
    return m_archPanel && m_archPanel->IsArchChecked() && m_archPanel->IsArchEnabled();
}

QString CPointTraceDlg::SpeedPart() const {
    return m_optionSpeed->isChecked() ? QStringLiteral(",S=") + m_optionSpeedValue->text()
                                      : QString();
}

void CPointTraceDlg::OnTrace() {
    if (!m_ready)
        return;
    TraceArguments out;
    if (m_multipleSelect->isChecked()) {
        MultipleTraceInput input;
        input.robot = m_robot;
        input.traceType = m_traceType->currentIndex();
        input.motionType = m_motionType->currentIndex();
        input.listText = m_multiplePanel ? m_multiplePanel->GetTraceListText() : QString();
        input.speedPart = SpeedPart();
        input.cont = m_multiplePanel && m_multiplePanel->IsCont();
        input.arch = ArchOn();
        input.archText = m_archPanel ? m_archPanel->GetArchText() : QString();
        out = MultipleTraceArguments(input);
    } else {
        SingleTraceInput input;
        input.robot = m_robot;
        input.traceType = m_traceType->currentIndex();
        input.motionType = m_motionType->currentIndex();
        input.present = m_present;
        for (int i = 0; i < kTraceAxes; ++i) {
            input.checked[i] = m_axisChecks[i]->isChecked();
            input.values[i] = m_values[i]->text();
        }
        input.auxiliary = m_auxiliary;
        input.enterPosition = m_enterMode;
        input.point = m_point->currentText();
        input.millimetre = m_unit == kUnitMillimetre;
        input.armType = m_arm->currentIndex();
        input.f1 = m_flagFields[0]->text().toInt();
        input.f2 = m_flagFields[1]->text().toInt();
        input.speedPart = SpeedPart();
        input.arch = ArchOn();
        input.archText = m_archPanel ? m_archPanel->GetArchText() : QString();
        out = SingleTraceArguments(input);
    }
    switch (out.refusal) {
        case TraceRefusal::kNone:
            RunTrace(out.arguments);
            return;
        case TraceRefusal::kMixedAxes:
            Warn(tr("Normal axis and auxiliary axis can not be specified at the same time."),
                 QMessageBox::Information);
            break;
        case TraceRefusal::kNoPosition:
            Warn(tr("Position has not been entered."), QMessageBox::Warning);
            break;
        case TraceRefusal::kNoPoint:
            Warn(tr("Point is no selection."), QMessageBox::Warning);
            break;
        case TraceRefusal::kTooLong:
            Warn(tr("Number of characters in sending commands have been over.\nPlease resetting "
                    "the arch options."),
                 QMessageBox::Warning);
            break;
    }
    m_busy = false;
}

void CPointTraceDlg::RunTrace(const core::IFCommand::Arguments& arguments) {
    if (!m_context.document)
        return;
    auto command = core::CreateCommand(kPointTrace);
    command->arguments = arguments;
    m_busy = true;
    m_ready = false;
    QPointer<CPointTraceDlg> self(this);
    const auto document = m_context.document;
    const auto start = m_motion.Run(*document, command, common::frame::msg::kTraceEnded);
    if (!self)
        return;
    switch (start) {
        case common::dlg::MotionEnd::Start::kFailed:
            m_ready = true;
            common::ShowResultMessage(m_context.window, m_motion.LastResult());
            if (!self)
                return;
            activateWindow();
            m_busy = false;
            return;
        case common::dlg::MotionEnd::Start::kEnded:
            // The end came while the command waited: the dialog is idle again.
            return;
        case common::dlg::MotionEnd::Start::kRunning:
            if (!m_ready)
                EnterRunningState();
            return;
    }
}

void CPointTraceDlg::HoldClose() {
    if (!m_closeLock.IsHeld())
        m_closeLock.Lock();
}

void CPointTraceDlg::EnterRunningState() {
    m_trace->hide();
    m_trace->setEnabled(false);
    m_stop->show();
    m_stop->setEnabled(true);
    m_stop->setFocus();
    if (m_multiplePanel)
        m_multiplePanel->SetListEnabled(false);
    HoldClose();
    m_busy = true;
}

void CPointTraceDlg::OnStop() {
    m_busy = true;
    QPointer<CPointTraceDlg> self(this);
    const rc::Result result =
        m_context.document ? common::dlg::MotionEnd::Stop(*m_context.document) : rc::kOk;
    if (!self)
        return;
    if (result != rc::kOk) {
        common::ShowResultMessage(m_context.window, result);
        if (!self)
            return;
        activateWindow();
    } else {
        m_trace->setEnabled(true);
        m_stop->setEnabled(false);
    }
    m_busy = false;
    m_closeLock.Release();
}

void CPointTraceDlg::OnMotionEnd(rc::Result result) {
    m_ready = true;
    QPointer<CPointTraceDlg> self(this);
    QString text;
    util::ResultCodeToText(result, text);
    if (text.contains(QLatin1String("NG"))) {
        common::ShowResultMessage(m_context.window, result);
        if (!self)
            return;
        activateWindow();
    }
    m_trace->show();
    m_stop->hide();
    m_trace->setEnabled(true);
    m_trace->setFocus();
    if (m_multiplePanel)
        m_multiplePanel->SetListEnabled(true);
    m_busy = false;
    m_closeLock.Release();
}

void CPointTraceDlg::OnConnectionLost() {
    m_connected = false;
    m_closeLock.Release();
    m_trace->show();
    m_trace->setEnabled(false);
    m_stop->hide();
    m_busy = false;
}

}  // namespace gui::zan::dlg
