#pragma once

// The cyclic monitor at work against the fake controller: the fake answers
// every query of the forty kinds, and a document is subscribed to kinds with
// every robot, axis, port, task and variable those answers know.

#include <vector>

namespace core {
class IFTargetDoc;
}

namespace testsupport {

class FakeController;

// Repeating answers for the task list, the task monitor lines and end codes
// (tasks 1 and 2) and the message query (none waiting); every other line gets
// "0" and "OK".
void AnswerEveryCyclicQuery(FakeController& fake);

// Options and one subscription for each kind of the newer generation.
void SubscribeCyclicKinds(core::IFTargetDoc& document, const std::vector<int>& kinds);

// 0 to 39.
std::vector<int> EveryCyclicKind();

}  // namespace testsupport
