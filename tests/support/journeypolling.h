#pragma once

// What a newer-generation controller window keeps asking while it is open,
// scripted for a strict fake: the alarm, emergency stop, servo, origin,
// SAFE output and mode lamps, robot 1's shift, hand and automatic speed, and
// (for a program window) the tasks, none running. Every answer repeats, and
// gives the values the opening gives.
//
//   journey.AddEthernetController("Line1", {}, testsupport::AnswerPolling);

namespace testsupport {

class FakeController;

void AnswerPolling(FakeController& fake);

}  // namespace testsupport
