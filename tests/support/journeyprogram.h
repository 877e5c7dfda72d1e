#pragma once

// Steps of the journeys through a program window: a program opened from the
// window tree, a button of the program window's own tool bar, and a program
// write as the controller answers it.

#include "tests/support/fakecontroller.h"
#include "tests/support/journey.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

#include <string>

namespace gui::common::edit {
class CQvnPgmEditCtrl;
}
namespace gui::common::frame {
class CTargetFrame;
class CTargetPgmEditFrame;
}  // namespace gui::common::frame
class QMdiSubWindow;
class QPrintPreviewWidget;

namespace testsupport::program {

struct ProgramWindow {
    gui::common::frame::CTargetFrame* window = nullptr;
    gui::common::frame::CTargetPgmEditFrame* frame = nullptr;
    gui::common::edit::CQvnPgmEditCtrl* edit = nullptr;
};

// What the controller window polls, and the tasks (none running) a program
// window asks for: the opening script of a controller these steps use.
void ExpectProgramWindowPolling(FakeController& fake);

// The program window and editor of an MDI window (empty when it is none).
ProgramWindow ProgramWindowOf(gui::common::frame::CTargetFrame* window, QMdiSubWindow* sub);

// Double-clicks the program `name` in the open controller window's tree; the
// controller answers its read with `lines` (CR ended). Waits for the window,
// which passes the layout check.
ProgramWindow OpenProgram(Journey& journey, FakeController& fake, const QString& name,
                          const QByteArray& lines);
// The same, with the controller window opened first by a double-click.
ProgramWindow OpenControllerAndProgram(Journey& journey, FakeController& fake, const QString& name,
                                       const QByteArray& lines);
// MAIN opened that way.
ProgramWindow OpenMain(Journey& journey, FakeController& fake, const QByteArray& lines);

// A click on the program window's own tool bar button of command `id`, once
// it is enabled.
bool ClickProgramButton(const ProgramWindow& program, int id);

// The controller's side of a write of program `name` (number `number`):
// its lines (`written`) get no reply, its closing empty line "OK"; the
// directory read after it answers `directory`; the program's breakpoints
// follow it (none).
void ExpectProgramWrite(FakeController& fake, const QByteArray& name, int number,
                        const QList<QByteArray>& written, const QByteArray& directory);
// The lines of the last program write, from the write command to the
// closing empty line.
QList<QByteArray> ProgramWritten(const FakeController& fake, qsizetype from = 0);

// A text a printed page draws, at its baseline's start in page units, with
// the height of its font.
struct PrintedText {
    QPointF at;
    QString text;
    qreal height = 0;
};

// What each page of a print preview draws, as the preview shows it, from
// the first page; each page's texts in the order drawn.
QList<QList<PrintedText>> PreviewPages(QPrintPreviewWidget* preview);

// The page of a print preview at the middle of its view.
int PageInView(QPrintPreviewWidget* preview);

}  // namespace testsupport::program
