#pragma once

// What the data transfer dialogs need of the project: where the open
// controller windows are, the project's data files, and the project
// window that pauses the cyclic monitoring. An empty field means "none".

#include <QString>

#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace core {
class IFTargetDoc;
}

namespace gui::common::dlg::transfer {

struct TransferProject {
    // Told to pause, and later to resume, the cyclic monitoring of every
    // controller with an open window.
    QObject* projectWindow = nullptr;
    // The document's open controller window, or null.
    std::function<QWidget*(const core::IFTargetDoc*)> targetFrame;
    // The project's data-file document of a path, or empty.
    std::function<std::shared_ptr<core::IFTargetDoc>(const QString& path)> findByFilePath;
    // A new data-file document (the newer generation's by default).
    std::function<std::shared_ptr<core::IFTargetDoc>()> createFileDoc;
    // Reloads the controller tree of an open controller window from its
    // controller ("Reload DIR"), after a transfer into that controller.
    std::function<void(QWidget* targetFrame)> reloadTargetTree;
};

}  // namespace gui::common::dlg::transfer
