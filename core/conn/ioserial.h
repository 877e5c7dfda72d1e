#pragma once

// The transport of a controller on a serial line: a terminal device in raw
// mode, opened for this program alone, with the line settings of the
// connection's serial settings.

#include "core/conn/streamtransport.h"

#include <termios.h>

namespace core {
class IFConnectionInfo;
}

namespace core::conn {

class IOSerial : public StreamTransport {
public:
    IOSerial() = default;
    ~IOSerial() override;

    // rc::kOpenFailed when the device cannot be opened (LastSystemError():
    // ENOENT for a missing device or one that is no terminal, EBUSY or
    // EACCES for one in use); rc::kParameterError, with the port closed
    // again, for a line setting outside its choices.
    rc::Result Open() override;
    void Close() override;
    bool IsOpen() const override { return m_fd.load() >= 0; }

    rc::Result ReadAll(QString& text) override;
    rc::Result WriteAll(const QString& text) override;

    // The device a port setting names: digits N name /dev/ttyS<N-1>, a path
    // under /dev/ names itself; empty for anything else.
    static QString DevicePath(const QString& port);
    // Raw-mode line attributes for the settings' baud rate, data bits,
    // parity, stop bits and flow control, built on `tio`. rc::kParameterError
    // when a setting is missing or outside its choices.
    static rc::Result LineAttributes(const IFConnectionInfo* info, termios& tio);

protected:
    void ReaderLoop() override;
    ssize_t WriteLine(const char* data, std::size_t size) override;
    void OnWriteFailed(int error) override;

private:
    rc::Result SetUpLine();
    rc::Result FailOpen(int error);
};

}  // namespace core::conn
