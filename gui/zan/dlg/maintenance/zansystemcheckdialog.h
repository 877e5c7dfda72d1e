#pragma once

// The controller's self-check: one row per fault it reports, with the
// controller's message for the fault's number, and an alarm reset. A
// modeless dialog of a controller window that deletes itself when closed.

#include <QDialog>
#include <QPointer>

#include <memory>

class QStandardItemModel;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::dlg {

// A self-check line as shown: a line with a fault number ("major.minor",
// the minor number up to a ":") followed by "," and the controller's message
// for it; a line without "." unchanged.
QString FormatCheckLine(const QString& text);

class CZanSystemCheckDialog : public QDialog {
    Q_OBJECT
public:
    // `window`: the controller window failures are shown over. Reads the
    // self-check at once.
    CZanSystemCheckDialog(std::shared_ptr<core::IFTargetDoc> document, QWidget* window,
                          QWidget* parent);

    void LoadCheck();
    void OnAlarmReset();

private:
    std::shared_ptr<core::IFTargetDoc> m_document;
    QPointer<QWidget> m_window;
    QStandardItemModel* m_model = nullptr;
};

}  // namespace gui::zan::dlg
