#pragma once

// The transport of a controller on TCP: a non-blocking IPv4 client socket
// that answers the controller's Telnet option negotiation.

#include "core/conn/streamtransport.h"
#include "core/conn/telnetoptiontable.h"

#include <atomic>

namespace core::conn {

class IOEthernet : public StreamTransport {
public:
    IOEthernet() = default;
    ~IOEthernet() override;

    // Starts connecting to the address and port of the settings. Returns 0
    // while the connection completes in the background (the opened notice
    // and IsOpen() tell when it is there; a refusal posts the error notice
    // and leaves its errno in LastSystemError()); rc::kOpenFailed when the
    // attempt cannot even start.
    rc::Result Open() override;
    // Posts no notice.
    void Close() override;
    bool IsOpen() const override { return m_connected.load(); }

protected:
    void ReaderLoop() override;
    ssize_t WriteLine(const char* data, std::size_t size) override;
    void OnWriteFailed(int error) override;

private:
    // The connection is there: the first writable socket without an error.
    bool CompleteConnect(short events);
    void ReceiveBlock();

    std::atomic<bool> m_connected{false};
    // Touched only by the reader thread while the transport is open.
    TelnetOptionTable m_telnet;
    QByteArray m_block;  // reused from one read to the next
    bool m_readerDone = false;
};

}  // namespace core::conn
