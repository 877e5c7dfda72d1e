#pragma once

// The controller's numbered network settings, read one step number
// ("cmdno") at a time and written back only where they changed, then
// applied with step 0. Used by the controller's own and the vision unit's
// communication settings.

#include "util/resultcodes.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QSpinBox;
class QWidget;

namespace core {
class IFTargetDoc;
}

namespace gui::common::widget {
class CIpAddressEdit;
}

namespace gui::zan::dlg {

// One numbered setting that changed.
struct NumberedWrite {
    int number;
    QString data;
};

// An address field as read and as shown: an unchanged or blank field sends
// nothing; the comparison is by text.
struct AddressField {
    int number;
    common::widget::CIpAddressEdit* edit;
    QString read;
    // What the edit showed after reading (blank for a reply that is no
    // complete address).
    QString shown = QString();
};

// The port as read: the box shows the reply as it came, also one outside
// the box's range or no number at all, and a port the user did not change
// is not written.
struct PortField {
    QSpinBox* box;
    QString read = QString();
    int shown = 0;
};

// The reply of a numbered read without CR and LF at either end.
QString TrimReply(const QString& reply);

// Reads the addresses (into their edits, remembering the texts read) and
// the port, with command `commandId`, stopping at the first failure, whose
// code it returns.
rc::Result ReadNumberedSettings(core::IFTargetDoc& document, std::uint32_t commandId,
                                std::vector<AddressField>& addresses, int portNumber,
                                PortField& port);

// Puts a reply into the port box as it is, without pulling it into range.
void ShowPortAsRead(PortField& port, const QString& text);

// True when every address the user changed is complete or blank (a blank
// one sends nothing); otherwise the first incomplete one says so and takes
// the focus.
bool CheckAddresses(const std::vector<AddressField>& addresses);

// The writes of the changed addresses and, when the user changed the port,
// of the port (`portNumber`), in step order.
std::vector<NumberedWrite> ChangedSettings(const std::vector<AddressField>& addresses,
                                           int portNumber, const PortField& port);

// Runs `writes` with command `commandId` ("cmdno", "data"), stopping at the
// first failure; when anything was written, step 0 applies it. Every
// failure is shown over `window`; true when none failed.
bool WriteNumberedSettings(QWidget* window, core::IFTargetDoc& document, std::uint32_t commandId,
                           const std::vector<NumberedWrite>& writes);

// Keeps a port box inside [minimum, maximum] whatever is typed: the box
// itself accepts any five digits, and a value outside is pulled back to the
// nearest bound at once.
void ClampPortBox(QSpinBox& box, int minimum, int maximum);

}  // namespace gui::zan::dlg
