#include "tests/support/zandocument.h"

#include "core/conn/ifconnectioninfo.h"
#include "util/resultcodes.h"

#include <gtest/gtest.h>

namespace testsupport {

std::shared_ptr<core::IFTargetDoc> ConnectZanOverPty(FakeController& fake, const QString& name) {
    namespace key = core::conninfo;
    if (!fake.OpenPty()) {
        ADD_FAILURE() << "no pseudo-terminal";
        return nullptr;
    }
    auto document = core::CreateTargetDoc(core::kZanController, core::kConnectionSerial);
    if (!document) {
        ADD_FAILURE() << "no document";
        return nullptr;
    }
    auto info = document->GetConnectionInfo();
    if (!name.isEmpty())
        info->Set(key::kName, name);
    info->Set(key::kSerialPort, fake.devicePath());
    info->Set(key::kSerialBaudRate, QStringLiteral("38400"));
    info->Set(key::kSerialDataBits, QStringLiteral("8"));
    info->Set(key::kSerialParity, QStringLiteral("none"));
    info->Set(key::kSerialStopBits, QStringLiteral("1"));
    info->Set(key::kSerialFlowControl, QStringLiteral("none"));
    if (document->SetConnectionInfo(info) != rc::kOk) {
        ADD_FAILURE() << "settings refused";
        return nullptr;
    }
    fake.Expect("", "NG=0.1\r");
    if (document->Connect() != rc::kOk) {
        ADD_FAILURE() << "connect failed";
        return nullptr;
    }
    return document;
}

std::shared_ptr<core::IFTargetDoc> ConnectZanOverTcp(FakeController& fake, const QString& name) {
    namespace key = core::conninfo;
    if (!fake.ListenTcp()) {
        ADD_FAILURE() << "no listening socket";
        return nullptr;
    }
    auto document = core::CreateTargetDoc(core::kZanController, core::kConnectionEthernet);
    if (!document) {
        ADD_FAILURE() << "no document";
        return nullptr;
    }
    auto info = document->GetConnectionInfo();
    if (!name.isEmpty())
        info->Set(key::kName, name);
    info->Set(key::kEthAddress, QStringLiteral("127.0.0.1"));
    info->Set(key::kEthPort, QString::number(fake.port()));
    if (document->SetConnectionInfo(info) != rc::kOk) {
        ADD_FAILURE() << "settings refused";
        return nullptr;
    }
    fake.Expect("", "NG=0.1\r");
    if (document->Connect() != rc::kOk) {
        ADD_FAILURE() << "connect failed";
        return nullptr;
    }
    return document;
}

}  // namespace testsupport
