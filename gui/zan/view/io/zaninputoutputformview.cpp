/*
 * A scrolling form for the controller's console I/O. It holds an output log of printed messages,
 * an input group that answers the controller's pending query, and a selector for the "RC" value of
 * the "/STDPRN/" parameter. Each Refresh call reads the channel once, the first time the view is
 * connected and visible. It then moves the newest unshown stored message into the log and updates
 * the prompt. The Set, Cancel and Clear buttons send the input command with the type SET, CAN or
 * CLR. Saving the channel writes parameter category 3 through the document.
 */
#include "gui/zan/view/io/zaninputoutputformview.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatakinds.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/view/viewrequest.h"
#include "util/wholefile.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

namespace gui::zan::view {

namespace {

constexpr std::uint32_t kInputCommand = 0x1033;
constexpr std::uint32_t kReadParameter = core::cmdid::kReadParameter;
constexpr int kChannelCategory = 3;

// The channels in the list, with the value of "/STDPRN/" entry "RC".
struct ChannelRow {
    const char* text;
    const char* code;
};
// Row 3, "-", is the default. LoadChannel never picks it from a reply, so a code of "4" still
// shows it only as the default.
constexpr ChannelRow kChannels[] = {
    {"PB", "1"}, {"CMU", "2"}, {"ETH", "3"}, {"-", "4"}, {"VIS", "5"}};

QPushButton* NewButton(const QString& text, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    return button;
}

}  // namespace

CZanInputOutputFormView::CZanInputOutputFormView(QWidget* parent) : QScrollArea(parent) {
    setObjectName(QStringLiteral("3036"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    auto* page = new QWidget;
    // Below this the page scrolls; its height is what its rows need.
    page->setMinimumWidth(400);
    auto* outputGroup = new QGroupBox(tr("Output"), page);
    outputGroup->setObjectName(QStringLiteral("1890"));
    m_output = new QTextEdit(outputGroup);
    m_output->setObjectName(QStringLiteral("1829"));
    m_output->setReadOnly(true);
    m_output->setLineWrapMode(QTextEdit::NoWrap);
    m_output->setMinimumHeight(60);
    auto* save = NewButton(tr("Save"), 1830, outputGroup);
    auto* clearOutput = NewButton(tr("Clear"), 1891, outputGroup);
    auto* outputButtons = new QVBoxLayout;
    outputButtons->addWidget(save);
    outputButtons->addWidget(clearOutput);
    outputButtons->addStretch();
    auto* outputLayout = new QHBoxLayout(outputGroup);
    outputLayout->addWidget(m_output, 1);
    outputLayout->addLayout(outputButtons);

    auto* inputGroup = new QGroupBox(tr("Input"), page);
    inputGroup->setObjectName(QStringLiteral("1831"));
    m_prompt = new QLabel(inputGroup);
    m_prompt->setObjectName(QStringLiteral("1824"));
    m_answer = new QLineEdit(inputGroup);
    m_answer->setObjectName(QStringLiteral("1825"));
    auto* set = NewButton(tr("Set"), 1826, inputGroup);
    auto* cancel = NewButton(tr("Cancel"), 1827, inputGroup);
    auto* clearInput = NewButton(tr("Clear"), 1828, inputGroup);
    auto* inputLayout = new QGridLayout(inputGroup);
    inputLayout->addWidget(m_prompt, 0, 0, 1, 3);
    inputLayout->addWidget(m_answer, 1, 0, 1, 3);
    inputLayout->addWidget(set, 2, 0);
    inputLayout->addWidget(cancel, 2, 1);
    inputLayout->addWidget(clearInput, 2, 2);

    auto* channelGroup = new QGroupBox(tr("INPUT/PRINT using channel"), page);
    channelGroup->setObjectName(QStringLiteral("1892"));
    m_channel = new QComboBox(channelGroup);
    m_channel->setObjectName(QStringLiteral("1893"));
    for (const ChannelRow& row : kChannels)
        m_channel->addItem(QLatin1String(row.text));
    // Shows "-" until the controller's value has been read.
    m_channel->setCurrentIndex(3);
    auto* saveChannel = NewButton(tr("Save"), 1895, channelGroup);
    auto* reloadChannel = NewButton(tr("Reload"), 1894, channelGroup);
    auto* channelLayout = new QGridLayout(channelGroup);
    channelLayout->addWidget(m_channel, 0, 0, 1, 2);
    channelLayout->addWidget(saveChannel, 1, 0);
    channelLayout->addWidget(reloadChannel, 1, 1);
    channelLayout->setRowStretch(2, 1);

    auto* layout = new QGridLayout(page);
    layout->addWidget(outputGroup, 0, 0, 1, 2);
    layout->addWidget(inputGroup, 1, 0);
    layout->addWidget(channelGroup, 1, 1);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);
    setWidget(page);

    connect(save, &QPushButton::clicked, this, &CZanInputOutputFormView::OnSaveOutput);
    connect(clearOutput, &QPushButton::clicked, this, &CZanInputOutputFormView::OnClearOutput);
    connect(set, &QPushButton::clicked, this, &CZanInputOutputFormView::OnSetInput);
    connect(cancel, &QPushButton::clicked, this, &CZanInputOutputFormView::OnCancelInput);
    connect(clearInput, &QPushButton::clicked, this, &CZanInputOutputFormView::OnClearInput);
    connect(saveChannel, &QPushButton::clicked, this, &CZanInputOutputFormView::OnSaveChannel);
    // Only this reload shows errors; the first load from Refresh runs silently.
    connect(reloadChannel, &QPushButton::clicked, this, [this] { LoadChannel(true); });
}

void CZanInputOutputFormView::Refresh() {
    const auto document = ViewDocument(this);
    if (!document || !document->DataManager())
        return;
    core::IFDataManager& store = *document->DataManager();
    if (!m_channelRead && document->IsConnected() && isVisible()) {
        // Set before the read, so a failed read is not retried on every refresh; after that, only
        // the Reload button reads again.
        m_channelRead = true;
        QPointer<CZanInputOutputFormView> self(this);
        LoadChannel(false);
        // Running the command may destroy the view; the guarded pointer catches that before any
        // member is used.
        if (!self)
            return;
    }
    // Taken in one step, so that a message the monitor stores meanwhile is
    // neither overwritten nor lost.
    QString message;
    const bool taken = store.ModifyMsgs([&message](core::CMsgs& messages) {
        core::CMsg* latest = messages.Find(0);
        // Only message 0 is considered. Once it is marked shown, it is not taken again.
        if (!latest || latest->shown)
            return false;
        latest->shown = true;
        // The text is moved out, leaving an empty string in the store.
        message = std::exchange(latest->text, QString());
        return true;
    });
    if (taken)
        AppendOutput(message, kPrintColor);
    core::CQueryInputs inputs;
    store.GetQueryInputs(inputs);
    // The label is updated only when the prompt's text changes.
    if (const core::CBaseQuery* input = inputs.Find(0); input && input->text != m_promptText) {
        m_promptText = input->text;
        m_prompt->setText(m_promptText);
    }
}

void CZanInputOutputFormView::AppendOutput(const QString& text, QRgb color) {
    QTextDocument* document = m_output->document();
    // At most one line is dropped per call, so the log stays near kMaxLines. Extending the
    // selection by one character also removes that line's break.
    if (document->blockCount() > kMaxLines) {
        QTextCursor first(document->firstBlock());
        first.select(QTextCursor::BlockUnderCursor);
        first.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        first.removeSelectedText();
    }
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setForeground(QColor(color));
    cursor.insertText(text, format);
    cursor.insertText(QStringLiteral("\n"), format);
    // Scrolls to the end so that the newest line stays in view.
    m_output->verticalScrollBar()->setValue(m_output->verticalScrollBar()->maximum());
}

void CZanInputOutputFormView::SendInput(const QString& type, const QString& answer) {
    core::IFCommand::Arguments arguments = {{QStringLiteral("type"), type}};
    // A null answer leaves out "setdata"; an empty but non-null answer is still sent.
    if (!answer.isNull())
        arguments[QStringLiteral("setdata")] = answer;
    if (!common::RunWindowCommand(*this, ViewDocument(this), kInputCommand, arguments).Ok() ||
        type != QLatin1String("SET"))
        return;
    // Only a successful SET is echoed, as "prompt>answer", and clears the edit. CAN and CLR leave
    // the log unchanged.
    AppendOutput(m_promptText + QStringLiteral(">") + answer, kEchoColor);
    m_answer->clear();
}

void CZanInputOutputFormView::OnSetInput() {
    SendInput(QStringLiteral("SET"), m_answer->text());
}

void CZanInputOutputFormView::OnCancelInput() {
    SendInput(QStringLiteral("CAN"));
}

void CZanInputOutputFormView::OnClearInput() {
    SendInput(QStringLiteral("CLR"));
}

void CZanInputOutputFormView::OnSaveOutput() {
    QPointer<CZanInputOutputFormView> self(this);
    const QString target =
        common::Ui().GetSaveFileName(this, QString(), QString(), QStringLiteral("*.txt"),
                                     common::UiServices::Extension::kUnlessNameEnds);
    // The file dialog can outlive the view, so the view is checked before its widgets are read.
    if (target.isEmpty() || !self)
        return;
    const QString text = m_output->toPlainText();
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    // Each UTF-16 unit is written low byte first, without a byte order mark: 'A' becomes 0x41
    // 0x00.
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    QString reason;
    if (!util::WriteWholeFile(target, bytes, &reason))
        common::Ui().ShowMessage(this,
                                 tr("Failed.") + u'\n' + QDir::toNativeSeparators(target) +
                                     QStringLiteral(": ") + reason,
                                 QMessageBox::Ok, QMessageBox::Warning, QMessageBox::NoButton,
                                 QString());
}

void CZanInputOutputFormView::OnClearOutput() {
    m_output->clear();
}

void CZanInputOutputFormView::LoadChannel(bool showErrors) {
    const common::CommandOutcome read =
        common::RunWindowCommand(*this, ViewDocument(this), kReadParameter,
                                 {{QStringLiteral("name"), QStringLiteral("/STDPRN/")}},
                                 showErrors ? common::FailurePolicy() : common::Silently());
    if (!read.windowAlive)
        return;
    const rc::Result result = read.result;
    const QString& reply = read.reply;
    int index = 3;  // "-"
    const qsizetype at = reply.indexOf(QStringLiteral("RC="));
    // Needs a character after "RC=". A reply with "RC=3" selects "ETH". A failed read, a reply
    // without "RC=" or an unknown code leaves "-".
    if (result == rc::kOk && at >= 0 && at + 3 < reply.size()) {
        const QChar code = reply[at + 3];
        for (int row = 0; row < int(std::size(kChannels)); ++row) {
            if (row != 3 && code == QLatin1Char(kChannels[row].code[0]))
                index = row;
        }
    }
    m_channel->setCurrentIndex(index);
}

void CZanInputOutputFormView::OnSaveChannel() {
    const auto document = ViewDocument(this);
    if (!document)
        return;
    // The code is taken from the selected row's text, so "-" writes "4".
    QString code = QStringLiteral("0");
    for (const ChannelRow& row : kChannels) {
        if (m_channel->currentText() == QLatin1String(row.text))
            code = QLatin1String(row.code);
    }
    core::zan::CPrmsItem item;
    item.SetName(QStringLiteral("/STDPRN/"));
    item.values.append({QStringLiteral("RC"), code});
    core::zan::CPrmsCate category;
    category.category = kChannelCategory;
    category.items.append(item);
    core::zan::CPrms parameters;
    parameters.Add(category);
    QPointer<CZanInputOutputFormView> self(this);
    // Writing may let the view be destroyed, so the result message is shown only while it still
    // exists.
    const rc::Result result = document->WriteData(parameters, nullptr, false);
    if (result != rc::kOk && self)
        common::ShowResultMessage(this, result, *document);
}

}  // namespace gui::zan::view
