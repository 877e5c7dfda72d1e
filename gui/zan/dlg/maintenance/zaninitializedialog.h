#pragma once

// Resets one kind of controller data, or all of it, to the controller's
// initial state: each button asks first, sends "@INIT <kind>" and, after
// success, has the controller window's data windows of that kind reload.
// A modal dialog of a controller window.

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

namespace core {
class IFTargetDoc;
}

namespace gui::zan::dlg {

// Asks over `parent` whether to initialise the controller's data of `kind`
// and, on Yes, sends "@INIT <kind>"; a failure is shown over `window`, a
// success over `parent`. True when the data was initialised.
bool InitializeControllerData(QWidget* parent, const std::shared_ptr<core::IFTargetDoc>& document,
                              const QPointer<QWidget>& window, const QString& kind);

class CZanInitializeDialog : public QDialog {
    Q_OBJECT
public:
    // `reloadDataWindows`: tells the window's data windows of a kind keyword
    // ("ALL", "PNT", "ION", ...) to reload.
    CZanInitializeDialog(std::shared_ptr<core::IFTargetDoc> document, QWidget* window,
                         std::function<void(const QString& kind)> reloadDataWindows);

    // Asks, initialises the kind and announces it; false when nothing was
    // initialised.
    bool InitializeKind(const QString& kind);

private:
    std::shared_ptr<core::IFTargetDoc> m_document;
    QPointer<QWidget> m_window;
    std::function<void(const QString&)> m_reloadDataWindows;
};

}  // namespace gui::zan::dlg
