#pragma once

// "Connecting..." while a controller window is being built after a connect
// ("Please wait..." for a data file).

#include <QDialog>

class QLabel;

namespace gui::common::dlg {

class CStartingDialog : public QDialog {
    Q_OBJECT

public:
    explicit CStartingDialog(QWidget* parent = nullptr);

    // 1 serial, 2 Ethernet, 3 data file.
    void SetConnectionKind(int kind) { m_kind = kind; }
    QString Text() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_kind = 0;
    QLabel* m_text;
};

}  // namespace gui::common::dlg
