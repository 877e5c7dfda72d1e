// The manager's settings file "Communicate.ini" in the user's configuration
// folder: the default connection settings, read when a manager is made.

#include "util/privateprofile.h"
#include "util/protectedtext.h"
#include "util/storedpath.h"
#include "wirehub/commmanager.h"

#include <QDir>
#include <QStandardPaths>

#include <array>

namespace {

// The longest text read for any list key.
constexpr int kMaxListText = 259;

// One settings key whose text stands for an index into a list of allowed texts.
struct ListKey {
    const char* key;
    std::array<const char*, 5> texts;  // in index order, ended by nullptr
    // The record's field that receives the index.
    std::int32_t commsettag::*field;
    std::int32_t fallback;  // the index taken for a text not in the list
};

// Shorter lists are padded with nullptr by aggregate initialisation, which ends the loops below.
const ListKey kListKeys[] = {
    {"BaudRate", {"9600", "19200", "38400", "57600", "115200"}, &commsettag::baudRateIndex, 2},
    {"DataBit", {"7", "8"}, &commsettag::dataBitsIndex, 1},
    {"ParityBit", {"none", "odd", "even"}, &commsettag::parityIndex, 1},
    {"StopBit", {"1", "2"}, &commsettag::stopBitsIndex, 0},
    {"FlowControl", {"none", "Xon/Xoff", "RTS/CTS"}, &commsettag::flowControlIndex, 1},
};

const QString kGeneral = QStringLiteral("General");
const QString kSerial = QStringLiteral("Serial");
const QString kTcpIp = QStringLiteral("TCPIP");

// The file's full path; missing folders along it are made.
QString IniFilePath() {
    // Without a configuration location, a ".config" folder in the home folder is used.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    const QString folder = base + QStringLiteral("/TVLCommTest");
    QDir().mkpath(folder);
    return folder + QStringLiteral("/Communicate.ini");
}

// A missing key reads as the fallback's own text; a match ignores case. BaudRate "115200" gives 4,
// while "4800" matches nothing and gives 2.
std::int32_t ListIndex(const util::PrivateProfile& ini, const ListKey& list) {
    const QString defaultText = QLatin1String(list.texts[list.fallback]);
    const QString text =
        ini.GetString(kSerial, QString::fromLatin1(list.key), defaultText, kMaxListText);
    for (std::size_t i = 0; i < list.texts.size() && list.texts[i]; ++i) {
        if (text.compare(QLatin1String(list.texts[i]), Qt::CaseInsensitive) == 0)
            return std::int32_t(i);
    }
    return list.fallback;
}

// True only for "CR" in any case; a missing key reads empty and gives false.
bool IsCr(const util::PrivateProfile& ini, const char* key) {
    return ini.GetString(kSerial, QString::fromLatin1(key), {}, kMaxListText)
               .compare(QLatin1String("CR"), Qt::CaseInsensitive) == 0;
}

const char* const kAddressKeys[] = {"IPAddress1", "IPAddress2", "IPAddress3", "IPAddress4"};

}  // namespace

// Always returns 0; missing keys take the defaults given in each call.
int CCommManager::ReadIniFile() {
    util::PrivateProfile ini;
    ini.Load(IniFilePath());

    m_set.defPortType = std::uint16_t(ini.GetInt(kGeneral, u"DefaultPort", 0));
    for (const ListKey& list : kListKeys)
        m_set.*list.field = ListIndex(ini, list);
    m_set.maxComPort = std::uint16_t(ini.GetInt(kSerial, u"MaxComPort", 20));
    // The port is a number, or a device path.
    const QString port = util::PathFromStored(ini.GetString(kSerial, u"PrevComPort", {}));
    // A stored path starting with '/' sets comPortPath and leaves comPort as it was; otherwise the
    // same key is read as a number.
    if (port.startsWith(QLatin1Char('/')))
        m_set.comPortPath = port;
    else
        m_set.comPort = std::uint16_t(ini.GetInt(kSerial, u"PrevComPort", 1));
    m_set.crReceive = IsCr(ini, "CRReceive");
    m_set.crSend = IsCr(ini, "CRSend");
    m_set.delayPerChar = std::uint16_t(ini.GetInt(kSerial, u"DelayPerChar", 0));
    m_set.delayPerLine = std::uint16_t(ini.GetInt(kSerial, u"DelayPerLine", 0));

    const int defaultAddress[] = {192, 168, 0, 2};
    // Each part is cut to a byte, so a stored 300 becomes 44; defaults give 192.168.0.2.
    for (int i = 0; i < 4; ++i)
        m_set.ipAddress[i] = std::uint8_t(
            ini.GetInt(kTcpIp, QString::fromLatin1(kAddressKeys[i]), defaultAddress[i]));
    m_set.tcpPort = std::uint16_t(ini.GetInt(kTcpIp, u"PortNumber", 23));
    m_set.echo = ini.GetInt(kTcpIp, u"Echo", 0);
    m_set.login = ini.GetInt(kTcpIp, u"Login", 0);
    m_set.remember = ini.GetInt(kTcpIp, u"Remember", 0);
    // User and password are read only when Remember is nonzero.
    if (m_set.remember) {
        m_set.user = ini.GetString(kTcpIp, u"User", {});
        m_set.password = util::UnprotectText(ini.GetString(kTcpIp, u"Password", {}));
    }
    return 0;
}

// The file is loaded before keys are set; the CR, delay, echo, login, remember, user and password
// keys are not set here.
void CCommManager::WriteIniFile() const {
    util::PrivateProfile ini;
    ini.Load(IniFilePath());
    ini.SetInt(kGeneral, u"DefaultPort", m_set.defPortType);
    for (const ListKey& list : kListKeys) {
        const std::int32_t index = m_set.*list.field;
        // An index outside the list writes the fallback's text, so BaudRate index 7 is stored as
        // "38400".
        const bool known =
            index >= 0 && std::size_t(index) < list.texts.size() && list.texts[index];
        ini.SetString(kSerial, QString::fromLatin1(list.key),
                      QString::fromLatin1(list.texts[known ? index : list.fallback]));
    }
    ini.SetInt(kSerial, u"MaxComPort", m_set.maxComPort);
    // A device path, when set, is stored in place of the port number.
    if (m_set.comPortPath.isEmpty())
        ini.SetInt(kSerial, u"PrevComPort", m_set.comPort);
    else
        ini.SetString(kSerial, u"PrevComPort", util::StoredPath(m_set.comPortPath));
    for (int i = 0; i < 4; ++i)
        ini.SetInt(kTcpIp, QString::fromLatin1(kAddressKeys[i]), m_set.ipAddress[i]);
    ini.SetInt(kTcpIp, u"PortNumber", m_set.tcpPort);
    ini.Save();
}
