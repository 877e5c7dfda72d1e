// Wizards against the fake controller over a pseudo-terminal, through the
// real document: the temporary calibration with its moves, Stop during a
// move, and the 3-point standard-coordinate method to its set result.

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/zan/dlg/calibration/zancalibrationwizdlg.h"
#include "gui/zan/dlg/calibration/zancalibrationwizpages.h"
#include "gui/zan/dlg/stdcoord/zanstdcoordwizdlg.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/zandocument.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace gui::zan::dlg {
namespace {

using common::dlg::WizardSheet;
using testsupport::FakeController;
namespace key = core::conninfo;

// Connects a real document to the scripted controller over a pseudo-terminal. The wizard context
// then gets that document, an owner widget, a fixed robot 1 and a clock that jumps ahead.
class WizardEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        document = testsupport::ConnectZanOverPty(fake);
        ASSERT_TRUE(document);
        context.document = document;
        context.window = &owner;
        // Robot 1 is why every expected command carries "[1]".
        context.selectedRobot = [] { return 1; };
        // The pauses pass at once: each reading of the clock is 600 ms on.
        context.steadyNow = [this] { return now += std::chrono::milliseconds(600); };
    }
    // Disconnects so the connection's session ends before the scripted controller is destroyed.
    void TearDown() override { document->Disconnect(); }

    // Events are processed first, so that button states the sheet has posted are applied before
    // the check. They are processed again afterwards, so the click's effects have run when Press
    // returns.
    static void Press(WizardSheet& sheet, const char* name) {
        QApplication::processEvents();
        auto* button = sheet.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << name;
        button->click();
        QApplication::processEvents();
    }
    // The lines after the connection's probe.
    QList<QByteArray> Sent() const { return fake.lines().mid(1); }

    // The scripted controller is declared before the document so that it outlives it.
    FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
    QWidget owner;
    testgui::ScopedUiServices ui;
    std::chrono::steady_clock::time_point now{};
    WizardContext context;
};

// For each k from 0 to 3, step 9 reports a position, the arm moves there, and step 10 follows.
// Then step 11 runs, and step 12 reports the result, to which the arm moves last.
TEST_F(WizardEndToEnd, TemporaryCalibrationMovesToTheReportedPositions) {
    QList<QByteArray> expected;
    for (int k = 0; k < 4; ++k) {
        // With k = 2, this gives the position "100.0 2.5 20.0", the step "$vcalib_a[1] 9,2" and
        // the move "@MOVE P,100.0 2.5 20.0".
        const QByteArray position = "100.0 " + QByteArray::number(k) + ".5 20.0";
        const QByteArray step9 = "$vcalib_a[1] 9," + QByteArray::number(k);
        const QByteArray move = "@MOVE P," + position;
        const QByteArray step10 = "$vcalib_a[1] 10," + QByteArray::number(k);
        fake.Expect(step9, position + "\rOK\r");
        fake.Expect(move, "END\r");
        fake.Expect(step10, "END\r");
        expected << step9 << move << step10;
    }
    fake.Expect("$vcalib_a[1] 11", "OK\r");
    fake.Expect("$vcalib_a[1] 12", "5.0 6.0 7.0\rOK\r");
    fake.Expect("@MOVE P,5.0 6.0 7.0", "END\r");
    expected << "$vcalib_a[1] 11"
             << "$vcalib_a[1] 12"
             << "@MOVE P,5.0 6.0 7.0";

    CZanCalibrationWizDlg sheet(context, 1);
    sheet.show();
    sheet.SetActivePage(CZanCalibrationWizDlg::kAutoClbTmp);
    auto* page = static_cast<CZanCalibrationWizAutoClbTmp*>(sheet.ActivePage());
    // The click returns only after the whole sequence has run, since the sent lines are compared
    // straight after it.
    page->findChild<QPushButton*>(QStringLiteral("start"))->click();
    EXPECT_EQ(Sent(), expected);
    EXPECT_TRUE(fake.unexpected().isEmpty());
    EXPECT_EQ(page->Step(), 1);
    // No message box means that no step reported a failure to the user.
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST_F(WizardEndToEnd, StopDuringAMoveSendsTheStopCodeAndNoFurtherStep) {
    fake.Expect("$vcalib_a[1] 9,0", "1.0 2.0 3.0\rOK\r");
    // With no reply to the move, the start click stays waiting until Stop is pressed.
    fake.Expect("@MOVE P,1.0 2.0 3.0", "");  // the move ends only when stopped
    // The stop code is answered with END, which ends the pending move.
    fake.Expect(QByteArray("\x03"), "END\r");

    CZanCalibrationWizDlg sheet(context, 1);
    sheet.show();
    sheet.SetActivePage(CZanCalibrationWizDlg::kAutoClbTmp);
    auto* page = sheet.ActivePage();
    auto* stop = page->findChild<QPushButton*>(QStringLiteral("stop"));
    // Stop is pressed once the move has reached the controller.
    QTimer watch;
    // The timer can fire during the start click only because that click's wait processes events.
    // It is checked every 5 ms.
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // Stop is pressed only once the move line has reached the controller and the button is
        // enabled, so the stop lands in the middle of the move and not before it.
        if (fake.lines().contains("@MOVE P,1.0 2.0 3.0") && stop->isEnabled())
            stop->click();
    });
    watch.start();
    page->findChild<QPushButton*>(QStringLiteral("start"))->click();
    watch.stop();
    // After the stop code, neither step 10 nor a later step is sent.
    EXPECT_EQ(Sent(), (QList<QByteArray>{"$vcalib_a[1] 9,0", "@MOVE P,1.0 2.0 3.0", "\x03"}));
    // Start is enabled again and the page is back at step 0, so the sequence can be run anew.
    EXPECT_TRUE(page->findChild<QPushButton*>(QStringLiteral("start"))->isEnabled());
    EXPECT_EQ(static_cast<CZanCalibrationWizAutoClbTmp*>(page)->Step(), 0);
}

TEST_F(WizardEndToEnd, ThreePointMethodToItsSetResult) {
    // Every command not otherwise scripted is answered "OK".
    fake.SetFallbackReply("OK\r");
    // Repeat lets all three position reads get the same reply.
    fake.Expect({.expect = "$where[1]", .reply = "1200 -340 0 0 0 0\rOK\r", .repeat = true});
    // The finish page shows these values cut to three decimals: 350.12345 shows as "350.123", and
    // 249.9999 as "249.999", not rounded up to 250.
    fake.Expect("$crd_3pt[1] 2", "350.12345,249.9999,-120,45\rOK\r");

    CZanStdCoordWizDlg sheet(context, 1);
    sheet.show();
    // Selects the three-point method, so that Next leads to the k3Pt page.
    sheet.findChild<QRadioButton*>(QStringLiteral("method1"))->setChecked(true);
    Press(sheet, WizardSheet::kNextName);
    ASSERT_EQ(sheet.ActiveIndex(), CZanStdCoordWizDlg::k3Pt);
    QWidget* page = sheet.ActivePage();
    // Each Enter click sends its step (3, 4 and 5) followed by a position read.
    for (const char* enter : {"enterP1", "enterP2", "enterP3"}) {
        page->findChild<QPushButton*>(QLatin1String(enter))->click();
        QApplication::processEvents();
    }
    // The first value of the position reply, 1200, fills P3's X field.
    EXPECT_EQ(page->findChild<QLineEdit*>(QStringLiteral("p3X"))->text(), QStringLiteral("1200"));
    // The direction is left as it is, and it goes out as "$crd_3pt[1] 6,0".
    Press(sheet, WizardSheet::kNextName);  // direction X+
    // A distance of 300 goes out as "$crd_3pt[1] 7,300".
    page->findChild<QLineEdit*>(QStringLiteral("distance"))->setText(QStringLiteral("300"));
    Press(sheet, WizardSheet::kNextName);
    // The calculation sends "$crd_3pt[1] 2", whose reply fills the finish page.
    Press(sheet, WizardSheet::kNextName);  // calculate
    ASSERT_EQ(sheet.ActiveIndex(), CZanStdCoordWizDlg::kFinish);
    QWidget* finish = sheet.ActivePage();
    EXPECT_EQ(finish->findChild<QLineEdit*>(QStringLiteral("armLengthX"))->text(),
              QStringLiteral("350.123"));
    EXPECT_EQ(finish->findChild<QLineEdit*>(QStringLiteral("armLengthY"))->text(),
              QStringLiteral("249.999"));
    EXPECT_EQ(finish->findChild<QLineEdit*>(QStringLiteral("offsetY"))->text(),
              QStringLiteral("45"));
    // Finish sends "$crd_3pt[1] 1" and closes the sheet.
    Press(sheet, WizardSheet::kFinishName);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(Sent(),
              (QList<QByteArray>{"$crd_3pt[1] 0", "$crd_3pt[1] 3", "$where[1]", "$crd_3pt[1] 4",
                                 "$where[1]", "$crd_3pt[1] 5", "$where[1]", "$crd_3pt[1] 6,0",
                                 "$crd_3pt[1] 7,300", "$crd_3pt[1] 2", "$crd_3pt[1] 1"}));
    EXPECT_TRUE(ui->Boxes().empty());
}

}  // namespace
}  // namespace gui::zan::dlg
