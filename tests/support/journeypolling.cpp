/*
 * Scripts a strict fake controller to answer each polling query of an open window with a fixed
 * reply, every expectation marked to repeat so the fake answers it however often the window asks.
 */
#include "tests/support/journeypolling.h"

#include "tests/support/fakecontroller.h"

namespace testsupport {

void AnswerPolling(FakeController& fake) {
    const struct {
        const char* line;
        const char* reply;
    } kPolls[] = {
        {"@?ALM", "OK\r"},         {"@?EMG", "OK\r"},        {"@?MOTOR", "OK\r"},
        {"@?ORIGIN", "OK\r"},      {"@?SO1()", "OK\r"},      {"@?MODE", "AUTO\rOK\r"},
        {"@?SHIFT[1]", "0\rOK\r"}, {"@?HAND[1]", "0\rOK\r"}, {"@?ASPEED[1]", "50\rOK\r"},
        {"@?TASKS", "OK\r"},
    };
    for (const auto& poll : kPolls)
        fake.Expect({.expect = poll.line, .reply = poll.reply, .repeat = true});
}

}  // namespace testsupport
