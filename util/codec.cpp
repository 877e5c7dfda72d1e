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

// Making a converter looks the code page up by name, which costs more than
// converting a reply line; each thread keeps one of each per code page and
// resets its state before every conversion.
template <typename Converter>
Converter& ThreadConverter(const QByteArray& name) {
    thread_local QByteArray cachedName;
    thread_local Converter converter;
    if (cachedName != name || !converter.isValid()) {
        converter = Converter(name.constData());
        cachedName = name;
    } else {
        converter.resetState();
    }
    return converter;
}

}  // namespace

bool SetCodePage(const QByteArray& name) {
    if (!QStringEncoder(name.constData()).isValid())
        return false;
    std::scoped_lock lock(g_mutex);
    g_codePage = name;
    return true;
}

QByteArray CodePage() {
    return CurrentName();
}

QByteArray ToLocal8Bit(QStringView text) {
    return ThreadConverter<QStringEncoder>(CurrentName()).encode(text);
}

QString FromLocal8Bit(QByteArrayView bytes) {
    return ThreadConverter<QStringDecoder>(CurrentName()).decode(bytes);
}

}  // namespace util
