#include "tests/support/journeyinput.h"

#include "tests/support/waituntil.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QTreeView>
#include <QWindow>

#include <gtest/gtest.h>

#include <optional>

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

// A widget's name for a failure message: its path of object names (or
// class names) and its text where it shows one.
QString Describe(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("nothing");
    QStringList names;
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
    QString text = names.join(u'/');
    if (auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && !button->text().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(WithoutMarks(button->text()));
    return text;
}

// One stroke of the mouse as the window system reports it: to the top-level
// window under the pointer, at the pointer's place in it. The toolkit takes
// it from there: the widget under the point gets it, a popup open takes it,
// and a window a modal dialog blocks drops it. False when the window is
// gone (an earlier stroke closed it).
bool Stroke(const QPointer<QWindow>& window, QPoint at, QEvent::Type type, Qt::MouseButton button,
            Qt::KeyboardModifiers modifiers = {}) {
    if (!window || !window->isVisible())
        return false;
    if (type == QEvent::MouseButtonPress)
        QTestPrivate::qtestMouseButtons.setFlag(button, true);
    else if (type == QEvent::MouseButtonRelease)
        QTestPrivate::qtestMouseButtons.setFlag(button, false);
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), QTestPrivate::qtestMouseButtons,
                        type == QEvent::MouseMove ? Qt::NoButton : button, type, modifiers,
                        QTest::lastMouseTimestamp);
    qApp->processEvents();
    return true;
}

// The layouts the toolkit has been asked to redo are redone: the user aims
// at the window as it is drawn, and it is drawn only once they are (a button
// shown again in place of another moves to its place then).
void SettleLayouts() {
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The place in `widget`'s top-level window of its point `at`, once the
// widget under that point is checked to be `widget` (or a part of it, such
// as a spin box's edit); a point of a covered widget fails the journey.
std::optional<QPoint> PointerAt(const QWidget* widget, QPoint at) {
    SettleLayouts();
    if (!widget || !widget->isVisible()) {
        ADD_FAILURE() << "a click on " << Describe(widget).toStdString() << ", which is not shown";
        return std::nullopt;
    }
    const QWidget* window = widget->window();
    if (!window->windowHandle()) {
        ADD_FAILURE() << "a click on " << Describe(widget).toStdString()
                      << ", whose window is not shown";
        return std::nullopt;
    }
    const QPoint place = widget->mapTo(window, at);
    const QWidget* under = window->rect().contains(place) ? window->childAt(place) : nullptr;
    if (!under && window->rect().contains(place))
        under = window;
    if (under != widget && !widget->isAncestorOf(under)) {
        ADD_FAILURE() << "a click meant for " << Describe(widget).toStdString() << " at (" << at.x()
                      << "," << at.y() << ") lands on " << Describe(under).toStdString();
        return std::nullopt;
    }
    return place;
}

// What the pointer's arrival ran has left the widget's point `at` at
// `place` (a widget that moved away from under the pointer fails the
// journey).
bool StillUnder(const QWidget* widget, QPoint at, QPoint place) {
    const std::optional<QPoint> now = PointerAt(widget, at);
    if (now && *now != place)
        ADD_FAILURE() << Describe(widget).toStdString() << " moved away from under the pointer";
    return now == place;
}

// A press and its release. A press may run a loop of its own (a context
// menu, a box) before it returns; the release then comes inside that loop,
// as the window system's queue hands it over there. False when the window
// was gone before the press.
bool PressAndRelease(const QPointer<QWindow>& window, QPoint at, Qt::MouseButton button,
                     Qt::KeyboardModifiers modifiers) {
    bool released = false;
    const auto release = [&] {
        if (released)
            return;
        released = true;
        Stroke(window, at, QEvent::MouseButtonRelease, button, modifiers);
    };
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, release);
    later.start(0);
    const bool pressed = Stroke(window, at, QEvent::MouseButtonPress, button, modifiers);
    later.stop();
    if (pressed)
        release();
    QTestPrivate::qtestMouseButtons.setFlag(button, false);
    return pressed;
}

bool ClickAt(QWidget* widget, QPoint at, Qt::MouseButton button,
             Qt::KeyboardModifiers modifiers = {}) {
    const std::optional<QPoint> place = PointerAt(widget, at);
    if (!place)
        return false;
    const QPointer<QWindow> window = widget->window()->windowHandle();
    QTest::lastMouseTimestamp += 1;
    Stroke(window, *place, QEvent::MouseMove, Qt::NoButton);
    if (!StillUnder(widget, at, *place))
        return false;
    PressAndRelease(window, *place, button, modifiers);
    // The next click is a click of its own, not the second of a double-click.
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    return true;
}

// Each stroke of a double-click may run what closes the widget's window
// (a read's wait, a box); the strokes after it then go nowhere.
bool DoubleClickAt(QWidget* widget, QPoint at) {
    const std::optional<QPoint> place = PointerAt(widget, at);
    if (!place)
        return false;
    const QPointer<QWindow> window = widget->window()->windowHandle();
    QTest::lastMouseTimestamp += 1;
    Stroke(window, *place, QEvent::MouseMove, Qt::NoButton);
    if (!StillUnder(widget, at, *place))
        return false;
    PressAndRelease(window, *place, Qt::LeftButton, {}) &&
        PressAndRelease(window, *place, Qt::LeftButton, {});
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    return true;
}

// The window that was active last and the windows it was opened from, as
// they were when it became active, followed from the first input on. A
// short-lived dialog is deleted once it closes, and with it the link to the
// window it was opened from.
QList<QPointer<QWindow>>& LastActive() {
    static QList<QPointer<QWindow>> last;
    return last;
}

void Remember(QWindow* window) {
    QList<QPointer<QWindow>> opened;
    for (QWindow* w = window; w; w = w->transientParent())
        opened.append(w);
    LastActive() = opened;
}

void FollowActivation() {
    static QPointer<QCoreApplication> followed;
    if (followed == QCoreApplication::instance())
        return;
    followed = QCoreApplication::instance();
    Remember(QGuiApplication::focusWindow());
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* window) {
        if (window)
            Remember(window);
    });
}

// A window system gives the activation back when it is left with no active
// window: to the window that had it, or, when that one went away, the
// window it was opened from. The offscreen platform leaves none active, as
// after an activation that came for a short-lived dialog already gone.
void RestoreActivation() {
    FollowActivation();
    if (QApplication::activeWindow() || QApplication::activePopupWidget())
        return;
    QWindow* back = nullptr;
    for (const QPointer<QWindow>& window : LastActive()) {
        if (window && window->isVisible()) {
            back = window;
            break;
        }
    }
    if (!back)
        return;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == back && widget->isVisible() && !BlockedByModal(widget)) {
            Activate(widget);
            return;
        }
    }
}

// The widget that takes key strokes now: the open popup's focus (or the
// popup), else the focus widget, else the active window.
QWidget* KeyTarget() {
    RestoreActivation();
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->focusWidget() ? popup->focusWidget() : popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return QApplication::activeWindow();
}

// Keys meant for `widget` reach it only when it has the focus (or a part of
// it has, such as a spin box's edit); else the journey fails and nothing is
// struck. Null: the keys go wherever the focus is.
QWidget* KeysFor(QWidget* widget) {
    QWidget* target = KeyTarget();
    if (!widget || !target)
        return target;
    // A spin box or combo box takes the keys for its own edit.
    const bool compound =
        (qobject_cast<QAbstractSpinBox*>(target) || qobject_cast<QComboBox*>(target)) &&
        target->isAncestorOf(widget);
    if (target == widget || widget->isAncestorOf(target) || compound)
        return target;
    ADD_FAILURE() << "keys meant for " << Describe(widget).toStdString() << ", but the focus is on "
                  << Describe(target).toStdString()
                  << " (the active window: " << Describe(QApplication::activeWindow()).toStdString()
                  << ")";
    return nullptr;
}

// A click on an inactive window activates it first (click to focus), unless
// a modal dialog blocks that window.
void ActivateOnClick(QWidget* widget) {
    RestoreActivation();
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

// The item's place in the view's viewport, scrolled into sight; nullopt
// (and the journey fails) when it is not shown: under a collapsed branch,
// or not in the view at all.
std::optional<QPoint> PlaceOf(QAbstractItemView* view, const QModelIndex& index) {
    if (!view || !index.isValid() || index.model() != view->model()) {
        ADD_FAILURE() << "no such item in the view";
        return std::nullopt;
    }
    if (auto* tree = qobject_cast<QTreeView*>(view)) {
        for (QModelIndex parent = index.parent(); parent.isValid() && parent != tree->rootIndex();
             parent = parent.parent()) {
            if (!tree->isExpanded(parent)) {
                ADD_FAILURE() << "the item \"" << index.data().toString().toStdString()
                              << "\" is under the collapsed branch \""
                              << parent.data().toString().toStdString() << "\"";
                return std::nullopt;
            }
        }
    }
    view->scrollTo(index);
    const QRect rect = view->visualRect(index);
    if (!rect.isValid() || !view->viewport()->rect().intersects(rect)) {
        ADD_FAILURE() << "the item \"" << index.data().toString().toStdString()
                      << "\" is not shown";
        return std::nullopt;
    }
    return rect.intersected(view->viewport()->rect()).center();
}

}  // namespace

namespace {

// The names of the windows found by name.
QStringList& FoundWindows() {
    static QStringList found;
    return found;
}

}  // namespace

QWidget* FindWindow(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && Named(widget, name)) {
            if (!FoundWindows().contains(name))
                FoundWindows() << name;
            return widget;
        }
    }
    return nullptr;
}

bool WasFound(const QString& objectName, const QString& className) {
    return (!objectName.isEmpty() && FoundWindows().contains(objectName)) ||
           FoundWindows().contains(className);
}

void ForgetFoundWindows() {
    FoundWindows().clear();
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

QPushButton* NamedButton(const QWidget* root, const QString& name) {
    return root ? root->findChild<QPushButton*>(name) : nullptr;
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

bool Click(QWidget* widget, Qt::MouseButton button) {
    return Click(widget, widget ? widget->rect().center() : QPoint(), button);
}

bool Click(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (!PointerAt(widget, at))
        return false;
    ActivateOnClick(widget);
    return ClickAt(widget, at, button, modifiers);
}

bool DoubleClick(QWidget* widget) {
    return widget && DoubleClick(widget, widget->rect().center());
}

bool DoubleClick(QWidget* widget, QPoint at) {
    if (!PointerAt(widget, at))
        return false;
    ActivateOnClick(widget);
    return DoubleClickAt(widget, at);
}

bool Press(QWidget* widget, Qt::MouseButton button) {
    const std::optional<QPoint> place =
        widget ? PointerAt(widget, widget->rect().center()) : std::nullopt;
    if (!place)
        return false;
    ActivateOnClick(widget);
    const QPointer<QWindow> window = widget->window()->windowHandle();
    QTest::lastMouseTimestamp += 1;
    Stroke(window, *place, QEvent::MouseMove, Qt::NoButton);
    return Stroke(window, *place, QEvent::MouseButtonPress, button);
}

bool Hover(QWidget* widget, QPoint at) {
    const std::optional<QPoint> place = widget ? PointerAt(widget, at) : std::nullopt;
    if (!place)
        return false;
    QTest::lastMouseTimestamp += 1;
    return Stroke(widget->window()->windowHandle(), *place, QEvent::MouseMove, Qt::NoButton);
}

bool Release(QWidget* widget, Qt::MouseButton button) {
    // The release goes where the pointer is, whatever is there now: the
    // widget that took the press has the mouse until it.
    if (!widget || !widget->window()->windowHandle())
        return false;
    const QPointer<QWindow> window = widget->window()->windowHandle();
    QTest::lastMouseTimestamp += 1;
    const bool done = Stroke(window, widget->mapTo(widget->window(), widget->rect().center()),
                             QEvent::MouseButtonRelease, button);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    return done;
}

// The item's place once its window is active (which runs what was
// pending, and may move the item).
std::optional<QPoint> ItemPlace(QAbstractItemView* view, const QModelIndex& index) {
    const QPersistentModelIndex item = index;
    if (view)
        ActivateOnClick(view);
    const std::optional<QPoint> at = PlaceOf(view, item);
    if (at && view->indexAt(*at).siblingAtColumn(item.column()) != item) {
        ADD_FAILURE() << "the item \"" << item.data().toString().toStdString()
                      << "\" is not under its place";
        return std::nullopt;
    }
    return at;
}

bool Click(QAbstractItemView* view, const QModelIndex& index, Qt::MouseButton button) {
    const std::optional<QPoint> at = ItemPlace(view, index);
    return at && Click(view->viewport(), *at, button);
}

bool DoubleClick(QAbstractItemView* view, const QModelIndex& index) {
    const std::optional<QPoint> at = ItemPlace(view, index);
    if (!at || !PointerAt(view->viewport(), *at))
        return false;
    return DoubleClickAt(view->viewport(), *at);
}

namespace {

// The left button pressed at `pressAt` of `window`, the pointer moved in
// steps with it held, as a hand moves it, and let go at `releaseAt`.
bool DragStrokes(const QPointer<QWindow>& window, QPoint pressAt, QPoint releaseAt) {
    QTest::lastMouseTimestamp += 1;
    Stroke(window, pressAt, QEvent::MouseMove, Qt::NoButton);
    if (!Stroke(window, pressAt, QEvent::MouseButtonPress, Qt::LeftButton))
        return false;
    constexpr int kSteps = 8;
    for (int step = 1; step <= kSteps; ++step) {
        QTest::lastMouseTimestamp += 10;
        Stroke(window, pressAt + (releaseAt - pressAt) * step / kSteps, QEvent::MouseMove,
               Qt::NoButton);
    }
    QTest::lastMouseTimestamp += 10;
    const bool released = Stroke(window, releaseAt, QEvent::MouseButtonRelease, Qt::LeftButton);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    return released;
}

}  // namespace

bool Drag(QAbstractItemView* view, const QModelIndex& from, const QModelIndex& onto) {
    const QPersistentModelIndex target = onto;
    const std::optional<QPoint> start = ItemPlace(view, from);
    const std::optional<QPoint> end = start ? PlaceOf(view, target) : std::nullopt;
    QWidget* viewport = view ? view->viewport() : nullptr;
    const std::optional<QPoint> pressAt = start ? PointerAt(viewport, *start) : std::nullopt;
    const std::optional<QPoint> releaseAt = end ? PointerAt(viewport, *end) : std::nullopt;
    if (!pressAt || !releaseAt)
        return false;
    return DragStrokes(viewport->window()->windowHandle(), *pressAt, *releaseAt);
}

bool DragAcross(QWidget* widget, QPoint from, QPoint to) {
    const std::optional<QPoint> pressAt = PointerAt(widget, from);
    const std::optional<QPoint> releaseAt = pressAt ? PointerAt(widget, to) : std::nullopt;
    if (!pressAt || !releaseAt)
        return false;
    return DragStrokes(widget->window()->windowHandle(), *pressAt, *releaseAt);
}

bool OpenBranch(QAbstractItemView* view, const QModelIndex& index) {
    auto* tree = qobject_cast<QTreeView*>(view);
    if (!tree || !index.isValid()) {
        ADD_FAILURE() << "no branch to open";
        return false;
    }
    if (tree->isExpanded(index))
        return true;
    const std::optional<QPoint> at = PlaceOf(view, index.siblingAtColumn(0));
    if (!at)
        return false;
    const QRect rect = tree->visualRect(index.siblingAtColumn(0));
    const bool hasArrow = tree->rootIsDecorated() || index.parent() != tree->rootIndex();
    if (hasArrow) {
        // The arrow stands in the indentation left of the item.
        Click(tree->viewport(), QPoint(rect.left() - tree->indentation() / 2, at->y()));
    } else {
        // No arrow: the item chosen, then the right arrow key opens it.
        Click(view, index);
        Key(Qt::Key_Right, Qt::NoModifier, tree);
    }
    if (!WaitUntil([&] { return tree->isExpanded(index); }, 2000)) {
        ADD_FAILURE() << "the branch \"" << index.data().toString().toStdString()
                      << "\" did not open";
        return false;
    }
    return true;
}

bool ShowItem(QAbstractItemView* view, const QModelIndex& index) {
    auto* tree = qobject_cast<QTreeView*>(view);
    if (!tree)
        return index.isValid();
    QList<QModelIndex> branches;
    for (QModelIndex parent = index.parent(); parent.isValid() && parent != tree->rootIndex();
         parent = parent.parent())
        branches.prepend(parent);
    for (const QModelIndex& branch : branches) {
        if (!OpenBranch(view, branch))
            return false;
    }
    return true;
}

bool Type(const QString& text, QWidget* widget) {
    // Each key goes where the focus is when it is struck: the first one may
    // open an editor that takes the rest.
    for (const QChar c : text) {
        QWidget* target = KeysFor(widget);
        if (!target)
            return false;
        // A character no key strikes comes from the input method, as it
        // does for a user.
        if (c.unicode() > 0xFF)
            CommitText(QString(c), target);
        else
            QTest::keyClicks(target, QString(c));
    }
    return true;
}

bool Key(int key, Qt::KeyboardModifiers modifiers, QWidget* widget) {
    QWidget* target = KeysFor(widget);
    if (target)
        QTest::keyClick(target, Qt::Key(key), modifiers);
    return target != nullptr;
}

bool TypeInto(QWidget* field, const QString& text) {
    if (auto* combo = qobject_cast<QComboBox*>(field))
        field = combo->lineEdit();
    if (!field || !Click(field) || !Key(Qt::Key_A, Qt::ControlModifier, field))
        return false;
    return text.isEmpty() || Type(text, field);
}

bool TypeInto(const QWidget* root, const char* name, const QString& text) {
    QWidget* field = FindWidget(root, QLatin1String(name));
    if (!field) {
        ADD_FAILURE() << "no field " << name;
        return false;
    }
    return TypeInto(field, text);
}

bool TypeInto(QAbstractItemView* view, int row, int column, const QString& text) {
    return Click(view, view->model()->index(row, column)) && Type(text) && Key(Qt::Key_Return);
}

bool CommitText(const QString& text, QWidget* widget) {
    QWidget* target = KeysFor(widget);
    if (!target)
        return false;
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(target, &event);
    return true;
}

bool BlockedByModal(const QWidget* window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!window || !modal || modal == window)
        return false;
    // A window opened from the modal dialog itself stays reachable.
    for (const QWidget* w = window; w; w = w->parentWidget()) {
        if (w == modal)
            return false;
    }
    if (modal->windowModality() == Qt::WindowModal) {
        // It blocks the windows it was opened from only.
        for (const QWidget* w = modal->parentWidget(); w; w = w->parentWidget()) {
            if (w->window() == window)
                return true;
        }
        return false;
    }
    return true;
}

bool CloseWindow(QWidget* window) {
    // The window system's close request reaches the window's handle; it
    // refuses it while a modal dialog blocks the window.
    if (!window || !window->windowHandle() || BlockedByModal(window))
        return false;
    QCloseEvent close;
    QApplication::sendEvent(window->windowHandle(), &close);
    return true;
}

bool Activate(QWidget* window) {
    if (!window)
        return false;
    const QPointer<QWidget> guard = window;
    // Asked again while an earlier activation still comes through.
    return WaitUntil(
        [&] {
            if (!guard || !guard->isVisible())
                return false;
            if (QApplication::activeWindow() == guard)
                return true;
            guard->raise();
            guard->activateWindow();
            return false;
        },
        5000);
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
    Key(key.unicode(), Qt::AltModifier);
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
    // The right button's click: the toolkit turns it into the context menu
    // request of the widget under the pointer.
    Click(widget, at, Qt::RightButton);
    KeepActive(window);
    return chooser.chosen;
}

QStringList ContextMenuEntries(QWidget* widget, const QPoint& at) {
    QStringList entries;
    if (!widget)
        return entries;
    const QPointer<QWidget> window = widget->window();
    // The menu may run its own loop: it is read from inside it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QMenu* menu = OpenMenu();
        if (!menu || !menu->isVisible())
            return;
        poll.stop();
        for (QAction* action : menu->actions()) {
            if (action->isVisible() && !action->isSeparator())
                entries << action->text();
        }
        Key(Qt::Key_Escape, Qt::NoModifier, menu);
    });
    poll.start(10);
    Click(widget, at, Qt::RightButton);
    WaitUntil([&] { return !poll.isActive() && OpenMenu() == nullptr; }, 5000);
    poll.stop();
    KeepActive(window);
    return entries;
}

bool ContextMenu(QAbstractItemView* view, const QModelIndex& index, const QString& item) {
    if (!view || !index.isValid())
        return false;
    const std::optional<QPoint> at = PlaceOf(view, index);
    return at && ContextMenu(view->viewport(), *at, item);
}

bool ClickMenu(QMainWindow* window, const QStringList& path) {
    if (!window || path.isEmpty() || !Activate(window))
        return false;
    QMenuBar* bar = window->menuBar();
    QAction* top = ActionOf(bar->actions(), path.first());
    if (!top)
        return false;
    Click(bar, bar->actionGeometry(top).center());
    const QPointer<QWidget> guard = window;
    const bool chosen = ChooseAlong(path, [](QMenu* menu, QAction* action) {
        Click(menu, menu->actionGeometry(action).center());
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
            Click(more);
            if (!WaitUntil([button] { return button->isVisible(); }, 2000))
                continue;
        }
        if (!button->isEnabled())
            return false;
        return Click(button);
    }
    return false;
}

}  // namespace testsupport
