// The alarm history and the access level against the fake controller over
// a pseudo-terminal, through the real document.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/zan/dlg/maintenance/zanaccessleveldialog.h"
#include "gui/zan/dlg/maintenance/zanlogdialog.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/tempdir.h"
#include "tests/support/zandocument.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

namespace gui::zan::dlg {
namespace {

using testsupport::FakeController;
namespace key = core::conninfo;

class MaintenanceEndToEnd : public ::testing::Test {
protected:
    // Connects the real document to the fake controller over a pseudo-terminal. A failed ASSERT in
    // SetUp skips the test body, and TearDown disconnects.
    void SetUp() override {
        document = testsupport::ConnectZanOverPty(fake);
        ASSERT_TRUE(document);
    }
    void TearDown() override { document->Disconnect(); }

    static void Click(QWidget& dialog, const char* name) {
        auto* button = dialog.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_TRUE(button && button->isEnabled()) << name;
        button->click();
        QApplication::processEvents();
    }
    // The lines after the connection's probe.
    QList<QByteArray> Sent() const { return fake.lines().mid(1); }

    FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
    QWidget window;
    testgui::ScopedUiServices ui;
    testsupport::TempDir temp;
};

TEST_F(MaintenanceEndToEnd, AlarmLogReadShownSavedAndReopened) {
    // Each expectation pairs a command line with its reply. Replies use CR line ends, and a read
    // reply is framed by BEGIN and END.
    fake.Expect("@!READ VER", "BEGIN\rV1.00\r\rEND\r");
    fake.Expect("@!READ OPT", "BEGIN\rOPT1\r\rEND\r");
    fake.Expect("@!READ RBT", "BEGIN\rRBT1\r\rEND\r");
    // The third entry has no detail fields after its alarm text.
    fake.Expect("@!READ LOG",
                "BEGIN\r"
                "1:24/01/02,12:34:56,12.34:MAIN,A,3:17,5,1,0,2,4,100,200,300,400,500,600,1\r"
                "2:24/01/03,01:02:03,5.6:SUB,O,1:2,3,0,0,0,0,1,2,3,4,5,6,0\r"
                "3:2024/05/01,09:12:40,12.600:SYS,Emergency stop on\r"
                "\rEND\r");
    std::unique_ptr<CZanLogDialog> dialog(new CZanLogDialog(
        CZanLogDialog::Controller{.document = document, .window = &window, .gripperBoard = {}},
        &window));
    // Nothing is stored yet, so the configuration reads come before the log read.
    EXPECT_EQ(Sent(), (QList<QByteArray>{"@!READ VER", "@!READ OPT", "@!READ RBT", "@!READ LOG"}));
    const auto* list = dialog->findChild<QTreeView*>(QStringLiteral("alarmList"));
    ASSERT_EQ(list->model()->rowCount(), 3);
    EXPECT_EQ(list->model()->index(1, 3).data().toString(), u"5.6");
    // Details are taken from each entry's detail fields.
    EXPECT_EQ(dialog->Details(0)[1], u"Auto Mode(Programming Box)");
    EXPECT_EQ(dialog->Details(1)[15], u"None");

    const QString path = temp.file(QStringLiteral("robot.alr"));
    ui->QueueFile(path);
    Click(*dialog, "save");
    ASSERT_EQ(ui->Texts().back(), u"Completed.");

    std::unique_ptr<CZanLogDialog> offline(new CZanLogDialog(path, &window));
    const auto* rows = offline->findChild<QTreeView*>(QStringLiteral("alarmList"));
    // Also the alarm the controller logged without its details.
    ASSERT_EQ(rows->model()->rowCount(), 3);
    // The reopened file must match the live list in the first four columns and in every row's
    // details.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(rows->model()->index(row, column).data(),
                      list->model()->index(row, column).data());
        EXPECT_EQ(offline->Details(row), dialog->Details(row));
    }
    // Sections saved from the CR-framed replies read back with CRLF line ends.
    EXPECT_EQ(offline->Sections().version, u"V1.00\r\n");
    EXPECT_EQ(offline->Sections().robot, u"RBT1\r\n");
}

TEST_F(MaintenanceEndToEnd, AccessLevelSendsItsPasswordAfterReady) {
    fake.Expect("@?ACCESS", "1\rOK\r");
    CZanAccessLevelDialog dialog(document, &window);
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("level1"))->isChecked());

    // At level 0 the password is sent only after "$access" is answered READY.
    fake.Expect("$access", "READY\r");
    fake.Expect("s3cret", "OK\r");
    fake.Expect("@?ACCESS", "0\rOK\r");
    dialog.findChild<QRadioButton*>(QStringLiteral("level0"))->setChecked(true);
    dialog.findChild<QLineEdit*>(QStringLiteral("password"))->setText(QStringLiteral("s3cret"));
    Click(dialog, "setAccessLevel");
    const QList<QByteArray> sent = Sent();
    ASSERT_GE(sent.size(), 5);
    // The lines go in this order: the query made when the dialog opens, "$access", the level, then
    // the password; the last line is the query that reads the level back.
    EXPECT_EQ(sent.mid(0, 4), (QList<QByteArray>{"@?ACCESS", "$access", "0", "s3cret"}));
    EXPECT_EQ(sent.back(), "@?ACCESS");
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("level0"))->isChecked());
    EXPECT_TRUE(ui->Boxes().empty());
}

}  // namespace
}  // namespace gui::zan::dlg
