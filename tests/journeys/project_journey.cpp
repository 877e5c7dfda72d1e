// A project as a user builds it: controllers added through Connect New
// Controller (an Ethernet and a serial one), a duplicate refused, one
// deleted; the program ended, which saves the project, and started again
// with the recent project: the tree and its names come back, and the
// project file holds what was entered. The dialog passes the layout check
// in each language.

#include "core/conn/ifconnectioninfo.h"
#include "gui/common/dlg/ethernetsettingsdlg.h"
#include "gui/common/dlg/serialsettingsdlg.h"
#include "gui/common/dlg/targetpropertydlg.h"
#include "gui/common/widget/ipaddressedit.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeywindows.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

using gui::common::dlg::CTargetPropertyDlg;
using testsupport::Journey;

// What the user enters in Connect New Controller.
struct NewController {
    QString name;
    bool serial = false;
    QString address = {};  // Ethernet
    int port = 0;          // Ethernet
    QString device = {};   // serial
};

// Replaces a line edit's text by typing, as the user does.
void Retype(QLineEdit* edit, const QString& text) {
    testsupport::Click(edit);
    testsupport::Key(Qt::Key_A, Qt::ControlModifier, edit);
    testsupport::Type(text, edit);
}

// The dialog filled in and confirmed with OK, by clicks and keys.
std::function<void(QDialog&)> Enter(const NewController& controller) {
    return [controller](QDialog& box) {
        auto& dialog = dynamic_cast<CTargetPropertyDlg&>(box);
        Retype(dialog.NameEdit(), controller.name);
        QTabBar* tabs = dialog.findChild<QTabWidget*>()->tabBar();
        const int tab = controller.serial ? 0 : 1;
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        ASSERT_EQ(dialog.findChild<QTabWidget*>()->currentIndex(), tab);
        if (controller.serial) {
            QComboBox* port = dialog.SerialPage()->PortCombo();
            Retype(port->lineEdit(), controller.device);
        } else {
            Retype(dialog.EthernetPage()->AddressEdit(), controller.address);
            QSpinBox* number = dialog.EthernetPage()->PortEdit();
            Retype(number->findChild<QLineEdit*>(), QString::number(controller.port));
        }
        // Added without connecting: a click on the check box's mark.
        QCheckBox* connect = dialog.ConnectOnAddBox();
        if (connect->isChecked())
            QTest::mouseClick(connect, Qt::LeftButton, {},
                              QPoint(connect->height() / 2, connect->height() / 2));
        ASSERT_FALSE(connect->isChecked());
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        testsupport::Click(buttons->button(QDialogButtonBox::Ok));
        EXPECT_FALSE(dialog.isVisible());
    };
}

TEST(Project, ControllersAddedAndDeletedComeBackAfterARestart) {
    Journey journey;
    ASSERT_TRUE(journey.Start());
    QAbstractItemView* tree = journey.ProjectTree();
    const QString add = QCoreApplication::translate("gui::common::tree::ProjectTreeModel",
                                                    "Connect New Controller");
    const QString title = QCoreApplication::translate("gui::common::dlg::CTargetPropertyDlg",
                                                      "Connect New Controller");
    auto addController = [&](const NewController& controller) {
        journey.Boxes().Drive(title, Enter(controller));
        testsupport::DoubleClick(tree, testsupport::FindItem(tree, add));
        ASSERT_TRUE(testsupport::WaitUntil([&] { return journey.Boxes().Pending() == 0; }));
    };

    addController({.name = "Cell A", .address = "192.168.0.20", .port = 23});
    addController({.name = "Cell B", .serial = true, .device = "/dev/ttyUSB7"});
    ASSERT_TRUE(testsupport::FindItem(tree, "Cell A").isValid());
    ASSERT_TRUE(testsupport::FindItem(tree, "Cell B").isValid());

    // The same address again, under another name: refused.
    journey.Boxes().Answer(QStringLiteral("Same setting already exists."), QMessageBox::Ok);
    addController({.name = "Cell C", .address = "192.168.0.20", .port = 23});
    EXPECT_FALSE(testsupport::FindItem(tree, "Cell C").isValid());

    // Cell B deleted from its context menu.
    journey.Boxes().Answer(QStringLiteral("Delete controller?"), QMessageBox::Yes);
    ASSERT_TRUE(testsupport::ContextMenu(
        tree, testsupport::FindItem(tree, "Cell B"),
        QCoreApplication::translate("gui::common::tree::CProducerTreeCtrl", "Delete")));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return journey.Boxes().Pending() == 0; }));
    EXPECT_FALSE(testsupport::FindItem(tree, "Cell B").isValid());

    QStringList boxes;
    for (const testsupport::BoxWatcher::Shown& box : journey.Boxes().All()) {
        if (box.className == QLatin1String("QMessageBox"))
            boxes << box.text;
    }
    EXPECT_EQ(boxes, (QStringList{"Same setting already exists.", "Delete controller?"}));

    // The end saves the project, with what was entered; the next start
    // opens it again.
    ASSERT_TRUE(journey.Exit());
    QSettings saved(journey.ProjectPath(), QSettings::IniFormat);
    EXPECT_EQ(saved.value("PROJECT/TARGET_NUM").toString(), "1");
    EXPECT_EQ(saved.value("TARGET0/CONN_INFO_COMMON_NAME").toString(), "Cell A");
    EXPECT_EQ(saved.value("TARGET0/CONN_INFO_ETH_ADDR").toString(), "192.168.0.20");
    EXPECT_EQ(saved.value("TARGET0/CONN_INFO_ETH_PORT").toString(), "23");
    ASSERT_TRUE(journey.Restart());
    tree = journey.ProjectTree();
    EXPECT_TRUE(testsupport::FindItem(tree, "Cell A").isValid());
    EXPECT_FALSE(testsupport::FindItem(tree, "Cell B").isValid());
}

// Connect New Controller whole in each language, at the size it opens at.
class ProjectLayout : public ::testing::TestWithParam<int> {};

TEST_P(ProjectLayout, ConnectNewControllerShowsItsTextsWhole) {
    Journey journey(GetParam());
    ASSERT_TRUE(journey.Start());
    QAbstractItemView* tree = journey.ProjectTree();
    std::string faults = "<not shown>";
    journey.Boxes().Drive(
        QCoreApplication::translate("gui::common::dlg::CTargetPropertyDlg",
                                    "Connect New Controller"),
        [&](QDialog& dialog) {
            faults = testsupport::FaultsOf(&dialog);
            QTabBar* tabs = dialog.findChild<QTabWidget*>()->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            faults += testsupport::FaultsOf(&dialog);
            testsupport::Click(
                dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
        });
    testsupport::DoubleClick(
        tree, testsupport::FindItem(
                  tree, QCoreApplication::translate("gui::common::tree::ProjectTreeModel",
                                                    "Connect New Controller")));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return journey.Boxes().Pending() == 0; }));
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Languages, ProjectLayout, testsupport::BothLanguages(),
                         testsupport::LanguageName);

}  // namespace
