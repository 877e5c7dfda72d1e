#include "util/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <mutex>

namespace util {
namespace {

std::mutex g_mutex;
QByteArray g_codePage = kDefaultCodePage;

QByteArray CurrentName() {
    std::scoped_lock lock(g_mutex);
    return g_codePage;
}

}  // namespace

bool SetCodePage(const QByteArray& name) {
    if (!QStringEncoder(name.constData()).isValid())
        return false;
    std::scoped_lock lock(g_mutex);
    g_codePage = name;
    return true;
}

QByteArray CodePage() { return CurrentName(); }

// Encoders keep state between calls, so each conversion gets its own; they
// are cheap to make next to the transfer itself.
QByteArray ToLocal8Bit(QStringView text) {
    QStringEncoder encoder(CurrentName().constData());
    return encoder.encode(text);
}

QString FromLocal8Bit(QByteArrayView bytes) {
    QStringDecoder decoder(CurrentName().constData());
    return decoder.decode(bytes);
}

}  // namespace util
