#pragma once

// The data transfer dialogs opened from the project window, its tree and
// the controller windows.

#include <memory>

class QObject;

namespace core {
class IFTargetDoc;
}

namespace gui::common::tree {
class CProducerTreeCtrl;
}

namespace gui::app {

// Gives the tree its "Data Transfer...", "Copy" and drop openers;
// `projectWindow` pauses the cyclic monitoring while a transfer dialog is
// open.
void InstallTransferOpeners(common::tree::CProducerTreeCtrl& tree, QObject* projectWindow);

// "Controller Backup" (the document is the source) or "Controller Restore"
// (the document is the destination).
void OpenTargetTransfer(common::tree::CProducerTreeCtrl& tree, QObject* projectWindow,
                        const std::shared_ptr<core::IFTargetDoc>& document, bool backup);

}  // namespace gui::app
