/*
 * Builds the small program-handling dialogs and the rules they share. The free functions in
 * program filter names, check priorities, pick the loadable programs and find the first free
 * number, and the dialogs only wire widgets to them. Dialogs that need the program directory find
 * the controller document through ProgramDialogDocument. Where they must, they refresh the
 * directory with a read-directory command, then read the stored copy from the document's data
 * manager. Each dialog sets its result member only in accept, so a cancelled dialog keeps its
 * starting value or its default. CSavePgmDlg opens CSelectPgmNoDlg to pick a number.
 */
#include "gui/common/dlg/programdialogs.h"
#include "core/commandids.h"

#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/guardeddialog.h"
#include "gui/common/panel/panehost.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>

#include <algorithm>

namespace gui::common::dlg {

namespace {

// Command id that ReadDirectory creates and runs on the document before the stored directory is
// read.
constexpr std::uint32_t kReadDir = core::cmdid::kReadDirectory;
constexpr int kNumberColumnWidth = 50;
constexpr int kNameColumnWidth = 200;

// Only ASCII letters, digits and the underscore pass; the 0x80 check keeps isLetterOrNumber from
// admitting accented or other non-ASCII letters.
bool IsNameChar(QChar c) {
    return c == u'_' || (c.unicode() < 0x80 && c.isLetterOrNumber());
}

// Holds the name edit to the characters a program name may have, typed or
// pasted alike.
class NameValidator : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the text in place and always reports it Acceptable, so a paste is filtered rather
    // than refused. The cursor moves to the count of name characters that stood before it. For
    // "ab-c" with the cursor after "-" (pos 3), two characters count, the text becomes "ABC" and
    // the cursor lands at 2, between B and C.
    State validate(QString& input, int& pos) const override {
        int kept = 0;
        for (int i = 0; i < pos && i < input.size(); ++i)
            kept += IsNameChar(input[i]) ? 1 : 0;
        input = program::FilterName(input);
        // Clamped because FilterName also cuts to kMaxNameLength, which can leave fewer characters
        // than were counted.
        pos = std::min<int>(kept, static_cast<int>(input.size()));
        return Acceptable;
    }
};

// Adds OK and Cancel wired to the dialog's accept and reject; the box is parented to the dialog,
// and the caller places it in a layout.
QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// A command the factory cannot make counts as rc::kError, the same as a failed read, so callers
// need only compare with rc::kOk.
rc::Result ReadDirectory(core::IFTargetDoc& document) {
    auto command = core::CreateCommand(kReadDir);
    return command ? document.ExecuteCommand(command) : rc::kError;
}

// With no data manager the directory comes back empty, and callers then see no programs.
core::CDirs StoredDirectory(const core::IFTargetDoc& document) {
    core::CDirs directory;
    if (const auto& data = document.DataManager())
        data->GetDirs(directory);
    return directory;
}

void AddRow(QTableWidget* list, const QString& number, const QString& name) {
    const int row = list->rowCount();
    list->insertRow(row);
    list->setItem(row, 0, new QTableWidgetItem(number));
    list->setItem(row, 1, new QTableWidgetItem(name));
}

// The lists allow one selected row only, so the first selected row is the selection; -1 means
// nothing is selected.
int SelectedRow(const QTableWidget* list) {
    const auto rows = list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

}  // namespace

// ---- rules

namespace program {

// Trims before parsing, so " 5 " is valid. Text that is not an integer, or an integer outside
// kMinPriority..kMaxPriority such as 0 or 65, is not.
bool IsValidPriority(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok && value >= kMinPriority && value <= kMaxPriority;
}

// Drops each non-name character, upper-cases the rest and cuts to kMaxNameLength: "ab-c_1" gives
// "ABC_1".
QString FilterName(const QString& text) {
    QString name;
    for (QChar c : text) {
        if (IsNameChar(c))
            name += c.toUpper();
    }
    return name.left(kMaxNameLength);
}

// A name passes only if filtering leaves it unchanged, so it must already be upper-case ASCII
// within the length limit; "abc" fails because it filters to "ABC".
bool IsValidName(const QString& text) {
    return !text.isEmpty() && FilterName(text) == text;
}

std::vector<core::CDir> LoadablePrograms(const core::CDirs& directory, const core::CTsks& tasks,
                                         const core::CTskMons& monitors) {
    // Collects value1 from the monitor of each task number 1 to 16 that tasks contains; a task
    // without a monitor adds nothing.
    std::vector<int> current;
    for (int task = 1; task <= 16; ++task) {
        if (!tasks.contains(task))
            continue;
        if (const core::CTskMon* monitor = monitors.Find(task))
            current.push_back(monitor->value1);
    }
    std::vector<core::CDir> programs;
    // Keeps every directory entry whose number is not among those values, in the directory's own
    // iteration order.
    for (const auto& [number, dir] : directory) {
        if (std::find(current.begin(), current.end(), dir.number) == current.end())
            programs.push_back(dir);
    }
    return programs;
}

int AutomaticNumber(const core::CDirs& directory) {
    std::vector<int> numbers;
    for (const auto& [number, dir] : directory)
        numbers.push_back(dir.number);
    // After sorting, the first index whose number is not index + 1 marks the gap. {1, 2, 4} stops
    // at index 2 and returns 3, {1, 2, 3} has no gap and returns 4, and an empty directory gives
    // 1.
    std::sort(numbers.begin(), numbers.end());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] != static_cast<int>(i) + 1)
            return static_cast<int>(i) + 1;
    }
    return static_cast<int>(numbers.size()) + 1;
}

}  // namespace program

// A missing pane host, a missing document or a controller type other than kZanController all give
// null, which the dialogs treat as nothing to list.
std::shared_ptr<core::IFTargetDoc> ProgramDialogDocument(const QObject* owner) {
    panel::IFPaneHost* host = panel::FindPaneHost(owner);
    auto document = host ? host->GetTargetDoc() : nullptr;
    if (!document || document->ControllerType() != core::kZanController)
        return nullptr;
    return document;
}

// Rows come from AddRow; they cannot be edited in place and are selected whole, one at a time. The
// minimum width is the two column widths plus 40.
QTableWidget* NewProgramList(QWidget* parent) {
    auto* list = new QTableWidget(0, 2, parent);
    list->setHorizontalHeaderLabels({QCoreApplication::translate("ProgramList", "No."),
                                     QCoreApplication::translate("ProgramList", "Name")});
    list->setColumnWidth(0, kNumberColumnWidth);
    list->setColumnWidth(1, kNameColumnWidth);
    list->horizontalHeader()->setStretchLastSection(true);
    list->verticalHeader()->hide();
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setShowGrid(true);
    list->setMinimumSize(kNumberColumnWidth + kNameColumnWidth + 40, 220);
    return list;
}

// ---- Change Priority

CChgpriDlg::CChgpriDlg(QWidget* owner, int priority)
    : CQvDialog(owner), m_edit(new QLineEdit(this)), m_priority(priority) {
    setWindowTitle(tr("Change Priority"));
    // Only digits can be typed, so the text is never negative; the tooltip shows the allowed
    // range, and OK stays disabled until IsValidPriority accepts the text.
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_edit));
    m_edit->setText(QString::number(priority));
    m_edit->setToolTip(
        QStringLiteral("%1 - %2").arg(program::kMinPriority).arg(program::kMaxPriority));
    auto* buttons = OkCancel(this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Enter the priority of the task."), this));
    layout->addWidget(m_edit);
    layout->addWidget(buttons);
    const auto update = [this] { m_ok->setEnabled(program::IsValidPriority(m_edit->text())); };
    connect(m_edit, &QLineEdit::textChanged, this, update);
    // Run once so that OK matches the starting priority, which may lie outside the range.
    update();
}

// Checks again because accept can be reached without the OK button; an invalid text leaves the
// dialog open and m_priority at its starting value.
void CChgpriDlg::accept() {
    if (!program::IsValidPriority(m_edit->text()))
        return;
    m_priority = m_edit->text().trimmed().toInt();
    QDialog::accept();
}

// ---- Go To

CGotoLineDlg::CGotoLineDlg(QWidget* owner, int line)
    : CQvDialog(owner), m_edit(new QLineEdit(this)), m_line(line) {
    setWindowTitle(tr("Go To"));
    m_edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_edit));
    m_edit->setText(QString::number(line));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Enter line number:"), this));
    layout->addWidget(m_edit);
    layout->addWidget(OkCancel(this));
}

// Empty text, or digits too large for an int such as 99999999999, fail toInt and keep the dialog
// open with focus back in the edit.
void CGotoLineDlg::accept() {
    bool ok = false;
    const int line = m_edit->text().toInt(&ok);
    if (!ok) {
        Message(this, tr("Please enter an integer."), QMessageBox::Ok, QMessageBox::Warning);
        m_edit->setFocus();
        return;
    }
    m_line = line;
    QDialog::accept();
}

// ---- Load Program

CLoadPgmDlg::CLoadPgmDlg(QWidget* owner) : CQvDialog(owner), m_list(NewProgramList(this)) {
    setWindowTitle(tr("Load Program"));
    auto* buttons = OkCancel(this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select the program you want to load."), this));
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    const auto update = [this] { m_ok->setEnabled(SelectedRow(m_list) >= 0); };
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, update);
    connect(m_list, &QTableWidget::cellDoubleClicked, this, &CLoadPgmDlg::accept);
    // Fill runs before update, so OK starts disabled with no row selected; a double-click on any
    // cell accepts at once.
    Fill();
    update();
}

// Lists nothing when there is no document or the directory read fails. Otherwise task and monitor
// data come from the data manager, and each program that is not a task's current one gets a row
// with its number and name.
void CLoadPgmDlg::Fill() {
    auto document = ProgramDialogDocument(parent());
    if (!document || ReadDirectory(*document) != rc::kOk)
        return;
    core::CTsks tasks;
    core::CTskMons monitors;
    if (const auto& data = document->DataManager()) {
        data->GetTsks(tasks);
        data->GetTskMons(monitors);
    }
    for (const core::CDir& dir :
         program::LoadablePrograms(StoredDirectory(*document), tasks, monitors))
        AddRow(m_list, QString::number(dir.number), dir.name);
}

// No selected row, or an empty number cell, cancels instead; a number cell that does not parse
// still accepts, with ProgramNumber set to -1.
void CLoadPgmDlg::accept() {
    const int row = SelectedRow(m_list);
    const QString text = row >= 0 ? m_list->item(row, 0)->text() : QString();
    if (text.isEmpty()) {
        reject();
        return;
    }
    bool ok = false;
    const int number = text.toInt(&ok);
    m_number = ok ? number : -1;
    QDialog::accept();
}

// ---- Save Program

CSavePgmDlg::CSavePgmDlg(QWidget* owner)
    : QDialog(owner),
      m_nameEdit(new QLineEdit(this)),
      m_numberEdit(new QLineEdit(this)),
      m_auto(new QCheckBox(tr("Auto No. Set"), this)),
      m_select(new QPushButton(tr("Select"), this)) {
    setWindowTitle(tr("Save Program"));
    m_nameEdit->setMaxLength(program::kMaxNameLength);
    m_nameEdit->setValidator(new NameValidator(m_nameEdit));
    // The number is never typed: it comes from AutomaticNumber or from the chooser opened by
    // Select.
    m_numberEdit->setReadOnly(true);
    m_numberEdit->setEnabled(false);
    auto* form = new QFormLayout;
    form->addRow(tr("Name:"), m_nameEdit);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(m_numberEdit);
    numberRow->addWidget(m_select);
    form->addRow(tr("No.:"), numberRow);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_auto);
    layout->addWidget(OkCancel(this));
    connect(m_auto, &QCheckBox::toggled, this, &CSavePgmDlg::UpdateControls);
    connect(m_select, &QPushButton::clicked, this, &CSavePgmDlg::SelectNumber);
    // Checked last, after the toggled connection, so the change from unchecked fires
    // UpdateControls and fills in the automatic number. Set before the connect, the number edit
    // would start empty.
    m_auto->setChecked(true);
}

// Select is usable only while Auto is off. Turning Auto off keeps the shown number, and turning it
// on replaces it with the first free number of the stored directory, or leaves it when there is no
// document.
void CSavePgmDlg::UpdateControls() {
    m_select->setEnabled(!m_auto->isChecked());
    if (!m_auto->isChecked())
        return;
    if (auto document = ProgramDialogDocument(parent()))
        m_numberEdit->setText(
            QString::number(program::AutomaticNumber(StoredDirectory(*document))));
}

// The number changes only on OK with a non-empty number text, so cancelling the chooser keeps the
// current number.
void CSavePgmDlg::SelectNumber() {
    GuardedDialog<CSelectPgmNoDlg> chooser(this);
    if (chooser.Exec() == QDialog::Accepted && !chooser->NumberText().isEmpty())
        m_numberEdit->setText(chooser->NumberText());
}

// Checks in order: a valid name and a document, a fresh directory when connected, a name not
// already in the directory, then a number. The first failure shows its message and keeps the
// dialog open. Offline, the stored directory is compared as it stands.
void CSavePgmDlg::accept() {
    const QString name = m_nameEdit->text();
    auto document = ProgramDialogDocument(parent());
    if (!program::IsValidName(name) || !document) {
        Ui().ShowMessage(this, tr("Enter valid program name."), QMessageBox::Ok,
                         QMessageBox::Warning, QMessageBox::Ok, AppCaption());
        return;
    }
    if (document->IsConnected()) {
        const rc::Result result = ReadDirectory(*document);
        if (result != rc::kOk) {
            ShowResultMessage(this, result);
            return;
        }
    }
    for (const auto& [number, dir] : StoredDirectory(*document)) {
        // Directory names may come padded, as every reader of them knows.
        if (dir.name.trimmed() == name) {
            Ui().ShowMessage(this, tr("The chosen program name already exists."), QMessageBox::Ok,
                             QMessageBox::Warning, QMessageBox::Ok, AppCaption());
            return;
        }
    }
    if (m_numberEdit->text().isEmpty()) {
        Ui().ShowMessage(this, tr("Enter valid program number."), QMessageBox::Ok,
                         QMessageBox::Warning, QMessageBox::Ok, AppCaption());
        return;
    }
    m_name = name;
    // Name and number are set only here, after every check has passed.
    m_number = m_numberEdit->text().toInt();
    QDialog::accept();
}

// ---- Select Program Number

CSelectPgmNoDlg::CSelectPgmNoDlg(QWidget* owner) : CQvDialog(owner), m_list(NewProgramList(this)) {
    setWindowTitle(tr("Select Program Number"));
    auto* buttons = OkCancel(this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Please select the program Number."), this));
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // OK only for a row whose name cell is empty, that is, a number no listed program uses.
    const auto update = [this] {
        const int row = SelectedRow(m_list);
        m_ok->setEnabled(row >= 0 && m_list->item(row, 1)->text().isEmpty());
    };
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, update);
    if (auto document = ProgramDialogDocument(owner)) {
        // Row index is number - 1, so a directory number maps straight to its row; numbers outside
        // 1..kSelectableNumbers are left out.
        for (int number = 1; number <= program::kSelectableNumbers; ++number)
            AddRow(m_list, QString::number(number), QString());
        // Offline, the stored directory is shown as it is; online it is read first, and if that
        // read fails every name stays blank. Without a document no rows exist and OK stays
        // disabled.
        if (!document->IsConnected() || ReadDirectory(*document) == rc::kOk) {
            for (const auto& [key, dir] : StoredDirectory(*document)) {
                if (dir.number >= 1 && dir.number <= program::kSelectableNumbers)
                    m_list->item(dir.number - 1, 1)->setText(dir.name);
            }
        }
    }
    update();
}

// No selected row cancels; otherwise the number column's text becomes NumberText.
void CSelectPgmNoDlg::accept() {
    const int row = SelectedRow(m_list);
    if (row < 0) {
        reject();
        return;
    }
    m_numberText = m_list->item(row, 0)->text();
    QDialog::accept();
}

// ---- Program Attribute

namespace {
// Attribute codes in the order of m_buttons, so index i of one matches index i of the other.
const char* const kAttributes[] = {"RW", "RO", "H"};
}

CSelectPgmAttribDlg::CSelectPgmAttribDlg(QWidget* owner, const QString& attribute)
    : QDialog(owner), m_attribute(attribute) {
    setWindowTitle(tr("Program Attribute"));
    m_buttons[0] = new QRadioButton(tr("Writable(RW)"), this);
    m_buttons[1] = new QRadioButton(tr("Read Only(RO)"), this);
    m_buttons[2] = new QRadioButton(tr("Hidden File(H)"), this);
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        layout->addWidget(m_buttons[i]);
        // An attribute that matches none of the codes leaves every button unchecked.
        m_buttons[i]->setChecked(attribute == QLatin1String(kAttributes[i]));
    }
    layout->addWidget(OkCancel(this));
}

// Stores the code of the checked button; with none checked the dialog cancels, and m_attribute
// keeps its starting value.
void CSelectPgmAttribDlg::accept() {
    for (int i = 0; i < 3; ++i) {
        if (m_buttons[i]->isChecked()) {
            m_attribute = QLatin1String(kAttributes[i]);
            QDialog::accept();
            return;
        }
    }
    reject();
}

}  // namespace gui::common::dlg
