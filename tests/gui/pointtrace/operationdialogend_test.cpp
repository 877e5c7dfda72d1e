// The robot operation dialogs destroyed while they hold the last hold on
// their controller's document, whose end pumps messages (as a connection's
// teardown does): the document ends only once the dialog is gone, and
// neither a status tick nor a window message waiting in the queue reaches
// the half-destroyed dialog.

#include "gui/common/dlg/servodialog.h"
#include "gui/common/frame/framemessages.h"
#include "gui/zan/dlg/gripper/zangripperorigindlg.h"
#include "gui/zan/dlg/gripper/zangrippertracedlg.h"
#include "gui/zan/dlg/origin/zanoriginalldlg.h"
#include "gui/zan/dlg/origin/zanorigindialog.h"
#include "gui/zan/dlg/pointtrace/pointtracedlg.h"
#include "platform/message.h"
#include "tests/gui/pointtrace/pointtracefixture.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>

#include <functional>
#include <ostream>
#include <memory>

namespace gui::zan::dlg {
namespace {

// A document whose end, and each cyclic stop, pumps messages (as the real
// one's threads and connection do as they stop).
class PumpingDocument : public testsupport::FakeDocument {
public:
    using FakeDocument::FakeDocument;
    ~PumpingDocument() override {
        if (end)
            end();
    }
    rc::Result StopCyclic(int item) override {
        if (pump)
            pump();
        return FakeDocument::StopCyclic(item);
    }
    std::function<void()> end;
    std::function<void()> pump;
};

// Records the ticks and window messages that reach one object while armed.
class Watch : public QObject {
public:
    Watch() { qApp->installEventFilter(this); }
    ~Watch() override { qApp->removeEventFilter(this); }
    const QObject* target = nullptr;
    bool armed = false;
    bool reached = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed && watched == target &&
            (event->type() == QEvent::Timer || event->type() == platform::WindowMessage::Type()))
            reached = true;
        return false;
    }
};

using Open = std::function<QWidget*(std::shared_ptr<core::IFTargetDoc> document,
                                    testgui::TraceFixture& fixture)>;

struct Case {
    const char* name;
    Open open;
};

void PrintTo(const Case& test, std::ostream* out) {
    *out << test.name;
}

class OperationDialogEnd : public ::testing::TestWithParam<Case>, public testgui::TraceFixture {};

TEST_P(OperationDialogEnd, NoTickNorMessageReachesItWhileItsMembersGo) {
    auto document = core::IFTargetDoc::MakeTargetDoc<PumpingDocument>();
    document->SetConnected(true);
    QPointer<QWidget> dialog = GetParam().open(document, *this);
    ASSERT_TRUE(dialog);
    dialog->show();
    Watch watch;
    watch.target = dialog.data();
    bool destroying = false;
    bool endedInside = false;
    bool ended = false;
    // Inside the destruction: messages pumped as the document pumps them,
    // until something reaches the dialog or, the first time, for longer
    // than a status tick's period.
    bool waited = false;
    const auto pump = [&] {
        if (!destroying)
            return;
        watch.armed = true;
        QElapsedTimer time;
        time.start();
        do
            platform::PumpMessages();
        while (!watch.reached && !waited && time.elapsed() < 250);
        waited = true;
        watch.armed = false;
    };
    document->pump = pump;
    document->end = [&] {
        ended = true;
        endedInside = destroying;
        pump();
    };
    // The link went as the window closes: its notice waits in the queue.
    platform::PostMessage(dialog, common::frame::msg::kConnectionLost);
    document.reset();
    destroying = true;
    delete dialog.data();
    destroying = false;
    EXPECT_FALSE(watch.reached) << "a tick or message reached the dialog being destroyed";
    EXPECT_FALSE(endedInside) << "the document ended inside the dialog's destruction";
    // It ends once dispatch is back in the event loop.
    EXPECT_TRUE(testsupport::WaitUntil([&] { return ended; }));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, OperationDialogEnd,
    ::testing::Values(
        Case{"Servo",
             [](std::shared_ptr<core::IFTargetDoc> document, testgui::TraceFixture& f) {
                 return new common::dlg::CServoDialog({.document = document,
                                                       .window = &f.owner,
                                                       .robot = [] { return 1; },
                                                       .hasGripper = [](int) { return false; }},
                                                      &f.owner);
             }},
        Case{"Origin",
             [](std::shared_ptr<core::IFTargetDoc> document, testgui::TraceFixture& f) {
                 return new CZanOriginDialog(
                     {.document = document, .window = &f.owner, .robot = [] { return 1; }},
                     &f.owner);
             }},
        Case{"OriginOfAllRobots",
             [](std::shared_ptr<core::IFTargetDoc> document, testgui::TraceFixture& f) {
                 return new CZanOriginAllDlg(
                     {.document = document,
                      .window = &f.owner,
                      .axisCountText = [] { return QStringLiteral("R1A1,2,3,4\r"); },
                      .hasGripper = [](int) { return false; }},
                     &f.owner);
             }},
        Case{"GripperOrigin",
             [](std::shared_ptr<core::IFTargetDoc> document, testgui::TraceFixture& f) {
                 OperationWindow context = f.context;
                 context.document = document;
                 // The origin order read: the dialog follows the grippers.
                 context.parameterValue = [](const QString&, int, core::zan::CPrmsItem& item) {
                     item.SetName(QStringLiteral("/GORGORD/"));
                     item.values.append({QString(), QStringLiteral("1234")});
                     return true;
                 };
                 return new CZanGripperOriginDlg(context, &f.owner);
             }},
        Case{"PointTrace",
             [](std::shared_ptr<core::IFTargetDoc> document, testgui::TraceFixture& f) {
                 OperationWindow context = f.context;
                 context.document = document;
                 return new CPointTraceDlg(context, &f.owner);
             }},
        Case{"GripperPointTrace",
             [](std::shared_ptr<core::IFTargetDoc> document, testgui::TraceFixture& f) {
                 OperationWindow context = f.context;
                 context.document = document;
                 return new CZanGripperTraceDlg(context, &f.owner);
             }}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gui::zan::dlg
