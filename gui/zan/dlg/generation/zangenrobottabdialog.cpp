/*
 * Builds one robot's page: a category and robot type row with Set, then a grid with six axis rows,
 * each holding a driver, type, Set, Aux, Dual, Coord. At and Stack. The owner fills the lists
 * through FillRobotTypeList, FillAxisTypeList, EnsureNoAxisEntry and EnableAxisOptions. User
 * actions send commands straight to the controller. Robot and axis Set read the result back
 * through the owner's Reload and Apply methods. Aux and Dual send their own command. Coord. At and
 * Stack write a parameter section for all axes of the robot.
 */
#include "gui/zan/dlg/generation/zangenrobottabdialog.h"

#include "core/commandids.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatakinds.h"
#include "gui/common/resultmessage.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/dlg/generation/zangenrobotdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui::zan::dlg::generation {
namespace {

constexpr std::uint32_t kGenerate = core::cmdid::kGenerate;  // "$gen R<r>,<n>", "$gen R<r>A<a>,<n>"
constexpr std::uint32_t kSetAux = 0x101C;
constexpr std::uint32_t kSetDual = 0x101D;
constexpr int kParameterCategory = 3;
const char* const kSelectors[] = {"genlstr", "genlstrx", "genlstrs"};
const char* const kCoordAt[] = {"-", "X", "Y", "Z", "R"};

}  // namespace

CZanGenRobotTabDialog::CZanGenRobotTabDialog(int robot, std::shared_ptr<core::IFTargetDoc> document,
                                             CZanGenRobotDialog& owner, QWidget* parent)
    : QWidget(parent), m_robot(robot), m_document(std::move(document)), m_owner(owner) {
    auto* robotBox = new QGroupBox(tr("Robot"), this);
    m_ui.category = new QComboBox(robotBox);
    m_ui.robotType = new QComboBox(robotBox);
    m_ui.robotType->setMinimumContentsLength(20);
    m_ui.setRobot = new QPushButton(tr("Set"), robotBox);
    auto* robotForm = new QGridLayout(robotBox);
    robotForm->addWidget(new QLabel(tr("Category:"), robotBox), 0, 0);
    robotForm->addWidget(m_ui.category, 0, 1);
    robotForm->addWidget(new QLabel(tr("Type:"), robotBox), 1, 0);
    robotForm->addWidget(m_ui.robotType, 1, 1);
    robotForm->addWidget(m_ui.setRobot, 1, 2);
    robotForm->setColumnStretch(1, 1);

    auto* axisBox = new QGroupBox(tr("Axis"), this);
    auto* grid = new QGridLayout(axisBox);
    // Empty captions leave the Set and Dual columns unlabelled, so "Attribute" heads the Aux
    // column next to them.
    const QString captions[] = {tr("Driver"), tr("Type"),       QString(),  tr("Attribute"),
                                QString(),    tr("Coord. At."), tr("Stack")};
    for (int column = 0; column < 7; ++column) {
        if (!captions[column].isEmpty())
            grid->addWidget(new QLabel(captions[column], axisBox), 0, column + 1);
    }
    for (int a = 1; a <= kAxes; ++a) {
        Axis& axis = m_ui.axes[a - 1];
        axis.driver = new QLineEdit(axisBox);
        axis.driver->setReadOnly(true);
        axis.driver->setMinimumWidth(110);
        axis.type = new QComboBox(axisBox);
        axis.type->setMinimumContentsLength(16);
        axis.set = new QPushButton(tr("Set"), axisBox);
        axis.aux = new QCheckBox(tr("Aux"), axisBox);
        axis.dual = new QCheckBox(tr("Dual"), axisBox);
        axis.coordAt = new QComboBox(axisBox);
        axis.stack = new QComboBox(axisBox);
        grid->addWidget(new QLabel(QStringLiteral("A%1:").arg(a), axisBox), a, 0);
        QWidget* row[] = {axis.driver, axis.type,    axis.set,  axis.aux,
                          axis.dual,   axis.coordAt, axis.stack};
        for (int column = 0; column < 7; ++column)
            grid->addWidget(row[column], a, column + 1);
        connect(axis.set, &QPushButton::clicked, this, [this, a] { OnSetAxis(a); });
        // clicked fires only on user clicks, not on setChecked, so ApplyAttributes filling the
        // boxes from the controller sends nothing back.
        connect(axis.aux, &QCheckBox::clicked, this, [this, a] { OnAttributeClicked(a, true); });
        connect(axis.dual, &QCheckBox::clicked, this, [this, a] { OnAttributeClicked(a, false); });
        // activated fires only on a user choice, so the setCurrentIndex calls made when applying
        // controller data write nothing.
        connect(axis.coordAt, &QComboBox::activated, this, [this] { WriteAxisParameter(true); });
        connect(axis.stack, &QComboBox::activated, this, [this] { WriteAxisParameter(false); });
    }
    grid->setColumnStretch(2, 1);
    connect(m_ui.category, &QComboBox::activated, this, &CZanGenRobotTabDialog::OnCategoryChange);
    connect(m_ui.setRobot, &QPushButton::clicked, this, &CZanGenRobotTabDialog::OnSetRobot);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(robotBox);
    layout->addWidget(axisBox);
}

void CZanGenRobotTabDialog::FillRobotTypeList(const QString& selector) {
    m_ui.robotType->clear();
    m_ui.robotType->addItems(SplitLines(m_owner.StoredTypeList(selector)));
    // An empty catalogue leaves nothing selected, and OnSetRobot then does nothing.
    m_ui.robotType->setCurrentIndex(m_ui.robotType->count() > 0 ? 0 : -1);
}

void CZanGenRobotTabDialog::FillAxisTypeList(int axis, const QString& reply) {
    QComboBox& list = *m_ui.axes[axis - 1].type;
    list.clear();
    list.addItems(SplitLines(reply));
    EnsureNoAxisEntry(axis);
    // Nothing is selected after a refill, so ApplyAxisNumber decides the selection.
    list.setCurrentIndex(-1);
}

void CZanGenRobotTabDialog::EnsureNoAxisEntry(int axis) {
    QComboBox& list = *m_ui.axes[axis - 1].type;
    if (list.findText(NoAxisEntry(), Qt::MatchStartsWith) < 0)
        list.insertItem(0, NoAxisEntry());
}

void CZanGenRobotTabDialog::EnableAxisOptions(int axis, bool on) {
    Axis& row = m_ui.axes[axis - 1];
    for (QWidget* widget :
         std::initializer_list<QWidget*>{row.aux, row.dual, row.coordAt, row.stack})
        widget->setEnabled(on);
    // The Stack list is rebuilt on every call. Keeping whether index 0 was selected carries "0" or
    // "-" over as "0", and any other state becomes no selection.
    const bool firstWasSelected = row.stack->currentIndex() == 0;
    row.stack->clear();
    if (on) {
        for (int value = 0; value <= 6; ++value)
            row.stack->addItem(QString::number(value));
        row.stack->setCurrentIndex(firstWasSelected ? 0 : -1);
    } else {
        row.stack->addItem(QStringLiteral("-"));
        row.stack->setCurrentIndex(-1);
    }
    // Coord. At is filled only on the first call. Later calls keep its entries and its current
    // selection.
    if (row.coordAt->count() == 0) {
        for (const char* entry : kCoordAt)
            row.coordAt->addItem(QString::fromLatin1(entry));
        row.coordAt->setCurrentIndex(-1);
    }
}

void CZanGenRobotTabDialog::OnCategoryChange() {
    const int index = m_ui.category->currentIndex();
    // Index 1 gives "genlstrx" and 2 gives "genlstrs"; index 0, and -1 for an empty category list,
    // fall back to "genlstr".
    FillRobotTypeList(QString::fromLatin1(kSelectors[index > 0 && index < 3 ? index : 0]));
}

void CZanGenRobotTabDialog::OnSetRobot() {
    // An empty catalogue offers nothing to set.
    if (m_ui.robotType->currentIndex() < 0)
        return;
    // The number sent is CodeOf applied to the selected entry's text, for this page's robot.
    if (!common::RunWindowCommand(
             m_owner, m_document, kGenerate,
             common::RobotArguments(
                 m_robot, {{"num", QString::number(CodeOf(m_ui.robotType->currentText()))}}))
             .Ok())
        return;
    // A new robot type can change the axes, so the robot numbers, axis numbers and axis settings
    // are all read again.
    m_owner.ReloadRobotNumbers();
    m_owner.ReloadAxisNumbers();
    m_owner.ReloadAxisSettings();
}

void CZanGenRobotTabDialog::OnSetAxis(int axis) {
    const QComboBox& list = *m_ui.axes[axis - 1].type;
    if (list.currentIndex() < 0)
        return;
    if (!common::RunWindowCommand(
             m_owner, m_document, kGenerate,
             common::RobotArguments(m_robot,
                                    {{"axis", QString::number(axis)},
                                     {"num", QString::number(CodeOf(list.currentText()))}}))
             .Ok())
        return;
    // Only this axis's list is refilled and reapplied, but the settings are read again for every
    // axis.
    QString axisNumbers;
    if (!m_owner.ReadSection(QStringLiteral("/AXSNUM/"), axisNumbers))
        return;
    m_owner.FillAxisTypes(m_robot, axis);
    m_owner.ApplyAxisNumber(m_robot, axis, axisNumbers);
    m_owner.ReloadAxisSettings();
}

void CZanGenRobotTabDialog::OnAttributeClicked(int axis, bool aux) {
    const Axis& row = m_ui.axes[axis - 1];
    core::IFCommand::Arguments arguments{{"axis", QString::number(axis)}};
    // The box's state after the click decides the command: an unchecked box adds "clear" = "ON",
    // and a checked box sends without it.
    if (!(aux ? row.aux : row.dual)->isChecked())
        arguments.emplace(QStringLiteral("clear"), QStringLiteral("ON"));
    common::RunWindowCommand(m_owner, m_document, aux ? kSetAux : kSetDual,
                             common::RobotArguments(m_robot, arguments));
}

void CZanGenRobotTabDialog::WriteAxisParameter(bool coordAt) {
    QString value;
    if (coordAt) {
        // The whole robot is written at once from all six rows, whichever row the user changed; a
        // row with no choice gives index -1.
        std::array<int, kAxes> indexes{};
        for (int a = 0; a < kAxes; ++a)
            indexes[a] = m_ui.axes[a].coordAt->currentIndex();
        value = CoordAtValue(indexes);
    } else {
        std::array<QString, kAxes> texts;
        for (int a = 0; a < kAxes; ++a)
            texts[a] = m_ui.axes[a].stack->currentText();
        value = StackValue(texts);
    }
    core::zan::CPrmsItem item;
    item.SetName(coordAt ? QStringLiteral("/CORDAT/") : QStringLiteral("/STACK/"));
    // The item is addressed as "R<robot>A", so robot 2 writes "R2A" with its joined six-axis
    // value.
    item.values.append({QStringLiteral("R%1A").arg(m_robot), value});
    core::zan::CPrmsCate category;
    category.category = kParameterCategory;
    category.items.append(item);
    core::zan::CPrms parameters;
    parameters[kParameterCategory] = category;
    QString reply;
    if (const rc::Result result = m_document->WriteData(parameters, &reply, false);
        result != rc::kOk)
        common::ShowResultMessage(this, result, *m_document);
}

}  // namespace gui::zan::dlg::generation
