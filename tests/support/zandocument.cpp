/*
 * Builds connected target documents for tests. Each public function first readies the fake's
 * pseudo-terminal or TCP listener, then passes Connect a callback that fills in the line settings.
 * Connect creates the document, applies the name and line, registers the fake's reply to the probe
 * and connects. At the first step that fails it records a test failure and returns null.
 */
#include "tests/support/zandocument.h"

#include "core/conn/ifconnectioninfo.h"
#include "util/resultcodes.h"

#include <gtest/gtest.h>

#include <functional>

namespace testsupport {

namespace {

namespace key = core::conninfo;

// Makes a document of `kind` named `name`, lets `setLine` point it at the
// fake and connects it, the probe answered.
std::shared_ptr<core::IFTargetDoc> Connect(
    FakeController& fake, int kind, const QString& name,
    const std::function<void(core::IFConnectionInfo&)>& setLine) {
    auto document = core::CreateTargetDoc(core::kZanController, kind);
    if (!document) {
        ADD_FAILURE() << "no document";
        return nullptr;
    }
    auto info = document->GetConnectionInfo();
    // An empty name leaves the document's own name as it was.
    if (!name.isEmpty())
        info->Set(key::kName, name);
    setLine(*info);
    // The edited settings only take effect through SetConnectionInfo, which may refuse them.
    if (document->SetConnectionInfo(info) != rc::kOk) {
        ADD_FAILURE() << "settings refused";
        return nullptr;
    }
    // The probe's reply is registered before Connect, since the probe is answered during Connect.
    fake.Expect("", "NG=0.1\r");
    if (document->Connect() != rc::kOk) {
        ADD_FAILURE() << "connect failed";
        return nullptr;
    }
    return document;
}

}  // namespace

std::shared_ptr<core::IFTargetDoc> ConnectZanOverPty(FakeController& fake, const QString& name) {
    if (!fake.OpenPty()) {
        ADD_FAILURE() << "no pseudo-terminal";
        return nullptr;
    }
    return Connect(fake, core::kConnectionSerial, name, [&](core::IFConnectionInfo& info) {
        info.Set(key::kSerialPort, fake.devicePath());
        // These values match the fake's pseudo-terminal line, 38400 baud 8N1 with no flow control,
        // and are all given as strings.
        info.Set(key::kSerialBaudRate, QStringLiteral("38400"));
        info.Set(key::kSerialDataBits, QStringLiteral("8"));
        info.Set(key::kSerialParity, QStringLiteral("none"));
        info.Set(key::kSerialStopBits, QStringLiteral("1"));
        info.Set(key::kSerialFlowControl, QStringLiteral("none"));
    });
}

std::shared_ptr<core::IFTargetDoc> ConnectZanOverTcp(FakeController& fake, const QString& name) {
    if (!fake.ListenTcp()) {
        ADD_FAILURE() << "no listening socket";
        return nullptr;
    }
    return Connect(fake, core::kConnectionEthernet, name, [&](core::IFConnectionInfo& info) {
        info.Set(key::kEthAddress, QStringLiteral("127.0.0.1"));
        info.Set(key::kEthPort, QString::number(fake.port()));
    });
}

}  // namespace testsupport
