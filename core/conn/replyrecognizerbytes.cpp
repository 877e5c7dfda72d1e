// The reply recognizer's byte fast path: the data lines of a read's reply
// widened straight from the received bytes into the reply, without the
// decoder and without a closer look at each line.

#include "core/conn/replyrecognizer.h"

#include "core/conn/plaindataline.h"
#include "core/ifcommand.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core::conn {

namespace {

// How many CR bytes `bytes` holds: sixteen at a time where the processor
// allows, counted in 8-bit lanes that are summed before they could overflow.
qsizetype CountCrBytes(const unsigned char* bytes, qsizetype size) {
    qsizetype count = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i zero = _mm_setzero_si128();
    while (i + 16 <= size) {
        const qsizetype stop = std::min(size, i + 16 * 255);
        __m128i lanes = zero;
        for (; i + 16 <= stop; i += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(chunk, crs));
        }
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        count += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
#endif
    for (; i < size; ++i)
        count += bytes[i] == '\r';
    return count;
}

}  // namespace

bool ReplyRecognizer::AwaitsDataBlock() const {
    if (!m_command || m_resync)
        return false;
    const int type = m_command->replyType;
    return (type == 2 || type == 4) &&
           (m_state == ExchangeState::kSent || m_state == ExchangeState::kInDataBlock);
}

qsizetype ReplyRecognizer::AddDataBytes(QByteArrayView bytes) {
    // Outside a data block every line takes the closer look.
    if (!TakesDataRuns() || !InDataBlock())
        return 0;
    // Room for every byte and an LF behind each CR, then one pass that widens
    // the bytes while it looks at each line's ends; what follows the run is
    // cut off again.
    const auto* const in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    const qsizetype at = m_reply.size();
    m_reply.resize(at + size + CountCrBytes(in, size));
    char16_t* const begin = reinterpret_cast<char16_t*>(m_reply.data()) + at;
    char16_t* out = begin;
    char16_t* lineStart = begin;
    qsizetype taken = 0;
    qsizetype lines = 0;
    char16_t lastTaken = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i crs = _mm_set1_epi8('\r');
    const __m128i lfs = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
#endif
    for (;;) {
        // Widens up to the next CR, LF or byte above ASCII.
        bool stop = false;
#if defined(__SSE2__)
        for (; i + 16 <= size; i += 16, out += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_unpacklo_epi8(chunk, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), _mm_unpackhi_epi8(chunk, zero));
            const int mask = _mm_movemask_epi8(chunk) |
                             _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, crs)) |
                             _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, lfs));
            if (mask != 0) {
                const int k = std::countr_zero(static_cast<unsigned>(mask));
                i += k;
                out += k;
                stop = true;
                break;
            }
        }
#endif
        if (!stop) {
            for (; i < size; ++i) {
                const unsigned char c = in[i];
                if (c >= 0x80 || c == '\r' || c == '\n') {
                    stop = true;
                    break;
                }
                *out++ = c;
            }
        }
        // The bytes ran out inside a line, or a byte needs the decoder.
        if (!stop || in[i] >= 0x80)
            break;
        if (in[i] == '\n') {
            ++i;
            continue;
        }
        // Any line but a plain data line takes the closer look.
        const char16_t last = out > lineStart ? out[-1] : u'\r';
        if (!PlainDataLine(out > lineStart ? lineStart[0] : u'\r', last))
            break;
        out[0] = u'\r';
        out[1] = u'\n';
        out += 2;
        lineStart = out;
        lastTaken = last;
        ++lines;
        taken = ++i;
    }
    m_reply.resize(at + (lineStart - begin));
    if (lines > 0) {
        m_rawLines += lines;
        m_lastEmpty = false;
        m_lastBracket = lastTaken == u']';
    }
    return taken;
}

}  // namespace core::conn
