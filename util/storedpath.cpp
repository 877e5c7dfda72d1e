#include "util/storedpath.h"

#include "util/codec.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <bitset>

namespace util {
namespace {

constexpr QLatin1String kMark("file://");

// The ASCII characters that every language's code page writes as that very
// byte and reads back as that very character.
const std::bitset<128>& SameInEveryLanguage() {
    static const std::bitset<128> same = [] {
        std::bitset<128> kept;
        const std::array<const char*, 3> pages = {kDefaultCodePage, kJapaneseCodePage,
                                                  kChineseCodePage};
        for (char16_t c = 0x20; c < 0x7F; ++c) {
            bool ok = true;
            for (const char* page : pages) {
                QStringEncoder encoder(page, QStringConverter::Flag::Stateless);
                const QByteArray bytes = encoder.encode(QStringView(&c, 1));
                QStringDecoder decoder(page, QStringConverter::Flag::Stateless);
                const QString back = decoder.decode(bytes);
                ok = ok && !encoder.hasError() && !decoder.hasError() && bytes.size() == 1 &&
                     bytes.front() == char(c) && back.size() == 1 && back.front() == c;
            }
            kept[c] = ok;
        }
        return kept;
    }();
    return same;
}

bool StoredAsItIs(QStringView path) {
    if (path.startsWith(kMark))
        return false;
    if (!path.isEmpty() && (path.front() == u' ' || path.back() == u' '))
        return false;  // an INI value is trimmed
    if (path.size() >= 2 && (path.front() == u'"' || path.front() == u'\'') &&
        path.back() == path.front())
        return false;  // and loses a pair of enclosing quotes
    const std::bitset<128>& same = SameInEveryLanguage();
    for (QChar c : path) {
        if (c.unicode() >= 0x80 || !same[c.unicode()])
            return false;
    }
    return true;
}

}  // namespace

QString StoredPath(QStringView path) {
    if (StoredAsItIs(path))
        return path.toString();
    // Letters, digits, "-._~" and "/" stay as they are: every code page
    // keeps them.
    const QByteArray encoded = path.toUtf8().toPercentEncoding("/");
    return kMark + QString::fromLatin1(encoded);
}

QString PathFromStored(QStringView stored) {
    if (!stored.startsWith(kMark))
        return stored.toString();
    const QStringView rest = stored.mid(kMark.size());
    for (QChar c : rest) {
        if (c.unicode() >= 0x80)
            return stored.toString();  // not a form this program writes
    }
    const QByteArray bytes = QByteArray::fromPercentEncoding(rest.toLatin1());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless |
                                                  QStringConverter::Flag::ConvertInitialBom);
    const QString path = utf8.decode(bytes);
    return utf8.hasError() ? stored.toString() : path;
}

}  // namespace util
