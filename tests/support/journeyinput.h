#pragma once

// The hands of the journeys: finding a widget to act on, and acting on it
// only through real input events (QTest mouse and key events), as a user
// would. Finding by object name, text or model index only tells where to
// click; nothing here calls a slot or a handler.

#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractButton;
class QAbstractItemView;
class QMainWindow;
class QMenu;
class QPushButton;

namespace testsupport {

// Finding.
// A visible top-level window whose object name or class name is `name`.
QWidget* FindWindow(const QString& name);
// The same, waited for (bounded); null when none came.
QWidget* WaitForWindow(const QString& name, int timeoutMs = 10000);
// A window of this object name or class name was found by one of the two
// above since ForgetFoundWindows(): the journey works with it.
bool WasFound(const QString& objectName, const QString& className);
void ForgetFoundWindows();
// A visible widget below `root` whose object name or class name is `name`.
QWidget* FindWidget(const QWidget* root, const QString& name);
template <typename T>
T* Find(const QWidget* root, const QString& name) {
    return qobject_cast<T*>(FindWidget(root, name));
}
// A visible button below `root` showing `text` ("&" marks ignored).
QAbstractButton* FindButton(const QWidget* root, const QString& text);
// The push button below `root` of this object name, shown or hidden (a
// button that takes another's place while a run lasts is looked at either
// way).
QPushButton* NamedButton(const QWidget* root, const QString& name);
// The first index of `view`'s model (depth first) whose text is `text`.
QModelIndex FindItem(const QAbstractItemView* view, const QString& text, int column = 0);

// The editor open over one of the view's items (a label being renamed, a
// cell being typed into), if any.
QWidget* OpenEditor(const QAbstractItemView* view);

// Acting. Every click goes to the top-level window at the mapped point,
// as the window system delivers it, once the widget under that point is
// checked to be the one meant: a covered control fails the journey, and a
// window a modal dialog blocks drops the click. Each returns false when
// its input was not given.
bool Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
bool Click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier);
bool DoubleClick(QWidget* widget);
bool DoubleClick(QWidget* widget, QPoint at);
// The button held down on the widget, and let go.
bool Press(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
bool Release(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
// The pointer moved onto `at` of the widget, no button held: where it rests,
// the window system asks for its tool tip.
bool Hover(QWidget* widget, QPoint at);
// On the item's place in the view's viewport (scrolled into sight first).
// An item under a collapsed branch is not shown: the journey fails.
bool Click(QAbstractItemView* view, const QModelIndex& index,
           Qt::MouseButton button = Qt::LeftButton);
bool DoubleClick(QAbstractItemView* view, const QModelIndex& index);
// The left button pressed on the item `from`, the pointer moved with it held
// onto the item `onto`, and let go there. The release may run a loop of its
// own (a dialog the drop opens) before this returns.
bool Drag(QAbstractItemView* view, const QModelIndex& from, const QModelIndex& onto);
// The left button pressed at `from` of the widget, the pointer moved with it
// held to `to`, and let go there: a text selected across, say.
bool DragAcross(QWidget* widget, QPoint from, QPoint to);
// A tree's branch opened by a click on its arrow (or, where it has none,
// chosen and opened with the right arrow key); true once open.
bool OpenBranch(QAbstractItemView* view, const QModelIndex& index);
// Every collapsed branch above the item opened that way, from the top.
bool ShowItem(QAbstractItemView* view, const QModelIndex& index);
// Key strokes to the widget that has the focus. Where `widget` is named it
// must have the focus (or a part of it must): else the journey fails and
// no key is struck.
bool Type(const QString& text, QWidget* widget = nullptr);
bool Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* widget = nullptr);
// Text typed over what a field holds: a click into it, Ctrl+A, then the
// text. The field is a line edit or an editable combo box; in the second
// form the one below `root` by object name (none fails the journey).
bool TypeInto(QWidget* field, const QString& text);
bool TypeInto(const QWidget* root, const char* name, const QString& text);
// Text typed over a cell of a view (a grid's editor opens on the first
// key): a click on the cell, the text, then Return.
bool TypeInto(QAbstractItemView* view, int row, int column, const QString& text);
// Text an input method hands over when the user confirms it, to the focus
// widget (which must be `widget` where it is named).
bool CommitText(const QString& text, QWidget* widget = nullptr);
// Closes a top-level window as its title bar's close button does; the
// window system refuses it (false) while a modal dialog blocks the window.
bool CloseWindow(QWidget* window);
// A modal dialog blocks input to `window` now.
bool BlockedByModal(const QWidget* window);
// Makes `window` the active window, as a click on its frame would.
bool Activate(QWidget* window);
// A menu command by access keys: Alt and the menu's key on the window, then
// each item's key in the opened menus. `path` holds the texts as shown in
// the menus ("&" marks and all), e.g. {"&File", "E&xit"}.
bool ChooseMenu(QMainWindow* window, const QStringList& path);
// The same by clicks on the menu bar and the items.
bool ClickMenu(QMainWindow* window, const QStringList& path);
// A context menu as the right mouse button opens it at `at` of `widget` (or
// at the item's place in the view), then the menu item `item` (text as
// shown, "&" marks and all) chosen by its access key, or by arrows and
// Return where it has none. True when the item was chosen.
bool ContextMenu(QWidget* widget, const QPoint& at, const QString& item);
bool ContextMenu(QAbstractItemView* view, const QModelIndex& index, const QString& item);
// The texts of the shown items of the context menu that the right mouse
// button opens at `at` of `widget` ("&" marks and all; separators left
// out); the menu is closed again with Escape. Empty when none opened.
QStringList ContextMenuEntries(QWidget* widget, const QPoint& at);
// The popup menu open now, if any.
QMenu* OpenMenu();
// A click on the button of `action` in a shown tool bar of `window`; false
// when no shown tool bar holds it or its button is disabled.
bool ClickToolButton(QMainWindow* window, const QAction* action);

}  // namespace testsupport
