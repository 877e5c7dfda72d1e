/*
 * Encrypts and decrypts short texts with libsodium's secretbox under a per-user key kept in a
 * file. ProtectText and UnprotectText get the key through LoadKey, which reads the key file and,
 * only when protecting, creates it if it does not exist yet; each key copy is wiped after use. A
 * stored value is the prefix followed by Base64 of nonce, MAC and ciphertext. g_keyMutex guards
 * the configured path and serializes key reading and creation within the process.
 */
#include "util/protectedtext.h"

#include "util/paths.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>

#include <sodium.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace util {
namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

QMutex g_keyMutex;
QString g_keyFile;

bool ReadKey(const QByteArray& path, Key& key) {
    // The file counts only when it is a regular file reached without a symbolic link, owned by the
    // effective user, with no group or other permission bits, and exactly one key long; anything
    // else reads as no key.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
              (st.st_mode & (S_IRWXG | S_IRWXO)) == 0 && st.st_size == off_t(key.size());
    if (ok)
        ok = ::read(fd, key.data(), key.size()) == ssize_t(key.size());
    ::close(fd);
    return ok;
}

// Makes a new key file without ever exposing a partial one: the key is
// written to a private temporary file that is then linked into place, which
// fails when another process got there first.
bool CreateKey(const QByteArray& path) {
    QByteArray temp = path + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    Key key;
    randombytes_buf(key.data(), key.size());
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 &&
              ::write(fd, key.data(), key.size()) == ssize_t(key.size()) && ::fsync(fd) == 0;
    sodium_memzero(key.data(), key.size());
    ::close(fd);
    if (ok)
        ok = ::link(temp.constData(), path.constData()) == 0 || errno == EEXIST;
    ::unlink(temp.constData());
    return ok;
}

bool LoadKey(Key& key, bool create) {
    if (sodium_init() < 0)
        return false;
    const QString file = ProtectionKeyFile();
    if (file.isEmpty())
        return false;
    const QByteArray path = QFile::encodeName(file);
    QMutexLocker lock(&g_keyMutex);
    if (ReadKey(path, key))
        return true;
    // A key file that exists but fails ReadKey's checks is never replaced, since that would lose
    // the key of values already stored.
    if (!create || QFile::exists(file))
        return false;
    QDir().mkpath(QFileInfo(file).absolutePath());
    return CreateKey(path) && ReadKey(path, key);
}

}  // namespace

void SetProtectionKeyFile(const QString& path) {
    QMutexLocker lock(&g_keyMutex);
    g_keyFile = path;
}

QString ProtectionKeyFile() {
    {
        QMutexLocker lock(&g_keyMutex);
        if (!g_keyFile.isEmpty())
            return g_keyFile;
    }
    const QString folder = PerUserFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/protect.key");
}

bool IsProtectedText(const QString& stored) {
    return stored.startsWith(QLatin1String(kProtectedPrefix));
}

QString ProtectText(const QString& plain) {
    if (plain.isEmpty())
        return {};
    Key key;
    if (!LoadKey(key, true))
        return {};
    const QByteArray message = plain.toUtf8();
    // For "abc" the box is 24 nonce + 16 MAC + 3 message bytes = 43, or 60 Base64 characters. A
    // fresh random nonce each call gives different stored text for the same plain text.
    QByteArray box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), 0);
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(message.constData()),
                          message.size(), nonce, key.data());
    sodium_memzero(key.data(), key.size());
    return QLatin1String(kProtectedPrefix) + QString::fromLatin1(box.toBase64());
}

QString UnprotectText(const QString& stored) {
    if (!IsProtectedText(stored))
        return stored;
    const auto decoded =
        QByteArray::fromBase64Encoding(stored.mid(qsizetype(qstrlen(kProtectedPrefix))).toLatin1(),
                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded ||
        decoded.decoded.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)
        return {};
    Key key;
    // Reading never creates a key, as a new key could not open any stored value.
    if (!LoadKey(key, false))
        return {};
    const QByteArray& box = decoded.decoded;
    const auto* nonce = reinterpret_cast<const unsigned char*>(box.constData());
    // A 43-byte box leaves 19 bytes of MAC and ciphertext and a 3-byte message; the size check
    // above keeps these from going negative.
    const qsizetype cipherSize = box.size() - crypto_secretbox_NONCEBYTES;
    QByteArray message(cipherSize - crypto_secretbox_MACBYTES, 0);
    const bool opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                                   nonce + crypto_secretbox_NONCEBYTES, cipherSize,
                                                   nonce, key.data()) == 0;
    sodium_memzero(key.data(), key.size());
    if (!opened)
        return {};
    return QString::fromUtf8(message);
}

}  // namespace util
