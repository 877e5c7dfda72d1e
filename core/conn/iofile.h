#pragma once

// The transport of a controller kept offline as one data file: it reads and
// writes that file whole. It has no line; every line operation reports
// rc::kConnectionTypeError.

#include "core/conn/ifiobase.h"

namespace core::conn {

// Whether a data file can be read at `path`: 0 for a regular file,
// rc::kDatafileMissing when nothing (or a folder or device) is there,
// rc::kDatafileLoadFailed when the path cannot be looked at (a folder without
// access, a loop of links).
rc::Result CheckDataFilePath(const QString& path);

class IOFile : public IFIOBase {
public:
    IOFile() = default;

    // Keeps file settings (kind 3) that name a data-file extension.
    rc::Result SetConnectionInfo(std::shared_ptr<IFConnectionInfo> info) override;

    // The whole file as text. rc::kError when it cannot be read;
    // rc::kDataConvertError, leaving `text` as it was, when it holds a NUL
    // byte, which no data file does. An empty file leaves `text` as it was.
    rc::Result ReadAll(QString& text) override;
    // Replaces the file whole: a failed write leaves the old file as it was.
    rc::Result WriteAll(const QString& text) override;

    rc::Result Open() override;
    void Close() override {}
    bool IsOpen() const override { return false; }
    rc::Result TakeReceived(QByteArray& data) override;
    rc::Result TakeReceived(QString& text) override;
    void ClearReceiveBuffer() override;
    qsizetype ReceiveBufferLength() override;
    rc::Result Send(const QByteArray& data) override;
    rc::Result Send(const QString& text) override;
    void ClearSendBuffer() override;
    void SetSendBlocked(bool blocked) override;
    qsizetype SendBufferLength() override;
    rc::Result SaveText(const QString& path, const QString& text) override;

private:
    rc::Result Unsupported();

    std::shared_ptr<IFConnectionInfo> m_fileInfo;
};

}  // namespace core::conn
