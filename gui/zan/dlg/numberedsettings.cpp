/*
 * Reads and writes the controller's numbered network settings through one command whose "cmdno"
 * argument picks the setting. ReadNumberedSettings puts each reply into its widget and records
 * both the reply text (read) and what the widget then shows (shown). ChangedSettings compares the
 * widgets with those records, so only settings the user edited become writes.
 * WriteNumberedSettings sends them in order and then step 0. CheckAddresses belongs before
 * ChangedSettings, which skips incomplete addresses silently.
 */
#include "gui/zan/dlg/numberedsettings.h"

#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"
#include "gui/common/widget/ipaddressedit.h"

#include <QSignalBlocker>
#include <QSpinBox>

namespace gui::zan::dlg {

// Only CR and LF are stripped, not blanks: "\r\nabc\n" gives "abc", and a reply of nothing but
// line ends gives an empty string.
QString TrimReply(const QString& reply) {
    qsizetype start = 0;
    qsizetype end = reply.size();
    while (start < end && (reply.at(start) == u'\r' || reply.at(start) == u'\n'))
        ++start;
    while (end > start && (reply.at(end - 1) == u'\r' || reply.at(end - 1) == u'\n'))
        --end;
    return reply.mid(start, end - start);
}

rc::Result ReadNumberedSettings(core::IFTargetDoc& document, std::uint32_t commandId,
                                std::vector<AddressField>& addresses, int portNumber,
                                PortField& port) {
    const auto read = [&](int number, QString& text) {
        auto command = core::CreateCommand(commandId);
        command->arguments[QStringLiteral("cmdno")] = QString::number(number);
        const rc::Result result = document.ExecuteCommand(command);
        // Assigned even when the command failed, so a failing address keeps that reply in its read
        // text while its edit keeps its old contents.
        text = TrimReply(command->replyText);
        return result;
    };
    for (AddressField& field : addresses) {
        if (const rc::Result result = read(field.number, field.read); result != rc::kOk)
            return result;
        field.edit->SetAddressText(field.read);
        // Recorded after SetAddressText, so CheckAddresses compares against the edit's own
        // rendering of the reply.
        field.shown = field.edit->text();
    }
    QString text;
    // The port is read only after every address succeeded; on an address failure the port box is
    // left as it was.
    if (const rc::Result result = read(portNumber, text); result != rc::kOk)
        return result;
    ShowPortAsRead(port, text);
    return rc::kOk;
}

void ShowPortAsRead(PortField& port, const QString& text) {
    QSpinBox& box = *port.box;
    port.read = text;
    bool number = false;
    const int value = text.toInt(&number);
    // Not through the range rule: that is for what the user types.
    const QSignalBlocker blocker(&box);
    if (number && value >= box.minimum() && value <= box.maximum()) {
        box.setSpecialValueText(QString());
        box.setValue(value);
    } else {
        // The box's lowest value stands for the reply, shown as it came.
        box.setSpecialValueText(text.isEmpty() ? QStringLiteral(" ") : text);
        box.setValue(box.minimum());
    }
    // For a reply shown as special text this is the minimum, so the port counts as changed only
    // once the user moves the box off it.
    port.shown = box.value();
}

bool CheckAddresses(const std::vector<AddressField>& addresses) {
    for (const AddressField& field : addresses) {
        if (field.edit->text() != field.shown && !field.edit->CheckComplete())
            return false;
    }
    return true;
}

std::vector<NumberedWrite> ChangedSettings(const std::vector<AddressField>& addresses,
                                           int portNumber, const PortField& port) {
    std::vector<NumberedWrite> writes;
    for (const AddressField& field : addresses) {
        // A blank field is one the controller's reply could not fill.
        if (field.edit->IsBlank() || !field.edit->IsComplete())
            continue;
        const QString text = field.edit->AddressText();
        if (text != field.read)
            writes.push_back({field.number, text});
    }
    if (port.box->value() != port.shown)
        writes.push_back({portNumber, QString::number(port.box->value())});
    return writes;
}

bool WriteNumberedSettings(QWidget* window, core::IFTargetDoc& document, std::uint32_t commandId,
                           const std::vector<NumberedWrite>& writes) {
    const auto run = [&](int number, const QString& data) {
        auto command = core::CreateCommand(commandId);
        command->arguments[QStringLiteral("cmdno")] = QString::number(number);
        command->arguments[QStringLiteral("data")] = data;
        const rc::Result result = document.ExecuteCommand(command);
        if (result != rc::kOk)
            common::ShowResultMessage(window, result);
        return result == rc::kOk;
    };
    // With no writes nothing is sent, not even step 0, and the result is true.
    bool written = false;
    bool succeeded = true;
    for (const NumberedWrite& write : writes) {
        if (!run(write.number, write.data)) {
            succeeded = false;
            break;
        }
        written = true;
    }
    // What was written takes effect only when applied, also after a later
    // step failed.
    if (written && !run(0, QString()))
        succeeded = false;
    return succeeded;
}

void ClampPortBox(QSpinBox& box, int minimum, int maximum) {
    box.setRange(0, 99999);
    // The box is the connection's context, so the handler goes with it. Setting a bound inside the
    // handler emits valueChanged again with an in-range value, which passes; with minimum 1 and
    // maximum 65535, typing 70000 leaves 65535.
    QObject::connect(&box, &QSpinBox::valueChanged, &box, [&box, minimum, maximum](int value) {
        if (value < minimum)
            box.setValue(minimum);
        else if (value > maximum)
            box.setValue(maximum);
    });
}

}  // namespace gui::zan::dlg
