// The controller's and the vision unit's communication settings: what is
// read, what OK sends for each change, and the whole exchange with the fake
// controller over a pseudo-terminal.

#include "gui/zan/dlg/zancontrollercommsettingdlg.h"
#include "gui/zan/dlg/zanulm5commsettingdlg.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "gui/common/widget/ipaddressedit.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/fakedocument.h"
#include "tests/support/zandocument.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace gui::zan::dlg {
namespace {

using namespace Qt::StringLiterals;
using testsupport::FakeDocument;
using Arguments = core::IFCommand::Arguments;

// Sends of one command id, as their arguments.
std::vector<Arguments> Sent(const FakeDocument& document, std::uint32_t id) {
    // Sent collects the arguments of every recorded command with this id, in the order they were
    // sent.
    std::vector<Arguments> sent;
    for (const auto& command : document.CommandsWithId(id))
        sent.push_back(command.arguments);
    return sent;
}

// Reply builds a scripted step that answers with this Latin-1 text.
FakeDocument::Step Reply(const char* text) {
    return {.reply = QString::fromLatin1(text)};
}

class ControllerCommSettingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The serial read (0x25) puts the settings straight into the store. The tuple order, as
        // the write below shows, is baud, bit, stop, parity, flow, final, so parity 1 shows as
        // "odd" and final 1 as "CR".
        document->Script(0x25, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                             core::CCmus settings;
                             settings.Add({0, {38400, 8, 2, 1, 1, 1}});
                             store.SetCmus(settings);
                         }});
        // The four Ethernet reads (0x26) are answered in order: address, mask, gateway, port.
        // Their trailing CRLF does not appear in the fields.
        for (const char* reply :
             {"192.168.0.10\r\n", "255.255.255.0\r\n", "192.168.0.1\r\n", "23\r\n"})
            document->Script(0x26, Reply(reply));
        ASSERT_TRUE(dialog.ReadSettings());
        // The read commands are cleared so that each test sees only what OK sends.
        document->ClearRecords();
    }

    QComboBox& List(int serial) { return *dialog.Widgets().serial[serial]; }

    testgui::ScopedUiServices ui;
    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    // The dialog is declared after the document, and members are initialised in declaration order,
    // so the document exists before the dialog is built.
    CZanControllerCommSettingDlg dialog{nullptr, document};
};

TEST_F(ControllerCommSettingTest, ReadValuesAreShown) {
    using D = CZanControllerCommSettingDlg;
    EXPECT_EQ(List(D::kBaud).currentText(), u"38400"_s);
    EXPECT_EQ(List(D::kStop).currentText(), u"2"_s);
    EXPECT_EQ(List(D::kParity).currentText(), u"odd"_s);
    EXPECT_EQ(List(D::kFinal).currentText(), u"CR"_s);
    EXPECT_EQ(dialog.Widgets().address->AddressText(), u"192.168.0.10"_s);
    EXPECT_EQ(dialog.Widgets().port->value(), 23);
}

TEST_F(ControllerCommSettingTest, OkSendsOnlyWhatChanged) {
    // OK with nothing changed sends nothing and still accepts the dialog.
    dialog.Widgets().ok->click();
    EXPECT_TRUE(document->Commands().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    List(CZanControllerCommSettingDlg::kParity).setCurrentIndex(2);
    dialog.Widgets().port->setValue(5000);
    dialog.Widgets().ok->click();
    // A single parity change sends the whole serial set again, with parity index 2 as "2".
    EXPECT_EQ(Sent(*document, 0x1025), (std::vector<Arguments>{{{u"baud"_s, u"38400"_s},
                                                                {u"bit"_s, u"8"_s},
                                                                {u"stop"_s, u"2"_s},
                                                                {u"parity"_s, u"2"_s},
                                                                {u"flow"_s, u"1"_s},
                                                                {u"final"_s, u"1"_s}}}));
    // The port goes out as cmdno 4, followed by cmdno 0 with empty data, which ends every batch of
    // Ethernet writes.
    EXPECT_EQ(Sent(*document, 0x1026),
              (std::vector<Arguments>{{{u"cmdno"_s, u"4"_s}, {u"data"_s, u"5000"_s}},
                                      {{u"cmdno"_s, u"0"_s}, {u"data"_s, u""_s}}}));
}

TEST_F(ControllerCommSettingTest, EveryFailedWriteIsShownAndKeepsTheDialogOpen) {
    dialog.Widgets().address->SetAddressText(u"10.0.0.2"_s);
    dialog.Widgets().gateway->SetAddressText(u"10.0.0.1"_s);
    // The first 0x1026 succeeds with the default step, and the second is refused with the scripted
    // result.
    document->Script(0x1026, {});
    document->Script(0x1026, {.result = 0xF0010002});
    dialog.show();
    dialog.Widgets().ok->click();
    // The address went out, the gateway was refused, and the address is
    // still applied; the refusal is shown although the apply succeeded.
    EXPECT_EQ(Sent(*document, 0x1026),
              (std::vector<Arguments>{{{u"cmdno"_s, u"1"_s}, {u"data"_s, u"10.0.0.2"_s}},
                                      {{u"cmdno"_s, u"3"_s}, {u"data"_s, u"10.0.0.1"_s}},
                                      {{u"cmdno"_s, u"0"_s}, {u"data"_s, u""_s}}}));
    // The refusal produces exactly one box, and the dialog stays open.
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(ControllerCommSettingTest, AnIncompleteAddressIsRefusedAndNothingIsSent) {
    dialog.show();
    // The parity is changed first, so a serial write would be sent if OK went ahead.
    List(CZanControllerCommSettingDlg::kParity).setCurrentIndex(2);
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"300.1.1.1", "\"300.1.1.1\" is not a valid IP address."},
                 {"192.168.5", "\"192.168.5\" is not a valid IP address."},
                 {"1.2.3.4.5", "\"1.2.3.4.5\" is not a valid IP address."},
                 {"10..0.1", "\"10..0.1\" is not a valid IP address."}};
    for (const auto& c : cases) {
        ui->Clear();
        common::widget::CIpAddressEdit& edit = *dialog.Widgets().address;
        edit.clear();
        // The address is typed key by key into a cleared field; the next check shows the field
        // keeps exactly the typed text.
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.typed));  // nothing changed behind the user
        dialog.Widgets().ok->click();
        ASSERT_EQ(ui->Boxes().size(), 1u) << c.typed;
        EXPECT_TRUE(ui->Boxes()[0].text.startsWith(QString::fromLatin1(c.shown))) << c.typed;
        // With an invalid address, not even the pending serial change is sent.
        EXPECT_TRUE(document->Commands().empty()) << c.typed;
        EXPECT_TRUE(dialog.isVisible());
    }
    // Leaving the field says so as well, once.
    ui->Clear();
    dialog.Widgets().address->setText(u"10.0.0.256"_s);
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    // The focus-out is sent twice, with events processed after each, yet only one box appears.
    QCoreApplication::sendEvent(dialog.Widgets().address, &tab);
    QCoreApplication::processEvents();
    QCoreApplication::sendEvent(dialog.Widgets().address, &tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(ui->Boxes().size(), 1u);

    // With a valid address the pending parity change is sent once, and the address goes out as
    // cmdno 1 before the closing cmdno 0.
    dialog.Widgets().address->setText(u"10.0.0.7"_s);
    dialog.Widgets().ok->click();
    EXPECT_EQ(Sent(*document, 0x1026),
              (std::vector<Arguments>{{{u"cmdno"_s, u"1"_s}, {u"data"_s, u"10.0.0.7"_s}},
                                      {{u"cmdno"_s, u"0"_s}, {u"data"_s, u""_s}}}));
    EXPECT_EQ(Sent(*document, 0x1025).size(), 1u);
}

TEST(CommSettingPorts, APortAsReadIsShownAsItCameAndOnlyAChangeIsWritten) {
    const struct {
        const char* reply;
        QString shown;
        QString controllerStepped;
        QString visionStepped;
    } cases[] = {{"abc", u"abc"_s, u"1"_s, u"1"_s},
                 {"70000", u"70000"_s, u"65535"_s, u"65525"_s},
                 {"0", u"0"_s, u"1"_s, u"1"_s},
                 {"65530", u"65530"_s, u"65531"_s, u"65525"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        testgui::ScopedUiServices ui;
        auto controller = FakeDocument::Create();
        // The serial read succeeds but puts no settings into the store.
        controller->Script(0x25, {});
        for (const char* reply : {"192.168.0.10", "255.255.255.0", "192.168.0.1", c.reply})
            controller->Script(0x26, Reply(reply));
        CZanControllerCommSettingDlg controllerDialog(nullptr, controller);
        auto vision = FakeDocument::Create();
        // The vision dialog reads only address, mask and port, all through 0x38.
        for (const char* reply : {"192.168.0.20", "255.255.255.0", c.reply})
            vision->Script(0x38, Reply(reply));
        CZanULM5CommSettingDlg visionDialog(nullptr, vision);
        ASSERT_TRUE(controllerDialog.ReadSettings());
        ASSERT_TRUE(visionDialog.ReadSettings());
        controller->ClearRecords();
        vision->ClearRecords();

        EXPECT_EQ(controllerDialog.Widgets().port->text(), c.shown);
        EXPECT_EQ(visionDialog.Widgets().port->text(), c.shown);
        // A port shown as it came but not touched counts as unchanged, so OK writes nothing in
        // either dialog.
        controllerDialog.Widgets().ok->click();
        visionDialog.Widgets().ok->click();
        EXPECT_TRUE(controller->Commands().empty());
        EXPECT_TRUE(vision->Commands().empty());

        // Stepped by the user: pulled into range and written.
        controllerDialog.Widgets().port->stepUp();
        visionDialog.Widgets().port->stepUp();
        EXPECT_EQ(controllerDialog.Widgets().port->text(), c.controllerStepped);
        EXPECT_EQ(visionDialog.Widgets().port->text(), c.visionStepped);
        controllerDialog.Widgets().ok->click();
        visionDialog.Widgets().ok->click();
        // The first write to each device carries the stepped port.
        EXPECT_EQ(Sent(*controller, 0x1026).at(0).at(u"data"_s), c.controllerStepped);
        EXPECT_EQ(Sent(*vision, 0x103A).at(0).at(u"data"_s), c.visionStepped);
    }
}

TEST(IpAddressEntries, OnlyFourNumbersFrom0To255AreAnAddress) {
    using common::widget::CIpAddressEdit;
    // A complete address is four dot-separated numbers from 0 to 255. Leading zeros are allowed,
    // but an extra part, an empty part, a trailing space or a number above 255 is not.
    for (const char* complete : {"0.0.0.0", "255.255.255.255", "192.168.001.010", "10.0.0.1"})
        EXPECT_TRUE(CIpAddressEdit::IsCompleteAddress(QString::fromLatin1(complete))) << complete;
    for (const char* incomplete : {"", "300.1.1.1", "192.168.5", "1.2.3.4.5", "10..0.1", "1.2.3.",
                                   "1.2.3.4 ", "1.2.3.0256", "a.b.c.d"})
        EXPECT_FALSE(CIpAddressEdit::IsCompleteAddress(QString::fromLatin1(incomplete)))
            << incomplete;
}

TEST(ControllerCommSetting, UnreadableRepliesSendNothingInvented) {
    testgui::ScopedUiServices ui;
    auto document = FakeDocument::Create();
    document->Script(0x25, {.action = [](core::IFCommand&, core::IFDataManager& store) {
                         core::CCmus settings;
                         // The baud 4800 and the parity 7 are not offered in the lists, so those
                         // lists show no selection.
                         settings.Add({0, {4800, 8, 1, 7, 0, 0}});
                         store.SetCmus(settings);
                     }});
    // The address is above 255 and the mask is not an address, so both fields stay blank. The
    // gateway and port are valid.
    for (const char* reply : {"192.168.0.300", "garbage", "10.0.0.1", "80"})
        document->Script(0x26, Reply(reply));
    CZanControllerCommSettingDlg dialog(nullptr, document);
    ASSERT_TRUE(dialog.ReadSettings());
    EXPECT_EQ(dialog.Widgets().serial[CZanControllerCommSettingDlg::kBaud]->currentIndex(), -1);
    EXPECT_EQ(dialog.Widgets().serial[CZanControllerCommSettingDlg::kParity]->currentIndex(), -1);
    EXPECT_TRUE(dialog.Widgets().address->IsBlank());
    document->ClearRecords();

    // Index 0 of the bits list is "7", as the write below shows.
    dialog.Widgets().serial[CZanControllerCommSettingDlg::kBits]->setCurrentIndex(0);
    dialog.Widgets().ok->click();
    // The values the lists do not offer go back as read; blank addresses
    // send nothing.
    const auto serial = Sent(*document, 0x1025);
    ASSERT_EQ(serial.size(), 1u);
    EXPECT_EQ(serial[0].at(u"baud"_s), u"4800"_s);
    // Baud and parity, which the lists could not show, are sent back as read.
    EXPECT_EQ(serial[0].at(u"bit"_s), u"7"_s);
    EXPECT_EQ(serial[0].at(u"parity"_s), u"7"_s);
    // Blank fields and unchanged values give no Ethernet write, not even the closing cmdno 0.
    EXPECT_TRUE(Sent(*document, 0x1026).empty());
}

TEST(ControllerCommSetting, FailedReadClosesWithoutWriting) {
    testgui::ScopedUiServices ui;
    auto document = FakeDocument::Create();
    // A failed serial read makes Run reject after one box. Only the read itself was sent.
    document->Script(0x25, {.result = 0x9000000E});
    CZanControllerCommSettingDlg dialog(nullptr, document);
    EXPECT_EQ(dialog.Run(), QDialog::Rejected);
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(document->Commands().size(), 1u);
}

TEST(VisionCommSetting, PortIsKeptInRangeAndShownPlusTen) {
    testgui::ScopedUiServices ui;
    auto document = FakeDocument::Create();
    for (const char* reply : {"192.168.0.20\r\n", "255.255.255.0\r\n", "5000\r\n"})
        document->Script(0x38, Reply(reply));
    CZanULM5CommSettingDlg dialog(nullptr, document);
    ASSERT_TRUE(dialog.ReadSettings());
    // The workstation port is shown as the read port plus ten: 5000 gives 5010.
    EXPECT_EQ(dialog.Widgets().workstationPort->text(), u"5010"_s);
    document->ClearRecords();

    // Values are bounded to 1 through 65525, so 70000 becomes 65525 (shown as 65535) and 0 becomes
    // 1 (shown as 11).
    dialog.Widgets().port->setValue(70000);
    EXPECT_EQ(dialog.Widgets().port->value(), 65525);
    EXPECT_EQ(dialog.Widgets().workstationPort->text(), u"65535"_s);
    dialog.Widgets().port->setValue(0);
    EXPECT_EQ(dialog.Widgets().port->value(), 1);
    EXPECT_EQ(dialog.Widgets().workstationPort->text(), u"11"_s);

    // Going back to the port as read counts as no change.
    dialog.Widgets().port->setValue(5000);
    dialog.Widgets().ok->click();
    EXPECT_TRUE(document->Commands().empty());
    dialog.Widgets().subnetMask->SetAddressText(u"255.255.0.0"_s);
    dialog.Widgets().ok->click();
    // The vision unit's mask goes out through 0x103A as cmdno 2, followed by the closing cmdno 0.
    EXPECT_EQ(Sent(*document, 0x103A),
              (std::vector<Arguments>{{{u"cmdno"_s, u"2"_s}, {u"data"_s, u"255.255.0.0"_s}},
                                      {{u"cmdno"_s, u"0"_s}, {u"data"_s, u""_s}}}));
}

TEST(CommSettingEndToEnd, ReadAndChangedPortOverAPseudoTerminal) {
    testgui::ScopedUiServices ui;
    testsupport::FakeController fake;
    auto document = testsupport::ConnectZanOverPty(fake);
    ASSERT_TRUE(document);

    // Each expected line is answered with the value and "\r", then "OK\r"; a write is answered
    // with "OK\r" alone.
    fake.Expect("$getcmu", "38400,8,1,1,1,0\rOK\r");
    fake.Expect("$geteth 1", "192.168.0.10\rOK\r");
    fake.Expect("$geteth 2", "255.255.255.0\rOK\r");
    fake.Expect("$geteth 3", "192.168.0.1\rOK\r");
    fake.Expect("$geteth 4", "23\rOK\r");
    fake.Expect("$seteth 4,5023", "OK\r");
    fake.Expect("$seteth 0", "OK\r");
    CZanControllerCommSettingDlg dialog(nullptr, document);
    ASSERT_TRUE(dialog.ReadSettings());
    EXPECT_EQ(dialog.Widgets().serial[CZanControllerCommSettingDlg::kParity]->currentText(),
              u"odd"_s);
    EXPECT_EQ(dialog.Widgets().gateway->AddressText(), u"192.168.0.1"_s);
    dialog.Widgets().port->setValue(5023);
    dialog.Widgets().ok->click();
    EXPECT_TRUE(ui->Boxes().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const QList<QByteArray> lines = fake.lines();
    // The comparison starts at "$getcmu" so that lines sent while connecting are not counted. The
    // dialog sends only the changed port and the closing command.
    EXPECT_EQ(lines.mid(lines.indexOf("$getcmu")),
              (QList<QByteArray>{"$getcmu", "$geteth 1", "$geteth 2", "$geteth 3", "$geteth 4",
                                 "$seteth 4,5023", "$seteth 0"}));
    document->Disconnect();
}

}  // namespace
}  // namespace gui::zan::dlg
