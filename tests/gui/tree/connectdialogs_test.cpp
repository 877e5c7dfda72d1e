/*
 * Tests the connection dialogs: the target property dialog, with its serial and Ethernet pages,
 * turns what is typed into a new controller document and writes the next defaults back to the ini
 * settings, while the address dialog and address edit pack and check IPv4 addresses. A fixture
 * gives each test a temporary ini file, a scripted UI service that records message texts, and a
 * fixed list of two serial ports, which MakeSetup hands to the dialog through a lambda so no real
 * port listing runs. Refusals are checked through the recorded texts and a Rejected result with no
 * document.
 */
#include "gui/common/dlg/connect/ethernetsettingsdlg.h"
#include "gui/common/dlg/connect/inputipdlg.h"
#include "gui/common/dlg/connect/serialsettingsdlg.h"
#include "gui/common/dlg/connect/targetpropertydlg.h"
#include "gui/common/widget/ipaddressedit.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/tempdir.h"
#include "util/appinifile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace gui::common::dlg {
namespace {

namespace key = core::conninfo;

class ConnectDialogTest : public ::testing::Test {
protected:
    // Points the dialog at the fixture's ini and replaces port listing with a lambda returning a
    // captured copy of ports, so passing {} offers no port at all.
    CTargetPropertyDlg::Setup MakeSetup(std::vector<SerialPortEntry> ports) {
        CTargetPropertyDlg::Setup setup;
        setup.settings = &settings;
        setup.listPorts = [ports] { return ports; };
        return setup;
    }

    testsupport::TempDir dir;
    // Declared after dir, so the temporary folder exists when the ini path is built from it.
    util::CAppIniFile settings{dir.file("Armdeck.ini")};
    testgui::ScopedUiServices ui;
    // Each entry pairs a device with the value stored for it: /dev/ttyS0 is stored as "1",
    // /dev/ttyUSB0 as its own path.
    const std::vector<SerialPortEntry> ports = {{"/dev/ttyS0", "1"},
                                                {"/dev/ttyUSB0", "/dev/ttyUSB0"}};
};

TEST_F(ConnectDialogTest, SerialOkFillsTheDocumentAndTheNextDefaults) {
    // The stored values preselect the USB port and the baud index 1, shown as 19200.
    settings.GetSerialCom() = "/dev/ttyUSB0";
    settings.GetSerialBaudrate() = 1;
    settings.GetLineFeed() = 0;
    CTargetPropertyDlg dialog(nullptr, MakeSetup(ports));
    EXPECT_EQ(dialog.NameEdit()->text(), "Controller1");
    EXPECT_EQ(dialog.SerialPage()->PortCombo()->currentText(), "/dev/ttyUSB0");
    EXPECT_EQ(dialog.SerialPage()->BaudRateCombo()->currentText(), "19200");
    EXPECT_TRUE(dialog.ConnectOnAddBox()->isChecked());

    dialog.NameEdit()->setText("Cell A");
    // Baud index 4 becomes 115200 and flow index 2 becomes RTS/CTS in the document, and both
    // indices become the next defaults in the ini.
    dialog.SerialPage()->BaudRateCombo()->setCurrentIndex(4);
    dialog.SerialPage()->FlowControlCombo()->setCurrentIndex(2);
    dialog.ConnectOnAddBox()->setChecked(false);
    ASSERT_TRUE(dialog.Apply());

    const auto document = dialog.TargetDoc();
    ASSERT_TRUE(document);
    EXPECT_EQ(document->ControllerType(), core::kZanController);
    const auto info = document->ConnectionInfo();
    EXPECT_EQ(info->Kind(), core::kConnectionSerial);
    EXPECT_EQ(info->Get(key::kName), "Cell A");
    EXPECT_EQ(info->Get(key::kSerialPort), "/dev/ttyUSB0");
    EXPECT_EQ(info->Get(key::kSerialBaudRate), "115200");
    EXPECT_EQ(info->Get(key::kSerialFlowControl), "RTS/CTS");
    EXPECT_FALSE(dialog.ConnectOnAdd());
    EXPECT_EQ(settings.GetSerialBaudrate(), 4);
    EXPECT_EQ(settings.GetSerialFlowControl(), 2);
    EXPECT_TRUE(ui->Boxes().empty());
}

// PortSetting turns the combo text into the value stored: a stored port no longer listed falls
// back to the first port's "1", a typed /dev path is kept, a typed listed device gives its own
// value, and a path outside /dev or an empty list gives an empty string.
TEST_F(ConnectDialogTest, PortChoices) {
    struct Case {
        const char* name;
        std::vector<SerialPortEntry> ports;
        QString storedCom;
        QString typed;  // replaces the combo's text when not empty
        QString setting;
    };
    const Case cases[] = {
        {"stored port gone: the first", ports, "9", "", "1"},
        {"typed device path", ports, "1", "/dev/pts/7", "/dev/pts/7"},
        {"typed listed device: its setting", ports, "/dev/ttyUSB0", "/dev/ttyS0", "1"},
        {"typed path outside /dev", ports, "1", "/tmp/x", ""},
        {"no ports at all", {}, "1", "", ""},
    };
    for (const Case& c : cases) {
        settings.GetSerialCom() = c.storedCom;
        CSerialSettingsDlg page(settings, c.ports);
        if (!c.typed.isEmpty())
            page.PortCombo()->setEditText(c.typed);
        EXPECT_EQ(page.PortSetting(), c.setting) << c.name;
    }
}

TEST_F(ConnectDialogTest, RefusalsKeepTheDialogOpen) {
    // With no port to choose, Apply refuses with a single message and the dialog stays usable.
    CTargetPropertyDlg noPorts(nullptr, MakeSetup({}));
    EXPECT_FALSE(noPorts.Apply());
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_EQ(ui->Texts()[0], "Invalid COM Port.");

    ui->Clear();
    CTargetPropertyDlg noName(nullptr, MakeSetup(ports));
    noName.NameEdit()->clear();
    // accept with an empty name leaves the result Rejected and makes no document.
    noName.accept();
    EXPECT_EQ(noName.result(), QDialog::Rejected);
    ASSERT_EQ(ui->Texts().size(), 1u);
    EXPECT_EQ(ui->Texts()[0], "Please enter a name.");
    EXPECT_FALSE(noName.TargetDoc());

    // A name the project's code page cannot hold would reach its file with
    // substitute bytes.
    ui->Clear();
    CTargetPropertyDlg unheld(nullptr, MakeSetup(ports));
    unheld.NameEdit()->setText(QStringLiteral("Zelle \u65e5\u672c"));
    unheld.accept();
    EXPECT_EQ(unheld.result(), QDialog::Rejected);
    // The message names the first character that cannot be held.
    EXPECT_EQ(ui->Texts(),
              std::vector<QString>{"The name \"Zelle \u65e5\u672c\" holds the character "
                                   "\"\u65e5\", which the code page windows-1252 cannot hold."});
    EXPECT_FALSE(unheld.TargetDoc());
}

TEST_F(ConnectDialogTest, EthernetOkWritesAddressPortAndForgetsUnrememberedLogins) {
    settings.GetEthAddr() = "";
    settings.GetEthPort() = "23";
    settings.GetEthLogin() = 1;
    settings.GetEthRemember() = 0;
    settings.GetEthUser() = "olduser";
    settings.GetEthPass() = "secret";
    CTargetPropertyDlg dialog(nullptr, MakeSetup(ports));
    // Though the serial page was edited, the Ethernet tab chosen last decides the connection kind.
    dialog.SerialPage()->BaudRateCombo()->setCurrentIndex(2);  // edited, then left
    dialog.Tabs()->setCurrentIndex(CTargetPropertyDlg::kEthernetTab);
    EXPECT_TRUE(dialog.EthernetPage()->AddressEdit()->IsBlank());
    EXPECT_EQ(dialog.EthernetPage()->PasswordEdit()->echoMode(), QLineEdit::Password);
    ASSERT_TRUE(dialog.Apply());

    const auto info = dialog.TargetDoc()->ConnectionInfo();
    EXPECT_EQ(info->Kind(), core::kConnectionEthernet);
    EXPECT_EQ(info->Get(key::kEthAddress), "0.0.0.0");
    EXPECT_EQ(info->Get(key::kEthPort), "23");
    EXPECT_EQ(info->Get(key::kEthLogin), "1");
    EXPECT_EQ(info->Get(key::kEthUser), "");
    EXPECT_EQ(info->Get(key::kEthPassword), "");
    EXPECT_EQ(settings.GetEthUser(), "");
    EXPECT_EQ(settings.GetEthPass(), "");
    EXPECT_EQ(settings.GetEthAddr(), "0.0.0.0");

    // A second dialog starts from the defaults the first wrote; with remember checked the user and
    // password are kept.
    CTargetPropertyDlg second(nullptr, MakeSetup(ports));
    second.Tabs()->setCurrentIndex(CTargetPropertyDlg::kEthernetTab);
    CEthernetSettingsDlg* page = second.EthernetPage();
    page->AddressEdit()->setText("192.168.0.10");
    page->PortEdit()->setValue(10001);
    page->RememberBox()->setChecked(true);
    page->UserEdit()->setText("robot");
    page->PasswordEdit()->setText("pw");
    ASSERT_TRUE(second.Apply());
    const auto kept = second.TargetDoc()->ConnectionInfo();
    EXPECT_EQ(kept->Get(key::kEthAddress), "192.168.0.10");
    EXPECT_EQ(kept->Get(key::kEthPort), "10001");
    EXPECT_EQ(kept->Get(key::kEthUser), "robot");
    EXPECT_EQ(kept->Get(key::kEthPassword), "pw");
    EXPECT_EQ(settings.GetEthPort(), "10001");
}

TEST_F(ConnectDialogTest, LoginEnablesUserPasswordAndRemember) {
    settings.GetEthLogin() = 0;
    // With login off the user edit starts disabled; checking login enables user, password and
    // remember together.
    CEthernetSettingsDlg page(settings);
    EXPECT_FALSE(page.UserEdit()->isEnabled());
    page.LoginBox()->setChecked(true);
    EXPECT_TRUE(page.UserEdit()->isEnabled());
    EXPECT_TRUE(page.PasswordEdit()->isEnabled());
    EXPECT_TRUE(page.RememberBox()->isEnabled());
}

TEST_F(ConnectDialogTest, EnterInThePortEditPressesOk) {
    CTargetPropertyDlg dialog(nullptr, MakeSetup(ports));
    dialog.Tabs()->setCurrentIndex(CTargetPropertyDlg::kEthernetTab);
    dialog.show();
    QSpinBox* port = dialog.EthernetPage()->PortEdit();
    port->setFocus();
    // The key goes to the focused spin box, not the dialog, so this checks that Return reaches OK
    // from the field.
    QTest::keyClick(port, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.TargetDoc());
    EXPECT_EQ(dialog.TargetDoc()->ConnectionKind(), core::kConnectionEthernet);
}

TEST_F(ConnectDialogTest, AnIncompleteAddressIsRefusedInTheProjectAndInAnAddressCell) {
    // An octet above 255 and a three-part address are refused alike by the project dialog and the
    // address cell, each with one message starting with the same text.
    for (const char* typed : {"300.1.1.1", "192.168.5"}) {
        ui->Clear();
        CTargetPropertyDlg project(nullptr, MakeSetup(ports));
        project.Tabs()->setCurrentIndex(CTargetPropertyDlg::kEthernetTab);
        project.EthernetPage()->AddressEdit()->setText(typed);
        project.accept();
        EXPECT_EQ(project.result(), QDialog::Rejected) << typed;
        EXPECT_FALSE(project.TargetDoc()) << typed;

        CInputIPDlg cell;
        cell.SetAddress(0xC0A80001u);
        cell.AddressEdit()->setText(typed);
        cell.accept();
        EXPECT_EQ(cell.result(), QDialog::Rejected) << typed;
        // The refused cell keeps the address it was given before.
        EXPECT_EQ(cell.Address(), 0xC0A80001u) << typed;

        ASSERT_EQ(ui->Texts().size(), 2u) << typed;
        const QString refused =
            QStringLiteral("\"%1\" is not a valid IP address.").arg(QString::fromLatin1(typed));
        for (const QString& text : ui->Texts())
            EXPECT_TRUE(text.startsWith(refused)) << text.toStdString();
    }
}

TEST_F(ConnectDialogTest, InputIpAddressShowsAndReturnsThePackedAddress) {
    CInputIPDlg dialog;
    // The address packs one octet per byte, first octet highest: 0xC0A80001 shows as 192.168.0.1.
    dialog.SetAddress(0xC0A80001u);
    EXPECT_EQ(dialog.AddressEdit()->text(), "192.168.0.1");
    dialog.AddressEdit()->setText("10.0.0.254");
    dialog.reject();
    EXPECT_EQ(dialog.Address(), 0xC0A80001u);
    dialog.accept();
    EXPECT_EQ(dialog.Address(), 0x0A0000FEu);

    widget::CIpAddressEdit edit;
    edit.SetAddressText("300.1.1.1");
    EXPECT_TRUE(edit.IsBlank());
    edit.setText("10.1");
    EXPECT_EQ(edit.AddressText(), "10.1.0.0");
}

}  // namespace
}  // namespace gui::common::dlg
