/*
 * Carries out find, replace, replace-all and find-all over the program editors open in the
 * controller window. With the all-programs scope it also covers programs no editor shows, reading
 * them from the controller one by one. Find and Replace stop at the first hit, opening a closed
 * program in an editor when it holds the text; Replace All goes through every program. Find All
 * collects the texts first and searches them on a worker thread, which posts SearchEvents back,
 * and a generation number drops events from stopped or replaced runs. StopSearch joins the worker,
 * so it must end a run before another starts or the pane goes.
 */
#include "gui/zan/pane/zanfindresultpane.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/edit/ifpgmedithost.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/list/findresultlistctrl.h"
#include "gui/common/panel/find/findprogramwindows.h"
#include "gui/common/panel/panehost.h"
#include "platform/message.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

#include <algorithm>

namespace gui::zan::pane {

namespace {

using common::edit::CQvnPgmEditCtrl;
using common::panel::FindItem;
using common::panel::FindRequest;
using common::panel::FindResultRow;
using common::panel::TextMatch;

struct Selection {
    int start;
    int end;
};

// Editor positions are turned into text offsets so they index the same text as ProgramText and
// TextMatch; SelectMatch converts them back.
Selection SelectionOf(const CQvnPgmEditCtrl& control) {
    return {
        control.PositionToOffset(
            int(control.SendScintilla(CQvnPgmEditCtrl::SCI_GETSELECTIONSTART))),
        control.PositionToOffset(int(control.SendScintilla(CQvnPgmEditCtrl::SCI_GETSELECTIONEND)))};
}

void SelectMatch(CQvnPgmEditCtrl& control, const TextMatch& match) {
    control.SendScintilla(CQvnPgmEditCtrl::SCI_SETSEL, control.OffsetToPosition(match.position),
                          control.OffsetToPosition(match.position + match.length));
}

// The first match in `text` from its top.
std::optional<TextMatch> FirstMatch(const QString& text, const QString& findText, int options) {
    TextMatch match;
    if (!common::panel::SearchText(&match, 0, 0, true, text, findText, true,
                                   options & FindRequest::kMatchCase,
                                   options & FindRequest::kWholeWord))
        return std::nullopt;
    return match;
}

bool MatchCase(int options) {
    return options & FindRequest::kMatchCase;
}
bool WholeWord(int options) {
    return options & FindRequest::kWholeWord;
}

// What the Find All worker posts to the pane: one program's rows, or the
// run's total once it is done.
class SearchEvent : public QEvent {
public:
    // A rows event carries one program's result rows. A done event carries the find text and the
    // total.
    SearchEvent(int generation, std::vector<FindResultRow> rows)
        : QEvent(Type()), generation(generation), rows(std::move(rows)) {}
    SearchEvent(int generation, QString findText, int total)
        : QEvent(Type()),
          generation(generation),
          done(true),
          findText(std::move(findText)),
          total(total) {}

    static QEvent::Type Type() {
        // Registered once, on first use, and shared by every SearchEvent.
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    const int generation;
    const std::vector<FindResultRow> rows;
    const bool done = false;
    const QString findText;
    const int total = 0;
};

// The editor's replace takes a null text for "replace nothing".
QString ReplacementOf(const QString& text) {
    // A null text becomes an empty, non-null string, so matches are replaced with nothing.
    return text.isNull() ? QStringLiteral("") : text;
}

}  // namespace

CZanFindResultPane::CZanFindResultPane(const QString& title, QWidget* parent)
    : CFindResultPane(title, parent) {
    SetScanFlag(true);
}

CZanFindResultPane::~CZanFindResultPane() {
    StopSearch();
}

bool CZanFindResultPane::event(QEvent* event) {
    if (event->type() != SearchEvent::Type())
        return CFindResultPane::event(event);
    const auto& search = static_cast<const SearchEvent&>(*event);
    if (search.done)
        OnSearchDone(search.generation, search.findText, search.total);
    else
        OnRows(search.generation, search.rows);
    return true;
}

common::frame::IFDataHost* CZanFindResultPane::Frame() const {
    return common::panel::ControllerWindowOf(this);
}

std::shared_ptr<core::IFTargetDoc> CZanFindResultPane::Document() const {
    // Uses the pending request's document when there is one, otherwise the pane's target document.
    return RequestDocument() ? RequestDocument() : GetTargetDoc();
}

// An editor without a host is listed with number 0 and its window title as its name. activeFirst
// tells whether the first entry is the active editor.
std::vector<CZanFindResultPane::Editor> CZanFindResultPane::Editors(bool* activeFirst) const {
    std::vector<Editor> editors;
    if (activeFirst)
        *activeFirst = false;
    common::frame::IFDataHost* frame = Frame();
    if (!frame)
        return editors;
    for (const common::panel::ProgramWindow& program :
         common::panel::ProgramWindowsOf(*frame, activeFirst)) {
        const common::edit::IFPgmEditHost* host = program.control->Host();
        editors.push_back({program.window, program.control, host ? host->ProgramNumber() : 0,
                           host ? host->ProgramName() : program.window->windowTitle()});
    }
    return editors;
}

// Skips programs whose trimmed name is empty or is open in an editor. Each other program is read
// under a cancellable wait. A destroyed pane or a cancel returns kCancelled, while a failed read
// or a program missing from the store is skipped. The wait is closed before each runs, a true
// return from each ends the scan with kFound, and kNone means every program was gone through.
CZanFindResultPane::Scan CZanFindResultPane::ReadClosedPrograms(
    const std::function<bool(const QString& name, int number, const QString& text)>& each) {
    const std::shared_ptr<core::IFTargetDoc> document = Document();
    common::frame::IFDataHost* frame = Frame();
    if (!document || !frame)
        return Scan::kNone;
    QStringList open;
    for (const Editor& editor : Editors())
        open << editor.name;
    core::CDirs directory;
    document->DataManager()->GetDirs(directory);
    const QPointer<CZanFindResultPane> self(this);
    for (const auto& [number, entry] : directory) {
        const QString name = entry.name.trimmed();
        if (name.isEmpty() || open.contains(name))
            continue;
        common::CommandWaitScope wait(common::frame::WindowOf(frame), document,
                                      tr("Please wait..."), QString());
        const auto command = core::CreateCommand(core::cmdid::kReadProgram);
        command->Param("name") = name;
        const rc::Result result = document->ExecuteCommand(command);
        if (!self || wait.Cancelled())
            return Scan::kCancelled;
        // A program that cannot be read is not searched.
        if (result != rc::kOk)
            continue;
        core::CPgms programs;
        document->DataManager()->GetPgms(programs);
        const auto stored = std::find_if(programs.begin(), programs.end(), [&](const auto& entry) {
            return entry.second.name.trimmed() == name;
        });
        if (stored == programs.end())
            continue;
        wait.Close();
        if (each(name, number, stored->second.text))
            return Scan::kFound;
        if (!self)
            return Scan::kCancelled;
    }
    return Scan::kNone;
}

// Returns nothing when there is no host or window, the pane was destroyed, or no editor of that
// name exists after opening.
std::optional<CZanFindResultPane::Editor> CZanFindResultPane::OpenEditor(const QString& name) {
    common::panel::IFPaneHost* host = common::panel::FindPaneHost(this);
    if (!host || !Frame())
        return std::nullopt;
    const QPointer<CZanFindResultPane> self(this);
    host->OpenProgramAtLine(name, 1);
    if (!self)
        return std::nullopt;
    for (const Editor& editor : Editors()) {
        if (editor.name == name)
            return editor;
    }
    return std::nullopt;
}

CZanFindResultPane::Scan CZanFindResultPane::OpenProgramsHolding(
    const QString& findText, int options, const std::function<bool(const Editor&)>& onOpened) {
    const QPointer<CZanFindResultPane> self(this);
    // A program without a match returns false, so the scan goes on. If the editor for a match
    // cannot be opened, the scan still ends as found; otherwise onOpened's result decides.
    return ReadClosedPrograms([&](const QString& name, int, const QString& text) {
        if (!FirstMatch(text, findText, options))
            return false;
        const std::optional<Editor> editor = self ? OpenEditor(name) : std::nullopt;
        return !editor || onOpened(*editor);
    });
}

void CZanFindResultPane::Activate(QMdiSubWindow* window) {
    if (common::frame::IFDataHost* frame = Frame())
        frame->MdiArea().setActiveSubWindow(window);
}

// ---- Find

int CZanFindResultPane::Find(const QString& findText, int scope, int options) {
    const bool matchCase = MatchCase(options);
    const bool wholeWord = WholeWord(options);
    // A new find text over all programs: first the programs no editor
    // shows; the first that holds the text is opened at its match.
    if (scope == FindRequest::kAllControllerDocuments && ScanFlag()) {
        const QPointer<CZanFindResultPane> self(this);
        const Scan scan = OpenProgramsHolding(findText, options, [&](const Editor& editor) {
            if (const auto match = FirstMatch(editor.control->ProgramText(), findText, options))
                SelectMatch(*editor.control, *match);
            return true;
        });
        // A find or a cancel counts as done. Only a scan that finds nothing clears the flag, so
        // later finds search only the open editors.
        if (!self || scan != Scan::kNone)
            return 1;
        SetScanFlag(false);
    }

    // Each editor searches on from its selection; one that holds another
    // text than the one sought starts from its top when several are
    // searched.
    const auto search = [&](const Editor& editor, TextMatch* match, Selection* selection) {
        *selection = SelectionOf(*editor.control);
        const QString selected = editor.control->selectedText();
        // Example: with several editors searched, a selection "abc" while seeking "xyz" starts
        // from the top. An empty selection, or one equal to the find text, searches on from the
        // selection.
        const bool differs =
            matchCase ? selected != findText : selected.compare(findText, Qt::CaseInsensitive) != 0;
        const bool fromStart =
            selection->start != selection->end && differs && scope != FindRequest::kCurrentDocument;
        return common::panel::SearchText(match, selection->start, selection->end, fromStart,
                                         editor.control->ProgramText(), findText, true, matchCase,
                                         wholeWord);
    };

    bool activeFirst = false;
    const std::vector<Editor> editors = Editors(&activeFirst);
    std::optional<TextMatch> wrapped;
    std::size_t next = 0;
    // The active editor is searched alone first. Its match is taken at once if there is no
    // selection, the scope is the current document, the match lies after the selection start, or
    // it is the only editor. Otherwise the match lies at or before the selection start, for
    // example at 10 with the selection at 50, and is held back while the other editors are tried.
    if (activeFirst) {
        next = 1;
        TextMatch match;
        Selection selection{};
        if (search(editors[0], &match, &selection)) {
            if (selection.start == selection.end || scope == FindRequest::kCurrentDocument ||
                match.position > selection.start || editors.size() == 1) {
                SelectMatch(*editors[0].control, match);
                return 1;
            }
            // Wrapped round: the other editors come first.
            wrapped = match;
        } else if (scope == FindRequest::kCurrentDocument) {
            return 0;
        }
    }
    // When the first editor is not the active one, next starts at 0 and every editor is searched
    // here. The first with a match is activated.
    for (; next < editors.size(); ++next) {
        TextMatch match;
        Selection selection{};
        if (search(editors[next], &match, &selection)) {
            Activate(editors[next].window);
            SelectMatch(*editors[next].control, match);
            return 1;
        }
    }
    // No other editor holds it: back to the first one's match.
    if (wrapped) {
        SelectMatch(*editors[0].control, *wrapped);
        return 1;
    }
    return 0;
}

// ---- Replace

int CZanFindResultPane::Replace(const QString& findText, const QString& replaceText, int scope,
                                int options) {
    const QString with = ReplacementOf(replaceText);
    const bool matchCase = MatchCase(options);
    const bool wholeWord = WholeWord(options);
    // Editors are tried in list order. With the current-document scope only the first editor is
    // tried.
    for (const Editor& editor : Editors()) {
        if (editor.control->ReplaceText(findText, with, true, matchCase, wholeWord)) {
            Activate(editor.window);
            return 1;
        }
        if (scope == FindRequest::kCurrentDocument)
            return 0;
    }
    // Only the all-programs scope goes on to closed programs, and the first one holding the text
    // is opened and replaced in. A cancel or a destroyed pane also returns 1.
    if (scope != FindRequest::kAllControllerDocuments)
        return 0;
    const QPointer<CZanFindResultPane> self(this);
    const Scan scan = OpenProgramsHolding(findText, options, [&](const Editor& editor) {
        editor.control->ReplaceText(findText, with, true, matchCase, wholeWord);
        return true;
    });
    return self && scan == Scan::kNone ? 0 : 1;
}

int CZanFindResultPane::ReplaceAll(const QString& findText, const QString& replaceText, int scope,
                                   int options) {
    const QString with = ReplacementOf(replaceText);
    const bool matchCase = MatchCase(options);
    const bool wholeWord = WholeWord(options);
    bool replaced = false;
    for (const Editor& editor : Editors()) {
        const int count = editor.control->ReplaceAll(findText, with, matchCase, wholeWord);
        // With the current-document scope only the first editor is changed, and its count decides
        // the result.
        if (scope == FindRequest::kCurrentDocument)
            return count > 0 ? 1 : 0;
        replaced = replaced || count > 0;
    }
    if (scope != FindRequest::kAllControllerDocuments)
        return replaced ? 1 : 0;
    const QPointer<CZanFindResultPane> self(this);
    // The callback returns false, so every closed program holding the text is opened and all its
    // matches are replaced.
    const Scan scan = OpenProgramsHolding(findText, options, [&](const Editor& editor) {
        if (editor.control->ReplaceAll(findText, with, matchCase, wholeWord) > 0)
            replaced = true;
        return false;
    });
    if (!self || scan == Scan::kCancelled)
        return 1;
    return replaced ? 1 : 0;
}

// ---- Find All

int CZanFindResultPane::FindAll(const QString& findText, int scope, int options) {
    show();
    raise();
    // The earlier run is stopped before the list is cleared, so its late rows are dropped instead
    // of mixing with the new ones.
    StopSearch();
    List()->DeleteAllItems();
    SetHeader(findText, 0);

    std::vector<FindItem> items;
    // Closed programs come first, then open editors. With the current-document scope only the
    // first editor is added, and only if it is the active one. Nothing to search or an empty find
    // text returns 0 without starting a worker.
    if (scope == FindRequest::kAllControllerDocuments) {
        const QPointer<CZanFindResultPane> self(this);
        const Scan scan =
            ReadClosedPrograms([&](const QString& name, int number, const QString& text) {
                items.push_back({text, QString::number(number), name});
                return false;
            });
        if (!self || scan == Scan::kCancelled)
            return 1;
    }
    bool activeFirst = false;
    const std::vector<Editor> editors = Editors(&activeFirst);
    for (const Editor& editor : editors) {
        if (scope == FindRequest::kCurrentDocument && !activeFirst)
            break;
        items.push_back(
            {editor.control->ProgramText(), QString::number(editor.number), editor.name});
        if (scope == FindRequest::kCurrentDocument)
            break;
    }
    if (items.empty() || findText.isEmpty())
        return 0;

    // The wait dialog marks the run as in progress, and its cancel button stops the search.
    m_wait = new common::dlg::CommandWaitDlg(this, nullptr);
    m_wait->Open(nullptr, tr("Please wait..."), QString(), false);
    connect(m_wait->CancelButton(), &QPushButton::clicked, this, [this] { StopSearch(); });

    // Each run gets its own cancel flag and a new generation. The worker searches its own copies
    // of the items and the find text.
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    m_cancel = cancel;
    const int generation = ++m_generation;
    // Posted to this pane: the destructor joins the worker first, and
    // whatever is still queued then goes with the pane.
    m_worker = std::thread([this, items = std::move(items), findText, options, cancel, generation] {
        const int total = common::panel::SearchItems(
            items, findText, options, *cancel, [&](std::vector<FindResultRow> rows) {
                platform::PostEvent(this, new SearchEvent(generation, std::move(rows)));
            });
        // A negative total ends the worker without a done event.
        if (total < 0)
            return;
        platform::PostEvent(this, new SearchEvent(generation, findText, total));
    });
    return 1;
}

// Rows from a stale generation are dropped. Others are appended with number, name and line in
// columns 0 to 2.
void CZanFindResultPane::OnRows(int generation, const std::vector<FindResultRow>& rows) {
    if (generation != m_generation)
        return;
    common::list::CFindResultListCtrl* list = List();
    for (const FindResultRow& row : rows) {
        const int at = list->InsertItem(list->rowCount(), row.number);
        list->SetItemText(at, 1, row.name);
        list->SetItemText(at, 2, row.line);
    }
}

void CZanFindResultPane::OnSearchDone(int generation, const QString& findText, int total) {
    // Only the current run's done event sets the header total and closes the wait.
    if (generation != m_generation)
        return;
    SetHeader(findText, total);
    // The worker has nothing left to do but end.
    if (m_worker.joinable())
        m_worker.join();
    if (m_wait) {
        m_wait->CloseWait();
        m_wait->deleteLater();
        m_wait = nullptr;
    }
}

void CZanFindResultPane::StopSearch() {
    if (m_wait) {
        m_wait->CloseWait();
        m_wait->deleteLater();
        m_wait = nullptr;
    }
    if (m_cancel)
        m_cancel->store(true);
    // Whatever the old run still posts is dropped on arrival.
    ++m_generation;
    // The worker never waits for this thread: it ends at its next check.
    if (m_worker.joinable())
        m_worker.join();
}

// A run counts as in progress from FindAll opening the wait dialog until the done event or
// StopSearch removes it.
bool CZanFindResultPane::IsSearching() const {
    return m_wait != nullptr;
}

int CZanFindResultPane::RowCount() const {
    return List()->rowCount();
}

}  // namespace gui::zan::pane
