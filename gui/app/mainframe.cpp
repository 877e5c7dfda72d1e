/*
 * Provides a main window in the framework's sense that is never shown; its Close slot only quits
 * the application's message loop.
 */
#include "gui/app/mainframe.h"

#include <QCoreApplication>

namespace gui::app {

CMainFrame::CMainFrame(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("MainFrame"));
}

void CMainFrame::Close() {
    QCoreApplication::quit();
}

}  // namespace gui::app
