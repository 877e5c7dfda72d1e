#pragma once

// The program's own settings file, "Armdeck.ini" in the common application
// folder: language, toolbar look, editor options, the last connection
// settings typed in, the recent projects and the project window's placement.
// Read once when the object is first used; written whole when the project
// window goes away. Callers change the values in place through the
// accessors.

#include <QString>

#include <deque>

namespace util {

// Base of the program's INI-backed settings objects.
class CIniFile {
public:
    virtual ~CIniFile() = default;
};

class CAppIniFile : public CIniFile {
public:
    static constexpr int kMaxRecent = 4;

    struct WindowPlacement {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
        int showCmd = 0;
    };
    // The option block, in the file's order.
    struct Options {
        int useStartWnd = 0;
        int ioRefreshRate = 250;
        int fontSize = 12;
        int tabSize = 4;
        int autoIndent = 1;
        int autoBlockEndInsertion = 1;
        int completeWord = 1;
        int syntaxTip = 1;
        int variableTooltip = 1;
    };

    // The process's object, made (and loaded) on first use.
    static CAppIniFile& GetInstance();
    // An object on its own file (empty: reads give the defaults, saves fail).
    explicit CAppIniFile(const QString& path);

    QString Path() const { return m_path; }

    void LoadAppSettings();
    bool SaveAppSettings();

    int& GetLang() { return m_lang; }
    int& GetIconSize() { return m_iconSize; }
    int& GetShowTextLabels() { return m_showTextLabels; }
    WindowPlacement& GetProducerPlacement() { return m_producer; }
    int& GetUseTaskTray() { return m_useTaskTray; }
    Options& GetOptions() { return m_options; }
    int& GetReplaceEmptyLines() { return m_replaceEmptyLines; }

    QString& GetEthAddr() { return m_ethAddr; }
    QString& GetEthPort() { return m_ethPort; }
    int& GetEthEcho() { return m_ethEcho; }
    int& GetEthLogin() { return m_ethLogin; }
    QString& GetEthUser() { return m_ethUser; }
    // The plain password; it is stored protected.
    QString& GetEthPass() { return m_ethPass; }
    int& GetEthRemember() { return m_ethRemember; }

    // The last serial port: its number as digits, or a device's path.
    QString& GetSerialCom() { return m_serialCom; }
    int& GetSerialBaudrate() { return m_serialBaudrate; }
    int& GetSerialDataBit() { return m_serialDataBit; }
    int& GetSerialParityBit() { return m_serialParityBit; }
    int& GetSerialStopBit() { return m_serialStopBit; }
    int& GetSerialFlowControl() { return m_serialFlowControl; }

    int& GetLineFeed() { return m_lineFeed; }

    // Most recent first.
    std::deque<QString>& GetRecentList() { return m_recent; }

private:
    QString m_path;

    int m_lang = 0;
    int m_iconSize = 16;
    int m_showTextLabels = 1;
    WindowPlacement m_producer;
    int m_useTaskTray = 0;
    Options m_options;
    int m_replaceEmptyLines = 1;

    QString m_ethAddr;
    QString m_ethPort = QStringLiteral("23");
    QString m_ethUser;
    QString m_ethPass;
    int m_ethEcho = 0;
    int m_ethLogin = 0;
    int m_ethRemember = 0;

    QString m_serialCom;
    int m_serialBaudrate = 6;  // the loader's default (1) always replaces it
    int m_serialDataBit = 1;
    int m_serialParityBit = 1;
    int m_serialStopBit = 0;
    int m_serialFlowControl = 1;

    int m_lineFeed = 1;

    std::deque<QString> m_recent;
};

}  // namespace util
