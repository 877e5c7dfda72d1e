#pragma once

// The program's picture with its version and legal notice: at start-up it
// closes by itself after three seconds; as the about box it stays until it
// is clicked or closed.

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QLabel;

namespace gui::common::dlg {

class CSplashScreenDlg : public QDialog {
    Q_OBJECT

public:
    enum Mode { kSplash = 0, kAbout = 1 };
    static constexpr int kShowMs = 3000;
    static constexpr int kCheckMs = 250;

    CSplashScreenDlg(Mode mode, QWidget* parent);

    Mode GetMode() const { return m_mode; }
    QString VersionText() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnTimer();

    Mode m_mode;
    QLabel* m_version;
    QTimer m_timer;
    QElapsedTimer m_shown;
};

}  // namespace gui::common::dlg
