/*
 * Builds the robot and axis generation dialog, one CZanGenRobotTabDialog page per robot, and fills
 * the pages from replies read from the controller. On first show LoadFromController reads three
 * robot type catalogues, six parameter sections and the driver list, and keeps the catalogue and
 * section replies in m_stored. ApplyLoadedData then rebuilds every page from those stored replies,
 * and Restore calls it again to return the pages to that first state. After a change, the Reload
 * methods read single sections again and apply them without updating m_stored. The pages call
 * ReadSection, FillAxisTypes, ApplyAxisNumber and the Reload methods on their owner once a Set
 * succeeds.
 */
#include "gui/zan/dlg/generation/zangenrobotdialog.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/resultmessage.h"
#include "gui/common/windowcommand.h"
#include "gui/zan/dlg/generation/zangenrobottabdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace gui::zan::dlg::generation {
namespace {

constexpr std::uint32_t kReadCatalogue = core::cmdid::kReadGenerationList;
constexpr std::uint32_t kReadParameter = core::cmdid::kReadParameter;
constexpr std::uint32_t kReadDrivers = core::cmdid::kReadDrivers;
constexpr std::uint32_t kGenerate = core::cmdid::kGenerate;  // "$gen 0" without arguments

struct Catalogue {
    const char* selector;
    const char* type;
};
// Each selector is the key under which a catalogue reply is kept and the name a page asks
// StoredTypeList for. Index order matches the category list, which runs All, XY, SCARA.
constexpr Catalogue kCatalogues[] = {{"genlstr", "R"}, {"genlstrx", "RX"}, {"genlstrs", "RS"}};
const char* const kSections[] = {"/DRVASGN/", "/RBTNUM/", "/AXSNUM/",
                                 "/ATTRIB/",  "/CORDAT/", "/STACK/"};
const QString kNoRobot = QStringLiteral("0:no robot");

}  // namespace

CZanGenRobotDialog::CZanGenRobotDialog(QWidget* parent, std::shared_ptr<core::IFTargetDoc> document)
    : QDialog(parent), m_document(std::move(document)) {
    setObjectName(QStringLiteral("robotGenerationDialog"));
    setWindowTitle(tr("Generation Robot, Axis"));
    m_ui.tabs = new QTabWidget(this);
    for (int robot = 1; robot <= kRobots; ++robot) {
        auto* page = new CZanGenRobotTabDialog(robot, m_document, *this, m_ui.tabs);
        m_ui.pages[robot - 1] = page;
        m_ui.tabs->addTab(page, tr("Robot %1").arg(robot));
        // Every axis starts disabled, which puts "-" alone into Stack and fills Coord. At with
        // nothing selected until data arrives.
        for (int axis = 1; axis <= kAxes; ++axis)
            page->EnableAxisOptions(axis, false);
    }
    m_ui.resetGeneration = new QPushButton(tr("Reset Generation"), this);
    m_ui.restore = new QPushButton(tr("Restore"), this);
    m_ui.close = new QPushButton(tr("Close"), this);
    connect(m_ui.resetGeneration, &QPushButton::clicked, this,
            &CZanGenRobotDialog::OnResetGeneration);
    connect(m_ui.restore, &QPushButton::clicked, this, &CZanGenRobotDialog::ApplyLoadedData);
    connect(m_ui.close, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_ui.resetGeneration);
    buttons->addWidget(m_ui.restore);
    buttons->addStretch(1);
    buttons->addWidget(m_ui.close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_ui.tabs);
    layout->addLayout(buttons);
}

void CZanGenRobotDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The controller is read once, when the dialog first appears.
    if (!m_loaded)
        QMetaObject::invokeMethod(this, &CZanGenRobotDialog::LoadFromController,
                                  Qt::QueuedConnection);
    m_loaded = true;
}

// The reply is written only on success; on failure the caller's string is left unchanged.
bool CZanGenRobotDialog::ReadSection(const QString& name, QString& reply) {
    const common::CommandOutcome read =
        common::RunWindowCommand(*this, m_document, kReadParameter, {{"name", name}});
    if (!read.Ok())
        return false;
    reply = read.reply;
    return true;
}

void CZanGenRobotDialog::LoadFromController() {
    // Setting the flag here as well means a direct call made before the dialog appears prevents a
    // second load on show.
    m_loaded = true;
    const common::CommandWaitScope wait(parentWidget(), m_document, tr("Please wait..."), QString(),
                                        false);
    for (const Catalogue& catalogue : kCatalogues) {
        const common::CommandOutcome read = common::RunWindowCommand(
            *this, m_document, kReadCatalogue, {{"type", QString::fromLatin1(catalogue.type)}});
        // When the outcome says the window is gone, the load stops at once and touches neither
        // m_stored nor the pages.
        if (!read.windowAlive)
            return;
        // A failed read is skipped and leaves no entry, so StoredTypeList later returns an empty
        // catalogue for that selector and the page's robot type list stays empty.
        if (read.result == rc::kOk)
            m_stored[QString::fromLatin1(catalogue.selector)] = read.reply;
    }
    for (const char* section : kSections) {
        const common::CommandOutcome read = common::RunWindowCommand(
            *this, m_document, kReadParameter, {{"name", QString::fromLatin1(section)}});
        if (!read.windowAlive)
            return;
        if (read.result == rc::kOk)
            m_stored[QString::fromLatin1(section)] = read.reply;
    }
    // The driver read must succeed before FillAxisTypes runs, because that method takes the driver
    // lines from the data manager.
    if (!common::RunWindowCommand(*this, m_document, kReadDrivers, {},
                                  common::ShownWithCaption(QStringLiteral("@READ DRV")))
             .windowAlive)
        return;
    // Driver names are set only here, not in ApplyLoadedData, so Restore reuses the driver texts
    // already shown.
    ShowDriverAssignments(m_stored[QStringLiteral("/DRVASGN/")]);
    ApplyLoadedData();
}

QString CZanGenRobotDialog::StoredTypeList(const QString& selector) const {
    const auto found = m_stored.find(selector);
    // Only selectors beginning with "genlst" are answered, so section replies kept in the same
    // map, such as "/RBTNUM/", never reach a page as a type catalogue.
    return found == m_stored.end() || !selector.startsWith(u"genlst") ? QString() : found->second;
}

void CZanGenRobotDialog::ApplyLoadedData() {
    const auto stored = [this](const char* name) {
        const auto found = m_stored.find(QString::fromLatin1(name));
        return found == m_stored.end() ? QString() : found->second;
    };
    // Order matters: the robot type must be chosen before the axes, because "0:no robot" disables
    // the axis controls. The axis lists must also be filled before ApplyAxisNumbers looks up
    // entries in them.
    ResetCategories();
    FillRobotTypes();
    ApplyRobotNumbers(stored("/RBTNUM/"));
    for (int robot = 1; robot <= kRobots; ++robot) {
        for (int axis = 1; axis <= kAxes; ++axis)
            FillAxisTypes(robot, axis);
    }
    ApplyAxisNumbers(stored("/AXSNUM/"));
    ApplyAttributes(stored("/ATTRIB/"));
    ApplyCoordAt(stored("/CORDAT/"));
    ApplyStack(stored("/STACK/"));
}

void CZanGenRobotDialog::ResetCategories() {
    for (CZanGenRobotTabDialog* page : m_ui.pages) {
        QComboBox& category = *page->Widgets().category;
        category.clear();
        category.addItems({tr("All Robot"), tr("XY Robot"), tr("SCARA Robot")});
        category.setCurrentIndex(0);
    }
}

void CZanGenRobotDialog::FillRobotTypes() {
    for (CZanGenRobotTabDialog* page : m_ui.pages)
        page->FillRobotTypeList(QStringLiteral("genlstr"));
}

void CZanGenRobotDialog::ShowDriverAssignments(const QString& text) {
    for (int robot = 1; robot <= kRobots; ++robot) {
        const QString value = RobotAxisValue(text, robot);
        if (value.isEmpty())
            continue;
        const auto numbers = AxisNumbers(value);
        for (int axis = 1; axis <= kAxes; ++axis) {
            const int number = numbers[axis - 1];
            // The two tests hold together only for zero: 0 shows "no driver", while a number such
            // as 100 fails the second test and goes to DriverName.
            Page(robot).Widgets().axes[axis - 1].driver->setText(
                number % 100 == 0 && number / 100 == 0 ? tr("no driver") : DriverName(number));
        }
    }
}

void CZanGenRobotDialog::ApplyRobotNumbers(const QString& text) {
    for (int robot = 1; robot <= kRobots; ++robot) {
        const auto& ui = Page(robot).Widgets();
        QComboBox& types = *ui.robotType;
        // The trailing colon stops a short code matching a longer one: the value "1" gives the key
        // "1:", which matches "1:..." but not "12:...".
        const QString key = RobotValue(text, robot) + u':';
        int index = types.findText(key, Qt::MatchStartsWith);
        // If no entry matches, the first entry is selected, and with an empty list the selection
        // is cleared.
        if (index < 0)
            index = types.count() > 0 ? 0 : -1;
        types.setCurrentIndex(index);
        // With "0:no robot" selected, every axis's type list and Set button are disabled.
        const bool noRobot = types.currentText() == kNoRobot;
        for (const auto& axis : ui.axes) {
            axis.type->setEnabled(!noRobot);
            axis.set->setEnabled(!noRobot);
        }
    }
}

void CZanGenRobotDialog::FillAxisTypes(int robot, int axis) {
    CZanGenRobotTabDialog& page = Page(robot);
    const QString driver = page.Widgets().axes[axis - 1].driver->text();
    // An axis without a driver only gets the "0:no axis" entry, and no catalogue is read for it.
    if (driver == tr("no driver")) {
        page.EnsureNoAxisEntry(axis);
        return;
    }
    core::CDrvs drivers;
    m_document->DataManager()->GetDrvs(drivers);
    QStringList lines;
    for (const auto& [number, line] : drivers)
        lines << line.text;
    const QString kind = DriverKind(lines, driver);
    // When DriverKind finds nothing, the list is left exactly as it was.
    if (kind.isEmpty())
        return;
    if (!kind.startsWith(u'X') && !kind.startsWith(u'P')) {
        page.EnsureNoAxisEntry(axis);
        return;
    }
    // The first letter picks the catalogue and the rest goes as "ele": a kind "X12" asks for type
    // "AX" with ele "12".
    const common::CommandOutcome read = common::RunWindowCommand(
        *this, m_document, kReadCatalogue,
        {{"type", kind.startsWith(u'X') ? u"AX"_qs : u"AP"_qs}, {"ele", kind.mid(1)}});
    if (read.Ok())
        page.FillAxisTypeList(axis, read.reply);
}

void CZanGenRobotDialog::ApplyAxisNumber(int robot, int axis, const QString& axisNumbers) {
    CZanGenRobotTabDialog& page = Page(robot);
    QComboBox& types = *page.Widgets().axes[axis - 1].type;
    // The first entry is selected before the lookup, so an empty field leaves that entry chosen.
    // After FillAxisTypeList or EnsureNoAxisEntry, that first entry is "0:no axis".
    types.setCurrentIndex(types.count() > 0 ? 0 : -1);
    page.EnableAxisOptions(axis, true);
    const QString value = GetListField(RobotAxisValue(axisNumbers, robot), axis);
    if (!value.isEmpty()) {
        const QString robotType = page.Widgets().robotType->currentText();
        const QString key = value + u':';
        const int found = types.findText(key, Qt::MatchStartsWith);
        // A value equal to the robot type's own code prefix names the robot type itself, so that
        // text is put first if the list has no matching entry.
        if (key != CodePrefix(robotType)) {
            if (found >= 0)
                types.setCurrentIndex(found);
        } else {
            // An axis of the robot type itself.
            if (found < 0)
                types.insertItem(0, robotType);
            types.setCurrentIndex(0);
        }
    }
    // Options are enabled above and switched off again only when the final choice is "0:no axis".
    if (types.currentText() == CZanGenRobotTabDialog::NoAxisEntry())
        page.EnableAxisOptions(axis, false);
}

void CZanGenRobotDialog::ApplyAxisNumbers(const QString& text) {
    for (int robot = 1; robot <= kRobots; ++robot) {
        for (int axis = 1; axis <= kAxes; ++axis)
            ApplyAxisNumber(robot, axis, text);
    }
}

void CZanGenRobotDialog::ApplyAttributes(const QString& text) {
    for (int robot = 1; robot <= kRobots; ++robot) {
        const QString value = RobotAxisValue(text, robot);
        for (int axis = 1; axis <= kAxes; ++axis) {
            const auto& row = Page(robot).Widgets().axes[axis - 1];
            const QString field = GetListField(value, axis);
            // An empty field counts as attribute 0, which clears both boxes unless IsAux or IsDual
            // says otherwise for 0.
            const int attribute = field.isEmpty() ? 0 : field.toInt();
            row.aux->setChecked(IsAux(attribute));
            row.dual->setChecked(IsDual(attribute));
        }
    }
}

void CZanGenRobotDialog::ApplyCoordAt(const QString& text) {
    for (int robot = 1; robot <= kRobots; ++robot) {
        const QString value = RobotAxisValue(text, robot);
        for (int axis = 1; axis <= kAxes; ++axis) {
            QComboBox& list = *Page(robot).Widgets().axes[axis - 1].coordAt;
            list.setCurrentIndex(CoordAtIndex(GetListField(value, axis)));
        }
    }
}

void CZanGenRobotDialog::ApplyStack(const QString& text) {
    for (int robot = 1; robot <= kRobots; ++robot) {
        const QString value = RobotAxisValue(text, robot);
        for (int axis = 1; axis <= kAxes; ++axis) {
            QComboBox& list = *Page(robot).Widgets().axes[axis - 1].stack;
            const QString field = GetListField(value, axis);
            // An empty field selects index 0, which is "0" on an enabled row and "-" on a disabled
            // one.
            list.setCurrentIndex(field.isEmpty() ? 0 : list.findText(field, Qt::MatchStartsWith));
        }
    }
}

// The reloads below apply fresh replies without storing them, so Restore still returns the pages
// to the first-show state.
void CZanGenRobotDialog::ReloadRobotNumbers() {
    QString reply;
    // A failed read leaves the type list and selection as they were.
    if (!ReadSection(QStringLiteral("/RBTNUM/"), reply))
        return;
    FillRobotTypes();
    // The list is refilled from "genlstr" whatever the page's category shows, so that
    // ApplyRobotNumbers can find any type.
    ApplyRobotNumbers(reply);
}

void CZanGenRobotDialog::ReloadAxisNumbers() {
    QString reply;
    if (!ReadSection(QStringLiteral("/AXSNUM/"), reply))
        return;
    for (int robot = 1; robot <= kRobots; ++robot) {
        for (int axis = 1; axis <= kAxes; ++axis)
            FillAxisTypes(robot, axis);
    }
    ApplyAxisNumbers(reply);
}

void CZanGenRobotDialog::ReloadAxisSettings() {
    QString reply;
    if (ReadSection(QStringLiteral("/ATTRIB/"), reply))
        ApplyAttributes(reply);
    if (ReadSection(QStringLiteral("/CORDAT/"), reply))
        ApplyCoordAt(reply);
    if (ReadSection(QStringLiteral("/STACK/"), reply))
        ApplyStack(reply);
}

void CZanGenRobotDialog::OnResetGeneration() {
    if (!common::RunWindowCommand(*this, m_document, kGenerate).Ok())
        return;
    // The categories go back to "All Robot" first, so the tab matches the "genlstr" list that
    // ReloadRobotNumbers loads.
    ResetCategories();
    ReloadRobotNumbers();
    ReloadAxisNumbers();
    ReloadAxisSettings();
}

}  // namespace gui::zan::dlg::generation
