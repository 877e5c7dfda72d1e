/*
 * Keeps each command id in a map with its QAction and its update function. Add creates the action
 * under the owner and runs its update at once. UpdateAll runs on the idle timer and when a watched
 * menu is about to show: it reruns every update, then greys each watched submenu that has no
 * enabled non-separator action. Stop ends the timer and all later updates. PostCommand finds the
 * table among the window's direct children and queues Execute for the event loop.
 */
#include "gui/common/commandtable.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace gui::common {

CommandTable::CommandTable(QWidget* owner) : QObject(owner), m_owner(owner) {
    m_idleTimer.setInterval(kIdlePeriodMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &CommandTable::UpdateAll);
    // The timer is a member of the table, so it fires every kIdlePeriodMs (200 ms) from
    // construction until Stop or the table's destruction.
    m_idleTimer.start();
}

QAction* CommandTable::Add(int id, const QString& text, Handler handler, Update update,
                           bool checkable) {
    auto* action = new QAction(text, m_owner);
    action->setData(id);
    action->setCheckable(checkable);
    if (handler)
        connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    // Adding an id again replaces its map entry. The earlier action stays a child of the owner,
    // and its handler stays connected.
    m_commands[id] = Command{action, std::move(update)};
    // Runs the update before the caller gets the action, so it never shows a state no update has
    // set.
    UpdateOne(m_commands[id]);
    return action;
}

QAction* CommandTable::Action(int id) const {
    const auto it = m_commands.find(id);
    return it == m_commands.end() ? nullptr : it->second.action;
}

void CommandTable::UpdateOne(const Command& command) {
    if (command.update)
        command.update(*command.action);
}

void CommandTable::UpdateAll() {
    if (m_stopped)
        return;
    for (const auto& [id, command] : m_commands)
        UpdateOne(command);
    for (const QPointer<QMenu>& submenu : m_submenus) {
        if (!submenu)
            continue;
        const QList<QAction*> actions = submenu->actions();
        // Reads the actions' state after the updates above in the same call. A submenu holding
        // only separators, or only disabled actions, is disabled; one enabled action enables it.
        submenu->menuAction()->setEnabled(std::any_of(
            actions.begin(), actions.end(),
            [](const QAction* action) { return !action->isSeparator() && action->isEnabled(); }));
    }
}

void CommandTable::Refresh(int id) {
    const auto it = m_commands.find(id);
    if (!m_stopped && it != m_commands.end())
        UpdateOne(it->second);
}

bool CommandTable::Execute(int id) {
    const auto it = m_commands.find(id);
    if (it == m_commands.end())
        return false;
    // Reruns the update first, so the enabled test reflects the state now rather than the last
    // timer tick.
    UpdateOne(it->second);
    if (!it->second.action->isEnabled())
        return false;
    it->second.action->trigger();
    return true;
}

void CommandTable::Watch(QMenu* menu) {
    connect(menu, &QMenu::aboutToShow, this, &CommandTable::UpdateAll);
}

void CommandTable::WatchSubmenu(QMenu* submenu) {
    Watch(submenu);
    m_submenus.emplace_back(submenu);
}

void CommandTable::Stop() {
    m_stopped = true;
    m_idleTimer.stop();
}

bool PostCommand(QWidget* window, int id) {
    // Looks only at direct children and takes the first CommandTable found.
    CommandTable* table =
        window ? window->findChild<CommandTable*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!table || !table->Has(id))
        return false;
    // Has is checked now, but Execute checks enabled again when the queued call runs. The QPointer
    // turns the call into nothing if the table is destroyed before then.
    QMetaObject::invokeMethod(
        table,
        [table = QPointer<CommandTable>(table), id] {
            if (table)
                table->Execute(id);
        },
        Qt::QueuedConnection);
    return true;
}

}  // namespace gui::common
