#pragma once

// Steps the project journeys share: a controller added through Connect New
// Controller, its dialog filled in by clicks and keys and confirmed.

#include "gui/common/dlg/connect/ethernetsettingsdlg.h"
#include "gui/common/dlg/connect/serialsettingsdlg.h"
#include "gui/common/dlg/connect/targetpropertydlg.h"
#include "gui/common/widget/ipaddressedit.h"
#include "tests/support/journey.h"
#include "tests/support/journeyinput.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace projectsteps {

// What the user enters in Connect New Controller.
struct NewController {
    QString name;
    bool serial = false;
    QString address = {};  // Ethernet
    int port = 0;          // Ethernet
    QString device = {};   // serial
};

// Replaces a line edit's text by typing, as the user does.
inline void Retype(QLineEdit* edit, const QString& text) {
    testsupport::Click(edit);
    testsupport::Key(Qt::Key_A, Qt::ControlModifier, edit);
    testsupport::Type(text, edit);
}

// The dialog filled in and confirmed with OK, by clicks and keys.
inline std::function<void(QDialog&)> Enter(const NewController& controller) {
    return [controller](QDialog& box) {
        auto& dialog = dynamic_cast<gui::common::dlg::CTargetPropertyDlg&>(box);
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

// A double-click on "Connect New Controller", the dialog filled in and
// confirmed; true once its boxes are done.
inline bool AddController(testsupport::Journey& journey, const NewController& controller) {
    QAbstractItemView* tree = journey.ProjectTree();
    journey.Boxes().Drive(QCoreApplication::translate("gui::common::dlg::CTargetPropertyDlg",
                                                      "Connect New Controller"),
                          Enter(controller));
    testsupport::DoubleClick(
        tree, testsupport::FindItem(
                  tree, QCoreApplication::translate("gui::common::tree::ProjectTreeModel",
                                                    "Connect New Controller")));
    return journey.Boxes().WaitAllAnswered();
}

}  // namespace projectsteps
