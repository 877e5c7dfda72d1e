#include "gui/common/dlg/startup/splashscreendlg.h"

#include "util/versioninfo.h"

#include <QLabel>
#include <QVBoxLayout>

namespace gui::common::dlg {

CSplashScreenDlg::CSplashScreenDlg(Mode mode, QWidget* parent)
    : QDialog(parent), m_mode(mode), m_version(new QLabel(this)) {
    setObjectName(QStringLiteral("SplashScreen"));
    setWindowTitle(tr("About Armdeck"));
    if (m_mode == kSplash)
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    util::CVersionInfo info;
    QString product;
    QString version;
    QString copyright;
    info.GetString(QStringLiteral("ProductName"), product);
    info.GetString(QStringLiteral("ProductVersion"), version);
    info.GetString(QStringLiteral("LegalCopyright"), copyright);

    auto* title = new QLabel(product.isEmpty() ? QStringLiteral("Armdeck") : product, this);
    QFont big = title->font();
    // The title is twice the inherited point size and bold, while the version below uses a fixed
    // 12 pixel size.
    big.setPointSize(big.pointSize() * 2);
    big.setBold(true);
    title->setFont(big);
    m_version->setText(tr("Version %1").arg(version));
    QFont small = m_version->font();
    small.setPixelSize(12);
    m_version->setFont(small);
    auto* notice = new QLabel(copyright, this);
    auto* line2 = new QLabel(tr("Engineering workstation for robot controllers"), this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(title);
    layout->addWidget(m_version);
    layout->addSpacing(24);
    layout->addWidget(line2);
    layout->addWidget(notice);

    if (m_mode == kSplash) {
        // The clock starts at construction, not at show, so time before the dialog appears counts
        // toward the three seconds.
        m_shown.start();
        m_timer.setInterval(kCheckMs);
        connect(&m_timer, &QTimer::timeout, this, &CSplashScreenDlg::OnTimer);
        m_timer.start();
    }
}

QString CSplashScreenDlg::VersionText() const {
    return m_version->text();
}

void CSplashScreenDlg::OnTimer() {
    // Polled every kCheckMs, so the close comes up to 250 ms after kShowMs.
    if (m_shown.elapsed() < kShowMs)
        return;
    m_timer.stop();
    accept();
}

void CSplashScreenDlg::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    m_timer.stop();
    accept();
}

}  // namespace gui::common::dlg
