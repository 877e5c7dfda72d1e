/*
 * Owns the connection settings record and one transport, serial or TCP, chosen by the port type at
 * Open(). The record, its buffers and the two buffer locks are shared with the transport through
 * CommLink; transport threads post CCommMessage events back, and event() routes read, write,
 * connect and close notices to the transport before passing each one on to an attached client.
 * Initialize() must run before Open(). Changes to the out-buffer wake the write thread through
 * outBufChanged.
 */
#include "wirehub/commmanager.h"

#include "util/codec.h"
#include "util/serialportlock.h"
#include "wirehub/commlink.h"
#include "wirehub/serialctrl.h"
#include "wirehub/tcpipctrl.h"

#include <QCoreApplication>
#include <QDebug>

#include <unistd.h>

namespace {

// Window messages a Windows client would send to the manager's window.
constexpr std::uint32_t kWmClose = 0x0010;
constexpr std::uint32_t kWmSysCommand = 0x0112;
constexpr std::uintptr_t kScClose = 0xF060;

}  // namespace

// The link is pointed at the record before ReadIniFile() fills the record's defaults from the
// settings file.
CCommManager::CCommManager(QObject* parent)
    : QObject(parent), m_link(std::make_unique<CommLink>()) {
    m_link->set = &m_set;
    m_link->window = this;
    ReadIniFile();
}

// A pending lookup is cancelled first because Close() does nothing else while one is pending; the
// transports are then freed even when the channel never opened.
CCommManager::~CCommManager() {
    if (m_tcp)
        m_tcp->CancelLookup();
    if (m_set.open)
        Close();
    m_serial.reset();
    m_tcp.reset();
}

// Runs once; the handles set here are the ones SetCommSet() keeps over a client's record.
void CCommManager::Initialize() {
    if (m_initialized)
        return;
    m_set.notifyWnd = this;
    m_set.outBufMutex = &m_link->outBufMutex;
    m_set.inBufMutex = &m_link->inBufMutex;
    m_set.addToInBuff = 1;
    m_initialized = true;
}

void CCommManager::ShowMessage(const QString& text) const {
    const QString caption = tr("Error");
    if (m_messageBox)
        m_messageBox(text, caption);
    else
        qWarning().noquote() << caption + QLatin1String(": ") + text;
}

void CCommManager::SetMessageBoxHandler(MessageBoxHandler handler) {
    m_messageBox = std::move(handler);
}

// Only the serial transport is kept when its Open() fails nowhere; the TCP one is stored before
// its Open() so event() and Close() can reach it during the host lookup.
bool CCommManager::Open() {
    if (!m_initialized) {
        ShowMessage(tr("CommManager not Initialized"));
        return false;
    }
    // A channel is opened once; a host lookup of an open under way counts.
    if (m_opening || m_set.open)
        return false;
    m_set.open = 0;
    m_set.ready = 0;
    m_set.reading = 0;
    m_set.mayWrite = 1;

    switch (m_set.portType) {
        case PortSerial: {
            auto serial = std::make_unique<CSerialCtrl>(*m_link);
            if (!serial->Open())
                return false;
            m_serial = std::move(serial);
            break;
        }
        case PortTcpIp: {
            m_tcp = std::make_unique<CTCPIPCtrl>(
                *m_link, m_telnetOptions, [this](const QString& text) { ShowMessage(text); });
            m_opening = true;
            const bool opened = m_tcp->Open();
            m_opening = false;
            if (!opened) {
                const bool cancelled = m_tcp->WasCancelled();
                m_tcp.reset();
                // A failed connection is reset by the notification it posted; a
                // cancelled one posts none.
                if (cancelled)
                    ResetCommSet();
                return false;
            }
            break;
        }
        // Counts as open and ready with no transport and leaves defPortType unchanged.
        case PortNoTransport:
            m_set.open = 1;
            m_set.ready = 1;
            return true;
        default:
            return false;
    }
    // Only a successful serial or TCP open makes its type the default.
    m_set.defPortType = std::uint16_t(m_set.portType);
    return true;
}

// While a lookup is pending this only cancels it; a channel that is not open is left alone.
void CCommManager::Close() {
    if (m_tcp && m_tcp->IsLookupPending()) {
        // The open under way fails and resets the state.
        m_tcp->CancelLookup();
        return;
    }
    if (!m_set.open)
        return;
    m_serial.reset();
    m_tcp.reset();
    // Also sets portType to PortNone, so the next Open() needs the type set again.
    ResetCommSet();
}

void CCommManager::ResetCommSet() {
    m_set.mayWrite = 0;
    m_set.open = 0;
    m_set.ready = 0;
    m_set.reading = 0;
    InitBuffs();
    m_set.portType = PortNone;
}

void CCommManager::InitBuffs() {
    // Both locks are taken together, so this cannot deadlock against a thread holding one of them.
    std::scoped_lock lock(m_link->inBufMutex, m_link->outBufMutex);
    m_set.inBuffer.clear();
    m_set.lastRead.clear();
    m_set.outBuffer.clear();
    m_set.lastSent.clear();
}

// Every CCommMessage is taken as handled, even with a message number not listed here.
bool CCommManager::event(QEvent* e) {
    if (e->type() != CCommMessage::kType)
        return QObject::event(e);
    const auto* message = static_cast<CCommMessage*>(e);
    switch (message->message()) {
        case kCommNotify:
            OnCommNotify(message->wParam(), message->lParam());
            break;
        case kWmSysCommand:
            OnSysCommand(message->wParam(), message->lParam());
            break;
        case kWmClose:
            OnSysCommand(kScClose, 0);
            break;
        case kHostLookupDone:
            if (m_tcp)
                m_tcp->OnLookupDone(message->wParam());
            break;
        default:
            break;
    }
    return true;
}

void CCommManager::OnCommNotify(std::uintptr_t wParam, std::intptr_t lParam) {
    // The low 16 bits carry the event code as packed by CommLink::Notify; kNotifyConnect hands the
    // whole lParam, error word included, to the transport.
    switch (lParam & 0xFFFF) {
        case kNotifyRead:
            ReadProc();
            break;
        case kNotifyWrite:
            WriteProc();
            break;
        case kNotifyConnect:
            Start(lParam);
            break;
        case kNotifyClose:
            Close();
            break;
        default:
            break;
    }
    // Sent synchronously, after the manager has acted, so after kNotifyClose the client already
    // sees a closed channel.
    if (m_client) {
        CCommMessage message(kCommNotify, wParam, lParam);
        QCoreApplication::sendEvent(m_client, &message);
    }
}

void CCommManager::OnSysCommand(std::uintptr_t wParam, std::intptr_t lParam) {
    // Ignores the low four bits of wParam and only cancels the lookup of a TCP channel that is
    // open but not yet ready.
    if ((wParam & 0xFFF0) == kScClose && m_set.portType == PortTcpIp && m_set.open &&
        !m_set.ready && m_tcp && m_tcp->IsLookupPending())
        m_tcp->CancelLookup();
}

void CCommManager::Start(std::intptr_t lParam) {
    if (m_serial)
        m_serial->Start();
    else if (m_tcp)
        m_tcp->Start(lParam);
}

// Notices before the channel is ready are dropped; reading is set before the transport reads.
void CCommManager::ReadProc() {
    if (!m_set.ready)
        return;
    if (m_serial) {
        m_set.reading = 1;
        m_serial->Read();
    } else if (m_tcp) {
        m_tcp->StopReadNotices();
        m_set.reading = 1;
        m_tcp->Read();
    }
}

void CCommManager::WriteProc() {
    if (m_serial)
        m_serial->Write();
    else if (m_tcp)
        m_tcp->Write();
}

// Empty text neither changes the buffer nor wakes the writer; the writer is woken after the lock
// is released.
void CCommManager::AddToOutBuf(const QByteArray& text) {
    if (text.isEmpty())
        return;
    {
        std::scoped_lock lock(m_link->outBufMutex);
        m_set.outBuffer += text;
    }
    m_link->outBufChanged.notify_all();
}

// Needs an open, ready channel; text that converts to no bytes returns true without clearing the
// in-buffer. The two locks are held one after the other, never together.
bool CCommManager::SendData(const QString& text) {
    if (!m_set.open || !m_set.ready)
        return false;
    const QByteArray bytes = util::ToLocal8Bit(text);
    if (bytes.isEmpty())
        return true;
    AddToOutBuf(bytes);
    // The in-buffer collects the answer to the text just sent.
    std::scoped_lock lock(m_link->inBufMutex);
    m_set.inBuffer.clear();
    return true;
}

// Puts the text ahead of what is queued, so it is sent first; empty text still wakes the writer.
bool CCommManager::InsertSendData(const QString& text) {
    if (!m_set.open || !m_set.ready)
        return false;
    {
        std::scoped_lock lock(m_link->outBufMutex);
        m_set.outBuffer.prepend(util::ToLocal8Bit(text));
    }
    m_link->outBufChanged.notify_all();
    return true;
}

// Overwrites the whole queue; empty text empties it.
bool CCommManager::ReplaceSendData(const QString& text) {
    if (!m_set.open || !m_set.ready)
        return false;
    {
        std::scoped_lock lock(m_link->outBufMutex);
        m_set.outBuffer = util::ToLocal8Bit(text);
    }
    m_link->outBufChanged.notify_all();
    return true;
}

void CCommManager::DeleteOutBuffs() {
    std::scoped_lock lock(m_link->outBufMutex);
    m_set.outBuffer.clear();
}

int CCommManager::GetOutBuffLength() const {
    std::scoped_lock lock(m_link->outBufMutex);
    return int(m_set.outBuffer.size());
}

QByteArray CCommManager::GetInBuff() const {
    std::scoped_lock lock(m_link->inBufMutex);
    return m_set.inBuffer;
}

QByteArray CCommManager::GetInBuffAtOnce() const {
    std::scoped_lock lock(m_link->inBufMutex);
    return m_set.lastRead;
}

QByteArray CCommManager::GetOutBuffAtOnce() const {
    std::scoped_lock lock(m_link->outBufMutex);
    return m_set.lastSent;
}

// A negative index or count below 1 removes nothing; with 10 bytes, (4, 3) leaves 7, and the
// remaining size is returned.
int CCommManager::DeleteInBuff(int index, int count) {
    std::scoped_lock lock(m_link->inBufMutex);
    if (index >= 0 && count > 0)
        m_set.inBuffer.remove(index, count);
    return int(m_set.inBuffer.size());
}

bool CCommManager::IsOpen() const {
    return m_set.open != 0;
}

bool CCommManager::IsReady() const {
    return m_set.ready != 0;
}

// A null pointer is ignored; the whole record is copied under both buffer locks.
void CCommManager::GetCommSet(commsettag* set) const {
    if (!set)
        return;
    std::scoped_lock lock(m_link->inBufMutex, m_link->outBufMutex);
    *set = m_set;
}

void CCommManager::SetCommSet(const commsettag* set) {
    if (!set)
        return;
    // The settings and texts are taken; the manager's own handles and the
    // state of its transport are not the client's to change.
    commsettag copy = *set;
    {
        std::scoped_lock lock(m_link->inBufMutex, m_link->outBufMutex);
        copy.notifyWnd = m_set.notifyWnd;
        copy.outBufMutex = m_set.outBufMutex;
        copy.inBufMutex = m_set.inBufMutex;
        copy.ready = m_set.ready;
        copy.reading = m_set.reading;
        copy.mayWrite = m_set.mayWrite;
        copy.open = m_set.open;
        // While open the current type stays; while closed the client's type is taken for the next
        // Open().
        copy.portType = m_set.open ? m_set.portType : copy.portType;
        m_set = copy;
    }
    m_link->outBufChanged.notify_all();
}

std::uint16_t CCommManager::GetComPort() const {
    return std::uint16_t(m_set.comPort);
}

// Clearing the path makes the number the port again, both for the settings file and for the path
// checks elsewhere here.
void CCommManager::SetComPort(std::uint16_t port) {
    m_set.comPort = port;
    m_set.comPortPath.clear();
}

QString CCommManager::GetComPortPath() const {
    return m_set.comPortPath;
}

void CCommManager::SetComPortPath(const QString& path) {
    m_set.comPortPath = path;
}

std::uint16_t CCommManager::GetMaxComPort() const {
    return m_set.maxComPort;
}

void CCommManager::SetMaxComPort(std::uint16_t port) {
    m_set.maxComPort = port;
}

PortType CCommManager::GetPortType() const {
    return m_set.portType;
}

void CCommManager::SetPortType(PortType type) {
    m_set.portType = type;
}

std::uint16_t CCommManager::GetDefPortType() const {
    return m_set.defPortType;
}

void CCommManager::SetDefPortType(std::uint16_t type) {
    m_set.defPortType = type;
}

void CCommManager::SetDefPortType() {
    m_set.defPortType = std::uint16_t(m_set.portType);
}

std::uint16_t CCommManager::GetTCPPort() const {
    return m_set.tcpPort;
}

void CCommManager::SetTCPPort(std::uint16_t port) {
    m_set.tcpPort = port;
}

QString CCommManager::GetHostName() const {
    return m_set.hostName;
}

void CCommManager::SetHostName(const QString& host) {
    m_set.hostName = host;
}

// Keyed by the option's low byte, replacing any entry for it; a TCP transport receives the table
// when it is made in Open().
void CCommManager::SetTelnetOption(const STelnetOption& option) {
    m_telnetOptions[std::uint8_t(option.option)] = option;
}

void CCommManager::SetAddToInBuff(bool add) {
    m_set.addToInBuff = add ? 1 : 0;
}

// Only one client is held; a new one replaces the old.
void CCommManager::AttatchWnd(QObject* window) {
    m_client = window;
}

QObject* CCommManager::DetatchWnd() {
    QObject* window = m_client;
    m_client = nullptr;
    return window;
}

// Tries numbers 1 to highest; highest 0 gives an empty list.
QList<std::uint16_t> CCommManager::GetSerialPortList(std::uint16_t highest) {
    QList<std::uint16_t> ports;
    for (int number = 1; number <= highest; ++number) {
        // A port another program holds is not offered.
        if (util::CanOpenSerialPort(CSerialCtrl::DevicePath(number, {})))
            ports.append(std::uint16_t(number));
    }
    return ports;
}
