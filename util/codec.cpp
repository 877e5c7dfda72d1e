#include "util/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Whether every character of `data` is ASCII, tested eight bytes at a time.
template <typename Char>
bool IsAsciiRun(const Char* data, qsizetype size) {
    constexpr std::uint64_t kHighBits =
        sizeof(Char) == 1 ? 0x8080808080808080u : 0xFF80FF80FF80FF80u;
    constexpr qsizetype kPerWord = qsizetype(sizeof(std::uint64_t) / sizeof(Char));
    qsizetype i = 0;
    for (; i + kPerWord <= size; i += kPerWord) {
        std::uint64_t word;
        std::memcpy(&word, data + i, sizeof word);
        if (word & kHighBits)
            return false;
    }
    for (; i < size; ++i) {
        if (static_cast<std::make_unsigned_t<Char>>(data[i]) >= 0x80)
            return false;
    }
    return true;
}

bool IsAscii(QByteArrayView bytes) {
    return IsAsciiRun(bytes.data(), bytes.size());
}

// Whether the code page reads each ASCII byte as that character. Then text
// of ASCII bytes alone, the usual reply, takes the fast Latin-1 path.
bool ReadsAsciiAsIs(const QByteArray& name) {
    thread_local QByteArray cachedName;
    thread_local bool asIs = false;
    if (cachedName == name)
        return asIs;
    asIs = true;
    for (int byte = 0; byte < 0x80 && asIs; ++byte) {
        const char c = static_cast<char>(byte);
        QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
        const QString text = decoder.decode(QByteArrayView(&c, 1));
        asIs = !decoder.hasError() && text.size() == 1 && text.front().unicode() == byte;
    }
    cachedName = name;
    return asIs;
}

bool IsAscii(QStringView text) {
    return IsAsciiRun(text.utf16(), text.size());
}

// Whether the code page writes each ASCII character as that byte. Then text
// of ASCII characters alone, a whole data file as a rule, is narrowed
// directly.
bool WritesAsciiAsIs(const QByteArray& name) {
    thread_local QByteArray cachedName;
    thread_local bool asIs = false;
    if (cachedName == name)
        return asIs;
    asIs = true;
    for (char16_t c = 0; c < 0x80 && asIs; ++c) {
        QStringEncoder encoder(name.constData(), QStringConverter::Flag::Stateless);
        const QByteArray bytes = encoder.encode(QStringView(&c, 1));
        asIs = !encoder.hasError() && bytes.size() == 1 && bytes.front() == char(c);
    }
    cachedName = name;
    return asIs;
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
    const QByteArray name = CurrentName();
    if (!text.isEmpty() && IsAscii(text) && WritesAsciiAsIs(name))
        return text.toLatin1();
    return ThreadConverter<QStringEncoder>(name).encode(text);
}

QString FromLocal8Bit(QByteArrayView bytes) {
    const QByteArray name = CurrentName();
    if (!bytes.isEmpty() && IsAscii(bytes) && ReadsAsciiAsIs(name))
        return QString::fromLatin1(bytes);
    return ThreadConverter<QStringDecoder>(name).decode(bytes);
}

Unencodable FindUnencodable(QStringView text) {
    const QByteArray name = CurrentName();
    if (text.isEmpty() || (IsAscii(text) && WritesAsciiAsIs(name)))
        return {};
    const auto fails = [&name](QStringView part) {
        QStringEncoder encoder(name.constData(), QStringConverter::Flag::Stateless);
        // The encoding runs when its result becomes bytes.
        [[maybe_unused]] const QByteArray bytes = encoder.encode(part);
        return encoder.hasError();
    };
    if (!fails(text))
        return {};
    // Only a text that does not fit pays for the walk, one character at a
    // time.
    Unencodable found;
    int line = 1;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype size =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QStringView character = text.mid(i, size);
        if (character.front() == u'\n') {
            ++line;
        } else if (character.front().unicode() >= 0x80 || !WritesAsciiAsIs(name)) {
            if (fails(character)) {
                found.offset = i;
                found.line = line;
                found.character = character.toString();
                return found;
            }
        }
        i += size;
    }
    return found;
}

bool CodePageKeepsAscii() {
    return ReadsAsciiAsIs(CurrentName());
}

void AppendLinesFromLocal8Bit(QByteArrayView bytes, QString& text) {
    const QByteArray name = CurrentName();
    const qsizetype at = text.size();
    if (ReadsAsciiAsIs(name)) {
        // One pass widens ASCII bytes into the text's own memory while it
        // drops the LF bytes and looks for a byte that needs the decoder.
        text.resize(at + bytes.size());
        const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
        const qsizetype size = bytes.size();
        char16_t* out = reinterpret_cast<char16_t*>(text.data()) + at;
        bool ascii = true;
        qsizetype i = 0;
#if defined(__SSE2__)
        const __m128i lfs = _mm_set1_epi8('\n');
        const __m128i zero = _mm_setzero_si128();
#endif
        while (ascii && i < size) {
#if defined(__SSE2__)
            for (; i + 16 <= size; i += 16) {
                const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
                if (_mm_movemask_epi8(chunk) | _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lfs)))
                    break;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(chunk, zero));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8),
                                 _mm_unpackhi_epi8(chunk, zero));
                out += 16;
            }
#endif
            // A block with an LF or a byte above ASCII, or the last bytes.
            for (const qsizetype stop = std::min(size, i + 16); i < stop; ++i) {
                if (in[i] >= 0x80) {
                    ascii = false;
                    break;
                }
                if (in[i] != '\n')
                    *out++ = in[i];
            }
        }
        if (ascii) {
            text.resize(out - reinterpret_cast<const char16_t*>(text.constData()));
            return;
        }
        text.resize(at);
    }
    QByteArray kept(bytes.data(), bytes.size());
    kept.removeIf([](char c) { return c == '\n'; });
    text.append(ThreadConverter<QStringDecoder>(name).decode(kept));
}

}  // namespace util
