// The dialogs and wizards of the controller window as the user meets them:
// a wizard's first page, an alarm history saved and opened again, and an
// address the controller must never be sent.

#include "gui/common/frame/framecommands.h"
#include "gui/common/widget/ipaddressedit.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journey.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using testsupport::Journey;
namespace cmd = gui::common::frame::cmd;

gui::zan::frame::CZanTargetFrame* OpenLine1(Journey& journey) {
    return qobject_cast<gui::zan::frame::CZanTargetFrame*>(journey.OpenController("Line1"));
}

// A file dialog answered as the user does: the path typed into its name
// field, then Enter.
std::function<void(QDialog&)> TypePath(const QString& path) {
    return [path](QDialog& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        testsupport::Click(name);
        testsupport::Key(Qt::Key_A, Qt::ControlModifier, name);
        testsupport::Type(path, name);
        testsupport::Key(Qt::Key_Return, Qt::NoModifier, name);
    };
}

TEST(Dialogs, TheStandardCoordinateWizardShowsItsGuidanceAtOnce) {
    Journey journey;
    journey.AddEthernetController(QStringLiteral("Line1"));
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);

    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kStdCoord)));
    QWidget* wizard = testsupport::WaitForWindow(QStringLiteral("stdCoordWizard"));
    ASSERT_TRUE(wizard);
    auto* guidance = testsupport::Find<QPlainTextEdit>(wizard, QStringLiteral("guidance"));
    ASSERT_TRUE(guidance);
    EXPECT_EQ(guidance->toPlainText(),
              QStringLiteral("Select the desired options and press [Next] to continue."));
    EXPECT_TRUE(testsupport::FindButton(wizard, QStringLiteral("Next >"))->isEnabled());
    EXPECT_EQ(journey.Boxes().Texts(), QStringList{});
}

TEST(Dialogs, AnAlarmHistorySavedFromTheControllerOpensAgainFromTheFileMenu) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    fake.Expect({.expect = "@!READ LOG",
                 .reply = "BEGIN\r"
                          "1:2024/05/01,09:12:40,12.600:SYS,Emergency stop on\r"
                          "2:2024/05/01,09:15:02,3.1:MAIN,A,3:17,5,1,0,2,4,100,200,300,400,500,"
                          "600,1\r"
                          "\rEND\r",
                 .repeat = true});
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);

    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kAlarmHistory)));
    QWidget* live = testsupport::WaitForWindow(QStringLiteral("alarmHistoryDialog"));
    ASSERT_TRUE(live);
    auto* liveList = testsupport::Find<QAbstractItemView>(live, QStringLiteral("alarmList"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return liveList->model()->rowCount() == 2; }));

    const QString path = QDir::tempPath() + QStringLiteral("/armdeck-journey-alarms-") +
                         QString::number(QCoreApplication::applicationPid()) +
                         QStringLiteral(".alr");
    QFile::remove(path);
    journey.Boxes().Drive(QStringLiteral("QFileDialog"), TypePath(path));
    journey.Boxes().Answer(QStringLiteral("Completed."), QMessageBox::Ok);
    testsupport::Click(testsupport::Find<QPushButton>(live, QStringLiteral("save")));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return journey.Boxes().Pending() == 0; }));

    journey.Boxes().Drive(QStringLiteral("QFileDialog"), TypePath(path));
    ASSERT_TRUE(testsupport::ChooseMenu(
        journey.ProjectWindow(),
        {QStringLiteral("&File"), QStringLiteral("Open &Alarm History File...")}));
    QWidget* offline = nullptr;
    ASSERT_TRUE(testsupport::WaitUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != live && top->isVisible() && top->objectName() == u"alarmHistoryDialog")
                offline = top;
        }
        return offline != nullptr;
    }));
    auto* rows = testsupport::Find<QAbstractItemView>(offline, QStringLiteral("alarmList"));
    ASSERT_EQ(rows->model()->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(rows->model()->index(row, column).data(),
                      liveList->model()->index(row, column).data());
    }
    EXPECT_FALSE(journey.Boxes().Texts().contains(QStringLiteral("Format is invalid.")));
    QFile::remove(path);
}

TEST(Dialogs, AControllerAddressOfThreeHundredIsRefusedAndNeverSent) {
    Journey journey;
    testsupport::FakeController& fake = journey.AddEthernetController(QStringLiteral("Line1"));
    fake.Expect({.expect = "$getcmu", .reply = "38400,8,1,1,1,0\rOK\r", .repeat = true});
    fake.Expect({.expect = "$geteth 1", .reply = "192.168.0.10\rOK\r", .repeat = true});
    fake.Expect({.expect = "$geteth 2", .reply = "255.255.255.0\rOK\r", .repeat = true});
    fake.Expect({.expect = "$geteth 3", .reply = "192.168.0.1\rOK\r", .repeat = true});
    fake.Expect({.expect = "$geteth 4", .reply = "23\rOK\r", .repeat = true});
    ASSERT_TRUE(journey.Start());
    auto* window = OpenLine1(journey);
    ASSERT_TRUE(window);

    journey.Boxes().Answer(QStringLiteral("\"300.1.1.1\" is not a valid IP address."),
                           QMessageBox::Ok);
    bool stayedOpen = false;
    journey.Boxes().Drive(QStringLiteral("controllerCommSettingDialog"), [&](QDialog& dialog) {
        auto* address = dialog.findChildren<gui::common::widget::CIpAddressEdit*>().value(0);
        ASSERT_TRUE(address);
        testsupport::Click(address);
        testsupport::Key(Qt::Key_A, Qt::ControlModifier, address);
        testsupport::Type(QStringLiteral("300.1.1.1"), address);
        testsupport::Click(testsupport::FindButton(&dialog, QStringLiteral("OK")));
        stayedOpen = dialog.isVisible();
        testsupport::Click(testsupport::FindButton(&dialog, QStringLiteral("Cancel")));
    });
    ASSERT_TRUE(Journey::ChooseMenu(window, window->Commands().Action(cmd::kCommunicationSetting)));
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(journey.Boxes().Texts().join(u'\n').contains(u"is not a valid IP address."));
    for (const QByteArray& line : fake.lines())
        EXPECT_FALSE(line.startsWith("$seteth")) << line.toStdString();
}

}  // namespace
