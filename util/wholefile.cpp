#include "util/wholefile.h"

#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace util {

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
    const auto fail = [reason](const QString& text) {
        if (reason)
            *reason = text;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("No file name"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // The bytes go through a buffer: a full disk shows only when it is
    // flushed, and commit() would rename the short temporary file over the
    // target all the same, so every error is looked at before it. Qt names
    // a failed flush "Unknown error": the system's own reason is kept.
    errno = 0;
    const bool written =
        file.write(bytes) == bytes.size() && file.flush() && file.error() == QFileDevice::NoError;
    if (!written) {
        const int error = errno;
        const QString text =
            error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : file.errorString();
        file.cancelWriting();
        return fail(text);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

}  // namespace util
