/*
 * Keeps a list of named variables, global integers and global reals in step with the target
 * document. The constructor starts the three cyclic monitor items and the destructor stops them.
 * UpdateContents does a single first load on its first visible, connected update, and after that
 * polls only the rows on screen. Every read pauses the cyclic monitor, runs the read commands in
 * the order variables, SGI, SGR, and copies the data manager's stores into a VariableStoreCopy.
 * PullFromList runs before any VariableRows rule so that typed edits reach the rows, and
 * PushToList runs after so that the list shows the result.
 */
#include "gui/zan/pane/zanvariablepane.h"

#include "core/commandids.h"
#include "core/firstread.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/list/combolistctrl.h"
#include "gui/common/list/variablelistctrl.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/pane/panehooks.h"
#include "util/codec.h"

#include <QAction>
#include <QHeaderView>
#include <QPointer>

namespace gui::zan::pane {

namespace {

namespace request {
constexpr std::uint32_t kReadSgi = core::cmdid::kReadGlobalIntegers;
constexpr std::uint32_t kReadSgr = core::cmdid::kReadGlobalReals;
constexpr std::uint32_t kReadVar = core::cmdid::kReadVariables;
}  // namespace request

constexpr int kNameColumn = 0;
constexpr int kValueColumn = 1;
// The three cyclic monitor items this pane owns. The constructor starts them and the destructor
// stops them, both in this order.
constexpr int kCyclicItems[] = {VariableRows::kCyclicVar, VariableRows::kCyclicSgi,
                                VariableRows::kCyclicSgr};

}  // namespace

// The document is held as a weak_ptr, so the pane never keeps it alive. The cyclic items are
// started only if the document still exists at construction.
CZanVariablePane::CZanVariablePane(const QString& title, QWidget* parent)
    : CVariablePane(title, parent), m_document(GetTargetDoc()) {
    if (auto document = m_document.lock()) {
        for (int item : kCyclicItems)
            document->StartCyclic(item);
    }
    StartUpdateTimer();
}

CZanVariablePane::~CZanVariablePane() {
    // Not while the window itself is going: stopping an item may pump
    // messages into its half-destroyed widgets; the window pauses the
    // document's monitoring then.
    auto document = m_document.lock();
    if (document && Host()) {
        for (int item : kCyclicItems)
            document->StopCyclic(item);
    }
    StopUpdateTimer();
}

// Without a document or data manager this returns an empty copy, so callers append or compare
// nothing.
VariableStoreCopy CZanVariablePane::StoreCopy() const {
    VariableStoreCopy store;
    auto document = GetTargetDoc();
    if (!document || !document->DataManager())
        return store;
    const auto& data = *document->DataManager();
    data.GetVars(store.vars);
    data.GetSgis(store.sgis);
    data.GetSgrs(store.sgrs);
    return store;
}

void CZanVariablePane::PullFromList() {
    auto& rows = m_rows.Rows();
    // The rows are resized to the list's count first, and then every name and value is taken from
    // the list. Values typed into the list therefore overwrite the rows' values before any rule
    // runs.
    rows.resize(static_cast<std::size_t>(List()->rowCount()));
    for (int row = 0; row < List()->rowCount(); ++row) {
        rows[row].name = List()->GetItemText(row, kNameColumn);
        rows[row].value = List()->GetItemText(row, kValueColumn);
    }
}

void CZanVariablePane::PushToList() {
    const auto& rows = m_rows.Rows();
    // When the rows are fewer than the list's rows, the list is shrunk and the extra rows are
    // dropped. Every remaining cell is rewritten from the rows.
    if (List()->rowCount() != m_rows.Count())
        List()->setRowCount(m_rows.Count());
    for (int row = 0; row < m_rows.Count(); ++row) {
        List()->SetItemText(row, kNameColumn, rows[row].name);
        List()->SetItemText(row, kValueColumn, rows[row].value);
    }
}

QStringList CZanVariablePane::Names() const {
    QStringList names;
    for (int row = 0; row < List()->rowCount(); ++row)
        names << List()->GetItemText(row, kNameColumn);
    return names;
}

std::pair<int, int> CZanVariablePane::RowsOnScreen() const {
    // rowAt(0) gives -1 on an empty table, so the first row is clamped to 0. The row height is
    // clamped to at least 1 so the division below can never divide by zero. Example: a 200 px
    // viewport with 20 px rows and first row 5 gives the range 5 to 15; the last value can pass
    // the row count.
    const int first = std::max(0, List()->rowAt(0));
    const int height = std::max(1, List()->verticalHeader()->defaultSectionSize());
    return {first, first + List()->viewport()->height() / height};
}

int CZanVariablePane::UpdateContents() {
    if (!List())
        return 0;
    auto document = GetTargetDoc();
    // The first load waits while this thread runs another command of the
    // document (an update can come from the message pumping of its wait):
    // it would only be refused as busy, and the pane would stay empty.
    // Nor does it begin once the program ends.
    if (isVisible() && !m_loaded && document && document->IsConnected() &&
        !document->CommandLock().HeldByThisThread() && !core::FirstReadsEnded()) {
        // The flag is set before loading, so an update that arrives through the load's message
        // pumping cannot start a second load. It also means a first load that fails is not tried
        // again.
        m_loaded = true;
        // Detects a pane destroyed during the load's message pumping; the pane then returns
        // without touching its members.
        QPointer<CZanVariablePane> self(this);
        LoadVariables();
        if (!self)
            return 0;
    }
    const auto [first, last] = RowsOnScreen();
    RefreshRows(first, last);
    return 1;
}

void CZanVariablePane::LoadVariables() {
    auto document = GetTargetDoc();
    if (!document)
        return;
    // The monitor stays paused for the whole sequence and is resumed at the end, whichever read
    // failed.
    document->SetCyclicPause(true);
    // Ends unsent when the program ends meanwhile.
    const core::FirstReadScope read;
    // The reads are nested: each later read runs only if the earlier one succeeded. Each stage
    // appends its store and pushes, so the list grows stage by stage. Example: if the variables
    // read succeeds and the SGI read fails, the list shows only the variables.
    if (common::RunWindowCommand(*this, document, request::kReadVar).Ok()) {
        PullFromList();
        m_rows.Append(StoreCopy().vars);
        PushToList();
        if (common::RunWindowCommand(*this, document, request::kReadSgi).Ok()) {
            m_rows.Append(StoreCopy().sgis);
            PushToList();
            if (common::RunWindowCommand(*this, document, request::kReadSgr).Ok()) {
                m_rows.Append(StoreCopy().sgrs);
                PushToList();
            }
        }
    }
    document->SetCyclicPause(false);
}

rc::Result CZanVariablePane::ReadAll() {
    auto document = GetTargetDoc();
    if (!document)
        return rc::kError;
    document->SetCyclicPause(true);
    common::CommandOutcome outcome;
    // outcome keeps the last command run: either the first one that failed, or the third one when
    // all three succeed.
    for (std::uint32_t id : {request::kReadVar, request::kReadSgi, request::kReadSgr}) {
        outcome = common::RunWindowCommand(*this, document, id);
        if (!outcome.Ok())
            break;
    }
    document->SetCyclicPause(false);
    // A window destroyed during a command maps to kError, so callers stop before using the pane.
    return outcome.windowAlive ? outcome.result : rc::kError;
}

void CZanVariablePane::Reload() {
    QPointer<CZanVariablePane> self(this);
    // Stops on a failed read and also when the pane was destroyed during the reads.
    if (ReadAll() != rc::kOk || !self)
        return;
    PullFromList();
    // The rows are handed the store just read, and the list is then rewritten from them.
    m_rows.TakeStoredValues(StoreCopy());
    PushToList();
    // m_reloading is passed to Refresh only for this one refresh and is cleared right after it.
    m_reloading = true;
    const auto [first, last] = RowsOnScreen();
    RefreshRows(first, last);
    m_reloading = false;
    // Forces the viewport to draw at once rather than on a later paint event.
    List()->viewport()->repaint();
}

void CZanVariablePane::RefreshRows(int first, int last) {
    auto document = GetTargetDoc();
    if (!document)
        return;
    VariableRows::PollOptions options;
    // Falls back to a new cyclic option when the document has none, so the options below are never
    // null.
    const auto optionOf = [&](int item) {
        auto option = document->GetCyclicOption(item);
        return option ? option : core::CreateCyclicOpt();
    };
    auto vars = optionOf(VariableRows::kCyclicVar);
    auto sgis = optionOf(VariableRows::kCyclicSgi);
    auto sgrs = optionOf(VariableRows::kCyclicSgr);
    options.vars = vars->options;
    options.sgis = sgis->options;
    options.sgrs = sgrs->options;
    // Refresh may change the poll options. Each set is written back to the document only if its
    // changed flag is set, so an item whose options did not change keeps its document option
    // untouched.
    PullFromList();
    m_rows.Refresh(first, last, isVisible(), m_autoUpdate, m_reloading, StoreCopy(), options);
    PushToList();
    if (options.varsChanged) {
        vars->options = options.vars;
        document->SetCyclicOption(VariableRows::kCyclicVar, vars);
    }
    if (options.sgisChanged) {
        sgis->options = options.sgis;
        document->SetCyclicOption(VariableRows::kCyclicSgi, sgis);
    }
    if (options.sgrsChanged) {
        sgrs->options = options.sgrs;
        document->SetCyclicOption(VariableRows::kCyclicSgr, sgrs);
    }
}

void CZanVariablePane::SetValues() {
    QPointer<CZanVariablePane> self(this);
    auto document = GetTargetDoc();
    // ReadAll runs first, so Changes compares the rows with the values just read from the
    // controller.
    if (!document || ReadAll() != rc::kOk || !self)
        return;
    PullFromList();
    const VariableChanges changes = m_rows.Changes(StoreCopy());
    // A value the code page cannot hold would be sent with substitutes:
    // nothing is sent and the typed values stay.
    for (const auto& [key, var] : changes.vars) {
        if (const util::Unencodable bad = util::FindUnencodable(var.value)) {
            common::Ui().ShowMessage(
                this,
                tr("The value of %1 holds the character \"%2\", which the code page %3 cannot "
                   "hold.\nThe language setting chooses the code page.\nNothing was sent.")
                    .arg(var.name, bad.character, QString::fromLatin1(util::CodePage())),
                QMessageBox::Ok, QMessageBox::Critical, QMessageBox::NoButton,
                common::AppCaption());
            return;
        }
    }
    const core::DataMgrParam* collections[] = {&changes.vars, &changes.sgis, &changes.sgrs};
    const bool empty[] = {changes.vars.empty(), changes.sgis.empty(), changes.sgrs.empty()};
    // The writes go in the order variables, SGI, SGR, and empty collections are skipped. A failed
    // write is shown, but the later collections are still written. A pane destroyed during a write
    // ends the loop.
    for (int i = 0; i < 3; ++i) {
        if (empty[i])
            continue;
        const rc::Result result = document->WriteData(*collections[i], nullptr, false);
        if (!self)
            return;
        if (result != rc::kOk)
            common::ShowResultMessage(this, result, *document);
    }
}

void CZanVariablePane::SetAutoUpdate(bool on) {
    // While Auto Update is on, the value column is read-only. OnToolCommand then refuses Reload
    // and Set, and UpdateToolCommand greys them out.
    m_autoUpdate = on;
    if (on)
        List()->AddReadOnlyColumn(kValueColumn);
    else
        List()->RemoveReadOnlyColumn(kValueColumn);
    List()->viewport()->repaint();
}

void CZanVariablePane::ShowAvailable() {
    const auto& dialog = Dialogs().availableVariables;
    auto document = GetTargetDoc();
    if (!dialog || !document)
        return;
    QPointer<CZanVariablePane> self(this);
    // The update timer is stopped while the dialog is open, so no poll runs during it. It is
    // restarted at the end unless the pane has gone.
    StopUpdateTimer();
    QStringList names = Names();
    const bool accepted = dialog(this, names);
    if (!self)
        return;
    if (accepted) {
        // On accept, the rows are rebuilt from the dialog's names with empty values.
        m_rows.Rows().clear();
        for (const QString& name : names)
            m_rows.Rows().push_back({name, QString()});
        PushToList();
        auto vars = document->GetCyclicOption(VariableRows::kCyclicVar);
        auto sgis = document->GetCyclicOption(VariableRows::kCyclicSgi);
        auto sgrs = document->GetCyclicOption(VariableRows::kCyclicSgr);
        vars = vars ? vars : core::CreateCyclicOpt();
        sgis = sgis ? sgis : core::CreateCyclicOpt();
        sgrs = sgrs ? sgrs : core::CreateCyclicOpt();
        // Before Reload, the option list of the variable item is cleared and the SGI and SGR
        // option strings are set to "0".
        vars->options.clear();
        sgis->SetString(VariableRows::kSgiOption, QStringLiteral("0"));
        sgrs->SetString(VariableRows::kSgrOption, QStringLiteral("0"));
        document->SetCyclicOption(VariableRows::kCyclicVar, vars);
        document->SetCyclicOption(VariableRows::kCyclicSgi, sgis);
        document->SetCyclicOption(VariableRows::kCyclicSgr, sgrs);
        // The new rows have no values yet: read them in either mode, so that
        // a later Set never writes an empty value the user did not type.
        Reload();
        if (!self)
            return;
    }
    StartUpdateTimer();
}

void CZanVariablePane::OnToolCommand(int command) {
    // Refuses a command while another one is still running, including one reached through a
    // running command's message pumping.
    if (m_busy)
        return;
    // BusyScope ties m_busy to this command, and UpdateToolCommand disables every action while
    // m_busy is set.
    BusyScope busy(this, m_busy);
    switch (command) {
        case kReloadCommand:
            if (!m_autoUpdate)
                Reload();
            break;
        case kSetCommand:
            if (!m_autoUpdate)
                SetValues();
            break;
        case kAutoUpdateCommand:
            SetAutoUpdate(!m_autoUpdate);
            break;
        case kAvailableCommand:
            ShowAvailable();
            break;
        default:
            break;
    }
}

void CZanVariablePane::UpdateToolCommand(int command, QAction& action) {
    switch (command) {
        case kReloadCommand:
        case kSetCommand:
            action.setEnabled(!m_busy && !m_autoUpdate);
            break;
        case kAutoUpdateCommand:
            action.setEnabled(!m_busy);
            action.setChecked(m_autoUpdate);
            break;
        case kAvailableCommand:
            action.setEnabled(!m_busy);
            break;
        default:
            // Any command this pane does not know stays disabled.
            action.setEnabled(false);
            break;
    }
}

bool CZanVariablePane::OnWindowMessage(platform::WindowMessage& message) {
    if (message.message() == common::list::msg::kCellEdited) {
        // A value is one line: control characters typed or pasted go.
        const auto* record =
            reinterpret_cast<const common::list::ListEditRecord*>(message.lParam());
        if (record && record->column == kValueColumn) {
            const QString line = VariableRows::OneLine(record->text);
            if (line != record->text)
                List()->SetItemText(record->row, kValueColumn, line);
        }
        message.setResult(0);
        return true;
    }
    return CVariablePane::OnWindowMessage(message);
}

}  // namespace gui::zan::pane
