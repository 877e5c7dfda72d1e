#pragma once

// The program edit control: the text control in which the engineer writes a
// robot program, on QScintilla. It colours the robot language from a
// colouring set, indents and closes blocks on Enter, completes statement
// words and their options in its own popup, shows syntax tips (Space at a
// statement, hovering) and variable values of a connected controller, keeps
// breakpoints (mirrored in the controller window's breakpoint pane) and
// bookmarks, finds and replaces, shades the text beyond the column limit and
// prints with a header and page numbers.
//
// The interface speaks character offsets of the "\n" text and 0-based line
// numbers; Scintilla's UTF-8 byte positions stay inside. Text given with
// SetProgramText (a load, the COMMON switch, the text normalised after a
// save) neither marks the control modified nor makes breakpoints stale, and
// the execution line keeps its marker while that line exists; user edits,
// undo and redo do.

#include "gui/common/edit/breakpointmarkers.h"
#include "gui/common/edit/colouringset.h"
#include "gui/common/edit/pgmeditrules.h"
#include "gui/common/edit/qvnpgmintellisensewnd.h"

#include <Qsci/qsciscintilla.h>

#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QPrinter>

#include <memory>
#include <vector>

class QHelpEvent;
class QKeyEvent;

namespace gui::common::edit {

class CPgmEditLexer;
class IFPgmEditHost;
class PgmPrinter;
class PgmTipWindow;

class CQvnPgmEditCtrl : public QsciScintilla {
    Q_OBJECT

public:
    // Scintilla marker numbers.
    enum MarkerNumber {
        kMarkerBreakpoint = 0,
        kMarkerBreakpointStale = 1,
        kMarkerBookmark = 2,
        kMarkerExecution = 3,
        kMarkerExecutionError = 4,
    };
    // The backgrounds of the line a task stands on, and of one stopped by
    // an error.
    static const QColor kExecutionColor;
    static const QColor kExecutionErrorColor;
    // Scintilla margins.
    static constexpr int kMarkerMargin = 0;
    static constexpr int kLineNumberMargin = 1;
    static constexpr int kDefaultColumnLimit = 2048;
    static constexpr int kProgramColumnLimit = 256;
    // A longer line continues on the next display row, without a number.
    static constexpr int kRowColumns = 256;
    // The query of one variable's value (argument "name").
    static constexpr std::uint32_t kQueryVariable = 0x0024;

    struct CompletionEntry {
        QString key;  // a letter, or a statement taking options ("MOVE P")
        QString word;
        int image = 0;
    };

    explicit CQvnPgmEditCtrl(const IFPgmEditHost* host = nullptr, QWidget* parent = nullptr);
    ~CQvnPgmEditCtrl() override;

    const IFPgmEditHost* Host() const { return m_host; }

    // Colouring set 370 or 372 from the program's resources; false when it
    // is missing or no set.
    bool LoadEditXMLSettings(int id);
    bool ApplyColouringSet(const ColouringSet& set);
    const WordRules& Words() const { return m_words; }
    // The system's fixed-pitch font at `pointSize`.
    void SetEditorFont(int pointSize);
    void SetColumnLimit(int column);
    // Width of the line-number margin in pixels (0 hides it, and with it
    // the guide line at the column limit).
    void SetLineNumbersMargin(int width);
    int ColumnLimit() const { return m_columnLimit; }

    // Options of the application settings.
    void SetTabSize(int size);
    void SetAutoIndentOption(bool on) { m_autoIndent = on; }
    void SetAutoBlockEndInsertion(bool on) { m_autoBlockEnd = on; }
    void SetCompleteWord(bool on) { m_completeWord = on; }
    void SetSyntaxTipOption(bool on) { m_syntaxTip = on; }
    void SetVariableTooltip(bool on) { m_variableTooltip = on; }
    void SetIntelliSense(bool on) { m_intelliSense = on; }
    void SetToolTips(bool on) { m_toolTips = on; }
    void SetMarginBreakpoints(bool on) { m_marginBreakpoints = on; }

    // Text. The program's last line ends, in the editor, with a line break
    // of the editor's own on a hidden last line (see UpdateRowWidth); the
    // text, its length and its lines below are the program's, without it,
    // and the caret and selection stay before it.
    void SetProgramText(const QString& text);
    QString ProgramText() const { return text(); }
    void setText(const QString& text) override;
    QString text() const;
    QString text(int line) const;
    QString text(int start, int end) const { return QsciScintilla::text(start, end); }
    int length() const;
    int lines() const;
    int lineLength(int line) const;
    void selectAll(bool select = true) override;
    void append(const QString& text) override;
    void clear() override;
    bool IsTextModified() const { return m_modified; }
    void SetTextModified(bool modified) { m_modified = modified; }
    int CaretOffset() const;
    void SetCaretOffset(int offset);
    int CaretLine() const;
    int OffsetToPosition(int offset) const;
    int PositionToOffset(int position) const;
    // Replaces [start, end) by `text` as one edit; the caret ends after it.
    void ReplaceRange(int start, int end, const QString& text);
    void GoToLine(int line);

    // Word tables (filled by the view from its resources).
    void AddSyntaxTip(const QString& key, const QString& tip);
    void ClearSyntaxTips();
    void SetCompletionEntries(std::vector<CompletionEntry> entries);
    bool LookupTooltip(const QString& word, QString* tip) const;
    bool IsCompletionKey(const QString& key) const;
    bool GetCompletionKey(const QString& text, int position, QString* key) const;

    // Find and replace.
    bool DoFindText(int* position, int* length, const QString& what, bool forward, bool matchCase,
                    bool wholeWord) const;
    // Finds and selects the next match; false when none.
    bool FindNext(const QString& what, bool forward, bool matchCase, bool wholeWord);
    // A null `replaceWith` replaces nothing; an empty one deletes the match.
    bool ReplaceText(const QString& find, const QString& replaceWith, bool forward, bool matchCase,
                     bool wholeWord);
    // Every match as one undoable edit; the number replaced (0 read-only).
    int ReplaceAll(const QString& find, const QString& replaceWith, bool matchCase, bool wholeWord);
    bool IsInComment(int offset) const;
    // The offset at which display row `rows` (from 0) begins, as the screen
    // shows the text; -1 past the end.
    int OffsetOfDisplayRow(int rows) const;
    // The display row (from 0) that holds a text offset.
    int DisplayRowOfOffset(int offset) const;

    // Enter: the new line of the auto-indent and block-end rules.
    bool InsertNewLine();
    QString GetInsertNewLineString(int offset);

    // Breakpoints (line -1: the caret's line) and bookmarks.
    bool ToggleBreakpoint(int line = -1);
    bool AddBreakpointAt(int line);
    bool RemoveBreakpointAt(int line);
    void RemoveAllBreakpoints();
    void ClearBreakpointMarkers();
    // The marker of a listed breakpoint, set (0x10000) or pending (0x20000).
    void PlaceBreakpointMarker(int line, bool pending) { m_breakpoints->Place(line, pending); }
    void SyncBreakpointRows(bool stale);
    bool IsBreakpointsStale() const { return m_breakpoints->IsStale(); }
    const BreakpointMarkers& Breakpoints() const { return *m_breakpoints; }
    void ToggleBookmark(int line = -1);
    bool NextBookmark();
    bool PreviousBookmark();
    void ClearBookmarks();
    // The execution line (yellow; red for a line that stopped with an
    // error); -1 removes it.
    void SetExecutionLine(int line, bool error = false);

    // Completion.
    bool InvokeIntelliSense();
    CQvnPgmIntelliSenseWnd* IntelliSenseWnd() const { return m_popup; }
    void CloseIntelliSense();
    const QIcon& CompletionImage() const { return m_completionImage; }
    // The key handling of the editor itself, without the popup's routing.
    void EditorKey(QKeyEvent* event);

    // Tips.
    PgmTipWindow* TipWindow() const { return m_tip; }
    // The hover tip at a text offset: a syntax tip or a variable's value.
    bool GetTipText(int offset, QString* tip);
    bool GetVariableValueTip(const QString& variable, QString* tip);
    // The hover tip shown now (empty while none).
    const QString& HoverTipText() const { return m_hoverTip; }

    // Printing: header "<controller> - Program[<number>:<name>]" and the
    // date, footer "- <page> -".
    QString PrintHeaderText() const;
    // A printer set up for this program (the caller picks the device).
    std::unique_ptr<PgmPrinter> CreatePrinter(
        QPrinter::PrinterMode mode = QPrinter::ScreenResolution) const;
    // Prints the whole program; false when nothing could be printed.
    bool Print(PgmPrinter& printer);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnModified(int position, int type, const char* text, int length, int linesAdded, int line);
    void OnMarginClicked(int margin, int line, Qt::KeyboardModifiers modifiers);
    void OnCharacterTyped(QChar c);
    void ReadOnlyKey(QKeyEvent* event);
    void ShowSpaceTip();
    void HoverTip(QHelpEvent* event);
    void HideTips();
    void HideHoverTip();
    void RefreshMarkers();
    int TextAreaLeft() const;
    int LineHeightPixels() const;
    // Rows are kRowColumns wide whatever the window's width: the text area
    // reaches past the window's right edge and the horizontal scroll bar,
    // which the editor component gives up while it wraps, is ours.
    void UpdateRowWidth();
    void UpdateHorizontalRange();
    void FollowCaretSideways();
    void PaintColumnGuide(QPainter& painter, int x);
    // The line ends on screen, in the background of their lines.
    void PaintLineEnds(QPainter& painter);
    void ShowLimitMessage();
    // The document position of the editor's own line break after the
    // program (the program's length in bytes).
    int ProgramEndPosition() const;
    // Hides the line after the editor's line break.
    void HideProgramEnd();
    // Brings a caret or selection end past the program back to its end.
    void KeepSelectionInProgram();

    const IFPgmEditHost* m_host;
    CPgmEditLexer* m_lexer;
    WordRules m_words;
    std::shared_ptr<BreakpointMarkers> m_breakpoints;
    QPointer<CQvnPgmIntelliSenseWnd> m_popup;
    PgmTipWindow* m_tip;
    QIcon m_completionImage;

    int m_columnLimit = kDefaultColumnLimit;
    int m_rowWidth = 0;  // pixels of kRowColumns characters
    bool m_settingRange = false;
    int m_tabSize = 4;
    bool m_autoIndent = true;
    bool m_autoBlockEnd = true;
    bool m_completeWord = true;
    bool m_syntaxTip = true;
    bool m_variableTooltip = true;
    bool m_intelliSense = true;
    bool m_toolTips = true;
    bool m_marginBreakpoints = true;

    bool m_modified = false;
    int m_loading = 0;  // text being given, not edited
    bool m_variableQueryBusy = false;
    QString m_lastQueriedVariable;
    QString m_lastTippedWord;
    QString m_lastShownTip;
    QString m_hoverTip;

    QHash<QString, QString> m_syntaxTips;
    QStringList m_twoWordFirsts;
    QStringList m_twoWordSeconds;
    std::vector<CompletionEntry> m_completion;
};

}  // namespace gui::common::edit
