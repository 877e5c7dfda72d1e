#pragma once

// The commands of a window: one QAction per command id, each with its
// handler and an update function that sets its enabled, checked and text
// state. Updates run before a watched menu shows and on an idle timer of the
// owning window, so menus and toolbars always show the current state.

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace gui::common {

class CommandTable : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void()>;
    using Update = std::function<void(QAction& action)>;

    static constexpr int kIdlePeriodMs = 200;

    // The actions belong to `owner`; the idle timer runs while it exists.
    explicit CommandTable(QWidget* owner);

    // Adds the command `id`. A checkable command shows a check mark (or a
    // radio mark when its actions share a QActionGroup of the caller).
    QAction* Add(int id, const QString& text, Handler handler, Update update = {},
                 bool checkable = false);
    // The action of `id`, nullptr when the table has none.
    QAction* Action(int id) const;
    bool Has(int id) const { return m_commands.count(id) != 0; }

    // Brings every action's state up to date.
    void UpdateAll();
    // Brings the state of the command `id` up to date, where the table has it.
    void Refresh(int id);
    // Runs the command as a click would: only when its update leaves it
    // enabled. Returns whether it ran.
    bool Execute(int id);
    // UpdateAll before `menu` shows.
    void Watch(QMenu* menu);
    // The same for a submenu, which each update also greys while none of
    // its commands is enabled: a submenu with nothing to choose stays shut.
    void WatchSubmenu(QMenu* submenu);
    // No further updates: the owner is being destroyed, and what its
    // destruction runs (a thread's stop pumps events) must not reach the
    // update handlers of a half-destroyed window.
    void Stop();

private:
    struct Command {
        QAction* action = nullptr;
        Update update;
    };
    void UpdateOne(const Command& command);

    QWidget* m_owner;
    std::map<int, Command> m_commands;
    std::vector<QPointer<QMenu>> m_submenus;
    QTimer m_idleTimer;
    bool m_stopped = false;
};

// Queues the command `id` to the command table of `window`, as a posted
// command message: it runs from the event loop, only when enabled then.
// False when the window has no table holding the command.
bool PostCommand(QWidget* window, int id);

}  // namespace gui::common
