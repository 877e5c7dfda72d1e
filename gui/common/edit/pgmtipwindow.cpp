/*
 * Shows a syntax tip in a small label with tool-tip colours that never takes the focus. ShowTip
 * records the text, then sizes the label and places it at the given point. HideTip clears the
 * record, so ShownText is empty after each HideTip.
 */
#include "gui/common/edit/pgmtipwindow.h"

#include <QToolTip>

namespace gui::common::edit {

PgmTipWindow::PgmTipWindow(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    // The plain text format keeps a tip such as "A<B" from being read as rich text.
    setTextFormat(Qt::PlainText);
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setPalette(QToolTip::palette());
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(3);
    setMaximumWidth(kMaxTipWidth);
    setObjectName(QStringLiteral("pgmTipWindow"));
}

void PgmTipWindow::ShowTip(const QString& text, const QPoint& screenPoint) {
    m_shown = text;
    setText(text);
    adjustSize();
    move(screenPoint);
    show();
    raise();
}

void PgmTipWindow::HideTip() {
    m_shown.clear();
    hide();
}

}  // namespace gui::common::edit
