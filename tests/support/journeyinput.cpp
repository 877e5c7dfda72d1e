#include "tests/support/journeyinput.h"

#include "tests/support/waituntil.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace testsupport {
namespace {

bool Named(const QWidget* widget, const QString& name) {
    return widget->objectName() == name || QLatin1String(widget->metaObject()->className()) == name;
}

QString WithoutMarks(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

// The access key of a menu text: the letter after its single "&".
QChar AccessKey(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

QAction* ActionOf(const QList<QAction*>& actions, const QString& text) {
    for (QAction* action : actions) {
        if (action->isVisible() && !action->isSeparator() &&
            (action->text() == text || WithoutMarks(action->text()) == WithoutMarks(text)))
            return action;
    }
    return nullptr;
}

// Chooses `action` in the open `menu` by its access key, else by arrows.
void ChooseIn(QMenu* menu, QAction* action) {
    const QChar key = AccessKey(action->text());
    if (!key.isNull()) {
        QTest::keyClick(menu, Qt::Key(key.unicode()));
        return;
    }
    for (int step = 0; step < menu->actions().size() && menu->activeAction() != action; ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
}

// Chooses an item of the next menu that shows, from inside its own loop.
// Each stroke of a double-click may run what closes the widget's window
// (a read's wait, a box); the strokes after it then go nowhere.
void DoubleClickAt(QWidget* widget, QPoint at) {
    const QPointer<QWidget> target = widget;
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    if (target)
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    if (target)
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    if (target)
        QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// A click on an inactive window activates it first (click to focus), unless
// a modal dialog blocks that window.
void ActivateOnClick(QWidget* widget) {
    QWidget* window = widget ? widget->window() : nullptr;
    if (!window || window == QApplication::activeWindow() || QApplication::activePopupWidget())
        return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window)
        return;
    Activate(window);
}

// A closed popup gives the activation back to the window it opened from, as
// a window system does; the offscreen platform leaves no window active.
void KeepActive(const QPointer<QWidget>& window) {
    if (window && window->isVisible() && !QApplication::activeWindow() &&
        !QApplication::activePopupWidget())
        Activate(window);
}

class MenuChooser : public QObject {
public:
    explicit MenuChooser(QString item) : m_item(std::move(item)) { qApp->installEventFilter(this); }
    ~MenuChooser() override { qApp->removeEventFilter(this); }
    bool chosen = false;
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (shown || event->type() != QEvent::Show || !menu)
            return false;
        shown = true;
        QTimer::singleShot(0, menu, [this, menu = QPointer<QMenu>(menu)] {
            if (!menu)
                return;
            QAction* action = ActionOf(menu->actions(), m_item);
            if (!action || !action->isEnabled()) {
                menu->close();
                return;
            }
            QObject::connect(action, &QAction::triggered, this, [this] { chosen = true; });
            ChooseIn(menu, action);
        });
        return false;
    }

private:
    QString m_item;
};

QModelIndex FindBelow(const QAbstractItemModel* model, const QModelIndex& parent,
                      const QString& text, int column) {
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, column, parent);
        if (index.data(Qt::DisplayRole).toString() == text)
            return index;
        const QModelIndex first = model->index(row, 0, parent);
        if (model->hasChildren(first)) {
            const QModelIndex found = FindBelow(model, first, text, column);
            if (found.isValid())
                return found;
        }
    }
    return {};
}

QPoint PlaceOf(QAbstractItemView* view, const QModelIndex& index) {
    view->scrollTo(index);
    return view->visualRect(index).center();
}

}  // namespace

QWidget* FindWindow(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && Named(widget, name))
            return widget;
    }
    return nullptr;
}

QWidget* WaitForWindow(const QString& name, int timeoutMs) {
    QWidget* found = nullptr;
    WaitUntil([&] { return (found = FindWindow(name)) != nullptr; }, timeoutMs);
    return found;
}

QWidget* FindWidget(const QWidget* root, const QString& name) {
    if (!root)
        return nullptr;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->isVisible() && Named(widget, name))
            return widget;
    }
    return nullptr;
}

QAbstractButton* FindButton(const QWidget* root, const QString& text) {
    if (!root)
        return nullptr;
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && WithoutMarks(button->text()) == WithoutMarks(text))
            return button;
    }
    return nullptr;
}

QModelIndex FindItem(const QAbstractItemView* view, const QString& text, int column) {
    if (!view || !view->model())
        return {};
    return FindBelow(view->model(), view->rootIndex(), text, column);
}

QWidget* OpenEditor(const QAbstractItemView* view) {
    if (!view)
        return nullptr;
    // Editors stand directly on the viewport.
    for (QWidget* child : view->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible())
            return child;
    }
    return nullptr;
}

void Click(QWidget* widget, Qt::MouseButton button) {
    ActivateOnClick(widget);
    QTest::mouseClick(widget, button);
}

void DoubleClick(QWidget* widget) {
    ActivateOnClick(widget);
    DoubleClickAt(widget, widget->rect().center());
}

void Click(QAbstractItemView* view, const QModelIndex& index, Qt::MouseButton button) {
    ActivateOnClick(view);
    QTest::mouseClick(view->viewport(), button, {}, PlaceOf(view, index));
}

void DoubleClick(QAbstractItemView* view, const QModelIndex& index) {
    ActivateOnClick(view);
    DoubleClickAt(view->viewport(), PlaceOf(view, index));
}

void Type(const QString& text, QWidget* widget) {
    if (widget) {
        QTest::keyClicks(widget, text);
        return;
    }
    // Each key goes where the focus is when it is struck: the first one may
    // open an editor that takes the rest.
    for (const QChar c : text) {
        if (QWidget* target = QApplication::focusWidget())
            QTest::keyClicks(target, QString(c));
    }
}

void Key(int key, Qt::KeyboardModifiers modifiers, QWidget* widget) {
    QWidget* target = widget ? widget : QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    if (target)
        QTest::keyClick(target, Qt::Key(key), modifiers);
}

void CloseWindow(QWidget* window) {
    // The window system's close request reaches the window's handle.
    if (!window || !window->windowHandle())
        return;
    QCloseEvent close;
    QApplication::sendEvent(window->windowHandle(), &close);
}

bool Activate(QWidget* window) {
    if (!window)
        return false;
    window->raise();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

namespace {

// Follows `path` from its second item through the menus as they open,
// choosing each item with `choose`; true when the last one was triggered.
template <typename Choose>
bool ChooseAlong(const QStringList& path, Choose choose) {
    bool chosen = false;
    for (int i = 1; i < path.size(); ++i) {
        QMenu* menu = nullptr;
        if (!WaitUntil([&] { return (menu = OpenMenu()) != nullptr; }, 5000))
            return false;
        QAction* action = ActionOf(menu->actions(), path[i]);
        if (!action || !action->isEnabled())
            return false;
        const bool last = i + 1 == path.size();
        QMetaObject::Connection watch;
        if (last)
            watch = QObject::connect(action, &QAction::triggered, [&chosen] { chosen = true; });
        choose(menu, action);
        if (last)
            QObject::disconnect(watch);
    }
    return chosen;
}

}  // namespace

bool ChooseMenu(QMainWindow* window, const QStringList& path) {
    if (!window || path.isEmpty() || !Activate(window))
        return false;
    QAction* top = ActionOf(window->menuBar()->actions(), path.first());
    const QChar key = top ? AccessKey(top->text()) : QChar();
    if (key.isNull())
        return false;
    QTest::keyClick(window, Qt::Key(key.unicode()), Qt::AltModifier);
    const QPointer<QWidget> guard = window;
    const bool chosen = ChooseAlong(path, ChooseIn);
    KeepActive(guard);
    return chosen;
}

bool ContextMenu(QWidget* widget, const QPoint& at, const QString& item) {
    if (!widget)
        return false;
    const QPointer<QWidget> window = widget->window();
    MenuChooser chooser(item);
    QTest::mouseClick(widget, Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    KeepActive(window);
    return chooser.chosen;
}

bool ContextMenu(QAbstractItemView* view, const QModelIndex& index, const QString& item) {
    if (!view || !index.isValid())
        return false;
    return ContextMenu(view->viewport(), PlaceOf(view, index), item);
}

bool ClickMenu(QMainWindow* window, const QStringList& path) {
    if (!window || path.isEmpty() || !Activate(window))
        return false;
    QMenuBar* bar = window->menuBar();
    QAction* top = ActionOf(bar->actions(), path.first());
    if (!top)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    const QPointer<QWidget> guard = window;
    const bool chosen = ChooseAlong(path, [](QMenu* menu, QAction* action) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    });
    KeepActive(guard);
    return chosen;
}

bool ClickToolButton(QMainWindow* window, const QAction* action) {
    if (!window || !action || !Activate(window))
        return false;
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        QWidget* button =
            bar->isVisible() ? bar->widgetForAction(const_cast<QAction*>(action)) : nullptr;
        if (!button)
            continue;
        if (!button->isVisible()) {
            // A bar too short for its buttons keeps the rest behind its
            // extension arrow, which expands it.
            auto* more = bar->findChild<QAbstractButton*>(QStringLiteral("qt_toolbar_ext_button"));
            if (!more || !more->isVisible())
                continue;
            QTest::mouseClick(more, Qt::LeftButton);
            if (!WaitUntil([button] { return button->isVisible(); }, 2000))
                continue;
        }
        if (!button->isEnabled())
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    return false;
}

}  // namespace testsupport
