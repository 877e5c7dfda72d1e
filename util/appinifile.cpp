/*
 * Reads the program's settings file through PrivateProfile into members, and writes them all back
 * into a new profile. LoadAppSettings gives each missing key its default; SaveAppSettings replaces
 * the whole file. The process uses one instance from GetInstance, on a path in the common folder;
 * with an empty path, loads give defaults and saves return false. The Ethernet password goes
 * through UnprotectText/ProtectText, and serial device paths and recent project paths go through
 * PathFromStored/StoredPath. As a result, the file and the members hold different forms of those
 * values.
 */
#include "util/appinifile.h"

#include "util/paths.h"
#include "util/privateprofile.h"
#include "util/protectedtext.h"
#include "util/storedpath.h"

#include <QFileInfo>

namespace util {
namespace {

// What a value of the file may hold when read.
constexpr int kAddrChars = 255;
// The cut applied on read to the port, user, plain password and a non-path serial port.
constexpr int kShortTextChars = 7;
// The cut applied to a recent project's path once decoded.
constexpr int kRecentChars = 259;

// A serial port setting that names its device by path rather than by number.
bool IsDevicePath(const QString& port) {
    // Serial port values starting with '/' are device paths; any other value is treated as a port
    // number.
    return port.startsWith(u'/');
}

// The keys are 1-based: index 0 gives "Recent1".
QString RecentKey(int i) {
    return QStringLiteral("Recent%1").arg(i + 1);
}

QString AppIniPath() {
    PerUserFolder();  // both application folders exist from the first use on
    QString path;
    const QString folder = CommonFolder();
    // An unknown common folder, or a path FormatPath rejects, gives an empty path.
    if (folder.isEmpty() ||
        !FormatPath(path, folder + u'/' + QLatin1String(kProgramName) + QStringLiteral(".ini")))
        return {};
    return path;
}

}  // namespace

CAppIniFile& CAppIniFile::GetInstance() {
    // Built once, on first call; C++ makes that first construction happen once even when threads
    // race.
    static CAppIniFile instance(AppIniPath());
    return instance;
}

CAppIniFile::CAppIniFile(const QString& path) : m_path(path) {
    // Loaded at construction, so a new object already holds the file's values or the defaults.
    LoadAppSettings();
}

void CAppIniFile::LoadAppSettings() {
    PrivateProfile ini;
    // Without a path the profile stays empty and every Get returns its default.
    if (!m_path.isEmpty())
        ini.Load(m_path);

    m_lang = ini.GetInt(u"Application", u"Lang", 0);
    m_iconSize = ini.GetInt(u"Application", u"IconSize", 16);
    m_showTextLabels = ini.GetInt(u"Application", u"ShowTextLabels", 1);

    m_producer.left = ini.GetInt(u"Producer", u"WndLeft", 0);
    m_producer.top = ini.GetInt(u"Producer", u"WndTop", 0);
    m_producer.right = ini.GetInt(u"Producer", u"WndRight", 256);
    m_producer.bottom = ini.GetInt(u"Producer", u"WndBottom", 768);
    m_producer.showCmd = ini.GetInt(u"Producer", u"WndShowCmd", 1);

    m_useTaskTray = ini.GetInt(u"Option", u"UseTaskTray", 0);
    m_options.useStartWnd = ini.GetInt(u"Option", u"UseStartWnd", 0);
    m_options.ioRefreshRate = ini.GetInt(u"Option", u"IORefreshRate", 250);
    m_options.fontSize = ini.GetInt(u"Option", u"FontSize", 12);
    m_options.tabSize = ini.GetInt(u"Option", u"TabSize", 4);
    m_options.autoIndent = ini.GetInt(u"Option", u"AutoIndent", 1);
    m_options.autoBlockEndInsertion = ini.GetInt(u"Option", u"AutoBlockEndInsertion", 1);
    m_options.completeWord = ini.GetInt(u"Option", u"CompleteWord", 1);
    m_options.syntaxTip = ini.GetInt(u"Option", u"SyntaxTip", 1);
    m_options.variableTooltip = ini.GetInt(u"Option", u"VariableTooltip", 1);
    m_replaceEmptyLines = ini.GetInt(u"Option", u"ReplaceEmptyLines", 1);

    m_ethAddr = ini.GetString(u"EthSetting", u"Addr", u"", kAddrChars);
    m_ethPort = ini.GetString(u"EthSetting", u"Port", u"23", kShortTextChars);
    m_ethUser = ini.GetString(u"EthSetting", u"User", u"", kShortTextChars);
    // The length cut applies to the unprotected text, not to the stored form.
    m_ethPass = UnprotectText(ini.GetString(u"EthSetting", u"Pass", u"")).left(kShortTextChars);
    m_ethEcho = ini.GetInt(u"EthSetting", u"Echo", 0);
    m_ethLogin = ini.GetInt(u"EthSetting", u"Login", 0);
    m_ethRemember = ini.GetInt(u"EthSetting", u"Remember", 0);

    // A device's path comes back whole; anything else is read as it always
    // was, as the port's number.
    const QString com = ini.GetString(u"SerialSetting", u"Com", u"");
    const QString device = PathFromStored(com);
    // A value that decodes to a path starting with '/' is kept whole; any other value keeps its
    // raw text cut to seven characters.
    m_serialCom = IsDevicePath(device) ? device : com.left(kShortTextChars);
    m_serialBaudrate = ini.GetInt(u"SerialSetting", u"Baudrate", 1);
    m_serialDataBit = ini.GetInt(u"SerialSetting", u"DataBit", 1);
    m_serialParityBit = ini.GetInt(u"SerialSetting", u"ParityBit", 1);
    m_serialStopBit = ini.GetInt(u"SerialSetting", u"StopBit", 0);
    m_serialFlowControl = ini.GetInt(u"SerialSetting", u"FlowControl", 1);

    m_lineFeed = ini.GetInt(u"CommonSetting", u"LineFeed", 1);

    // Cleared so a second load replaces the list rather than adding to it.
    m_recent.clear();
    for (int i = 0; i < kMaxRecent; ++i) {
        // The limit is the path's, not that of the marked text it may be
        // stored as.
        const QString path =
            PathFromStored(ini.GetString(u"Project", RecentKey(i), u"")).left(kRecentChars);
        const QFileInfo info(path);
        // A missing file or a folder is dropped and later entries move up, so the list can hold
        // fewer than kMaxRecent paths.
        if (!path.isEmpty() && info.exists() && !info.isDir())
            m_recent.push_back(path);
    }
}

bool CAppIniFile::SaveAppSettings() {
    // With no file to write, the save fails and nothing is touched.
    if (m_path.isEmpty())
        return false;
    PrivateProfile ini;
    ini.SetPath(m_path);  // written from empty: whatever the file held is gone

    ini.SetInt(u"Application", u"Lang", m_lang);
    ini.SetInt(u"Application", u"IconSize", m_iconSize);
    ini.SetInt(u"Application", u"ShowTextLabels", m_showTextLabels);

    ini.SetInt(u"Producer", u"WndLeft", m_producer.left);
    ini.SetInt(u"Producer", u"WndTop", m_producer.top);
    ini.SetInt(u"Producer", u"WndRight", m_producer.right);
    ini.SetInt(u"Producer", u"WndBottom", m_producer.bottom);
    ini.SetInt(u"Producer", u"WndShowCmd", m_producer.showCmd);

    ini.SetInt(u"Option", u"UseTaskTray", m_useTaskTray);
    ini.SetInt(u"Option", u"UseStartWnd", m_options.useStartWnd);
    ini.SetInt(u"Option", u"IORefreshRate", m_options.ioRefreshRate);
    ini.SetInt(u"Option", u"FontSize", m_options.fontSize);
    ini.SetInt(u"Option", u"TabSize", m_options.tabSize);
    ini.SetInt(u"Option", u"AutoIndent", m_options.autoIndent);
    ini.SetInt(u"Option", u"AutoBlockEndInsertion", m_options.autoBlockEndInsertion);
    ini.SetInt(u"Option", u"CompleteWord", m_options.completeWord);
    ini.SetInt(u"Option", u"SyntaxTip", m_options.syntaxTip);
    ini.SetInt(u"Option", u"VariableTooltip", m_options.variableTooltip);
    ini.SetInt(u"Option", u"ReplaceEmptyLines", m_replaceEmptyLines);

    ini.SetString(u"EthSetting", u"Addr", m_ethAddr);
    ini.SetString(u"EthSetting", u"Port", m_ethPort);
    ini.SetString(u"EthSetting", u"User", m_ethUser);
    ini.SetString(u"EthSetting", u"Pass", ProtectText(m_ethPass));
    ini.SetInt(u"EthSetting", u"Echo", m_ethEcho);
    ini.SetInt(u"EthSetting", u"Login", m_ethLogin);
    ini.SetInt(u"EthSetting", u"Remember", m_ethRemember);

    ini.SetString(u"SerialSetting", u"Com",
                  IsDevicePath(m_serialCom) ? StoredPath(m_serialCom) : m_serialCom);
    ini.SetInt(u"SerialSetting", u"Baudrate", m_serialBaudrate);
    ini.SetInt(u"SerialSetting", u"DataBit", m_serialDataBit);
    ini.SetInt(u"SerialSetting", u"ParityBit", m_serialParityBit);
    ini.SetInt(u"SerialSetting", u"StopBit", m_serialStopBit);
    ini.SetInt(u"SerialSetting", u"FlowControl", m_serialFlowControl);

    ini.SetInt(u"CommonSetting", u"LineFeed", m_lineFeed);

    // At most kMaxRecent entries are written, in list order from Recent1; unused slots get no key.
    for (int i = 0; i < kMaxRecent && i < int(m_recent.size()); ++i)
        ini.SetString(u"Project", RecentKey(i), StoredPath(m_recent[std::size_t(i)]));
    // The result is whatever PrivateProfile::Save reports.
    return ini.Save();
}

}  // namespace util
