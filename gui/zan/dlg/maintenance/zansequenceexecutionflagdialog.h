#pragma once

// The controller's sequence execution flag: disabled, enabled, or enabled
// with the outputs reset. A modal dialog of a controller window; every
// click is sent to the controller at once.

#include <QDialog>
#include <QPointer>

#include <memory>

class QCheckBox;
class QRadioButton;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::dlg {

class CZanSequenceExecutionFlagDialog : public QDialog {
    Q_OBJECT
public:
    // `window`: the controller window failures are shown over. Asks the
    // controller for its flag at once.
    CZanSequenceExecutionFlagDialog(std::shared_ptr<core::IFTargetDoc> document, QWidget* window);

    // Asks the controller for the flag and shows it; a reply it does not
    // know changes nothing.
    void RefreshFlag();

private:
    void OnDisable();
    void OnEnable();
    void OnOutputReset();
    void SetFlag(const QString& value);

    std::shared_ptr<core::IFTargetDoc> m_document;
    QPointer<QWidget> m_window;
    QRadioButton* m_disable = nullptr;
    QRadioButton* m_enable = nullptr;
    QCheckBox* m_outputReset = nullptr;
};

}  // namespace gui::zan::dlg
