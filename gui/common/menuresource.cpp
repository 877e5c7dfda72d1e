/*
 * Builds a shared menu into a given QMenu by number; only the edit id is known, and it becomes one
 * translated "Edit" submenu filled from a fixed item table.
 */
#include "gui/common/menuresource.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>

namespace gui::common {

namespace {

// One row of the edit menu: its command id, its text marked for the "EditMenu" translation
// context, and the platform's standard key.
struct Item {
    int id;
    const char* text;
    QKeySequence::StandardKey key;
};

constexpr Item kEditItems[] = {
    {cmd::kEditCut, QT_TRANSLATE_NOOP("EditMenu", "Cu&t"), QKeySequence::Cut},
    {cmd::kEditCopy, QT_TRANSLATE_NOOP("EditMenu", "&Copy"), QKeySequence::Copy},
    {cmd::kEditPaste, QT_TRANSLATE_NOOP("EditMenu", "&Paste"), QKeySequence::Paste},
};

}  // namespace

bool LoadMenuFromResource(QMenu& target, int id) {
    // Any other id returns before clear(), so `target` keeps its contents.
    if (id != menu::kEdit)
        return false;
    target.clear();
    QMenu* edit = target.addMenu(QCoreApplication::translate("EditMenu", "&Edit"));
    for (const Item& item : kEditItems) {
        // The text is translated here, at build time, in the same context it was marked in.
        QAction* action = edit->addAction(QCoreApplication::translate("EditMenu", item.text));
        // The command id rides on the action, so a handler can tell the items apart without
        // looking at their translated text.
        action->setData(item.id);
        // Shown as a hint only: the window that pops the menu up owns the keys.
        action->setShortcut(QKeySequence(item.key));
        action->setShortcutContext(Qt::WidgetShortcut);
    }
    return true;
}

}  // namespace gui::common
