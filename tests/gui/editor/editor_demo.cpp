// Shows the program edit control with a sample program, breakpoints, a
// bookmark, the execution line and, on request, the completion popup
// ("popup") or the Space tip ("tip"). Quits after the milliseconds given
// as the last argument (default: runs until closed).

#include "gui/common/edit/qvnpgmeditctrl.h"
#include "tests/gui/editor/fakeeditorhost.h"
#include "tests/support/fakedocument.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QTranslator>

// Builds a connected fake document, a breakpoint pane tied to it and a host pointing at both, then
// gives the host to the edit control. The control gets its settings, column limit, font, syntax
// tips and completion entries before the program text is loaded. Breakpoints, the bookmark and the
// execution line are set after show(). A 300 ms timer then focuses the editor, puts the caret at
// the end of HALTALL and replays keys for the first of limit, popup, options or tip found among
// the arguments.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // "qm=<file>": a compiled translation to show the texts in.
    QTranslator translator;
    for (const QString& arg : args) {
        // mid(3) drops the prefix, so "qm=de.qm" loads "de.qm"; if loading fails, nothing is
        // installed and the texts stay untranslated.
        if (arg.startsWith("qm=") && translator.load(arg.mid(3))) {
            app.installTranslator(&translator);
        }
    }
    auto document = testsupport::FakeDocument::Create();
    document->SetConnected(true);
    testgui::FakeBreakpointPane pane(document);
    testgui::FakeEditorHost host;
    host.document = document;
    host.pane = &pane;

    // Locals are destroyed in reverse order, so edit goes before host, pane and document.
    gui::common::edit::CQvnPgmEditCtrl edit(&host);
    edit.setWindowTitle(QStringLiteral("Program editor"));
    edit.LoadEditXMLSettings(372);
    edit.SetColumnLimit(40);  // near enough to see the shading
    edit.SetEditorFont(11);
    edit.AddSyntaxTip("MOVE", "MOVE <robot>,<point>[,<option>...]\nMOVE P,P1,S=50");
    edit.AddSyntaxTip("MOVE P", "MOVE P,<point>[,S=<speed>][,STOPON <condition>]");
    // Seven words sit under "M" and seven options under "MOVE P"; the popup and options runs below
    // type text matching these two groups.
    std::vector<gui::common::edit::CQvnPgmEditCtrl::CompletionEntry> entries;
    for (const char* word : {"MCHREF", "MID$", "MO", "MOTOR", "MOVE P", "MOVE L", "MOVE C"}) {
        entries.push_back({"M", word, 0});
    }
    for (const char* option : {"P", "S=", "DS=", "STOPON", "CONT", "ACC=", "DEC="}) {
        entries.push_back({"MOVE P", option, 0});
    }
    edit.SetCompletionEntries(entries);
    edit.SetProgramText(
        "' pick and place\n"
        "SPEED 80\n"
        "FOR I=1 TO 10\n"
        "    MOVE P,P1,S=50\n"
        "    PRINT \"count: \";I  ' 日本語のコメント\n"
        "    DO0(0)=1\n"
        "NEXT\n"
        "A$=CHR$(65)+LEFT$(\"MOVE\",2)\n"
        "HALTALL\n");
    edit.resize(760, 360);
    edit.show();
    edit.ToggleBreakpoint(3);
    edit.ToggleBreakpoint(5);
    edit.ToggleBookmark(7);
    edit.SetExecutionLine(2);
    // Inserting and then deleting one character leaves the text unchanged but edits the document
    // after the markers were placed.
    if (args.contains("stale")) {
        edit.SetCaretOffset(0);
        edit.insert("X");
        edit.SendScintilla(QsciScintillaBase::SCI_DELETEBACKNOTLINE);
    }
    // edit and pane are captured by reference and outlive the timer, because app.exec() runs
    // inside main; args is copied.
    QTimer::singleShot(300, &edit, [&edit, &pane, args] {
        edit.activateWindow();
        edit.setFocus();
        // 7 is the length of "HALTALL", so the caret lands right after it.
        edit.SetCaretOffset(edit.ProgramText().indexOf("HALTALL") + 7);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        if (args.contains("limit")) {
            for (int i = 0; i < 32; ++i) {
                // The breakpoint at 0 is toggled only after 32 extra rows have been added to the
                // fake pane.
                pane.rows.push_back({1, "1", "OTHER", QString::number(i + 1), i + 1});
            }
            edit.ToggleBreakpoint(0);
        } else if (args.contains("popup")) {
            // Enter opens an empty line after HALTALL, so the typed letters start a new statement.
            QCoreApplication::sendEvent(&edit, &enter);
            for (const char* c : {"M", "O", "V"}) {
                // Every event uses Key_M; only the text argument carries the character typed.
                QKeyEvent key(QEvent::KeyPress, Qt::Key_M, Qt::ShiftModifier,
                              QString::fromLatin1(c));
                QCoreApplication::sendEvent(&edit, &key);
            }
        } else if (args.contains("options")) {
            QCoreApplication::sendEvent(&edit, &enter);
            for (const char* c : {"M", "O", "V", "E", " ", "P", ","}) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_M, Qt::ShiftModifier,
                              QString::fromLatin1(c));
                QCoreApplication::sendEvent(&edit, &key);
            }
        } else if (args.contains("tip")) {
            QCoreApplication::sendEvent(&edit, &enter);
            for (const char* c : {"M", "O", "V", "E"}) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_M, Qt::ShiftModifier,
                              QString::fromLatin1(c));
                QCoreApplication::sendEvent(&edit, &key);
            }
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(&edit, &escape);
            QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
            QCoreApplication::sendEvent(&edit, &space);
        }
    });
    bool ok = false;
    // A last argument that is not a number, such as "popup", leaves ok false. Zero or a negative
    // value also schedules no quit, so the window runs until closed.
    const int quitAfter = args.last().toInt(&ok);
    if (ok && quitAfter > 0) {
        QTimer::singleShot(quitAfter, &app, &QCoreApplication::quit);
    }
    return app.exec();
}
