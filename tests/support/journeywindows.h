#pragma once

// The journeys' way into a controller window's own windows: a node of its
// window tree found by its captions and opened by a double-click, as the
// user opens a data window or a pane.
//
//   QMdiSubWindow* points = testsupport::OpenDataWindow(window, {caption::kCoordinateSystem,
//                                                                 caption::kPoint});
//   QDockWidget* dock = testsupport::OpenPane(window, caption::kDO, CTargetFrame::kDOPane);

#include "gui/common/frame/targetframe.h"

#include <QByteArray>
#include <QList>
#include <QModelIndex>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <string>

class QAbstractItemView;
class QDialog;
class QDockWidget;
class QMainWindow;
class QMdiSubWindow;
class QToolBar;
class QWidget;

namespace gui::common::grid {
class GridTable;
}

namespace testsupport {

class FakeController;
class Journey;

// The window tree's node of `captions` (caption ids), each below the one
// before; invalid when there is none.
QModelIndex WindowTreeNode(const QAbstractItemView* tree, std::initializer_list<int> captions);
// The controller window's tree.
QAbstractItemView* WindowTree(const QMainWindow* window);
// Double-clicks the node, as the user opens what it names; false when the
// tree has no such node.
bool OpenWindowTreeNode(QMainWindow* window, std::initializer_list<int> captions);
// The data window a node opens, once it shows; null when none did.
QMdiSubWindow* OpenDataWindow(QMainWindow* window, std::initializer_list<int> captions);
// The grid of the data window of the window tree node captioned `node`
// (found at any depth), opened by a double-click; null, with a failure, when
// there is none.
gui::common::grid::GridTable* OpenGrid(QMainWindow* window, int node);
// Open File in the project tree as the user opens a data file: the path
// typed into the dialog's location, OK clicked. The data file's window once
// it shows (the boxes shown so far forgotten); null, with a failure, when
// none did.
QMainWindow* OpenDataFile(Journey& journey, const QString& path);
// The texts of the message boxes the journey has seen so far, in order.
QStringList MessageTexts(Journey& journey);

// A path in the folder of the journey's project.
QString FileBeside(const Journey& journey, const QString& name);
// The buttons of the shown tool bars that stay behind their extension
// arrow, by their texts.
QStringList HiddenToolBarButtons(const QList<QToolBar*>& bars);
// A file's bytes ("<missing>" when it cannot be read), and a file written.
QByteArray FileBytes(const QString& path);
bool WriteFileBytes(const QString& path, const QByteArray& bytes);
// A file dialog answered as the user does: the path pasted into its name
// field, then a click on its Save or Open button.
std::function<void(QDialog&)> PasteFilePath(const QString& path);
// A save dialog answered as the user does: `name` typed into its name
// field (a bare name is taken in the folder the dialog shows), then Return.
// The dialog adds its default extension to a name typed without one, and
// asks before it replaces a file of that name; it stays open when the
// answer was No.
void TypeFileName(QDialog& dialog, const QString& name);
// The file dialog's Cancel button clicked; it is gone afterwards.
void CancelFileDialog(QDialog& dialog);
// The file dialog's question before it replaces the file `name`.
QString ReplaceQuestion(const QString& name);

// The pane a node shows, once it shows; null when it did not.
QDockWidget* OpenPane(gui::common::frame::CTargetFrame* window, int node,
                      gui::common::frame::CTargetFrame::Pane pane);

// Repeating answers to what an open controller window polls while it is
// connected: the alarm, emergency stop, motor, origin and SO1 states, the
// mode and robot 1's shift, hand and automatic speed, as a controller at
// rest answers them (no alarm, no emergency stop, motor power on, origin
// complete, the mode AUTO, the automatic speed 50). The one script of the
// polling; the operation steps name it too.
void ExpectWindowPolling(FakeController& fake);
// The lines of that polling.
QList<QByteArray> WindowPollingLines();

// The lines a controller received since `from` but for the polling (the
// queries, "@?"), "|" between: what the journey's acts sent.
std::string SentSince(const FakeController& fake, qsizetype from);

// The layout faults of a window, one a line ("" when it is whole).
std::string FaultsOf(const QWidget* window);

// A text as the program shows it in the journey's language.
QString Shown(const char* context, const char* text);

}  // namespace testsupport
