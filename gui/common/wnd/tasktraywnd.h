#pragma once

// Keeps the program's icon in the notification area while the project
// window is minimised there. A click on the icon asks the owner to restore
// its window.

#include "gui/common/messagewindow.h"

#include <QIcon>
#include <QObject>

class QSystemTrayIcon;

namespace gui::common::wnd {

class CTaskTrayWnd : public MessageWindow<QObject> {
    Q_OBJECT

public:
    static constexpr int kIconId = 100;
    // lParam of the icon notice for a left click.
    static constexpr platform::LPARAM kLeftButtonDown = 0x0201;

    explicit CTaskTrayWnd(QObject* owner);
    ~CTaskTrayWnd() override;

    // Shows the icon with the tip "Armdeck".
    void Create(const QIcon& icon);
    // Removes the icon.
    void Close();
    bool IsIconShown() const;

signals:
    void restoreRequested();

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;

private:
    QSystemTrayIcon* m_icon = nullptr;
};

}  // namespace gui::common::wnd
