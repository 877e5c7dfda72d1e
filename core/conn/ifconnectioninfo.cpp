/*
 * Keeps the numbered text settings of one connection and maps the serial, Ethernet, common-name
 * and file-path keys to the names a project file stores them under. Set() is the checked way in:
 * it refuses an over-long name or an unknown line end and otherwise stores through Store().
 * SetInt() reaches Set() by formatting the number first.
 */
#include "core/conn/ifconnectioninfo.h"

#include "util/numbers.h"

namespace core {

namespace conninfo {

namespace {

struct ProjectKey {
    int key;
    const char* name;
};

// Keys with no entry here, such as kLineEnd, kFileName, kFileExtension and the view range, have no
// project-file name: ProjectFileName gives nullptr for them and no name maps back to them.
constexpr ProjectKey kProjectKeys[] = {
    {kName, "CONN_INFO_COMMON_NAME"},
    {kSerialPort, "CONN_INFO_SERIAL_COMPORT"},
    {kSerialBaudRate, "CONN_INFO_SERIAL_BAUDRATE"},
    {kSerialDataBits, "CONN_INFO_SERIAL_DATABIT"},
    {kSerialParity, "CONN_INFO_SERIAL_PARITYBIT"},
    {kSerialStopBits, "CONN_INFO_SERIAL_STOPBIT"},
    {kSerialFlowControl, "CONN_INFO_SERIAL_FLOWCONTROL"},
    {kEthAddress, "CONN_INFO_ETH_ADDR"},
    {kEthPort, "CONN_INFO_ETH_PORT"},
    {kEthEcho, "CONN_INFO_ETH_ECHO"},
    {kEthLogin, "CONN_INFO_ETH_LOGIN"},
    {kEthLoginRemember, "CONN_INFO_ETH_LOGIN_REMEMBER"},
    {kEthUser, "CONN_INFO_ETH_USER"},
    {kEthPassword, "CONN_INFO_ETH_PASSWORD"},
    {kFilePath, "CONN_INFO_FILE_PATH"},
};

}  // namespace

const char* ProjectFileName(int key) {
    for (const auto& entry : kProjectKeys) {
        if (entry.key == key)
            return entry.name;
    }
    return nullptr;
}

int KeyOfProjectFileName(QStringView name) {
    for (const auto& entry : kProjectKeys) {
        if (name == QLatin1String(entry.name))
            return entry.key;
    }
    // 0 is the key of no table entry, so it serves as the not-found answer.
    return 0;
}

}  // namespace conninfo

IFConnectionInfo::IFConnectionInfo(int kind) : m_kind(kind) {
    // Both keys exist from the start, so Has() is true for them on a fresh object and the line end
    // defaults to CR LF.
    m_settings[conninfo::kName] = QString();
    m_settings[conninfo::kLineEnd] = QStringLiteral("\r\n");
}

rc::Result IFConnectionInfo::Set(int key, const QString& value) {
    // A name of 25 characters is kept and one of 26 refused; keys other than these two are stored
    // unchecked.
    if (key == conninfo::kName && value.size() > conninfo::kMaxNameLength)
        return rc::kInvalidParameter;
    if (key == conninfo::kLineEnd && value != u"\r" && value != u"\n" && value != u"\r\n")
        return rc::kInvalidParameter;
    Store(key, value);
    return rc::kOk;
}

rc::Result IFConnectionInfo::SetInt(int key, int value) {
    return Set(key, util::FormatInt(value));
}

QString IFConnectionInfo::Get(int key) const {
    const auto it = m_settings.find(key);
    // find() leaves the map untouched, so asking for a key never adds it.
    return it == m_settings.end() ? QString() : it->second;
}

bool IsAllDigits(QStringView text) {
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    // The empty text passes, so callers that need at least one digit must test for emptiness
    // first.
    return true;
}

}  // namespace core
