// The point trace and gripper dialogs against the fake controller over a
// pseudo-terminal, through the real document: a trace stopped while it
// moves, a gripper origin return, a stopped gripper move and a gripper
// generation.

#include "core/idatamanager.h"
#include "core/iftargetdoc.h"
#include "core/zan/zandatakinds.h"
#include "gui/zan/dlg/gripper/zangrippergendlg.h"
#include "gui/zan/dlg/gripper/zangripperorigindlg.h"
#include "gui/zan/dlg/gripper/zangrippertracedlg.h"
#include "gui/zan/dlg/pointtrace/pointtracedlg.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/gui/pointtrace/pointtracefixture.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"
#include "tests/support/zandocument.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace gui::zan::dlg {
namespace {

using testsupport::FakeController;

// Runs the dialogs over the real Zan document, connected through a pseudo-terminal to
// FakeController. The controller matches each expected line and sends its scripted reply.
class TraceEndToEnd : public ::testing::Test {
protected:
    // context is filled with what the dialogs read from their window: robot 1 selected, auto speed
    // 50, one coordinate line, and grippers 1 and 2 fitted.
    void SetUp() override {
        document = testsupport::ConnectZanOverPty(fake);
        ASSERT_TRUE(document);
        context.document = document;
        owner = std::make_unique<testgui::CountingFrame>(document);
        context.window = owner.get();
        context.frame = owner.get();
        context.selectedRobot = [] { return 1; };
        context.autoSpeedText = [] { return QStringLiteral("50"); };
        context.coordinateDataText = [] { return QStringLiteral("R1A=1,2,3,4\r\n"); };
        context.hasGripper = [](int gripper) { return gripper <= 2; };
    }
    void TearDown() override {
        // The owner frame is released before the document disconnects.
        owner.reset();
        if (document)
            document->Disconnect();
    }
    // Net holds on the close lock. Each false call takes one and each true call gives one back, so
    // 0 means every hold was returned.
    int Holds() const {
        int holds = 0;
        for (bool enable : owner->calls)
            holds += enable ? -1 : 1;
        return holds;
    }

    // The lines after the connection's probe.
    QList<QByteArray> Sent() const { return fake.lines().mid(1); }
    // Checks every message shown through the scripted UI services, not only the last one.
    bool BoxShown(const QString& part) {
        for (const QString& text : ui->Texts()) {
            if (text.contains(part))
                return true;
        }
        return false;
    }

    // Declared first, so it is destroyed last, after the document and the frame that use it.
    FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
    std::unique_ptr<testgui::CountingFrame> owner;
    testgui::ScopedUiServices ui;
    OperationWindow context;
};

TEST_F(TraceEndToEnd, TraceStoppedWhileItMoves) {
    core::CPnts points;
    core::CPnt point;
    point.number = 5;
    points.Add(point);
    // Point 5 is put straight into the store, so no point read goes over the line. The fake
    // expects the attribute read, the move, then the \x03 line that Stop sends, which gets a reply
    // carrying 3.1.
    document->DataManager()->SetPnts(points);
    fake.Expect("@!READ /ATTRIB/", "/ATTRIB/\rR1A=0,0,0,0\rEND\r");
    fake.Expect("@!MOVE[1] P,P5,S=50", "RUN\r");
    fake.Expect("\x03", "!NG=3.1\r");

    CPointTraceDlg dialog(context, owner.get());
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    dialog.show();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return !dialog.IsInitialising(); }));
    dialog.findChild<QCheckBox*>(QStringLiteral("optionSpeed"))->click();
    dialog.findChild<QLineEdit*>(QStringLiteral("optionSpeedValue"))->setText(QStringLiteral("50"));
    dialog.findChild<QPushButton*>(QStringLiteral("trace"))->click();
    auto* stop = dialog.findChild<QPushButton*>(QStringLiteral("stop"));
    ASSERT_TRUE(stop->isVisible());
    stop->click();
    // Stop's reply arrives asynchronously, so the test waits for IsReady before checking the lines
    // and the box.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return dialog.IsReady(); }));
    EXPECT_EQ(Sent(), (QList<QByteArray>{"@!READ /ATTRIB/", "@!MOVE[1] P,P5,S=50", "\x03"}));
    EXPECT_TRUE(BoxShown(QStringLiteral("3.1")));
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QStringLiteral("trace"))->isVisible());
    EXPECT_FALSE(dialog.IsBusy());
    EXPECT_EQ(Holds(), 0);
}

TEST_F(TraceEndToEnd, GripperOriginReturn) {
    // The query reply lights grippers 0 and 1 but not 2. The return answers RUN and then END 20 ms
    // later, after which perform2 shows again.
    fake.Expect("@?GORIGIN", "1,1,0,0,0\rOK\r");
    fake.Expect({.expect = "@!GORIGIN (2)", .reply = "RUN\r", .later = "END\r", .laterMs = 20});
    core::zan::CPrmsItem order;
    order.values.append({QStringLiteral("G"), QStringLiteral("12")});
    // The order comes through parameterValue, not over the line, so only the two GORIGIN lines are
    // expected.
    context.parameterValue = [&](const QString&, int, core::zan::CPrmsItem& item) {
        item = order;
        return true;
    };
    auto* dialog = new CZanGripperOriginDlg(context, owner.get());
    ASSERT_FALSE(dialog->Failed());
    EXPECT_TRUE(dialog->IsLit(0));
    EXPECT_TRUE(dialog->IsLit(1));
    EXPECT_FALSE(dialog->IsLit(2));
    dialog->show();
    dialog->findChild<QPushButton*>(QStringLiteral("perform2"))->click();
    auto* perform = dialog->findChild<QPushButton*>(QStringLiteral("perform2"));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return perform->isVisible(); }));
    EXPECT_EQ(Sent(), (QList<QByteArray>{"@?GORIGIN", "@!GORIGIN (2)"}));
    EXPECT_EQ(Holds(), 0);
    delete dialog;
}

TEST_F(TraceEndToEnd, GripperMoveStopped) {
    core::CPnts points;
    core::CPnt point;
    point.number = 12;
    points.Add(point);
    document->DataManager()->SetPnts(points);
    // Grippers 1 and 2 are both on robot 1 and both fitted, so the drive names both with point 12.
    fake.Expect("@!READ /GRPRBT/", "/GRPRBT/\rG=1,1,0,0\rEND\r");
    fake.Expect("@!GDRIVE (1,P12),(2,P12),S=20", "RUN\r");
    fake.Expect("\x03", "!NG=3.1\r");
    auto* dialog = new CZanGripperTraceDlg(context, owner.get());
    ASSERT_FALSE(dialog->Failed());
    dialog->show();
    dialog->findChild<QCheckBox*>(QStringLiteral("speedOn"))->click();
    dialog->findChild<QPushButton*>(QStringLiteral("trace"))->click();
    ASSERT_FALSE(dialog->IsIdle());
    dialog->findChild<QPushButton*>(QStringLiteral("stop"))->click();
    ASSERT_TRUE(testsupport::WaitUntil([&] { return dialog->IsIdle(); }));
    EXPECT_EQ(Sent(),
              (QList<QByteArray>{"@!READ /GRPRBT/", "@!GDRIVE (1,P12),(2,P12),S=20", "\x03"}));
    EXPECT_TRUE(BoxShown(QStringLiteral("3.1")));
    EXPECT_EQ(Holds(), 0);
    delete dialog;
}

TEST_F(TraceEndToEnd, GripperGenerationApplies) {
    // The three reads are scripted twice: once for opening and once for the reads after apply,
    // which report the new assignment.
    auto scriptReads = [this](const QByteArray& assign) {
        fake.Expect("@!READ GBD", "C1O2\r\rEND\r");
        fake.Expect("$grplst", "0:NONE\r3:RCG-3\r\rEND\r");
        fake.Expect("@!READ PRM(7)", "'PRM(7)\r/GRPASGN/\rG=" + assign +
                                         "\r/GRPNUM/\rG=0,0,0,0\r/GRPRBT/\rG=0,0,0,0\r\rEND\r");
    };
    scriptReads("0,0,0,0");
    fake.Expect("$grpasgn 1,C1O2", "OK\r");
    fake.Expect("$gengrp 1,3", "OK\r");
    fake.Expect("$grprbt 1,1", "OK\r");
    scriptReads("102,0,0,0");

    CZanGripperGenDlg dialog(context, owner.get());
    dialog.findChild<QComboBox*>(QStringLiteral("assign1"))->setCurrentIndex(1);
    dialog.findChild<QComboBox*>(QStringLiteral("model1"))->setCurrentIndex(1);
    dialog.findChild<QComboBox*>(QStringLiteral("robot1"))->setCurrentIndex(1);
    dialog.OnApply();
    // The three apply commands follow the three opening reads: board C1O2, model 3 (entry 1 is
    // 3:RCG-3) and robot 1, all for gripper 1.
    EXPECT_EQ(Sent().mid(3, 3),
              (QList<QByteArray>{"$grpasgn 1,C1O2", "$gengrp 1,3", "$grprbt 1,1"}));
    EXPECT_TRUE(BoxShown(QStringLiteral("It has been set correctly.")));
    EXPECT_EQ(dialog.Remembered().assign[0], 102);
}

}  // namespace
}  // namespace gui::zan::dlg
