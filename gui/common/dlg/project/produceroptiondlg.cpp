/*
 * Two option pages fill their controls from the application settings singleton when they are
 * built, and write back only in OnOK. The dialog calls OnOK for each page that has received a show
 * event. A file-level pointer records the one registered sheet: the first sheet built while none
 * is registered takes the slot, and only its own destructor clears it. Open and exec bring a
 * registered sheet forward instead of running a second one, and answer kOtherSheetActivated.
 * Return and Enter are swallowed, so the keyboard never accepts the sheet.
 */
#include "gui/common/dlg/project/produceroptiondlg.h"

#include "gui/common/uiservices.h"
#include "gui/common/widget/numberedits.h"
#include "util/appinifile.h"
#include "util/numbertext.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace gui::common::dlg {
namespace {

// The registered sheet. Set by the constructor only when it is null, and cleared only by that same
// sheet's destructor.
CProducerOptionDlg* g_optionSheet = nullptr;

// These are the ranges given to the integer edits. OnOK normalizes each edit before reading it.
constexpr int kRefreshRateMin = 250;
constexpr int kRefreshRateMax = 5000;
constexpr int kFontSizeMin = 6;
constexpr int kFontSizeMax = 24;
constexpr int kTabSizeMin = 1;
constexpr int kTabSizeMax = 64;

// Every read and write goes through this one instance, so the pages edit the settings in memory
// directly.
util::CAppIniFile& Settings() {
    return util::CAppIniFile::GetInstance();
}

// Builds an integer-only edit with the given range and shows the stored value as its text.
widget::CNumberEdit2* IntegerEdit(QWidget* parent, int low, int high, int value) {
    auto* edit = new widget::CNumberEdit2(parent);
    edit->SetIntRange(low, high);
    edit->SetIntegerMode(true);
    edit->setText(util::IntToText(value));
    return edit;
}

// Parses the edit's text with util::TextToInt, passing 0 as its second argument. Callers normalize
// the edit first.
int EditValue(const widget::CNumberEdit2& edit) {
    return util::TextToInt(edit.text(), 0);
}

}  // namespace

CProducerOptionSystem::CProducerOptionSystem(QWidget* parent)
    : QWidget(parent),
      m_taskTray(new QCheckBox(tr("Use the Task Tray when minimize."), this)),
      m_startWnd(new QCheckBox(tr("Use the Startup Dialog."), this)) {
    // Created in the body rather than the initializer list because it needs the settings value.
    // The edit is kept even though it is hidden.
    m_refreshRate =
        IntegerEdit(this, kRefreshRateMin, kRefreshRateMax, Settings().GetOptions().ioRefreshRate);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_taskTray);
    layout->addWidget(m_startWnd);
    // Kept and edited only; nothing else reads it, so it is not shown.
    m_refreshRate->hide();
    layout->addStretch();
    m_taskTray->setChecked(Settings().GetUseTaskTray() != 0);
    m_startWnd->setChecked(Settings().GetOptions().useStartWnd != 0);
}

// Records that the page was shown. accept() writes only shown pages, so a page the user never
// opened leaves its settings untouched.
void CProducerOptionSystem::showEvent(QShowEvent* event) {
    m_shown = true;
    QWidget::showEvent(event);
}

// Normalize comes first, so the value read below is the edit's normalized text.
void CProducerOptionSystem::OnOK() {
    m_refreshRate->Normalize();
    // Flags are stored as 1 or 0. GetUseTaskTray returns a reference that is assigned in place.
    Settings().GetUseTaskTray() = m_taskTray->isChecked() ? 1 : 0;
    Settings().GetOptions().useStartWnd = m_startWnd->isChecked() ? 1 : 0;
    Settings().GetOptions().ioRefreshRate = EditValue(*m_refreshRate);
}

CProducerOptionPgm::CProducerOptionPgm(QWidget* parent)
    : QWidget(parent),
      m_autoIndent(new QCheckBox(tr("Auto Indent"), this)),
      m_autoBlockEnd(new QCheckBox(tr("Auto Block End Insertion"), this)),
      m_completeWord(new QCheckBox(tr("Complete Word"), this)),
      m_syntaxTip(new QCheckBox(tr("Syntax Tip"), this)),
      m_variableTooltip(new QCheckBox(tr("Variable Tooltip"), this)),
      m_replaceEmptyLines(new QCheckBox(tr("Replace empty lines with Comments."), this)) {
    // A reference to the live options, read here only for the initial values.
    const auto& options = Settings().GetOptions();
    m_fontSize = IntegerEdit(this, kFontSizeMin, kFontSizeMax, options.fontSize);
    m_tabSize = IntegerEdit(this, kTabSizeMin, kTabSizeMax, options.tabSize);
    m_fontSize->setObjectName(QStringLiteral("FontSize"));
    m_tabSize->setObjectName(QStringLiteral("TabSize"));

    auto* form = new QFormLayout;
    form->addRow(tr("Font Size :"), m_fontSize);
    form->addRow(tr("Tab Size :"), m_tabSize);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    // The check boxes are stacked under the form in this order.
    for (QCheckBox* box : {m_autoIndent, m_autoBlockEnd, m_completeWord, m_syntaxTip,
                           m_variableTooltip, m_replaceEmptyLines})
        layout->addWidget(box);
    layout->addStretch();

    m_autoIndent->setChecked(options.autoIndent != 0);
    m_autoBlockEnd->setChecked(options.autoBlockEndInsertion != 0);
    m_completeWord->setChecked(options.completeWord != 0);
    m_syntaxTip->setChecked(options.syntaxTip != 0);
    m_variableTooltip->setChecked(options.variableTooltip != 0);
    m_replaceEmptyLines->setChecked(Settings().GetReplaceEmptyLines() != 0);

    // Warns only when a click checks the box. Unchecking shows nothing, and neither do the
    // setChecked calls above, because setChecked does not emit clicked.
    connect(m_replaceEmptyLines, &QCheckBox::clicked, this, [this](bool checked) {
        if (checked)
            Message(this, tr("The undo buffer (for Ctrl+Z) will be cleared when Syntax Check or "
                             "Save is execued."));
    });
}

void CProducerOptionPgm::showEvent(QShowEvent* event) {
    m_shown = true;
    QWidget::showEvent(event);
}

// Both edits are normalized before either value is read, so each stored value comes from
// normalized text.
void CProducerOptionPgm::OnOK() {
    m_fontSize->Normalize();
    m_tabSize->Normalize();
    auto& options = Settings().GetOptions();
    options.fontSize = EditValue(*m_fontSize);
    options.tabSize = EditValue(*m_tabSize);
    options.autoIndent = m_autoIndent->isChecked() ? 1 : 0;
    options.autoBlockEndInsertion = m_autoBlockEnd->isChecked() ? 1 : 0;
    options.completeWord = m_completeWord->isChecked() ? 1 : 0;
    options.syntaxTip = m_syntaxTip->isChecked() ? 1 : 0;
    options.variableTooltip = m_variableTooltip->isChecked() ? 1 : 0;
    Settings().GetReplaceEmptyLines() = m_replaceEmptyLines->isChecked() ? 1 : 0;
}

// The pages are built without a parent; addTab reparents them into the tab widget, which deletes
// them with the dialog. A sheet built while another is registered stays unregistered, and its
// exec() will not run.
CProducerOptionDlg::CProducerOptionDlg(QWidget* parent)
    : QDialog(parent),
      m_pages(new QTabWidget(this)),
      m_system(new CProducerOptionSystem),
      m_program(new CProducerOptionPgm) {
    if (!g_optionSheet)
        g_optionSheet = this;
    setObjectName(QStringLiteral("optionDialog"));
    setWindowTitle(tr("Option"));
    m_pages->addTab(m_system, tr("System"));
    m_pages->addTab(m_program, tr("Program"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &CProducerOptionDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CProducerOptionDlg::reject);
}

// Only the registered sheet clears the pointer, so destroying an unregistered sheet leaves the
// open one registered.
CProducerOptionDlg::~CProducerOptionDlg() {
    if (g_optionSheet == this)
        g_optionSheet = nullptr;
}

CProducerOptionDlg* CProducerOptionDlg::OptionSheet() {
    return g_optionSheet;
}

// Returns kOtherSheetActivated (3), which differs from QDialog's Rejected (0) and Accepted (1).
int CProducerOptionDlg::Open(QWidget* parent) {
    if (g_optionSheet) {
        g_optionSheet->raise();
        g_optionSheet->activateWindow();
        return kOtherSheetActivated;
    }
    // The stack sheet registers itself because none is registered at this point, and it
    // unregisters in its destructor when Open returns.
    CProducerOptionDlg sheet(parent);
    return sheet.exec();
}

// Also guards direct exec() calls: only the registered sheet runs modally, and any other sheet
// just raises that one.
int CProducerOptionDlg::exec() {
    if (g_optionSheet != this) {
        if (g_optionSheet) {
            g_optionSheet->raise();
            g_optionSheet->activateWindow();
        }
        return kOtherSheetActivated;
    }
    return QDialog::exec();
}

void CProducerOptionDlg::accept() {
    // Only the pages that were shown take their values.
    if (m_system->WasShown())
        m_system->OnOK();
    if (m_program->WasShown())
        m_program->OnOK();
    QDialog::accept();
}

// Return and Enter are consumed. Other keys, Escape among them, go to QDialog, so Escape still
// rejects the sheet.
void CProducerOptionDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace gui::common::dlg
