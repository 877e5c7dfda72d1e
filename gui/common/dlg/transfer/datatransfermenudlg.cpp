/*
 * Lets the user choose each side either as a project controller from a sorted combo or as a data
 * file by browsing or typing a path. The data-file side is held in a document per side,
 * m_sourceFileDoc and m_destinationFileDoc, made by MakeFileDocument. m_sourceKind and
 * m_destinationKind remember which radio each side last showed. UpdateSource and UpdateDestination
 * turn the radios, combos and file documents into SetSource and SetDestination calls. OnOK runs
 * them once more before the base class transfers.
 */
#include "gui/common/dlg/transfer/datatransfermenudlg.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/dlg/project/openfiledialog.h"
#include "gui/common/dlg/transfer/datatransfertree.h"
#include "gui/common/uiservices.h"
#include "util/paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace gui::common::dlg::transfer {
namespace {

// Gives an empty path when there is no document or no settings, so a side without a file shows an
// empty field.
QString FilePathOf(const std::shared_ptr<core::IFTargetDoc>& document) {
    const auto settings = document ? document->ConnectionInfo() : nullptr;
    return settings ? settings->Get(core::conninfo::kFilePath) : QString();
}

// A browsed name without an extension is an all-data file.
QString WithDefaultExtension(const QString& path) {
    // For example, "backup" becomes "backup.all", while "backup.abc" is kept as typed.
    return QFileInfo(path).suffix().isEmpty() ? path + QStringLiteral(".all") : path;
}

}  // namespace

CDataTransferMenuDlg::CDataTransferMenuDlg(QWidget* parent, TransferProject project)
    : CDataTransferDlg(parent, std::move(project)) {
    const auto& ui = Widgets();
    // activated fires only on a user's pick, so the setCurrentIndex calls in OnInitDialog do not
    // reach these slots.
    connect(ui.sourceCombo, &QComboBox::activated, this, [this] { OnSelchangeSourceController(); });
    connect(ui.destinationCombo, &QComboBox::activated, this,
            [this] { OnSelchangeDestinationController(); });
    for (QRadioButton* radio : {ui.sourceController, ui.sourceFile})
        connect(radio, &QRadioButton::clicked, this, [this] { OnSourceKind(); });
    for (QRadioButton* radio : {ui.destinationController, ui.destinationFile})
        connect(radio, &QRadioButton::clicked, this, [this] { OnDestinationKind(); });
    connect(ui.sourceBrowse, &QPushButton::clicked, this, [this] { OnBrowseSource(); });
    connect(ui.destinationBrowse, &QPushButton::clicked, this, [this] { OnBrowseDestination(); });
    ui.sourcePath->installEventFilter(this);
    ui.destinationPath->installEventFilter(this);
}

// Reuses the project's document for the path if there is one, refusing it while its window is
// open. Otherwise it makes a file document and stores the path in its settings; a refused path or
// settings give null. Every non-null result still passes the data-file-extension check. On null,
// callers keep their previous file document.
std::shared_ptr<core::IFTargetDoc> CDataTransferMenuDlg::MakeFileDocument(const QString& path) {
    std::shared_ptr<core::IFTargetDoc> document;
    if (Project().findByFilePath)
        document = Project().findByFilePath(path);
    if (document) {
        if (HasTargetFrame(document.get())) {
            Message(this, tr("File is in use."), QMessageBox::Ok, QMessageBox::Warning);
            return nullptr;
        }
    } else {
        document = Project().createFileDoc
                       ? Project().createFileDoc()
                       : core::CreateTargetDoc(core::kZanController, core::kConnectionFile);
        auto settings = document ? document->GetConnectionInfo() : nullptr;
        if (!settings)
            return nullptr;
        // A path the file settings refuse (no data-file extension, too long)
        // is one the transfer cannot handle.
        if (settings->Set(core::conninfo::kFilePath, path) != rc::kOk ||
            document->SetConnectionInfo(settings) != rc::kOk)
            document = nullptr;
    }
    const auto settings = document ? document->ConnectionInfo() : nullptr;
    if (!settings || !IsDataFileExtension(settings->Get(core::conninfo::kFileExtension))) {
        Message(this, tr("This file is not supported."), QMessageBox::Ok, QMessageBox::Warning);
        return nullptr;
    }
    return document;
}

// Labels a document with an open window with a "(Connected)" suffix; it is still listed, but
// SetSource and SetDestination refuse it. The label goes after every label that compares equal or
// lower, ignoring case. For example, "Beta" lands between "alpha" and "gamma".
void CDataTransferMenuDlg::AddControllerToCombo(QComboBox& combo,
                                                const core::IFTargetDoc& document) {
    const auto settings = document.ConnectionInfo();
    QString text = settings ? settings->Get(core::conninfo::kName) : QString();
    if (HasTargetFrame(&document))
        text += QStringLiteral("(%1)").arg(tr("Connected"));
    int row = 0;
    while (row < combo.count() && combo.itemText(row).compare(text, Qt::CaseInsensitive) <= 0)
        ++row;
    // The item keeps the document's address only as a key that ComboSelectedDoc later hands to
    // FindTargetDoc.
    combo.insertItem(row, text, QVariant::fromValue(reinterpret_cast<quintptr>(&document)));
}

std::shared_ptr<core::IFTargetDoc> CDataTransferMenuDlg::ComboSelectedDoc(const QComboBox& combo) {
    // An empty combo, or one with no current item, gives no document.
    if (combo.currentIndex() < 0)
        return nullptr;
    const auto address = combo.currentData().value<quintptr>();
    return core::FindTargetDoc(reinterpret_cast<const core::IFTargetDoc*>(address));
}

void CDataTransferMenuDlg::ShowKinds() {
    const auto& ui = Widgets();
    ui.sourceController->setChecked(m_sourceKind == kController);
    ui.sourceFile->setChecked(m_sourceKind == kFile);
    ui.destinationController->setChecked(m_destinationKind == kController);
    ui.destinationFile->setChecked(m_destinationKind == kFile);
}

// Runs the base set-up first, then fills both combos from m_controllers. The source takes the
// first controller, and the destination the second when there are two or more. For example, with
// [A, B], A goes to B by default. A side with no controllers falls back to a file with its
// controller radio greyed. Finally, every listed item starts checked.
void CDataTransferMenuDlg::OnInitDialog() {
    CDataTransferDlg::OnInitDialog();
    const auto& ui = Widgets();
    for (const auto& controller : m_controllers) {
        AddControllerToCombo(*ui.sourceCombo, *controller);
        AddControllerToCombo(*ui.destinationCombo, *controller);
    }
    if (ui.sourceCombo->count() > 0) {
        ui.sourceCombo->setCurrentIndex(0);
        m_sourceKind = kController;
        ui.sourceBrowse->setEnabled(false);
        ui.sourcePath->setEnabled(false);
    } else {
        ui.sourceCombo->setEnabled(false);
        ui.sourceController->setEnabled(false);
        m_sourceKind = kFile;
    }
    if (ui.destinationCombo->count() > 0) {
        ui.destinationCombo->setCurrentIndex(ui.destinationCombo->count() > 1 ? 1 : 0);
        m_destinationKind = kController;
        ui.destinationBrowse->setEnabled(false);
        ui.destinationPath->setEnabled(false);
        // Skip undefined affects only a controller destination, so the box follows the
        // destination's kind.
        ui.skipUndefined->setEnabled(true);
    } else {
        ui.destinationCombo->setEnabled(false);
        ui.destinationController->setEnabled(false);
        ui.skipUndefined->setEnabled(false);
        m_destinationKind = kFile;
    }
    // Typed paths are taken with Return only; the file documents keep the
    // shown ones.
    ui.sourcePath->setReadOnly(false);
    ui.destinationPath->setReadOnly(false);
    ShowKinds();
    UpdateSource();
    UpdateDestination();
    OnSourceKind();
    OnDestinationKind();
    RebuildTree();
    ui.tree->CheckAllItems();
}

// The kind is read back from the radios. The tree is rebuilt only when the source document
// changed, so picking the same controller again keeps the user's checks.
void CDataTransferMenuDlg::UpdateSource() {
    const auto& ui = Widgets();
    m_sourceKind = ui.sourceFile->isChecked() ? kFile : kController;
    const auto before = Source();
    if (m_sourceKind == kController) {
        SetSource(ComboSelectedDoc(*ui.sourceCombo));
    } else {
        SetSource(m_sourceFileDoc);
        // Puts the file document's path back into the field, which drops any untyped edit.
        ShowFilePath(true);
    }
    if (Source() != before)
        RebuildTree();
    PostUpdateOkButton();
}

void CDataTransferMenuDlg::UpdateDestination() {
    const auto& ui = Widgets();
    // Unlike the source, the destination never touches the tree, which lists the source alone.
    m_destinationKind = ui.destinationFile->isChecked() ? kFile : kController;
    if (m_destinationKind == kController) {
        SetDestination(ComboSelectedDoc(*ui.destinationCombo));
    } else {
        SetDestination(m_destinationFileDoc);
        ShowFilePath(false);
    }
    PostUpdateOkButton();
}

void CDataTransferMenuDlg::OnSelchangeSourceController() {
    UpdateSource();
}

void CDataTransferMenuDlg::OnSelchangeDestinationController() {
    UpdateDestination();
}

// Returns when the radio agrees with the kind already stored. Otherwise it enables the combo for a
// controller, or the path and Browse for a file, and re-selects the side.
void CDataTransferMenuDlg::OnSourceKind() {
    const auto& ui = Widgets();
    const int kind = ui.sourceFile->isChecked() ? kFile : kController;
    if (kind == m_sourceKind)
        return;
    m_sourceKind = kind;
    ui.sourceCombo->setEnabled(kind == kController);
    ui.sourcePath->setEnabled(kind == kFile);
    ui.sourceBrowse->setEnabled(kind == kFile);
    UpdateSource();
}

void CDataTransferMenuDlg::OnDestinationKind() {
    const auto& ui = Widgets();
    const int kind = ui.destinationFile->isChecked() ? kFile : kController;
    if (kind == m_destinationKind)
        return;
    m_destinationKind = kind;
    ui.destinationCombo->setEnabled(kind == kController);
    ui.destinationPath->setEnabled(kind == kFile);
    ui.destinationBrowse->setEnabled(kind == kFile);
    ui.skipUndefined->setEnabled(kind == kController);
    UpdateDestination();
}

void CDataTransferMenuDlg::OnBrowseSource() {
    const QString path = Ui().GetOpenFileName(this, QString(), Widgets().sourcePath->text(),
                                              COpenFileDialog::DataFileFilter());
    // A cancelled dialog gives an empty path and changes nothing.
    if (path.isEmpty())
        return;
    if (auto document = MakeFileDocument(WithDefaultExtension(path))) {
        m_sourceFileDoc = std::move(document);
        UpdateSource();
    }
}

void CDataTransferMenuDlg::OnBrowseDestination() {
    // The label is translated in COpenFileDialog's context, so it reads the same as that dialog's
    // filters.
    const QString filter = QStringLiteral("%1(*%2)").arg(
        QCoreApplication::translate("gui::common::dlg::COpenFileDialog", "All File"),
        QStringLiteral(".all"));
    const QString path = Ui().GetSaveFileName(this, QString(), Widgets().destinationPath->text(),
                                              filter, UiServices::Extension::kUnlessNameEnds);
    if (path.isEmpty())
        return;
    if (auto document = MakeFileDocument(path)) {
        m_destinationFileDoc = std::move(document);
        UpdateDestination();
    }
}

// Handles focus and keys for the two path fields only; all other objects go straight to the base
// filter.
bool CDataTransferMenuDlg::eventFilter(QObject* watched, QEvent* event) {
    const auto& ui = Widgets();
    const bool source = watched == ui.sourcePath;
    if (!source && watched != ui.destinationPath)
        return CDataTransferDlg::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Only Return takes a typed path. Leaving the field (Tab, a click
        // elsewhere, a box or another window) drops what was typed, so that
        // OK moves what the dialog shows; the field's own edit menu is no
        // leaving.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            ShowFilePath(source);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Return takes the path and nothing more: what to move is
                // still to be chosen, and only OK moves it. A held key
                // takes it once; a path typed while a transfer runs is
                // not taken.
                if (!key->isAutoRepeat() && !TransferRunning())
                    OnTypedPath(source);
                return true;
            // Escape is swallowed in the path fields.
            case Qt::Key_Escape:
                return true;
            default:
                break;
        }
    }
    return CDataTransferDlg::eventFilter(watched, event);
}

// A typed source path must name an existing file. A typed destination path only needs to be
// non-empty, and an existing file must be confirmed for overwrite. Either way, the side must
// currently be a file, and a refused document keeps the previous one.
void CDataTransferMenuDlg::OnTypedPath(bool source) {
    const auto& ui = Widgets();
    if (source) {
        const QString path = ui.sourcePath->text();
        if (m_sourceKind != kFile || !util::IsExistingFile(path))
            return;
        if (auto document = MakeFileDocument(path)) {
            m_sourceFileDoc = std::move(document);
            UpdateSource();
        }
        return;
    }
    const QString path = ui.destinationPath->text();
    if (m_destinationKind != kFile || path.isEmpty())
        return;
    if (QFileInfo::exists(path) &&
        Message(this, tr("Do overwrite?"), QMessageBox::Yes | QMessageBox::No,
                QMessageBox::Question) != QMessageBox::Yes)
        return;
    if (auto document = MakeFileDocument(path)) {
        m_destinationFileDoc = std::move(document);
        UpdateDestination();
    }
}

void CDataTransferMenuDlg::ShowFilePath(bool source) {
    const auto& ui = Widgets();
    if (source)
        ui.sourcePath->setText(FilePathOf(m_sourceFileDoc));
    else
        ui.destinationPath->setText(FilePathOf(m_destinationFileDoc));
}

// Re-applies both choices, so a controller whose window opened since it was picked is refused by
// the base rules before the transfer.
void CDataTransferMenuDlg::OnOK() {
    UpdateSource();
    UpdateDestination();
    // A new destination file is made by the transfer's write, once its bytes
    // are down: a transfer that fails leaves no file that looks like one.
    CDataTransferDlg::OnOK();
}

}  // namespace gui::common::dlg::transfer
