/*
 * Builds the New File dialog and turns a typed name into a data file name. BuildFileName limits
 * the name's length, adds or keeps an extension and fits the result into kMaxFileNameBytes. accept
 * then checks the file name for path parts and a known data kind before CreateDocument makes a
 * file-connection document of the chosen controller type. The radio button ids are indexes into
 * kFileTypeChoices, which follows the FileType values.
 */
#include "gui/common/dlg/project/newfiledialog.h"

#include "core/conn/datafilekind.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/uiservices.h"
#include "util/logmng.h"
#include "util/paths.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gui::common::dlg {

namespace {

// One file-type radio button: its translatable label, the core::DataFileKind whose extension it
// adds, and whether it is shown and enabled.
struct FileTypeChoice {
    const char* label;
    int kind;  // core::DataFileKind
    bool offered;
};

// In the order of the file-type indexes.
constexpr FileTypeChoice kFileTypeChoices[CNewFileDialog::kFileTypeCount] = {
    {QT_TRANSLATE_NOOP("gui::common::dlg::CNewFileDialog", "All File (*.all)"), core::kDataFileAll,
     true},
    {QT_TRANSLATE_NOOP("gui::common::dlg::CNewFileDialog", "Program File (*.pgm)"),
     core::kDataFilePgm, true},
    {QT_TRANSLATE_NOOP("gui::common::dlg::CNewFileDialog", "Point Set File (*.pst)"),
     core::kDataFilePst, true},
    {QT_TRANSLATE_NOOP("gui::common::dlg::CNewFileDialog", "Point File (*.pnt)"),
     core::kDataFilePnt, false},
    {QT_TRANSLATE_NOOP("gui::common::dlg::CNewFileDialog", "Point Name File (*.pnm)"),
     core::kDataFilePnm, false},
    {QT_TRANSLATE_NOOP("gui::common::dlg::CNewFileDialog", "Point Comment File (*.pcm)"),
     core::kDataFilePcm, false},
    {QT_TRANSLATE_NOOP("gui::common::dlg::CNewFileDialog", "Shift File (*.sft)"),
     core::kDataFileSft, true},
    {QT_TRANSLATE_NOOP("gui::common::dlg::CNewFileDialog", "Hand File (*.hnd)"), core::kDataFileHnd,
     true},
    {QT_TRANSLATE_NOOP("gui::common::dlg::CNewFileDialog", "Pallet File (*.plt)"),
     core::kDataFilePlt, true},
};

// The extension of a file name with its dot; empty when it has none.
QString ExtensionOf(const QString& fileName) {
    // The last dot wins: "a.b.pgm" gives ".pgm", a name starting with its only dot is all
    // extension, and "abc" gives empty.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot < 0 ? QString() : fileName.mid(dot);
}

// Drops whole characters from the end until the text, with `suffix` after
// it, fits in `bytes` bytes of a file name.
QString ChopToFit(QString text, const QString& suffix, qsizetype bytes) {
    // Measured in bytes of QFile::encodeName, so multi-byte characters count in full. A surrogate
    // pair is removed whole and never leaves a lone high half. 300 "a" with ".pgm" shrink to 251
    // characters when each encodes to one byte.
    while (!text.isEmpty() && QFile::encodeName(text + suffix).size() > bytes) {
        text.chop(1);
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

}  // namespace

CNewFileDialog::CNewFileDialog(QWidget* parent)
    : CQvDialog(parent),
      m_name(new QLineEdit(this)),
      m_type(new QComboBox(this)),
      m_fileTypes(new QButtonGroup(this)) {
    setWindowTitle(tr("New File"));

    FillControllerTypes(*m_type);

    auto* typeBox = new QGroupBox(tr("File Type"), this);
    auto* typeLayout = new QVBoxLayout(typeBox);
    for (int index = 0; index < kFileTypeCount; ++index) {
        const FileTypeChoice& choice = kFileTypeChoices[index];
        auto* button = new QRadioButton(tr(choice.label), typeBox);
        // Buttons that are not offered still join the group under their index, hidden and
        // disabled, so checkedId keeps matching the FileType values.
        m_fileTypes->addButton(button, index);
        typeLayout->addWidget(button);
        button->setEnabled(choice.offered);
        button->setVisible(choice.offered);
    }
    FileTypeButton(kAllFile)->setChecked(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // No file without a name: OK waits for one.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    connect(m_name, &QLineEdit::textChanged, ok,
            [ok](const QString& text) { ok->setEnabled(!text.isEmpty()); });

    auto* form = new QFormLayout;
    form->addRow(tr("Name:"), m_name);
    form->addRow(tr("Controller Type:"), m_type);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(typeBox);
    layout->addWidget(buttons);
}

CNewFileDialog::~CNewFileDialog() = default;

void CNewFileDialog::FillControllerTypes(QComboBox& combo) {
    combo.addItem(QStringLiteral("TVL500"), core::kZanController);
    combo.model()->sort(0);
    combo.setCurrentIndex(0);
}

int CNewFileDialog::SelectedFileType() const {
    return m_fileTypes->checkedId();
}

QRadioButton* CNewFileDialog::FileTypeButton(int fileType) const {
    return static_cast<QRadioButton*>(m_fileTypes->button(fileType));
}

// "job" with kProgramFile gains the program type's extension, while "job.pst" keeps ".pst"
// whatever type is checked. An id outside the table, such as -1 with no button checked, adds no
// extension.
QString CNewFileDialog::BuildFileName(const QString& name, int fileType) {
    QString base = name.left(kMaxNameLength);
    // left can split a surrogate pair at the limit, so the dangling high half is dropped.
    if (!base.isEmpty() && base.back().isHighSurrogate())
        base.chop(1);
    QString extension = ExtensionOf(base);
    if (!extension.isEmpty())
        base.chop(extension.size());
    else if (fileType >= 0 && fileType < kFileTypeCount)
        extension = core::DataFileExtension(kFileTypeChoices[fileType].kind);

    base = ChopToFit(base, extension, kMaxFileNameBytes);
    // A name that is only an extension, such as ".pgm", leaves an empty base, and the fitted
    // extension alone becomes the file name.
    if (base.isEmpty())
        return ChopToFit(extension, {}, kMaxFileNameBytes);
    return base + extension;
}

bool CNewFileDialog::CreateDocument(const QString& fileName) {
    // The combo's item data is the controller type passed to CreateTargetDoc.
    auto document = core::CreateTargetDoc(m_type->currentData().toInt(), core::kConnectionFile);
    if (!document)
        return false;
    auto info = document->GetConnectionInfo();
    if (!info || info->Set(core::conninfo::kName, fileName) != rc::kOk ||
        document->SetConnectionInfo(info) != rc::kOk)
        return false;
    // m_document changes only when every step has succeeded, so Document() stays empty after any
    // failure.
    m_document = std::move(document);
    return true;
}

void CNewFileDialog::keyPressEvent(QKeyEvent* event) {
    QDialog::keyPressEvent(event);
}

void CNewFileDialog::accept() {
    const QString name = m_name->text();
    // OK is greyed while the name is empty; this guards every other way in.
    if (name.isEmpty()) {
        Message(this, tr("Name has not been entered."), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    const QString fileName = BuildFileName(name, SelectedFileType());
    // The name becomes a file beside the project's other files.
    if (!util::IsSafeFileName(fileName)) {
        Message(this, tr("A file name must not contain \"/\" or \"..\"."), QMessageBox::Ok,
                QMessageBox::Warning);
        return;
    }
    // Refuses an extension, typed or added, that ParseDataKind does not know.
    if (core::ParseDataKind(ExtensionOf(fileName)) == core::kDataFileNone) {
        Message(this, tr("This file is not supported."), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // A document that cannot be made is logged, and the dialog closes as cancelled.
    if (!CreateDocument(fileName)) {
        util::LogUnexpected();
        reject();
        return;
    }
    QDialog::accept();
}

}  // namespace gui::common::dlg
