// A controller that answers late: the reply to a command that already timed
// out never answers the next command. Before the next command goes the
// connection sends the empty line and drops everything until the controller
// refuses it; when that refusal does not come either, the next command fails
// as one more time-out, unsent.

#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/zandocument.h"

#include <gtest/gtest.h>

namespace {

using testsupport::FakeController;

constexpr std::uint32_t kAlarmQuery = 0x000E;      // "@?ALM"
constexpr std::uint32_t kEmergencyQuery = 0x000F;  // "@?EMG"
constexpr std::uint32_t kShortTimeoutMs = 300;
// Later than the time-out above, well within the empty line's own.
constexpr int kLateMs = 600;

class LateReply : public testing::TestWithParam<bool> {
protected:
    std::shared_ptr<core::IFTargetDoc> Connect(FakeController& fake) {
        return GetParam() ? testsupport::ConnectZanOverTcp(fake)
                          : testsupport::ConnectZanOverPty(fake);
    }
};

INSTANTIATE_TEST_SUITE_P(Lines, LateReply, testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Tcp" : "Pty"; });

TEST_P(LateReply, TheNextCommandGetsItsOwnAnswerOrTimesOutUnsent) {
    struct Case {
        const char* name;
        bool probeAnswered;  // the empty line refused, late as well
        rc::Result next;
        QList<QByteArray> lines;  // after the connect probe
        int timeouts;
    };
    const Case cases[] = {
        {"late reply dropped", true, rc::kOk, {"@?ALM", "", "@?EMG"}, 0},
        {"empty line unanswered", false, rc::kTimeout, {"@?ALM", ""}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeController fake;
        auto document = Connect(fake);
        ASSERT_TRUE(document);
        // Every answer comes late, in order.
        fake.Expect({.expect = "@?ALM", .reply = "1\rOK\r", .delayMs = kLateMs});
        if (c.probeAnswered)
            fake.Expect({.expect = "", .reply = "NG=0.1\r", .delayMs = kLateMs});
        fake.Expect({.expect = "@?EMG", .reply = "0\rOK\r", .delayMs = kLateMs});

        auto alarm = core::CreateCommand(kAlarmQuery);
        alarm->timeout = kShortTimeoutMs;
        EXPECT_EQ(document->ExecuteCommand(alarm), rc::kTimeout);
        auto emergency = core::CreateCommand(kEmergencyQuery);
        EXPECT_EQ(document->ExecuteCommand(emergency), c.next);
        if (c.next == rc::kOk)
            EXPECT_EQ(emergency->replyText, QStringLiteral("0\r\n"));
        else
            EXPECT_TRUE(emergency->replyText.isEmpty());
        EXPECT_EQ(document->TimeoutCount(), c.timeouts);
        EXPECT_EQ(fake.lines().mid(1), c.lines);
    }
}

}  // namespace
