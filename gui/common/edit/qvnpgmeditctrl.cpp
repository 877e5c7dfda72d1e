/*
 * Wraps a QScintilla editor for robot programs. The document holds the program followed by a line
 * feed of the editor's own, in a style edits cannot change, with the empty line after it hidden.
 * The text, length, line and selection members and the mouse, drop and key handlers keep all work
 * before that line feed. Program offsets count characters, while Scintilla positions count UTF-8
 * bytes, so OffsetToPosition and PositionToOffset stand between the text rules, which run on
 * text(), and Scintilla. Keys reach the completion popup first, then EditorKey.
 */
#include "gui/common/edit/qvnpgmeditctrl.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/edit/ifpgmedithost.h"
#include "gui/common/edit/pgmeditlexer.h"
#include "gui/common/edit/pgmtipwindow.h"

#include <QDropEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>

namespace gui::common::edit {
namespace {

using Sci = QsciScintillaBase;

constexpr int kMarkerMarginWidth = 20;
constexpr int kLineNumberMarginWidth = 45;
constexpr int kDefaultFontSize = 12;

}  // namespace

const QColor CQvnPgmEditCtrl::kExecutionColor(255, 255, 0);
const QColor CQvnPgmEditCtrl::kExecutionErrorColor(255, 0, 0);

CQvnPgmEditCtrl::CQvnPgmEditCtrl(const IFPgmEditHost* host, QWidget* parent)
    : QsciScintilla(parent),
      m_host(host),
      m_lexer(new CPgmEditLexer(this)),
      m_breakpoints(std::make_shared<BreakpointMarkers>(host)),
      m_tip(new PgmTipWindow(this)),
      m_completionImage(OwnIcon("completion-word")) {
    // With UTF-8 on, Scintilla positions are byte positions and differ from character offsets for
    // non-ASCII text, so offsets are converted before each Scintilla call.
    setUtf8(true);
    setEolMode(EolUnix);
    setAutoIndent(false);  // Enter runs our own new-line rules
    setAutoCompletionSource(AcsNone);
    setBraceMatching(NoBraceMatch);
    setWrapMode(WrapCharacter);
    // A line end takes the width of one blank (see UpdateRowWidth); it is
    // painted over with the line's background.
    SendScintilla(SCI_SETVIEWEOL, 1UL);
    SendScintilla(SCI_SETCONTROLCHARSYMBOL, static_cast<unsigned long>(' '));
    setSelectionBackgroundColor(palette().color(QPalette::Highlight));
    setIndentationsUseTabs(true);
    SetTabSize(4);
    setLexer(m_lexer);
    // Text in the program-end style cannot be changed from the keyboard, which protects the
    // editor's own line break.
    SendScintilla(SCI_STYLESETCHANGEABLE,
                  static_cast<unsigned long>(CPgmEditLexer::kProgramEndStyle), 0L);
    // This call goes through the override, so even an empty control starts with its own line break
    // and hidden line.
    setText(QString());

    setMarginType(kMarkerMargin, SymbolMargin);
    setMarginWidth(kMarkerMargin, kMarkerMarginWidth);
    setMarginSensitivity(kMarkerMargin, true);
    // The symbol margin shows breakpoints and bookmarks only; the execution markers colour the
    // line background instead.
    setMarginMarkerMask(kMarkerMargin, (1 << kMarkerBreakpoint) | (1 << kMarkerBreakpointStale) |
                                           (1 << kMarkerBookmark));
    setMarginType(kLineNumberMargin, NumberMargin);
    setMarginMarkerMask(kLineNumberMargin, 0);
    setMarginWidth(2, 0);

    const int size = kMarkerMarginWidth - 4;
    markerDefine(OwnIcon("breakpoint").pixmap(size, size), kMarkerBreakpoint);
    markerDefine(OwnIcon("breakpoint-stale").pixmap(size, size), kMarkerBreakpointStale);
    markerDefine(Bookmark, kMarkerBookmark);
    setMarkerBackgroundColor(QColor(0, 102, 204), kMarkerBookmark);
    setMarkerForegroundColor(QColor(0, 51, 153), kMarkerBookmark);
    markerDefine(Background, kMarkerExecution);
    setMarkerBackgroundColor(kExecutionColor, kMarkerExecution);
    markerDefine(Background, kMarkerExecutionError);
    setMarkerBackgroundColor(kExecutionErrorColor, kMarkerExecutionError);

    SetLineNumbersMargin(kLineNumberMarginWidth);
    SetColumnLimit(kDefaultColumnLimit);
    SetEditorFont(kDefaultFontSize);

    // While a program loads, marker changes are not redrawn one by one; SetProgramText refreshes
    // them once at the end.
    m_breakpoints->SetChanged([this] {
        if (m_loading == 0) {
            RefreshMarkers();
        }
    });
    m_breakpoints->SetLimitMessage([this] { ShowLimitMessage(); });

    connect(
        this, &QsciScintillaBase::SCN_MODIFIED, this,
        [this](int position, int type, const char* text, int length, int linesAdded, int line, int,
               int, int, int) { OnModified(position, type, text, length, linesAdded, line); });
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this,
            [this](int) { KeepSelectionInProgram(); });
    connect(this, &QsciScintilla::marginClicked, this, &CQvnPgmEditCtrl::OnMarginClicked);
    connect(this, &QsciScintilla::cursorPositionChanged, this, [this] { FollowCaretSideways(); });
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this,
            [this] { UpdateHorizontalRange(); });
    viewport()->setMouseTracking(true);
    viewport()->installEventFilter(this);
}

CQvnPgmEditCtrl::~CQvnPgmEditCtrl() {
    // The breakpoint object is shared and its callbacks capture this, so Detach runs while the
    // control still exists.
    m_breakpoints->Detach();
    if (m_popup) {
        delete m_popup.data();
    }
}

bool CQvnPgmEditCtrl::LoadEditXMLSettings(int id) {
    ColouringSet set;
    return set.Load(id) && ApplyColouringSet(set);
}

bool CQvnPgmEditCtrl::ApplyColouringSet(const ColouringSet& set) {
    // An empty delimiter list in the set leaves WordRules on its built-in delimiters.
    m_words = WordRules(set.wordDelimiters);
    m_lexer->SetColouringSet(set);
    recolor();
    return true;
}

void CQvnPgmEditCtrl::SetEditorFont(int pointSize) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(pointSize > 0 ? pointSize : kDefaultFontSize);
    m_lexer->SetEditorFont(font);
    setMarginsFont(font);
    recolor();
    // A line end is as wide as a blank of the text.
    SendScintilla(SCI_STYLESETFONT, STYLE_CONTROLCHAR, font.family().toUtf8().constData());
    SendScintilla(SCI_STYLESETSIZE, STYLE_CONTROLCHAR, long(font.pointSize()));
    UpdateRowWidth();
}

void CQvnPgmEditCtrl::SetColumnLimit(int column) {
    m_columnLimit = std::max(1, column);
    // Scintilla's edge column counts from zero, so a limit of 80 sets edge column 79; the minimum
    // of 1 keeps it at 0 or more.
    setEdgeColumn(m_columnLimit - 1);
    viewport()->update();
}

void CQvnPgmEditCtrl::SetLineNumbersMargin(int width) {
    setMarginWidth(kLineNumberMargin, std::max(0, width));
    UpdateRowWidth();
    viewport()->update();
}

void CQvnPgmEditCtrl::SetTabSize(int size) {
    // One width serves tabs, indentation and the extra indentation PlanNewLine adds after an
    // opening line.
    m_tabSize = std::max(1, size);
    setTabWidth(m_tabSize);
    setIndentationWidth(m_tabSize);
}

// ---- text and positions ----

void CQvnPgmEditCtrl::SetProgramText(const QString& text) {
    // The task still stands where it stood: its line keeps the marker that
    // replacing the text would take away.
    const int execution = markerFindNext(0, 1 << kMarkerExecution);
    // Both execution markers are found before the text is replaced. The error marker wins when
    // both exist, and a line past the new program's end drops the marker.
    const int executionError = markerFindNext(0, 1 << kMarkerExecutionError);
    const bool readOnly = isReadOnly();
    // m_loading keeps the breakpoint callback from redrawing during the load. Read-only is lifted
    // so that setText also works on a read-only control.
    ++m_loading;
    setReadOnly(false);
    setText(text);
    // Emptying the undo buffer keeps undo from bringing back the previous program.
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    setReadOnly(readOnly);
    --m_loading;
    const int line = executionError >= 0 ? executionError : execution;
    SetExecutionLine(line < lines() ? line : -1, executionError >= 0);
    RefreshMarkers();
}

// ---- the editor's own line break ----
//
// The component wraps a line by the width of its characters and, with line
// ends shown, of its line end: a line without one, the program's last, of
// 257 characters would keep them on one row. The document therefore holds
// the program followed by a line break of its own, in a style no edit
// changes, and hides the empty line after it.

void CQvnPgmEditCtrl::setText(const QString& text) {
    QsciScintilla::setText(text + u'\n');
    HideProgramEnd();
}

void CQvnPgmEditCtrl::HideProgramEnd() {
    const int last = QsciScintilla::lines() - 1;
    // setText leaves at least two lines: the program's, and the empty one after the editor's line
    // feed. The guard covers a document of one line.
    if (last > 0) {
        SendScintilla(SCI_HIDELINES, static_cast<unsigned long>(last), long(last));
    }
    // Its style, now and not when first shown: until then an edit could
    // take it. The colouring goes on from where it stood.
    const int end = ProgramEndPosition();
    // The single byte of the editor's line feed gets the program-end style. The styling position
    // then goes back to where it stood, but never past the program end.
    if (end < int(SendScintilla(SCI_GETLENGTH))) {
        const long styled = SendScintilla(SCI_GETENDSTYLED);
        SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(end), 0L);
        SendScintilla(SCI_SETSTYLING, 1UL, long(CPgmEditLexer::kProgramEndStyle));
        SendScintilla(SCI_STARTSTYLING, static_cast<unsigned long>(std::min<long>(styled, end)),
                      0L);
    }
}

// Chops the editor's line feed, so callers and the text rules see only the program.
QString CQvnPgmEditCtrl::text() const {
    QString all = QsciScintilla::text();
    if (all.endsWith(u'\n')) {
        all.chop(1);
    }
    return all;
}

QString CQvnPgmEditCtrl::text(int line) const {
    if (line < 0 || line >= lines()) {
        return QString();
    }
    QString all = QsciScintilla::text(line);
    if (line == lines() - 1 && all.endsWith(u'\n')) {
        all.chop(1);
    }
    return all;
}

int CQvnPgmEditCtrl::length() const {
    return ProgramEndPosition();
}

// The hidden line is not counted. Program "A\nB" is stored as "A\nB\n", which Scintilla counts as
// three lines; this gives two.
int CQvnPgmEditCtrl::lines() const {
    return std::max(1, QsciScintilla::lines() - 1);
}

// Lengths are in bytes and include the line feed. On the last program line, the editor's own line
// feed is left out, so "B" there gives 1, not 2.
int CQvnPgmEditCtrl::lineLength(int line) const {
    if (line < 0 || line >= lines()) {
        return -1;
    }
    const int length = QsciScintilla::lineLength(line);
    return line == lines() - 1 ? std::max(0, length - 1) : length;
}

void CQvnPgmEditCtrl::selectAll(bool select) {
    if (!select) {
        QsciScintilla::selectAll(false);
        return;
    }
    SendScintilla(SCI_SETSEL, 0L, long(ProgramEndPosition()));
}

void CQvnPgmEditCtrl::append(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    SendScintilla(SCI_INSERTTEXT, static_cast<unsigned long>(ProgramEndPosition()),
                  bytes.constData());
}

void CQvnPgmEditCtrl::clear() {
    SendScintilla(SCI_DELETERANGE, 0UL, long(ProgramEndPosition()));
}

// When the document ends in a line feed, that is the editor's own and the program ends before it:
// "AB\n" has length 3 and program end 2.
int CQvnPgmEditCtrl::ProgramEndPosition() const {
    const int length = int(SendScintilla(SCI_GETLENGTH));
    return length > 0 && SendScintilla(SCI_GETCHARAT, length - 1) == '\n' ? length - 1 : length;
}

// Clamps anchor and caret to the program end separately, so a selection made backwards stays
// backwards.
void CQvnPgmEditCtrl::KeepSelectionInProgram() {
    const long end = ProgramEndPosition();
    const long anchor = SendScintilla(SCI_GETANCHOR);
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    if (anchor > end || caret > end) {
        SendScintilla(SCI_SETSEL, std::min(anchor, end), std::min(caret, end));
    }
}

// Each mouse handler lets Scintilla act first, then pulls a caret or selection that landed on the
// hidden line back into the program.
void CQvnPgmEditCtrl::mousePressEvent(QMouseEvent* event) {
    QsciScintilla::mousePressEvent(event);
    KeepSelectionInProgram();
}

void CQvnPgmEditCtrl::mouseMoveEvent(QMouseEvent* event) {
    QsciScintilla::mouseMoveEvent(event);
    KeepSelectionInProgram();
}

void CQvnPgmEditCtrl::mouseReleaseEvent(QMouseEvent* event) {
    QsciScintilla::mouseReleaseEvent(event);
    KeepSelectionInProgram();
}

void CQvnPgmEditCtrl::mouseDoubleClickEvent(QMouseEvent* event) {
    QsciScintilla::mouseDoubleClickEvent(event);
    KeepSelectionInProgram();
}

void CQvnPgmEditCtrl::dropEvent(QDropEvent* event) {
    // Dropped below the program: at its end.
    const QPoint at = event->position().toPoint();
    const long position =
        SendScintilla(SCI_POSITIONFROMPOINT, static_cast<unsigned long>(at.x()), long(at.y()));
    const long end = ProgramEndPosition();
    if (position <= end) {
        QsciScintilla::dropEvent(event);
        return;
    }
    // Otherwise the drop is replayed at the pixel point of the program end. Its action and
    // acceptance are then copied back to the original event for the drag source.
    const QPointF endPoint(double(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, end)),
                           double(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, end)));
    QDropEvent moved(endPoint, event->possibleActions(), event->mimeData(), event->buttons(),
                     event->modifiers());
    QsciScintilla::dropEvent(&moved);
    event->setDropAction(moved.dropAction());
    event->setAccepted(moved.isAccepted());
}

// SCI_POSITIONRELATIVE counts characters from position 0 and gives 0 when the count runs past the
// document. That result, like any position past the program end, becomes the program end. With "é"
// stored as two bytes, offset 1 gives position 2.
int CQvnPgmEditCtrl::OffsetToPosition(int offset) const {
    if (offset <= 0) {
        return 0;
    }
    const int end = ProgramEndPosition();
    const int position = int(SendScintilla(SCI_POSITIONRELATIVE, 0, offset));
    return position == 0 || position > end ? end : position;
}

int CQvnPgmEditCtrl::PositionToOffset(int position) const {
    return int(SendScintilla(SCI_COUNTCHARACTERS, 0, position));
}

int CQvnPgmEditCtrl::CaretOffset() const {
    return PositionToOffset(int(SendScintilla(SCI_GETCURRENTPOS)));
}

void CQvnPgmEditCtrl::SetCaretOffset(int offset) {
    SendScintilla(SCI_GOTOPOS, OffsetToPosition(offset));
    FollowCaretSideways();
}

int CQvnPgmEditCtrl::CaretLine() const {
    return int(SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS)));
}

void CQvnPgmEditCtrl::ReplaceRange(int start, int end, const QString& text) {
    const int from = OffsetToPosition(start);
    const int to = OffsetToPosition(end);
    const QByteArray bytes = text.toUtf8();
    SendScintilla(SCI_SETTARGETSTART, from);
    SendScintilla(SCI_SETTARGETEND, to);
    SendScintilla(SCI_REPLACETARGET, bytes.size(), bytes.constData());
    SendScintilla(SCI_GOTOPOS, int(from + bytes.size()));
}

void CQvnPgmEditCtrl::GoToLine(int line) {
    line = std::clamp(line, 0, std::max(0, lines() - 1));
    setCursorPosition(line, 0);
    ensureLineVisible(line);
    FollowCaretSideways();
}

// ---- word tables ----

void CQvnPgmEditCtrl::AddSyntaxTip(const QString& key, const QString& tip) {
    m_syntaxTips.insert(key, tip);
    // A key with a blank after its first character is a two-word key. "CASE ELSE" adds "CASE" to
    // the first words and "ELSE" to the second words, which TipWordAt and GetCompletionKey pair
    // up.
    const int blank = int(key.indexOf(u' '));
    if (blank > 0) {
        m_twoWordFirsts << key.left(blank);
        m_twoWordSeconds << key.mid(blank + 1);
    }
}

void CQvnPgmEditCtrl::ClearSyntaxTips() {
    m_syntaxTips.clear();
    m_twoWordFirsts.clear();
    m_twoWordSeconds.clear();
}

void CQvnPgmEditCtrl::SetCompletionEntries(std::vector<CompletionEntry> entries) {
    m_completion = std::move(entries);
}

bool CQvnPgmEditCtrl::LookupTooltip(const QString& word, QString* tip) const {
    const auto it = m_syntaxTips.constFind(word);
    if (it == m_syntaxTips.constEnd()) {
        return false;
    }
    if (tip) {
        *tip = *it;
    }
    return true;
}

bool CQvnPgmEditCtrl::IsCompletionKey(const QString& key) const {
    // Nothing is a completion key while IntelliSense is off; otherwise any entry with exactly this
    // key counts.
    return m_intelliSense && std::any_of(m_completion.begin(), m_completion.end(),
                                         [&key](const CompletionEntry& e) { return e.key == key; });
}

bool CQvnPgmEditCtrl::GetCompletionKey(const QString& text, int position, QString* key) const {
    return edit::GetCompletionKey(
        text, position, m_words, m_twoWordFirsts,
        [this](const QString& k) { return IsCompletionKey(k); }, key);
}

// ---- find and replace ----

bool CQvnPgmEditCtrl::DoFindText(int* position, int* length, const QString& what, bool forward,
                                 bool matchCase, bool wholeWord) const {
    // A search starts at the caret. With a selection, a forward search starts after it and a
    // backward search at its start, so a selected match is not found again: with "ab" selected
    // from 3 to 5, the next forward search starts at 5.
    int start = CaretOffset();
    if (hasSelectedText()) {
        const int a = PositionToOffset(int(SendScintilla(SCI_GETSELECTIONSTART)));
        const int b = PositionToOffset(int(SendScintilla(SCI_GETSELECTIONEND)));
        start = forward ? b : a;
    }
    const int at = FindText(text(), what, start, forward, matchCase, wholeWord);
    if (at < 0) {
        return false;
    }
    *position = at;
    *length = int(what.size());
    return true;
}

bool CQvnPgmEditCtrl::FindNext(const QString& what, bool forward, bool matchCase, bool wholeWord) {
    int at = 0;
    int length = 0;
    if (!DoFindText(&at, &length, what, forward, matchCase, wholeWord)) {
        return false;
    }
    SendScintilla(SCI_SETSEL, OffsetToPosition(at), OffsetToPosition(at + length));
    return true;
}

bool CQvnPgmEditCtrl::ReplaceText(const QString& find, const QString& replaceWith, bool forward,
                                  bool matchCase, bool wholeWord) {
    // A null replacement refuses the call; an empty one deletes the match.
    if (replaceWith.isNull() || isReadOnly()) {
        return false;
    }
    bool replaced = false;
    // The selection is replaced only when it equals find under the same case and whole-word rules.
    // The replacement is then selected, so the following search starts after it.
    if (hasSelectedText()) {
        const int start = PositionToOffset(int(SendScintilla(SCI_GETSELECTIONSTART)));
        const QString selection = selectedText();
        const bool same =
            matchCase ? selection == find : selection.compare(find, Qt::CaseInsensitive) == 0;
        if (same && (!wholeWord || IsWholeWordAt(text(), start, int(selection.size())))) {
            ReplaceRange(start, start + int(selection.size()), replaceWith);
            SendScintilla(SCI_SETSEL, OffsetToPosition(start),
                          OffsetToPosition(start + int(replaceWith.size())));
            replaced = true;
        }
    }
    const bool found = FindNext(find, forward, matchCase, wholeWord);
    return replaced || found;
}

int CQvnPgmEditCtrl::ReplaceAll(const QString& find, const QString& replaceWith, bool matchCase,
                                bool wholeWord) {
    if (isReadOnly() || find.isEmpty() || replaceWith.isNull()) {
        return 0;
    }
    const QString program = text();
    std::vector<int> matches;
    // Matches are gathered on a snapshot, each search starting after the previous match, so no two
    // overlap. FindText wraps around, so a result before from means the text is exhausted: in
    // "abab" the matches are 0 and 2, then the search from 4 wraps to 0 and stops.
    for (int from = 0;;) {
        const int at = FindText(program, find, from, true, matchCase, wholeWord);
        if (at < from) {  // none, or wrapped around
            break;
        }
        matches.push_back(at);
        from = at + int(find.size());
    }
    if (matches.empty()) {
        return 0;
    }
    beginUndoAction();
    // Replacing from the last match backwards keeps the offsets of the earlier ones valid, and the
    // whole run is one undo step.
    for (auto it = matches.rbegin(); it != matches.rend(); ++it) {
        ReplaceRange(*it, *it + int(find.size()), replaceWith);
    }
    endUndoAction();
    return int(matches.size());
}

bool CQvnPgmEditCtrl::IsInComment(int offset) const {
    return edit::IsInComment(text(), offset, m_words);
}

// ---- new line ----

QString CQvnPgmEditCtrl::GetInsertNewLineString(int offset) {
    const NewLinePlan plan =
        PlanNewLine(text(), offset, {m_autoIndent, m_autoBlockEnd, m_tabSize}, m_words);
    // The closing statement goes in first and the caret returns to offset, so the line break
    // inserted afterwards lands above the closing statement.
    if (!plan.blockEnd.isEmpty()) {
        ReplaceRange(offset, offset, plan.blockEnd);
        SetCaretOffset(offset);
    }
    return plan.insert;
}

bool CQvnPgmEditCtrl::InsertNewLine() {
    if (isReadOnly()) {
        return false;
    }
    const int caret = CaretOffset();
    const QString insert = GetInsertNewLineString(caret);
    ReplaceRange(caret, caret, insert);
    return true;
}

// ---- keys ----

void CQvnPgmEditCtrl::keyPressEvent(QKeyEvent* event) {
    // Any key hides the tips. An open completion popup then gets the key first, and when it
    // handles the key the editor never sees it.
    HideTips();
    if (!m_hoverTip.isEmpty()) {
        HideHoverTip();
    }
    if (m_popup && m_popup->isVisible() && m_popup->HandleKey(event)) {
        KeepSelectionInProgram();
        return;
    }
    EditorKey(event);
}

// Tab and PageDown page down, and Backtab and PageUp page up. Home and End jump to the document's
// start and end. The arrows scroll the view by one column or line without moving the caret.
void CQvnPgmEditCtrl::ReadOnlyKey(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
        case Qt::Key_Tab:
            SendScintilla(SCI_PAGEDOWN);
            return;
        case Qt::Key_Backtab:
        case Qt::Key_PageUp:
            SendScintilla(SCI_PAGEUP);
            return;
        case Qt::Key_PageDown:
            SendScintilla(SCI_PAGEDOWN);
            return;
        case Qt::Key_Home:
            SendScintilla(SCI_DOCUMENTSTART);
            return;
        case Qt::Key_End:
            SendScintilla(SCI_DOCUMENTEND);
            return;
        case Qt::Key_Left:
        case Qt::Key_Right:
            SendScintilla(SCI_LINESCROLL,
                          static_cast<unsigned long>(event->key() == Qt::Key_Left ? -1L : 1L), 0L);
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
            SendScintilla(SCI_LINESCROLL, 0UL, event->key() == Qt::Key_Up ? -1L : 1L);
            return;
        default:
            break;
    }
    // Copy and select-all still work; nothing else edits.
    if ((event->modifiers() & Qt::ControlModifier) && !shift &&
        (event->key() == Qt::Key_C || event->key() == Qt::Key_A)) {
        QsciScintilla::keyPressEvent(event);
    }
}

void CQvnPgmEditCtrl::EditorKey(QKeyEvent* event) {
    // The end of the text (Ctrl+End, Down on the last line, ...) is the
    // program's.
    struct KeepInProgram {
        CQvnPgmEditCtrl* edit;
        ~KeepInProgram() { edit->KeepSelectionInProgram(); }
    } keep{this};
    // The guard's destructor clamps the selection on this return too, as on every return below.
    if (isReadOnly()) {
        ReadOnlyKey(event);
        return;
    }
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A selection is removed first. In overwrite mode, Enter moves to the start of the
            // next line instead of breaking the line.
            if (hasSelectedText()) {
                removeSelectedText();
            }
            if (overwriteMode()) {
                SendScintilla(SCI_LINEDOWN);
                SendScintilla(SCI_HOME);
            } else {
                InsertNewLine();
            }
            return;
        case Qt::Key_Escape:
            SendScintilla(SCI_SETEMPTYSELECTION, SendScintilla(SCI_GETCURRENTPOS));
            return;
        case Qt::Key_Home:
        case Qt::Key_End:
            // Without Ctrl, Home and End go to the first and last position of the line, and Shift
            // extends the selection. With Ctrl, they fall through to Scintilla.
            if (!ctrl) {
                const bool home = event->key() == Qt::Key_Home;
                SendScintilla(home ? (shift ? SCI_HOMEEXTEND : SCI_HOME)
                                   : (shift ? SCI_LINEENDEXTEND : SCI_LINEEND));
                return;
            }
            break;
        case Qt::Key_Space:
            // The tip is shown and the key falls through, so the space is still typed.
            if (m_completeWord) {
                ShowSpaceTip();
            }
            break;
        default:
            break;
    }
    const QString typed = event->text();
    // Only a single printable character without Ctrl or Alt takes the typing path; every other key
    // goes straight to Scintilla.
    const bool character = typed.size() == 1 && typed[0].isPrint() &&
                           !(mods & (Qt::ControlModifier | Qt::AltModifier));
    if (!character) {
        QsciScintilla::keyPressEvent(event);
        return;
    }
    // A comma closes the completion popup before it is typed. OnCharacterTyped runs after
    // Scintilla has inserted the character.
    if (typed[0] == u',' && m_popup) {
        CloseIntelliSense();
    }
    QsciScintilla::keyPressEvent(event);
    OnCharacterTyped(typed[0]);
}

}  // namespace gui::common::edit
