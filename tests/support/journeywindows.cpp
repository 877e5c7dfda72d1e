/*
 * Opens and inspects a controller window's parts as a user does. Window tree nodes are matched by
 * their translated captions and double-clicked, then the code waits for the new MDI sub window,
 * grid, pane or data file window to show. File dialogs are answered by typing or pasting, escaping
 * any open completion popup first. The one table of at-rest polling replies feeds both
 * ExpectWindowPolling and WindowPollingLines, so the script and the listed lines stay in step.
 * Smaller helpers read and write files, filter the fake's received lines, and format layout
 * faults.
 */
#include "tests/support/journeywindows.h"

#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/gridtable.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/journey.h"
#include "tests/support/journeyinput.h"
#include "tests/support/journeylayout.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

namespace testsupport {

// Each caption is searched recursively from the first child of the previous match, and the first
// hit is taken. So {A, B} finds A anywhere, then B anywhere below A. A null tree, a miss or an
// empty list gives an invalid index.
QModelIndex WindowTreeNode(const QAbstractItemView* tree, std::initializer_list<int> captions) {
    const QAbstractItemModel* model = tree ? tree->model() : nullptr;
    QModelIndex node;
    for (int id : captions) {
        if (!model)
            return {};
        const QModelIndexList found = model->match(model->index(0, 0, node), Qt::DisplayRole,
                                                   gui::common::frame::WindowTreeCaption(id), 1,
                                                   Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return {};
        node = found.first();
    }
    return node;
}

QAbstractItemView* WindowTree(const QMainWindow* window) {
    return Find<QAbstractItemView>(window, QStringLiteral("WindowTreeCtrl"));
}

bool OpenWindowTreeNode(QMainWindow* window, std::initializer_list<int> captions) {
    QAbstractItemView* tree = WindowTree(window);
    const QModelIndex node = WindowTreeNode(tree, captions);
    if (!node.isValid())
        return false;
    // The window is activated so that the double-click lands in the active window, as a user's
    // would.
    Activate(window);
    DoubleClick(tree, node);
    return true;
}

QMdiSubWindow* OpenDataWindow(QMainWindow* window, std::initializer_list<int> captions) {
    auto* area = Find<QMdiArea>(window, QStringLiteral("DataWindows"));
    // A new window is recognised by the list growing past this count, and it is taken to be the
    // last in the list.
    const qsizetype before = area ? area->subWindowList().size() : 0;
    if (!area || !OpenWindowTreeNode(window, captions))
        return nullptr;
    QMdiSubWindow* opened = nullptr;
    // The wait requires both the sub window and its content to be visible. When the wait ends, the
    // function returns whatever the last check found.
    WaitUntil([&] {
        const QList<QMdiSubWindow*> children = area->subWindowList();
        opened = children.size() > before ? children.last() : nullptr;
        return opened && opened->isVisible() && opened->widget() && opened->widget()->isVisible();
    });
    // The opening read's wait has come and gone.
    Activate(window);
    return opened;
}

// The caption is found at any depth through FindItem, and the grid is taken from whichever sub
// window is last once the double-click is done.
gui::common::grid::GridTable* OpenGrid(QMainWindow* window, int node) {
    using gui::common::grid::GridTable;
    auto* tree = Find<QAbstractItemView>(window, QStringLiteral("WindowTreeCtrl"));
    const QModelIndex item = FindItem(tree, gui::common::frame::WindowTreeCaption(node));
    // The window the user works in.
    Activate(window);
    if (!tree || !item.isValid()) {
        ADD_FAILURE() << "no node " << gui::common::frame::WindowTreeCaption(node).toStdString();
        return nullptr;
    }
    DoubleClick(tree, item);
    auto* area = Find<QMdiArea>(window, QStringLiteral("DataWindows"));
    GridTable* table = nullptr;
    // This succeeds only once a GridTable inside the last sub window is visible.
    WaitUntil([&] {
        const QList<QMdiSubWindow*> children =
            area ? area->subWindowList() : QList<QMdiSubWindow*>();
        QMdiSubWindow* child = children.isEmpty() ? nullptr : children.last();
        table = child ? child->findChild<GridTable*>() : nullptr;
        return table && table->isVisible();
    });
    if (!table)
        ADD_FAILURE() << "no table in the data window";
    // The wait dialog of the opening read has come and gone: the window is
    // active again, as the window system makes it.
    Activate(window);
    return table;
}

QMainWindow* OpenDataFile(Journey& journey, const QString& path) {
    // The driver is registered under the dialog's translated title before the double-click that
    // opens the dialog. It clicks the dialog's first line edit, types the path there and presses
    // OK.
    journey.Boxes().Drive(
        QCoreApplication::translate("gui::common::dlg::COpenFileDialog", "Open File"),
        [&](QDialog& dialog) {
            auto* location = dialog.findChild<QLineEdit*>();
            Click(location);
            Type(path, location);
            Click(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
        });
    // The visible TargetFrame windows are recorded first, so the data file's window is whichever
    // TargetFrame appears after them.
    QList<QWidget*> before;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == QLatin1String("TargetFrame"))
            before << widget;
    }
    QAbstractItemView* tree = journey.ProjectTree();
    DoubleClick(tree, FindItem(tree, QCoreApplication::translate(
                                         "gui::common::tree::ProjectTreeModel", "Open File")));
    QMainWindow* window = nullptr;
    WaitUntil([&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->objectName() == QLatin1String("TargetFrame") &&
                !before.contains(widget))
                window = qobject_cast<QMainWindow*>(widget);
        }
        return window != nullptr;
    });
    // Beyond showing, the window has to be exposed on screen before it is returned.
    if (!window || !QTest::qWaitForWindowExposed(window)) {
        ADD_FAILURE() << "the data file's window did not show";
        return nullptr;
    }
    // The dialog was the journey's own; the program's boxes start now.
    journey.Boxes().ClearShown();
    return window;
}

QStringList MessageTexts(Journey& journey) {
    QStringList texts;
    // All() keeps the order in which boxes showed, so the texts come out in that order.
    for (const BoxWatcher::Shown& shown : journey.Boxes().All()) {
        if (shown.className == QLatin1String("QMessageBox"))
            texts << shown.text;
    }
    return texts;
}

// The name is joined to the project file's folder, so "dir/proj.x" and "a.txt" give "dir/a.txt".
QString FileBeside(const Journey& journey, const QString& name) {
    return QFileInfo(journey.ProjectPath()).path() + u'/' + name;
}

// Hidden bars, separators and invisible actions are skipped, as are actions without a widget.
QStringList HiddenToolBarButtons(const QList<QToolBar*>& bars) {
    QStringList hidden;
    for (const QToolBar* bar : bars) {
        if (!bar->isVisible())
            continue;
        for (QAction* action : bar->actions()) {
            const QWidget* button = bar->widgetForAction(action);
            if (!action->isSeparator() && action->isVisible() && button && !button->isVisible())
                hidden << action->text();
        }
    }
    return hidden;
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // This is true only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::function<void(QDialog&)> PasteFilePath(const QString& path) {
    // The path is captured by value, so the driver can run after the caller has returned. An
    // ASSERT failing inside the driver leaves only the driver, not the test.
    return [path](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        ASSERT_TRUE(name && buttons);
        Click(name);
        // Select-all before the paste makes the path replace the field's text rather than add to
        // it.
        Key(Qt::Key_A, Qt::ControlModifier, name);
        QGuiApplication::clipboard()->setText(path);
        Key(Qt::Key_V, Qt::ControlModifier, name);
        ASSERT_EQ(name->text(), path);
        QAbstractButton* accept = nullptr;
        // If more than one button has the accept role, the last one found is clicked.
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                accept = button;
        }
        ASSERT_TRUE(accept);
        // The name's completion list opens as the folder is read; where it
        // is open it takes the first click, and the user clicks again.
        for (int attempt = 0; attempt < 2 && dialog.isVisible(); ++attempt) {
            if (QApplication::activePopupWidget())
                Key(Qt::Key_Escape);
            Click(accept);
        }
        EXPECT_FALSE(dialog.isVisible());
    };
}

void TypeFileName(QDialog& dialog, const QString& name) {
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_TRUE(field);
    Click(field);
    // Select-all makes the typed name replace the old text.
    Key(Qt::Key_A, Qt::ControlModifier, field);
    // The keys go where the focus is: to the name's completion list while it
    // is open, which hands them on to the field.
    Type(name);
    ASSERT_EQ(field->text(), name);
    // Return in the open completion list only closes it; the user closes it
    // first, then Return saves.
    if (QApplication::activePopupWidget())
        Key(Qt::Key_Escape);
    Key(Qt::Key_Return, Qt::NoModifier, field);
}

void CancelFileDialog(QDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_TRUE(buttons && buttons->button(QDialogButtonBox::Cancel));
    // An open completion popup would take the click, so it is closed first.
    if (QApplication::activePopupWidget())
        Key(Qt::Key_Escape);
    Click(buttons->button(QDialogButtonBox::Cancel));
    EXPECT_FALSE(dialog.isVisible());
}

QString ReplaceQuestion(const QString& name) {
    // The text is taken from QFileDialog's own translation context, so it matches the dialog in
    // the journey's language.
    return QCoreApplication::translate("QFileDialog",
                                       "%1 already exists.\nDo you want to replace it?")
        .arg(name);
}

// The pane is looked up with PaneOf after the double-click, and the function waits for that dock
// to become visible.
QDockWidget* OpenPane(gui::common::frame::CTargetFrame* window, int node,
                      gui::common::frame::CTargetFrame::Pane pane) {
    if (!OpenWindowTreeNode(window, {node}))
        return nullptr;
    QDockWidget* dock = window->PaneOf(pane);
    if (!dock || !WaitUntil([&] { return dock->isVisible(); }))
        return nullptr;
    return dock;
}

namespace {

// As a controller at rest answers them: no alarm, no emergency stop, motor
// power on, origin complete, every SO1 bit off, the mode AUTO, robot 1's
// shift and hand 0 and its automatic speed 50.
const std::pair<const char*, const char*> kPolling[] = {
    {"@?ALM", "0.0\rOK\r"},          {"@?EMG", "0\rOK\r"},
    {"@?MOTOR", "1\rOK\r"},          {"@?ORIGIN", "1\rOK\r"},
    {"@?SO1()", "&B00000000\rOK\r"}, {"@?MODE", "AUTO\rOK\r"},
    {"@?SHIFT[1]", "0\rOK\r"},       {"@?HAND[1]", "0\rOK\r"},
    {"@?ASPEED[1]", "50\rOK\r"}};

}  // namespace

// Every reply repeats, so polling that runs any number of times stays answered.
void ExpectWindowPolling(FakeController& fake) {
    for (const auto& [line, reply] : kPolling)
        fake.Expect({.expect = line, .reply = reply, .repeat = true});
}

// The lines come from the same table as the script, so the two cannot drift apart.
QList<QByteArray> WindowPollingLines() {
    QList<QByteArray> lines;
    for (const auto& [line, reply] : kPolling)
        lines << line;
    return lines;
}

// Every "@?" query is dropped, including those that settings::Sent keeps. For example, "@?ALM",
// "$x", "@?MODE", "$y" give "$x|$y".
std::string SentSince(const FakeController& fake, qsizetype from) {
    QList<QByteArray> sent;
    for (const QByteArray& line : fake.lines().mid(from)) {
        if (!line.startsWith("@?"))
            sent << line;
    }
    return sent.join('|').toStdString();
}

std::string FaultsOf(const QWidget* window) {
    return LayoutFaults(window).join(u'\n').toStdString();
}

// When no translation is loaded, the text comes back unchanged.
QString Shown(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

}  // namespace testsupport
