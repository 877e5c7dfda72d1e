/*
 * Builds a grid with one combo box per robot and axis; list i is robot i/6+1, axis i%6+1. Reload
 * fills every list with "no driver" plus the drivers the controller reports, reads /DRVASGN/ into
 * m_values, and selects each value's entry. Assign Driver sends only the lists whose choice
 * differs from m_values, then reloads. Reset All sends the assign command with no arguments, then
 * reloads. m_values is therefore both the source of the display and the baseline for detecting
 * changes.
 */
#include "gui/zan/dlg/generation/zangenassigndriverdialog.h"
#include "core/commandids.h"

#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui::zan::dlg::generation {
namespace {

constexpr std::uint32_t kReadDrivers = core::cmdid::kReadDrivers;
constexpr std::uint32_t kReadParameter = core::cmdid::kReadParameter;
constexpr std::uint32_t kAssign = 0x101B;  // "$drvasgn ..."

// The entry of a driver: its name alone or followed by ":".
int FindDriver(const QComboBox& list, const QString& name) {
    // Matching is case-insensitive, and a prefix match needs the colon: "C2M4" finds "c2m4:XDRV"
    // but not "C2M40:XDRV".
    for (int row = 0; row < list.count(); ++row) {
        const QString entry = list.itemText(row);
        if (entry.compare(name, Qt::CaseInsensitive) == 0 ||
            entry.startsWith(name + u':', Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

}  // namespace

CZanGenAssignDriverDialog::CZanGenAssignDriverDialog(QWidget* parent,
                                                     std::shared_ptr<core::IFTargetDoc> document)
    : QDialog(parent), m_document(std::move(document)) {
    setObjectName(QStringLiteral("assignDriverDialog"));
    setWindowTitle(tr("Assign Driver"));
    auto* grid = new QGridLayout;
    for (int axis = 0; axis < kAxes; ++axis)
        grid->addWidget(new QLabel(QStringLiteral("A%1").arg(axis + 1), this), 0, axis + 1,
                        Qt::AlignCenter);
    for (int robot = 0; robot < kRobots; ++robot) {
        grid->addWidget(new QLabel(tr("Robot %1").arg(robot + 1), this), robot + 1, 0);
        for (int axis = 0; axis < kAxes; ++axis) {
            auto* list = new QComboBox(this);
            list->setMinimumContentsLength(10);
            list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            m_ui.drivers[robot * kAxes + axis] = list;
            grid->addWidget(list, robot + 1, axis + 1);
        }
    }
    m_ui.assign = new QPushButton(tr("Assign Driver"), this);
    m_ui.resetAll = new QPushButton(tr("Reset All Assigned Driver"), this);
    m_ui.reload = new QPushButton(tr("Reload"), this);
    m_ui.close = new QPushButton(tr("Close"), this);
    // Reloading after sending shows what the controller now holds rather than the user's choices.
    connect(m_ui.assign, &QPushButton::clicked, this, [this] {
        SendAssignments();
        Reload();
    });
    connect(m_ui.resetAll, &QPushButton::clicked, this, &CZanGenAssignDriverDialog::OnResetAll);
    connect(m_ui.reload, &QPushButton::clicked, this, &CZanGenAssignDriverDialog::Reload);
    connect(m_ui.close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ui.assign);
    buttons->addWidget(m_ui.resetAll);
    buttons->addWidget(m_ui.reload);
    buttons->addStretch(1);
    buttons->addWidget(m_ui.close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

void CZanGenAssignDriverDialog::Reload() {
    LoadDriverList();
    LoadAssignments();
    ShowAssignments();
}

void CZanGenAssignDriverDialog::LoadDriverList() {
    const rc::Result result = m_document->ExecuteCommand(core::CreateCommand(kReadDrivers));
    if (result != rc::kOk) {
        common::ShowResultMessage(this, result, QStringLiteral("@READ DRV"));
        return;
    }
    // Clearing and refilling every list drops its selection, which ShowAssignments restores. A
    // failed read leaves the lists as they were.
    core::CDrvs drivers;
    m_document->DataManager()->GetDrvs(drivers);
    QStringList entries{tr("no driver")};
    for (const auto& [number, line] : drivers)
        entries << line.text;
    for (QComboBox* list : m_ui.drivers) {
        list->clear();
        list->addItems(entries);
    }
}

void CZanGenAssignDriverDialog::LoadAssignments() {
    auto command = core::CreateCommand(kReadParameter);
    command->arguments[QStringLiteral("name")] = QStringLiteral("/DRVASGN/");
    const rc::Result result = m_document->ExecuteCommand(command);
    if (result != rc::kOk) {
        common::ShowResultMessage(this, result, QStringLiteral("@READ /DRVASGN/"));
        return;
    }
    const QString& reply = command->replyText;
    // Robots are read in order until the first one without an "R<r>A" key. That robot and all
    // later ones keep their previous m_values (0 before any read), as does any robot with an empty
    // value.
    for (int robot = 1; robot <= kRobots; ++robot) {
        if (!HasRobotAxisKey(reply, robot))
            break;
        const QString value = RobotAxisValue(reply, robot);
        if (value.isEmpty())
            continue;
        const auto numbers = AxisNumbers(value);
        std::copy(numbers.begin(), numbers.end(), m_values.begin() + (robot - 1) * kAxes);
    }
}

void CZanGenAssignDriverDialog::ShowAssignments() {
    const QString none = tr("no driver");
    for (int i = 0; i < kLists; ++i) {
        QComboBox& list = *m_ui.drivers[i];
        if (m_values[i] == 0) {
            // findText gives -1 when the lists are empty, which clears the selection.
            list.setCurrentIndex(list.findText(none, Qt::MatchStartsWith));
            continue;
        }
        const QString name = DriverName(m_values[i]);
        int row = FindDriver(list, name);
        if (row < 0) {
            // An assigned driver missing from the list is appended, for example as "C2M4:NG", so
            // the assignment still shows. It parses back to the same value, so SendAssignments
            // leaves it unchanged.
            list.addItem(name + QStringLiteral(":NG"));
            row = list.count() - 1;
        }
        list.setCurrentIndex(row);
    }
}

rc::Result CZanGenAssignDriverDialog::Assign(const std::map<QString, QString>& arguments) {
    auto command = core::CreateCommand(kAssign);
    command->arguments = arguments;
    const rc::Result result = m_document->ExecuteCommand(command);
    // The failure is shown here; the callers ignore the returned result and go on.
    if (result != rc::kOk)
        common::ShowResultMessage(this, result);
    return result;
}

void CZanGenAssignDriverDialog::SendAssignments() {
    const QString none = tr("no driver");
    for (int i = 0; i < kLists; ++i) {
        const QComboBox& list = *m_ui.drivers[i];
        // Without a driver list there is nothing to choose from.
        if (list.currentIndex() < 0)
            continue;
        const QString text = list.currentText();
        int controller = 0;
        int motor = 0;
        if (text != none && !ParseDriverEntry(text, controller, motor))
            continue;
        // "no driver" keeps controller and motor at 0, giving 0. "C2M4" gives 204, the inverse of
        // DriverName. An unchanged value sends nothing.
        const int value = controller * 100 + motor;
        if (value == m_values[i])
            continue;
        // For example, list 9 is sent as robot 2, axis 4. A value of 0 goes out with robot and
        // axis alone.
        std::map<QString, QString> arguments{
            {QStringLiteral("robot"), QString::number(i / kAxes + 1)},
            {QStringLiteral("axis"), QString::number(i % kAxes + 1)}};
        if (value != 0) {
            arguments[QStringLiteral("contoller")] = QString::number(controller);
            arguments[QStringLiteral("motor")] = QString::number(motor);
        }
        Assign(arguments);
    }
}

void CZanGenAssignDriverDialog::OnResetAll() {
    // An empty argument map is sent, then everything is read back.
    Assign({});
    Reload();
}

}  // namespace gui::zan::dlg::generation
