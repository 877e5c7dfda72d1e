/*
 * Collects a controller type and the path of a data file, then on OK creates a file-connected
 * target document, puts the path into its connection info and loads the file. The location edit
 * enables or disables OK, and Browse fills the edit through the UI services' open dialog, using a
 * filter built from the kDataFileTypes table. LoadFile runs the load under a pause of the cyclic
 * monitoring, which it asks of the project window, and reports any failure as a warning. It keeps
 * the document for Document() only when the load succeeds. accept() then closes with Accepted or
 * Rejected according to that result, so a failed load also closes the dialog.
 */
#include "gui/common/dlg/project/openfiledialog.h"

#include "gui/common/dlg/command/cyclicpause.h"

#include "core/conn/datafilekind.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/dlg/project/newfiledialog.h"
#include "gui/common/messageids.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"
#include "platform/message.h"
#include "util/logmng.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace gui::common::dlg {

namespace {

// Pairs a label with a data-file kind. The label is only marked for translation in the
// COpenFileDialog context, and tr() in DataFileFilter translates it at use.
struct DataFileType {
    const char* name;
    int kind;  // core::DataFileKind
};

// The order of this table is the order of the filter entries DataFileFilter builds, starting with
// "All File".
constexpr DataFileType kDataFileTypes[] = {
    {QT_TRANSLATE_NOOP("gui::common::dlg::COpenFileDialog", "All File"), core::kDataFileAll},
    {QT_TRANSLATE_NOOP("gui::common::dlg::COpenFileDialog", "Program File"), core::kDataFilePgm},
    {QT_TRANSLATE_NOOP("gui::common::dlg::COpenFileDialog", "Point Set File"), core::kDataFilePst},
    {QT_TRANSLATE_NOOP("gui::common::dlg::COpenFileDialog", "Point File"), core::kDataFilePnt},
    {QT_TRANSLATE_NOOP("gui::common::dlg::COpenFileDialog", "Point Name File"), core::kDataFilePnm},
    {QT_TRANSLATE_NOOP("gui::common::dlg::COpenFileDialog", "Point Comment File"),
     core::kDataFilePcm},
    {QT_TRANSLATE_NOOP("gui::common::dlg::COpenFileDialog", "Parameter File"), core::kDataFilePrm},
    {QT_TRANSLATE_NOOP("gui::common::dlg::COpenFileDialog", "Shift File"), core::kDataFileSft},
    {QT_TRANSLATE_NOOP("gui::common::dlg::COpenFileDialog", "Hand File"), core::kDataFileHnd},
    {QT_TRANSLATE_NOOP("gui::common::dlg::COpenFileDialog", "Pallet File"), core::kDataFilePlt},
};

// The room a line edit keeps around its text, inside its frame.
constexpr int kEditTextMargins = 2 * 2;

}  // namespace

// Every widget is parented to the dialog, so Qt deletes it with the dialog. m_projectWindow is a
// QPointer, so it reads null once that window is destroyed.
COpenFileDialog::COpenFileDialog(QWidget* parent, QObject* projectWindow)
    : QDialog(parent),
      m_type(new QComboBox(this)),
      m_location(new QLineEdit(this)),
      m_browse(new QPushButton(tr("Browse..."), this)),
      m_projectWindow(projectWindow) {
    setWindowTitle(tr("Open File"));

    // Each item's data is the controller type id that LoadFile reads with currentData().toInt()
    // and passes to CreateTargetDoc.
    CNewFileDialog::FillControllerTypes(*m_type);
    connect(m_browse, &QPushButton::clicked, this, &COpenFileDialog::OnBrowse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Nothing to open without a location.
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    // OK starts disabled because the location starts empty. SetInitialPath's setText emits
    // textChanged, which enables it.
    ok->setEnabled(false);
    connect(m_location, &QLineEdit::textChanged, ok,
            [ok](const QString& text) { ok->setEnabled(!text.isEmpty()); });

    auto* locationRow = new QHBoxLayout;
    locationRow->addWidget(m_location, 1);
    locationRow->addWidget(m_browse);

    auto* form = new QFormLayout;
    form->addRow(tr("Controller Type:"), m_type);
    form->addRow(tr("Location:"), locationRow);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

COpenFileDialog::~COpenFileDialog() = default;

void COpenFileDialog::SetInitialPath(const QString& path) {
    m_location->setText(path);
    // The whole path shows, as far as the screen leaves room.
    const int frame =
        2 * m_location->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_location);
    const QMargins margins = m_location->textMargins();
    int width = m_location->fontMetrics().horizontalAdvance(path) + frame + margins.left() +
                margins.right() + kEditTextMargins + 1;
    // On an available area 1920 px wide the cap is 1280 px. With no screen the width has no cap.
    if (const QScreen* screen = m_location->screen())
        width = std::min(width, screen->availableGeometry().width() * 2 / 3);
    // Only ever raises the minimum width; it never lowers one that is already larger.
    m_location->setMinimumWidth(std::max(m_location->minimumWidth(), width));
}

// Each entry reads "label(*ext)", with the extension taken from core::DataFileExtension for its
// kind. The entries are joined by ";;" so a Qt file dialog takes each one as a separate filter.
QString COpenFileDialog::DataFileFilter() {
    QStringList entries;
    for (const DataFileType& type : kDataFileTypes) {
        entries << QStringLiteral("%1(*%2)").arg(tr(type.name), core::DataFileExtension(type.kind));
    }
    return entries.join(QStringLiteral(";;"));
}

void COpenFileDialog::OnBrowse() {
    // Browsing starts from the current text. An empty answer, as from Cancel, leaves the edit
    // unchanged.
    const QString path = Ui().GetOpenFileName(this, {}, m_location->text(), DataFileFilter());
    if (!path.isEmpty())
        m_location->setText(path);
}

bool COpenFileDialog::LoadFile() {
    // A null document is only logged: the caller gets false and the user sees no message.
    auto document = core::CreateTargetDoc(m_type->currentData().toInt(), core::kConnectionFile);
    if (!document) {
        util::LogUnexpected();
        return false;
    }
    const QString path = m_location->text();
    auto info = document->GetConnectionInfo();
    rc::Result result = info->Set(core::conninfo::kFilePath, path);
    // A refused path whose suffix names no data kind is reported as an illegal extension. A
    // refused path with a known suffix keeps the result Set gave.
    if (result != rc::kOk && core::ParseDataKind(QFileInfo(path).suffix()) == core::kDataFileNone)
        result = rc::kDatafileIllegalExt;
    if (result == rc::kOk)
        result = document->SetConnectionInfo(info);
    if (result == rc::kOk) {
        // Scoped to this block, so only the load itself runs under the pause.
        const CyclicPause pause(m_projectWindow);
        result = document->LoadFile();
    }
    if (result != rc::kOk) {
        QString text = ResultMessageText(result);
        // The system's reason, as for a port that does not open.
        if (QFile file(path); result == rc::kDatafileLoadFailed && !file.open(QIODevice::ReadOnly))
            text += u'\n' + file.errorString();
        ShowReplyMessage(this, text, AppCaption(), QMessageBox::Warning);
        return false;
    }
    // Kept only on success, so Document() stays empty after any failure.
    m_document = std::move(document);
    return true;
}

// Guards calls of accept() that bypass the disabled OK button, such as a direct call.
void COpenFileDialog::accept() {
    if (m_location->text().isEmpty()) {
        Message(this, tr("File is not selected."), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    // A failed load rejects the dialog after its warning, so the caller sees Rejected and gets no
    // document.
    if (LoadFile())
        QDialog::accept();
    else
        reject();
}

}  // namespace gui::common::dlg
