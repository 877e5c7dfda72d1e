/*
 * Checks whether a data file exists and serves one data file whole, read as local 8-bit text and
 * written through WriteWholeFile(). IOFile keeps its own copy of the file settings, accepted only
 * by its SetConnectionInfo(). ReadAll() and WriteAll() return rc::kError until such settings were
 * accepted. Every line operation records and returns rc::kConnectionTypeError.
 */
#include "core/conn/iofile.h"

#include "core/conn/ifconnectioninfo.h"
#include "util/codec.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>

namespace core::conn {

rc::Result CheckDataFilePath(const QString& path) {
    if (path.isEmpty())
        return rc::kDatafileMissing;
    struct stat status {};
    // stat follows links, so a link to a regular file counts as one; a denied folder (EACCES) or a
    // link loop (ELOOP) reports rc::kDatafileLoadFailed.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        // Only a path that leads nowhere means there is no file.
        return errno == ENOENT || errno == ENOTDIR ? rc::kDatafileMissing : rc::kDatafileLoadFailed;
    }
    return S_ISREG(status.st_mode) ? rc::kOk : rc::kDatafileMissing;
}

rc::Result IOFile::SetConnectionInfo(std::shared_ptr<IFConnectionInfo> info) {
    // A refusal keeps the settings accepted earlier.
    if (!info || info->Kind() != kConnectionFile)
        return Unsupported();
    if (info->Get(conninfo::kFileExtension).isEmpty())
        return rc::kInvalidParameter;
    m_fileInfo = std::move(info);
    return rc::kOk;
}

rc::Result IOFile::ReadAll(QString& text) {
    if (!m_fileInfo)
        return rc::kError;
    QFile file(m_fileInfo->Get(conninfo::kFilePath));
    if (!file.open(QIODevice::ReadOnly))
        return rc::kError;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return rc::kError;
    // For example, the bytes "ab\0c" give rc::kDataConvertError, and `text` keeps its old value.
    if (bytes.contains('\0'))
        return rc::kDataConvertError;
    if (!bytes.isEmpty())
        text = util::FromLocal8Bit(bytes);
    return rc::kOk;
}

rc::Result IOFile::WriteAll(const QString& text) {
    if (!m_fileInfo)
        return rc::kError;
    // The text is encoded with the local 8-bit codec that ReadAll() decodes with.
    return WriteWholeFile(m_fileInfo->Get(conninfo::kFilePath), util::ToLocal8Bit(text));
}

rc::Result IOFile::Unsupported() {
    SetLastError(rc::kConnectionTypeError);
    return rc::kConnectionTypeError;
}

rc::Result IOFile::Open() {
    return Unsupported();
}
rc::Result IOFile::TakeReceived(QByteArray&) {
    return Unsupported();
}
rc::Result IOFile::TakeReceived(QString&) {
    return Unsupported();
}
void IOFile::ClearReceiveBuffer() {
    Unsupported();
}
qsizetype IOFile::ReceiveBufferLength() {
    // The error is recorded, and the length is reported as 0.
    Unsupported();
    return 0;
}
rc::Result IOFile::Send(const QByteArray&) {
    return Unsupported();
}
rc::Result IOFile::Send(const QString&) {
    return Unsupported();
}
void IOFile::ClearSendBuffer() {
    Unsupported();
}
void IOFile::SetSendBlocked(bool) {
    Unsupported();
}
qsizetype IOFile::SendBufferLength() {
    Unsupported();
    return 0;
}
rc::Result IOFile::SaveText(const QString&, const QString&) {
    return Unsupported();
}

}  // namespace core::conn
