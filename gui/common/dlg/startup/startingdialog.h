#pragma once

// "Connecting..." while a controller window is being built after a connect
// or a reconnect ("Please wait..." for a data file). Given the document
// being connected, it offers Cancel, which gives the connect up: the
// controller is told to cancel the command in progress and the line is
// closed, so that the wait under way ends at once and the steps after it
// find the document disconnected.

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace core {
class IFTargetDoc;
}

namespace gui::common::dlg {

class CStartingDialog : public QDialog {
    Q_OBJECT

public:
    explicit CStartingDialog(QWidget* parent = nullptr);
    ~CStartingDialog() override;

    // 1 serial, 2 Ethernet, 3 data file.
    void SetConnectionKind(int kind) { m_kind = kind; }
    QString Text() const;

    // The document whose connect Cancel gives up; Cancel shows only with
    // one.
    void SetTargetDoc(std::shared_ptr<core::IFTargetDoc> document);
    // Cancel was clicked.
    bool Cancelled() const { return m_cancelled; }
    QPushButton* CancelButton() const { return m_cancel; }

public slots:
    void OnCancel();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_kind = 0;
    bool m_cancelled = false;
    std::shared_ptr<core::IFTargetDoc> m_document;
    QLabel* m_text;
    QPushButton* m_cancel;
};

}  // namespace gui::common::dlg
