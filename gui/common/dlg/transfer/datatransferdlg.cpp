/*
 * Runs one data transfer from a source document to a destination document, each a serial or
 * Ethernet controller or a data file, behind a modal dialog. A single instance registers itself
 * globally, and DoModal runs only that one. Side changes and tree check changes feed one queued
 * OK-button refresh. OK checks the two sides and connects the destination for the transfer only.
 * MoveData then fills the source's transfer set from the checked rows, reads and writes the data,
 * and ReportResult tells the outcome before the dialog closes as accepted.
 */
#include "gui/common/dlg/transfer/datatransferdlg.h"

#include "core/commandids.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/dlg/startup/startingdialog.h"
#include "gui/common/dlg/transfer/datatransfertree.h"
#include "gui/common/uiservices.h"
#include "util/paths.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::common::dlg::transfer {
namespace {

constexpr std::uint32_t kReadTags = 0x4029;  // "@!READ TAG"
constexpr std::uint32_t kReadAll = core::cmdid::kReadAll;

// The first dialog built claims this slot. Being a QPointer, it also turns null if that dialog is
// deleted without its destructor reaching the check below.
QPointer<CDataTransferDlg> g_registered;

// Serial and Ethernet connections count as controllers; the file kind counts as a data file, and
// no kind counts as both.
bool IsController(const core::IFTargetDoc& document) {
    const int kind = document.ConnectionKind();
    return kind == core::kConnectionSerial || kind == core::kConnectionEthernet;
}

bool IsDataFile(const core::IFTargetDoc& document) {
    return document.ConnectionKind() == core::kConnectionFile;
}

// Gives an empty string when the document has no connection settings, so callers need no null
// check.
QString SettingText(const core::IFTargetDoc& document, int key) {
    const auto settings = document.ConnectionInfo();
    return settings ? settings->Get(key) : QString();
}

// Shows the wait cursor for its lifetime.
class WaitCursor {
public:
    // Each WaitCursor pushes one override cursor and pops exactly one. Copying is deleted so that
    // a copy's destructor cannot pop one extra.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

// The destination's connection for the length of one transfer: connected
// only when it was not, and disconnected again at the end only then.
class ConnectGuard {
public:
    // Connect dereferences the document, so a guard must be given a non-null one. The destructor
    // alone tolerates null.
    explicit ConnectGuard(std::shared_ptr<core::IFTargetDoc> document)
        : m_document(std::move(document)) {}
    ~ConnectGuard() {
        if (m_connected && m_document)
            m_document->Disconnect();
    }
    ConnectGuard(const ConnectGuard&) = delete;
    ConnectGuard& operator=(const ConnectGuard&) = delete;

    // The callback runs only when the document is not yet connected, and only a kOk from it marks
    // this guard as the one to disconnect. The return value is the live connection state. An
    // already-connected document therefore gives true without any call, and it is left connected
    // afterwards.
    bool Connect(const std::function<int(core::IFTargetDoc&)>& connect) {
        if (!m_document->IsConnected() && connect(*m_document) == rc::kOk)
            m_connected = true;
        return m_document->IsConnected();
    }

private:
    std::shared_ptr<core::IFTargetDoc> m_document;
    bool m_connected = false;
};

// m_pause is built from m_project's window after m_project has been moved in. This works only
// because m_project is declared before m_pause in the class.
CDataTransferDlg::CDataTransferDlg(QWidget* parent, TransferProject project)
    : CQvDialog(parent), m_project(std::move(project)), m_pause(m_project.projectWindow) {
    if (!g_registered)
        g_registered = this;
    setObjectName(QStringLiteral("DataTransferDialog"));
    setWindowTitle(tr("Data Transfer"));
    BuildControls();
}

// Only the registered dialog clears the slot, so destroying a refused second dialog leaves the
// open one registered.
CDataTransferDlg::~CDataTransferDlg() {
    if (g_registered == this)
        g_registered = nullptr;
}

CDataTransferDlg* CDataTransferDlg::Registered() {
    return g_registered;
}

// Builds three group boxes stacked over the button box. The source box has the controller row
// (combo, Connect) and the file row (path, Browse). The data box has the tree with All Check and
// All Uncheck beside it. The destination box repeats the source layout without Connect. Only the
// tree's box takes extra height.
void CDataTransferDlg::BuildControls() {
    auto& ui = m_ui;
    auto* source = new QGroupBox(tr("Source File"), this);
    ui.sourceController = new QRadioButton(tr("Controller"), source);
    ui.sourceFile = new QRadioButton(tr("File"), source);
    ui.sourceCombo = new QComboBox(source);
    ui.sourcePath = new QLineEdit(source);
    ui.sourceBrowse = new QPushButton(tr("Browse..."), source);
    ui.connect = new QPushButton(tr("Connect"), source);
    auto* sourceGrid = new QGridLayout(source);
    sourceGrid->addWidget(ui.sourceController, 0, 0);
    sourceGrid->addWidget(ui.sourceCombo, 0, 1);
    sourceGrid->addWidget(ui.connect, 0, 2);
    sourceGrid->addWidget(ui.sourceFile, 1, 0);
    sourceGrid->addWidget(ui.sourcePath, 1, 1);
    sourceGrid->addWidget(ui.sourceBrowse, 1, 2);
    sourceGrid->setColumnStretch(1, 1);

    auto* data = new QGroupBox(tr("Transfer Data"), this);
    ui.tree = new CDataTransferTree(data);
    ui.allCheck = new QPushButton(tr("All Check"), data);
    ui.allUncheck = new QPushButton(tr("All Uncheck"), data);
    ui.skipUndefined = new QCheckBox(tr("Skip undefined parameters"), data);
    auto* dataButtons = new QVBoxLayout;
    dataButtons->addWidget(ui.allCheck);
    dataButtons->addWidget(ui.allUncheck);
    dataButtons->addStretch(1);
    auto* dataGrid = new QGridLayout(data);
    dataGrid->addWidget(ui.tree, 0, 0);
    dataGrid->addLayout(dataButtons, 0, 1);
    dataGrid->addWidget(ui.skipUndefined, 1, 0, 1, 2);

    auto* destination = new QGroupBox(tr("Destination File"), this);
    ui.destinationController = new QRadioButton(tr("Controller"), destination);
    ui.destinationFile = new QRadioButton(tr("File"), destination);
    ui.destinationCombo = new QComboBox(destination);
    ui.destinationPath = new QLineEdit(destination);
    ui.destinationBrowse = new QPushButton(tr("Browse..."), destination);
    auto* destinationGrid = new QGridLayout(destination);
    destinationGrid->addWidget(ui.destinationController, 0, 0);
    destinationGrid->addWidget(ui.destinationCombo, 0, 1);
    destinationGrid->addWidget(ui.destinationFile, 1, 0);
    destinationGrid->addWidget(ui.destinationPath, 1, 1);
    destinationGrid->addWidget(ui.destinationBrowse, 1, 2);
    destinationGrid->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(this);
    ui.ok = buttons->addButton(QDialogButtonBox::Ok);
    ui.cancel = buttons->addButton(QDialogButtonBox::Cancel);
    ui.ok->setText(tr("OK"));
    ui.cancel->setText(tr("Cancel"));

    // The two sides are radio groups of their own.
    for (QGroupBox* box : {source, destination})
        box->setObjectName(box == source ? QStringLiteral("source")
                                         : QStringLiteral("destination"));
    // The paths here can only be set through the documents; a subclass may make them editable.
    ui.sourcePath->setReadOnly(true);
    ui.destinationPath->setReadOnly(true);
    ui.sourceCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui.destinationCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui.sourceCombo->setMinimumContentsLength(24);
    ui.destinationCombo->setMinimumContentsLength(24);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(source);
    layout->addWidget(data, 1);
    layout->addWidget(destination);
    layout->addWidget(buttons);
    resize(520, 600);

    connect(ui.connect, &QPushButton::clicked, this, [this] { OnConnect(); });
    connect(ui.allCheck, &QPushButton::clicked, this, [this] { OnAllCheck(); });
    connect(ui.allUncheck, &QPushButton::clicked, this, [this] { OnAllUncheck(); });
    connect(ui.ok, &QPushButton::clicked, this, [this] { RunOK(); });
    connect(ui.cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(ui.tree, &CDataTransferTree::ChecksChanged, this,
            &CDataTransferDlg::PostUpdateOkButton);
    // A button acts on a click or Space only: Return struck on it is
    // swallowed, and none is made the default for Return to press.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // The filter and the loss of auto-default cover only the push buttons that exist at this
        // point, including OK and Cancel from the button box.
        button->setAutoDefault(false);
        button->installEventFilter(this);
    }
    EnableCheckButtons();
}

// Return and Enter are dropped on any watched push button. Every other key, and every other
// object, goes on to the base filter.
bool CDataTransferDlg::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && qobject_cast<QPushButton*>(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return CQvDialog::eventFilter(watched, event);
}

void CDataTransferDlg::showEvent(QShowEvent* event) {
    CQvDialog::showEvent(event);
    // The button box has just made OK the default button; Return presses
    // nothing here, so OK must not look as if it would.
    m_ui.ok->setDefault(false);
}

// A second dialog built while one is open never runs. It raises the open one and returns
// kAlreadyOpen (3) without calling InitDialog.
int CDataTransferDlg::DoModal() {
    if (g_registered != this) {
        if (g_registered) {
            g_registered->raise();
            g_registered->activateWindow();
        }
        return kAlreadyOpen;
    }
    InitDialog();
    return exec();
}

// The flag makes OnInitDialog run at most once, however many times DoModal or InitDialog is
// called.
void CDataTransferDlg::InitDialog() {
    if (m_initialised)
        return;
    m_initialised = true;
    OnInitDialog();
}

void CDataTransferDlg::OnInitDialog() {
    PostUpdateOkButton();
}

QWidget* CDataTransferDlg::FindTargetFrame(const core::IFTargetDoc* document) const {
    return document && m_project.targetFrame ? m_project.targetFrame(document) : nullptr;
}

// Coalesces requests. For example, three check changes in one event-loop turn post a single
// OnUpdateOkButton, which runs after the change that asked for it has finished.
void CDataTransferDlg::PostUpdateOkButton() {
    if (m_updatePosted)
        return;
    m_updatePosted = true;
    QMetaObject::invokeMethod(this, &CDataTransferDlg::OnUpdateOkButton, Qt::QueuedConnection);
}

void CDataTransferDlg::OnUpdateOkButton() {
    // The flag is cleared before the state is read, so a request made from here on posts a fresh
    // refresh.
    m_updatePosted = false;
    m_ui.ok->setEnabled(!m_okRunning && m_source && m_destination &&
                        m_ui.tree->AnyItemChecked());
    EnableCheckButtons();
}

void CDataTransferDlg::EnableCheckButtons() {
    const bool listed = m_ui.tree->topLevelItemCount() > 0;
    m_ui.allCheck->setEnabled(listed);
    m_ui.allUncheck->setEnabled(listed);
}

// Picking the current document again does nothing. Otherwise, the old source is disconnected only
// if this dialog connected it. A document whose controller window is open leaves the side empty,
// and OK is greyed at the next refresh.
void CDataTransferDlg::SetSource(const std::shared_ptr<core::IFTargetDoc>& document) {
    if (document == m_source)
        return;
    if (m_source && m_sourceConnected)
        m_source->Disconnect();
    m_sourceConnected = false;
    m_source.reset();
    if (document && !HasTargetFrame(document.get()))
        m_source = document;
    PostUpdateOkButton();
}

// The side is emptied and a refresh is posted before the checks run. A refused document (open
// window, or a data file without a data-file extension) therefore leaves no destination and a
// greyed OK.
void CDataTransferDlg::SetDestination(const std::shared_ptr<core::IFTargetDoc>& document) {
    if (document == m_destination)
        return;
    m_destination.reset();
    PostUpdateOkButton();
    if (!document || HasTargetFrame(document.get()))
        return;
    if (IsDataFile(*document) &&
        !IsDataFileExtension(SettingText(*document, core::conninfo::kFileExtension))) {
        Message(this, tr("This file is not supported."), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    m_destination = document;
}

// Replaces the side without the frame check, and without disconnecting the previous source. The
// new one counts as not connected by this dialog.
void CDataTransferDlg::AssignSource(std::shared_ptr<core::IFTargetDoc> document) {
    m_source = std::move(document);
    m_sourceConnected = false;
    PostUpdateOkButton();
}

void CDataTransferDlg::AssignDestination(std::shared_ptr<core::IFTargetDoc> document) {
    m_destination = std::move(document);
    PostUpdateOkButton();
}

// The box is shown and centred over this dialog before Connect blocks. It lives on the stack, so
// it goes away when the result returns.
int CDataTransferDlg::ConnectShowingProgress(core::IFTargetDoc& document) {
    CStartingDialog connecting(this);
    connecting.SetConnectionKind(document.ConnectionKind());
    connecting.show();
    connecting.move(geometry().center() - connecting.rect().center());
    return int(document.Connect());
}

void CDataTransferDlg::OnConnect() {
    if (!m_source)
        return;
    // The local copy keeps the document alive through the connect even if m_source changes
    // meanwhile.
    const auto source = m_source;
    if (ConnectShowingProgress(*source) != rc::kOk) {
        Message(this, tr("Failed to connect."), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // Marks the connection as ours, so SetSource, OnCancel or a finished OK disconnects it later.
    m_sourceConnected = true;
    RebuildTree();
}

void CDataTransferDlg::OnAllCheck() {
    m_ui.tree->CheckAllItems();
    PostUpdateOkButton();
}

void CDataTransferDlg::OnAllUncheck() {
    m_ui.tree->UncheckAllItems();
    PostUpdateOkButton();
}

// Starts from an empty tree with OK, the check buttons and Connect all greyed. An unconnected
// controller then gets only Connect back. A connected controller is asked for its tags, and a
// failure re-enables Connect to retry. A data file loads its transfer list, and a failure drops
// the file as source. On success, the tags from the source's data manager become the rows, and OK
// is refreshed at once rather than queued.
void CDataTransferDlg::RebuildTree() {
    m_ui.tree->SetRows({});
    m_ui.ok->setEnabled(false);
    EnableCheckButtons();
    m_ui.connect->setEnabled(false);
    const auto source = m_source;
    if (!source)
        return;
    if (IsController(*source) && !source->IsConnected()) {
        m_ui.connect->setEnabled(true);
        return;
    }
    if (IsController(*source)) {
        const rc::Result result = source->ExecuteCommand(core::CreateCommand(kReadTags));
        if (result != rc::kOk) {
            Message(this, TransferErrorText(result), QMessageBox::Ok, QMessageBox::Warning);
            m_ui.connect->setEnabled(true);
            return;
        }
    } else if (const rc::Result result = source->LoadTransferList(); result != rc::kOk) {
        Message(this, TransferErrorText(result), QMessageBox::Ok, QMessageBox::Warning);
        m_source.reset();
        m_sourceConnected = false;
        return;
    }
    core::CTags tags;
    source->DataManager()->GetTags(tags);
    m_ui.tree->SetRows(ListTransferRows(tags));
    OnUpdateOkButton();
}

void CDataTransferDlg::RunOK() {
    // The connect and the transfer wait with events pumped: a second click
    // meanwhile would start a second connect and transfer inside the first.
    if (m_okRunning)
        return;
    // OnOK may delete the dialog while it pumps events. The guard keeps the code after it from
    // touching freed members.
    const QPointer<CDataTransferDlg> self(this);
    m_okRunning = true;
    m_ui.ok->setEnabled(false);
    OnOK();
    if (!self)
        return;
    m_okRunning = false;
    OnUpdateOkButton();
}

void CDataTransferDlg::OnOK() {
    const WaitCursor cursor;
    // Cleared first, so any check that refuses the transfer leaves Transferred() false.
    m_transferred = false;
    if (!m_source) {
        Message(this, tr("Transfer source is not selected."), QMessageBox::Ok,
                QMessageBox::Warning);
        return;
    }
    if (!m_destination) {
        Message(this, tr("Transfer destination is not selected."), QMessageBox::Ok,
                QMessageBox::Warning);
        return;
    }
    if (m_source == m_destination) {
        Message(this, tr("Transfer source and transfer destination is the same."), QMessageBox::Ok,
                QMessageBox::Warning);
        return;
    }
    if (IsDataFile(*m_destination) &&
        SettingText(*m_destination, core::conninfo::kFilePath).isEmpty()) {
        Message(this, tr("There is no file path."), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // Both documents live until the end, whatever the windows do meanwhile.
    const auto source = m_source;
    const auto destination = m_destination;
    const QPointer<CDataTransferDlg> self(this);
    // The guard disconnects a controller destination on every return below, provided it connected
    // it. A data file is never connected and counts as ready.
    ConnectGuard guard(destination);
    const bool connected =
        IsDataFile(*destination) ||
        guard.Connect([this](core::IFTargetDoc& d) { return ConnectShowingProgress(d); });
    // Cancel clicked while the destination connected has ended the dialog:
    // nothing more is asked or moved.
    if (!self || !isVisible())
        return;
    if (!connected) {
        Message(this, tr("Failed to connect."), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // The wait box stays up through the overwrite question, the read and MoveData. It is closed
    // before any result message, so the message is not shown under it.
    CommandWaitScope wait(this, source, tr("Please wait..."), QString(), true);
    if (IsController(*destination)) {
        if (Message(this, tr("Do overwrite?"), QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::Question) != QMessageBox::Yes)
            return;
        // For a controller destination, the source runs the read-all command before the data is
        // moved. A failure stops the transfer with the controller's error text.
        const rc::Result result = source->ExecuteCommand(core::CreateCommand(kReadAll));
        if (result != rc::kOk) {
            wait.Close();
            if (self)
                Message(this, TransferErrorText(result), QMessageBox::Ok, QMessageBox::Warning);
            return;
        }
    }
    // wait.Dialog() may be null; MoveData checks for that before handing documents to it.
    const rc::Result result = MoveData(wait.Dialog());
    wait.Close();
    if (!self)
        return;
    m_transferred = result == rc::kOk;
    ReportResult(result);
    // Only a source this dialog connected is disconnected. A source the user had connected
    // elsewhere stays connected.
    if (m_sourceConnected) {
        source->Disconnect();
        m_sourceConnected = false;
    }
    // The destination's controller window reloads its tree later, through the event queue. The
    // QPointer skips the reload if that window has closed by then.
    if (QWidget* frame = FindTargetFrame(destination.get()); frame && m_project.reloadTargetTree) {
        const QPointer<QWidget> target(frame);
        auto reload = m_project.reloadTargetTree;
        QMetaObject::invokeMethod(
            frame,
            [target, reload] {
                if (target)
                    reload(target);
            },
            Qt::QueuedConnection);
    }
    // The dialog closes as accepted whatever the result. Transferred() tells success from failure.
    done(QDialog::Accepted);
}

// Both transfer sets are emptied, and only the source's set gets the checked rows. File to file:
// the destination file is loaded, and the source composes its data into it. Any other pair: the
// source reads its data, skipping undefined parameters only when a controller is the destination
// and the box is ticked. On success, the destination writes the source's transfer text.
rc::Result CDataTransferDlg::MoveData(CommandWaitDlg* wait) {
    const auto source = m_source;
    const auto destination = m_destination;
    // hand points the wait box at the document currently working, so its progress follows the read
    // side and then the write side.
    const auto hand = [&wait](const std::shared_ptr<core::IFTargetDoc>& document) {
        if (wait)
            wait->SetTargetDoc(document);
    };
    source->Transfer().Clear();
    destination->Transfer().Clear();
    for (const TransferRow& row : m_ui.tree->CheckedRows())
        AddRowToTransferSet(row, source->Transfer());

    rc::Result result = rc::kOk;
    if (IsDataFile(*source) && IsDataFile(*destination)) {
        hand(destination);
        result = destination->LoadFile();
        // A destination file not made yet holds nothing to keep.
        if (result == rc::kDatafileMissing) {
            destination->DataManager()->ClearProgramData();
            result = rc::kOk;
        }
        if (result == rc::kOk) {
            hand(source);
            result = source->ComposeTransferData(destination);
        }
    } else {
        const bool skip = IsController(*destination) && m_ui.skipUndefined->isChecked();
        result = source->ReadTransferData(skip);
    }
    if (result != rc::kOk)
        return result;
    hand(destination);
    return destination->WriteTransferData(source->Transfer().text);
}

// On success, a controller destination gets the power-cycle line only when the source's section
// map has "PRM" with the value 1. On failure, a controller's refusal shows its own text, and
// anything else shows the generic error.
void CDataTransferDlg::ReportResult(rc::Result result) {
    if (result == rc::kOk) {
        QString text = tr("Completed.");
        const auto& sections = m_source->Transfer().sections;
        const auto parameters = sections.find(QStringLiteral("PRM"));
        if (IsController(*m_destination) && parameters != sections.end() && parameters->second == 1)
            text += u'\n' + tr("Turn on controller power again.");
        Message(this, text, QMessageBox::Ok, QMessageBox::Information);
        return;
    }
    QString text =
        IsControllerRefusal(result) ? TransferErrorText(result) : tr("Data transfer error");
    // A controller keeps what it took before the failure: the user is told.
    if (IsController(*m_destination)) {
        QStringList labels;
        // Each written section appears by its tree label. For example, two sections give
        // "…stopped: A, B" with the translated separator.
        for (const QString& section : m_destination->Transfer().written)
            labels << CDataTransferTree::SectionLabel(section);
        if (!labels.isEmpty())
            text += u'\n' + tr("Written to the controller before the transfer stopped: %1")
                                .arg(labels.join(tr(", ")));
    }
    // A data file that cannot be written: the system's reason and the path.
    if (IsDataFile(*m_destination)) {
        const QString reason =
            util::UnwritablePathText(SettingText(*m_destination, core::conninfo::kFilePath));
        if (!reason.isEmpty())
            text += u'\n' + reason;
    }
    Message(this, text, QMessageBox::Ok, QMessageBox::Warning);
}

// Disconnects the source only if this dialog connected it, then closes as rejected.
void CDataTransferDlg::OnCancel() {
    if (m_source && m_sourceConnected)
        m_source->Disconnect();
    m_sourceConnected = false;
    done(QDialog::Rejected);
}

}  // namespace gui::common::dlg::transfer
