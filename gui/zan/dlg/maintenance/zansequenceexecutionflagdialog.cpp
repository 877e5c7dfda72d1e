/*
 * Shows and sets the controller's sequence execution flag as a one-character code: "0" disabled,
 * "1" enabled, "3" enabled with output reset. The constructor builds two radio buttons and a check
 * box, then reads the flag through RefreshFlag. Each click handler works out the code from the
 * widgets and sends it through SetFlag. When a send fails, SetFlag reads the flag again so the
 * widgets show what the controller holds.
 */
#include "gui/zan/dlg/maintenance/zansequenceexecutionflagdialog.h"

#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

// These are the command ids for reading the flag and for writing it; the write carries the code in
// its "data" parameter.
constexpr std::uint32_t kQuerySequence = 0x2B;
constexpr std::uint32_t kSetSequence = 0x1028;

}  // namespace

CZanSequenceExecutionFlagDialog::CZanSequenceExecutionFlagDialog(
    std::shared_ptr<core::IFTargetDoc> document, QWidget* window)
    : QDialog(window), m_document(std::move(document)), m_window(window) {
    setObjectName(QStringLiteral("sequenceExecutionFlagDialog"));
    setWindowTitle(tr("Sequence Execution Flag"));
    m_disable = new QRadioButton(tr("Disable"), this);
    m_disable->setObjectName(QStringLiteral("disable"));
    m_enable = new QRadioButton(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("enable"));
    m_outputReset = new QCheckBox(tr("Output Reset Enable"), this);
    m_outputReset->setObjectName(QStringLiteral("outputReset"));
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);

    auto* resetRow = new QHBoxLayout;
    resetRow->addSpacing(20);
    resetRow->addWidget(m_outputReset);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_disable);
    layout->addWidget(m_enable);
    layout->addLayout(resetRow);
    layout->addLayout(buttons);

    connect(m_disable, &QRadioButton::clicked, this, &CZanSequenceExecutionFlagDialog::OnDisable);
    connect(m_enable, &QRadioButton::clicked, this, &CZanSequenceExecutionFlagDialog::OnEnable);
    connect(m_outputReset, &QCheckBox::clicked, this,
            &CZanSequenceExecutionFlagDialog::OnOutputReset);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    RefreshFlag();
}

void CZanSequenceExecutionFlagDialog::RefreshFlag() {
    setFocus();
    // The command may let the dialog be destroyed while it runs; self turns null then, and the
    // widgets are touched only after it is checked.
    QPointer<CZanSequenceExecutionFlagDialog> self(this);
    const auto query = core::CreateCommand(kQuerySequence);
    const rc::Result result = m_document->ExecuteCommand(query);
    if (result != rc::kOk) {
        common::ShowResultMessage(m_window, result);
        return;
    }
    if (!self)
        return;
    const QString reply = query->replyText;
    // Only the first character of the reply counts. "3..." chooses Enable and checks the reset
    // box, and "1..." chooses Enable with the box cleared. "0..." chooses Disable and clears and
    // greys out the box.
    if (reply.startsWith(u'0')) {
        m_disable->setChecked(true);
        m_outputReset->setChecked(false);
        m_outputReset->setEnabled(false);
    } else if (reply.startsWith(u'1') || reply.startsWith(u'3')) {
        m_enable->setChecked(true);
        m_outputReset->setChecked(reply.startsWith(u'3'));
        m_outputReset->setEnabled(true);
    }
}

void CZanSequenceExecutionFlagDialog::OnDisable() {
    m_outputReset->setEnabled(false);
    SetFlag(QStringLiteral("0"));
}

void CZanSequenceExecutionFlagDialog::OnEnable() {
    m_outputReset->setEnabled(true);
    // The code follows the box as it stands: a checked box sends "3", a cleared one sends "1".
    SetFlag(m_outputReset->isChecked() ? QStringLiteral("3") : QStringLiteral("1"));
}

void CZanSequenceExecutionFlagDialog::OnOutputReset() {
    // Toggling the box changes the controller's flag only while Enable is chosen; under Disable
    // nothing is sent.
    if (m_enable->isChecked())
        SetFlag(m_outputReset->isChecked() ? QStringLiteral("3") : QStringLiteral("1"));
}

void CZanSequenceExecutionFlagDialog::SetFlag(const QString& value) {
    const auto command = core::CreateCommand(kSetSequence);
    command->Param(QStringLiteral("data")) = value;
    QPointer<CZanSequenceExecutionFlagDialog> self(this);
    const rc::Result result = m_document->ExecuteCommand(command);
    if (result == rc::kOk)
        return;
    // A failed write leaves the widgets out of step with the controller, so the flag is read back
    // and shown again, unless the dialog was destroyed meanwhile.
    common::ShowResultMessage(m_window, result);
    if (self)
        RefreshFlag();
}

}  // namespace gui::zan::dlg
