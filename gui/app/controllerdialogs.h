#pragma once

// Registers the configuration and transfer dialogs that the controller
// windows open: communication settings, robot generation, and the
// controller's backup and restore.

class QObject;

namespace gui::common::tree {
class CProducerTreeCtrl;
}

namespace gui::app {

void RegisterControllerDialogs(common::tree::CProducerTreeCtrl& tree, QObject* projectWindow);

}  // namespace gui::app
