#pragma once

// The communication manager: a text channel over a serial port or a TCP
// connection with Telnet option negotiation, for a client that lives on a Qt
// thread. The client attaches a QObject and is told by CCommMessage events
// (message kCommNotify, wirehub/commmessage.h) when data arrived, when it may
// send, when the channel became ready and when it closed.
//
// Calling order: construct (reads "Communicate.ini"); Initialize; setters and
// AttatchWnd; Open; wait for kNotifyConnect; SendData / InsertSendData /
// ReplaceSendData while reading the buffers on each kNotifyRead; Close.
// Every member is called on the thread the manager lives on.

#include "wirehub/commmessage.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

enum PortType : std::int32_t {
    PortNone = 0,
    PortSerial = 1,
    PortTcpIp = 2,
    PortNoTransport = 3,  // open and ready at once; never sends or receives
};

// One Telnet option the client lets the peer negotiate. The library never
// asks for an option itself; the pending words are set by the client only.
struct STelnetOption {
    std::int32_t option = 0;         // the option number (the table key)
    std::int32_t accept = 0;         // 1: the option may be enabled, on either side
    std::int32_t localState = 0;     // 1: this side performs the option
    std::int32_t remoteState = 0;    // 1: the peer performs the option
    std::int32_t localPending = 0;   // this side asked to change its own state
    std::int32_t remotePending = 0;  // this side asked the peer to change its state
};

// The settings and state of one manager, copied whole by GetCommSet and
// SetCommSet. The four 8-bit texts are guarded: the out-buffer and the
// last-sent text by outBufMutex, the in-buffer and the last-read text by
// inBufMutex (both belong to the manager).
struct commsettag {
    PortType portType = PortNone;
    std::uint16_t defPortType = 0;  // [General] DefaultPort
    QObject* notifyWnd = nullptr;   // the manager itself
    std::mutex* outBufMutex = nullptr;
    std::mutex* inBufMutex = nullptr;
    std::int32_t ready = 0;     // the transport's threads run; sending is allowed
    std::int32_t reading = 0;   // a read is under way
    std::int32_t mayWrite = 0;  // cleared while a serial send pause runs
    std::int32_t open = 0;      // the port is open, or a connection is being made
    QByteArray inBuffer;        // all text received since the last SendData
    QByteArray lastRead;        // the text received by the last read
    QByteArray outBuffer;       // text waiting to be sent
    QByteArray lastSent;        // the text sent by the last write
    char recvBuffer[4096] = {};
    std::uint16_t tcpPort = 23;
    std::uint8_t ipAddress[4] = {192, 168, 0, 2};  // kept for the client
    QString hostName;                              // host name or dotted IPv4 address
    std::int32_t remember = 0;                     // kept for the client
    std::int32_t echo = 0;                         // kept for the client
    std::int32_t login = 0;                        // kept for the client
    QString user;                                  // kept for the client
    QString password;                              // kept for the client, in memory only
    // N opens /dev/ttyS<N-1>. While the host lookup of a TCP/IP open runs it
    // holds 1 (lookup pending); the number comes back when the lookup ends.
    std::int32_t comPort = 1;
    QString comPortPath;                // when set, the serial device to open instead of comPort
    std::int32_t baudRateIndex = 2;     // 9600, 19200, 38400, 57600, 115200
    std::int32_t dataBitsIndex = 1;     // 7, 8
    std::int32_t parityIndex = 1;       // none, odd, even
    std::int32_t stopBitsIndex = 0;     // 1, 2
    std::int32_t flowControlIndex = 1;  // none, Xon/Xoff, RTS/CTS
    std::uint16_t maxComPort = 20;
    std::uint16_t crReceive = 0;     // kept for the client
    std::uint16_t crSend = 0;        // the line end of paced writes is CR, else LF
    std::uint16_t delayPerChar = 0;  // ms
    std::uint16_t delayPerLine = 0;  // ms
    std::int32_t addToInBuff = 0;    // received text is also appended to the in-buffer
};

class CSerialCtrl;
class CTCPIPCtrl;
struct CommLink;

class WIREHUB_EXPORT CCommManager : public QObject {
    Q_OBJECT

public:
    // The notification message and the event codes in the low word of its
    // lParam; the high word carries an error number (errno) where there is one.
    static constexpr std::uint32_t kCommNotify = 2024;
    static constexpr std::uint32_t kHostLookupDone = 2025;
    static constexpr std::int32_t kNotifyRead = 1;
    static constexpr std::int32_t kNotifyWrite = 2;
    static constexpr std::int32_t kNotifyOutOfBand = 4;
    static constexpr std::int32_t kNotifyConnect = 16;
    static constexpr std::int32_t kNotifyClose = 32;
    static constexpr std::int32_t kNotifyLineError = 256;

    // Shows a message box (text, caption). Without one the text is logged.
    using MessageBoxHandler = std::function<void(const QString& text, const QString& caption)>;

    explicit CCommManager(QObject* parent = nullptr);
    ~CCommManager() override;

    void Initialize();
    bool Open();
    void Close();

    bool SendData(const QString& text);
    bool InsertSendData(const QString& text);
    bool ReplaceSendData(const QString& text);
    void DeleteOutBuffs();
    int GetOutBuffLength() const;
    QByteArray GetInBuff() const;
    QByteArray GetInBuffAtOnce() const;
    QByteArray GetOutBuffAtOnce() const;
    int DeleteInBuff(int index, int count);

    bool IsOpen() const;
    bool IsReady() const;

    void GetCommSet(commsettag* set) const;
    void SetCommSet(const commsettag* set);
    std::uint16_t GetComPort() const;
    void SetComPort(std::uint16_t port);
    // A serial device by path (under /dev/); an empty path goes back to the number.
    QString GetComPortPath() const;
    void SetComPortPath(const QString& path);
    std::uint16_t GetMaxComPort() const;
    void SetMaxComPort(std::uint16_t port);
    PortType GetPortType() const;
    void SetPortType(PortType type);
    std::uint16_t GetDefPortType() const;
    void SetDefPortType(std::uint16_t type);
    void SetDefPortType();
    std::uint16_t GetTCPPort() const;
    void SetTCPPort(std::uint16_t port);
    QString GetHostName() const;
    void SetHostName(const QString& host);
    void SetTelnetOption(const STelnetOption& option);
    void SetAddToInBuff(bool add);

    void AttatchWnd(QObject* window);
    QObject* DetatchWnd();

    void SetMessageBoxHandler(MessageBoxHandler handler);

    // The serial port numbers from 1 to highest whose device can be opened now.
    static QList<std::uint16_t> GetSerialPortList(std::uint16_t highest);

protected:
    bool event(QEvent* e) override;
    void OnCommNotify(std::uintptr_t wParam, std::intptr_t lParam);
    void OnSysCommand(std::uintptr_t wParam, std::intptr_t lParam);

private:
    int ReadIniFile();
    void WriteIniFile() const;
    void ResetCommSet();
    void Start(std::intptr_t lParam);
    void ReadProc();
    void WriteProc();
    void InitBuffs();
    void AddToOutBuf(const QByteArray& text);
    void ShowMessage(const QString& text) const;

    std::unique_ptr<CommLink> m_link;
    commsettag m_set;
    bool m_initialized = false;
    bool m_opening = false;
    std::unique_ptr<CSerialCtrl> m_serial;
    std::unique_ptr<CTCPIPCtrl> m_tcp;
    std::unordered_map<std::uint8_t, STelnetOption> m_telnetOptions;
    QPointer<QObject> m_client;
    MessageBoxHandler m_messageBox;
};
