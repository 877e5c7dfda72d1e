#pragma once

// The application's main window in the framework's sense: never shown. The
// project window tells it to close when it is destroyed, which ends the
// program.

#include <QObject>

namespace gui::app {

class CMainFrame : public QObject {
    Q_OBJECT

public:
    explicit CMainFrame(QObject* parent = nullptr);

public slots:
    // Ends the program's message loop.
    void Close();
};

}  // namespace gui::app
