#pragma once

// The manager's transport for TCP/IP: a non-blocking IPv4 client socket to a
// host name or dotted address, watched on the manager's thread, with a write
// thread that asks for writes and Telnet negotiation answered from the
// client's option table.

#include "util/telnetfilter.h"
#include "wirehub/commmanager.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

#include <netinet/in.h>

using TelnetOptionTable = std::unordered_map<std::uint8_t, STelnetOption>;

class HostLookup;
class QSocketNotifier;
class WriteRequester;
struct CommLink;
struct commsettag;

class CTCPIPCtrl {
public:
    using MessageBox = std::function<void(const QString& text)>;

    CTCPIPCtrl(CommLink& link, TelnetOptionTable& options, MessageBox messageBox);
    virtual ~CTCPIPCtrl();
    CTCPIPCtrl(const CTCPIPCtrl&) = delete;
    CTCPIPCtrl& operator=(const CTCPIPCtrl&) = delete;

    // True: the connection is being made; kNotifyConnect follows.
    bool Open();
    void Start(std::intptr_t notice);
    void Write();
    void Read();
    // Read notices stay off until the read under way has run.
    void StopReadNotices();

    bool IsLookupPending() const { return m_lookupPending; }
    void CancelLookup() { m_lookupCancelled = true; }
    // The lookup's end arrived (kHostLookupDone with its tag).
    void OnLookupDone(std::uintptr_t tag);
    // The last open failed because its host lookup was cancelled.
    bool WasCancelled() const { return m_lookupCancelled; }

    // Removes the Telnet commands from a received block; returns the answers.
    QByteArray NegotiateTelnet(QByteArray& text);
    static void ResetTelnetOptions(TelnetOptionTable& table);

private:
    enum class Lookup { Found, NotFound, Cancelled };

    Lookup ResolveHost(const QByteArray& host, in_addr* address);
    bool Fail(const char* text);
    void OnConnectDone();
    void OnReadable();

    CommLink& m_link;
    commsettag& m_set;
    TelnetOptionTable& m_options;
    MessageBox m_messageBox;
    int m_socket = -1;
    bool m_notConnected = true;
    bool m_peerClosed = false;
    bool m_lookupPending = false;
    bool m_lookupCancelled = false;
    bool m_lookupDone = false;
    std::uintptr_t m_lookupTag = 0;
    std::unique_ptr<HostLookup> m_lookup;
    std::unique_ptr<QSocketNotifier> m_connectNotifier;
    std::unique_ptr<QSocketNotifier> m_readNotifier;
    std::unique_ptr<WriteRequester> m_writer;
    util::TelnetFilter m_telnet;
};
