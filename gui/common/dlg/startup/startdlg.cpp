/*
 * Lets the user start with a new project under a generated file name, a browsed project file, or
 * an entry of the recent list kept by the application ini file. A button group holds the three
 * choices with ids equal to Choice, and UpdateControls enables only the widgets of the checked
 * one. OK turns the choice into a path, refuses files CheckFile rejects, sets the path on the
 * project ini singleton, loads it, reports the load and accepts.
 */
#include "gui/common/dlg/startup/startdlg.h"

#include "gui/common/file/newprojectfile.h"
#include "gui/common/file/projectinifile.h"
#include "gui/common/uiservices.h"
#include "util/appinifile.h"

#include <QButtonGroup>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

namespace gui::common::dlg {
namespace {
// Longest location text taken; longer text is cut, not refused, in OnOK.
constexpr int kMaxPathChars = 259;
}

CStartDlg::CStartDlg(QWidget* parent)
    : CQvDialog(parent),
      m_choice(new QButtonGroup(this)),
      m_recentButton(new QRadioButton(tr("Recent Project"), this)),
      m_name(new QLineEdit(this)),
      m_nameBrowse(new QPushButton(tr("Browse..."), this)),
      m_location(new QLineEdit(this)),
      m_locationBrowse(new QPushButton(tr("Browse..."), this)),
      m_recent(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("StartDialog"));
    setWindowTitle(tr("Startup - Armdeck"));
    auto* newButton = new QRadioButton(tr("New Project"), this);
    auto* openButton = new QRadioButton(tr("Open Project"), this);
    m_choice->addButton(newButton, kNewProject);
    m_choice->addButton(openButton, kOpenProject);
    m_choice->addButton(m_recentButton, kRecentProject);
    // The name field of a new project is not in use.
    m_name->hide();
    m_nameBrowse->hide();
    m_location->setReadOnly(true);

    m_recent->setColumnCount(3);
    m_recent->setHeaderLabels({tr("Name"), tr("File Path"), tr("Date")});
    m_recent->setRootIsDecorated(false);
    m_recent->setSelectionMode(QAbstractItemView::SingleSelection);
    m_recent->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_recent->header()->resizeSection(0, 100);
    m_recent->header()->resizeSection(1, 180);
    m_recent->header()->resizeSection(2, 130);
    // Every column in sight, with room for a scroll bar.
    m_recent->setMinimumWidth(m_recent->header()->length() + 2 * m_recent->frameWidth() +
                              m_recent->verticalScrollBar()->sizeHint().width());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    auto* layout = new QGridLayout(this);
    layout->addWidget(newButton, 0, 0, 1, 3);
    layout->addWidget(openButton, 1, 0, 1, 3);
    layout->addWidget(new QLabel(tr("Location:"), this), 2, 0);
    layout->addWidget(m_location, 2, 1);
    layout->addWidget(m_locationBrowse, 2, 2);
    layout->addWidget(m_recentButton, 3, 0, 1, 3);
    layout->addWidget(m_recent, 4, 0, 1, 3);
    layout->addWidget(buttons, 5, 0, 1, 3);

    // Any click in the group, even on the button already checked, reruns UpdateControls.
    connect(m_choice, &QButtonGroup::idClicked, this, [this] { UpdateControls(); });
    connect(m_locationBrowse, &QPushButton::clicked, this, &CStartDlg::OnBrowse);
    connect(buttons, &QDialogButtonBox::accepted, this, &CStartDlg::OnOK);

    // Checked before UpdateControls runs, since that reads the checked id.
    newButton->setChecked(true);
    FillRecentList();
    UpdateControls();
}

void CStartDlg::FillRecentList() {
    const auto& recent = util::CAppIniFile::GetInstance().GetRecentList();
    int index = 0;
    for (const QString& path : recent) {
        const QFileInfo file(path);
        auto* row = new QTreeWidgetItem(m_recent);
        row->setText(0, file.fileName());
        // Each row keeps its position in the recent list so OnOK can map the selected row back to
        // the stored path; sorting is not enabled, so rows stay in list order.
        row->setData(0, Qt::UserRole, index++);
        row->setText(1, file.path());
        // A missing file keeps its row, only with an empty date column.
        if (file.exists()) {
            const QDateTime time = file.lastModified().toLocalTime();
            row->setText(
                2, QString::asprintf("%d/%02d/%02d %02d:%02d:%02d", time.date().year(),
                                     time.date().month(), time.date().day(), time.time().hour(),
                                     time.time().minute(), time.time().second()));
        }
    }
    // With an empty list the Recent button is disabled, so SetChoice(kRecentProject) then does
    // nothing.
    m_recentButton->setEnabled(!recent.empty());
}

int CStartDlg::ChoiceValue() const {
    return m_choice->checkedId();
}

void CStartDlg::SetChoice(Choice choice) {
    // A missing or disabled button is ignored and the current choice stays.
    if (QAbstractButton* button = m_choice->button(choice); button && button->isEnabled()) {
        button->setChecked(true);
        UpdateControls();
    }
}

void CStartDlg::UpdateControls() {
    const int choice = ChoiceValue();
    m_name->setEnabled(choice == kNewProject);
    m_nameBrowse->setEnabled(choice == kNewProject);
    m_location->setEnabled(choice == kOpenProject);
    m_locationBrowse->setEnabled(choice == kOpenProject);
    m_recent->setEnabled(choice == kRecentProject);
    // Entering Recent selects and focuses the first row, so OK works without a click.
    if (choice == kRecentProject && m_recent->topLevelItemCount() > 0) {
        m_recent->setCurrentItem(m_recent->topLevelItem(0));
        m_recent->setFocus();
    }
}

void CStartDlg::OnBrowse() {
    const QString filter =
        QStringLiteral("%1(*%2)").arg(tr("Project File"), QStringLiteral(".prj"));
    const QString path = Ui().GetOpenFileName(this, QString(), QString(), filter);
    if (!path.isEmpty())
        m_location->setText(path);
}

void CStartDlg::OnOK() {
    QString path;
    switch (ChoiceValue()) {
        case kNewProject:
            path = file::GetNewProjectFileName();
            break;
        case kOpenProject:
            // Only an empty result is refused here; anything else is left to CheckFile below.
            path = m_location->text().left(kMaxPathChars);
            if (path.isEmpty()) {
                Message(this, tr("Can not open project file."));
                return;
            }
            break;
        case kRecentProject: {
            const QTreeWidgetItem* row = m_recent->currentItem();
            const auto& recent = util::CAppIniFile::GetInstance().GetRecentList();
            // No current row makes OK do nothing, leaving the dialog open without a message.
            if (!row)
                return;
            const int index = row->data(0, Qt::UserRole).toInt();
            // An index outside the list as read now also returns silently.
            if (index < 0 || index >= int(recent.size()))
                return;
            path = recent[std::size_t(index)];
            break;
        }
        // No checked button gives id -1 and ends here.
        default:
            return;
    }
    // A file that is no project is refused here and never written.
    if (const auto check = file::CProjectIniFile::CheckFile(path); check.Refused()) {
        Message(this, check.Text(), QMessageBox::Ok, QMessageBox::Warning);
        return;
    }
    auto& project = file::CProjectIniFile::GetInstance();
    project.SetPath(path);
    // The load's outcome is only reported; the dialog is accepted whatever it was.
    file::ReportProjectLoad(this, project.LoadProject());
    accept();
}

}  // namespace gui::common::dlg
