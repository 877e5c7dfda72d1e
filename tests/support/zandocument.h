#pragma once

// A newer-generation target document connected to the fake controller, the
// way the window tests' end-to-end cases need it: over its pseudo-terminal
// (38400 baud, 8N1, no flow control) or over loopback TCP, the connect probe
// answered.

#include "core/iftargetdoc.h"
#include "tests/support/fakecontroller.h"

#include <QString>

#include <memory>

namespace testsupport {

// Opens the fake's pseudo-terminal and connects a document to it; null (with
// a test failure recorded) when either step fails. `name` sets the
// controller's name where not empty.
std::shared_ptr<core::IFTargetDoc> ConnectZanOverPty(FakeController& fake,
                                                     const QString& name = {});
// The same over loopback TCP: the fake listens, the document connects to it.
std::shared_ptr<core::IFTargetDoc> ConnectZanOverTcp(FakeController& fake,
                                                     const QString& name = {});

}  // namespace testsupport
