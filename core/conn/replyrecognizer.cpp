#include "core/conn/replyrecognizer.h"

#include "core/commandtext.h"
#include "core/conn/plaindataline.h"
#include "core/ifcommand.h"
#include "core/utility/reusablebuffer.h"
#include "util/numbers.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace core::conn {

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kReady = u"READY\r";
constexpr QStringView kBegin = u"BEGIN";
constexpr QStringView kRefusal = u"NG=";
constexpr QStringView kBlockRefusal = u"\r!NG=";
constexpr QStringView kMotionRefusal = u"!NG=";
constexpr QStringView kMotionEnd = u"END\r";
constexpr QStringView kEndLine = u"END\r";
constexpr QStringView kRunLine = u"RUN\r";
constexpr QStringView kOkEnd = u"OK\r";

struct EndMarker {
    std::uint32_t bit;
    QStringView text;
};

// In the order in which a mask is tested.
constexpr EndMarker kEndMarkers[] = {
    {endmarker::kEnd, u"END\r"},           {endmarker::kBlankEnd, u"\r\rEND\r"},
    {endmarker::kBracketEnd, u"]\rEND\r"}, {endmarker::kOk, u"OK\r"},
    {endmarker::kRun, u"RUN\r"},
};

void TrimCr(QString& text) {
    qsizetype first = 0;
    while (first < text.size() && text[first] == u'\r')
        ++first;
    qsizetype last = text.size();
    while (last > first && text[last - 1] == u'\r')
        --last;
    // In place: a bulk reply is not copied again.
    text.truncate(last);
    text.remove(0, first);
}

// Only the word that opens a data block goes: the data lines may hold the
// same word.
void RemoveLeadingBegin(QString& text) {
    if (text.startsWith(kBegin))
        text.remove(0, kBegin.size());
}

// What is left of a reply once `bit` completed it.
void EditReply(QString& text, std::uint32_t bit) {
    switch (bit) {
        case endmarker::kEnd:
            RemoveAllOf(text, u"RUN\r"_s);
            RemoveLeadingBegin(text);
            RemoveAllOf(text, u"END\r"_s);
            TrimCr(text);
            break;
        case endmarker::kBlankEnd:
            RemoveLeadingBegin(text);
            RemoveAllOf(text, u"\r\rEND\r"_s);
            TrimCr(text);
            break;
        case endmarker::kBracketEnd:
            RemoveLeadingBegin(text);
            for (qsizetype i = text.indexOf(u"]\rEND\r"); i >= 0; i = text.indexOf(u"]\rEND\r"))
                text.replace(i, 6, u"]"_s);
            break;
        case endmarker::kOk:
            RemoveAllOf(text, kReady.toString());
            RemoveAllOf(text, u"OK\r"_s);
            break;
        default:
            break;
    }
}

// Reply lines end with CR inside; the caller gets CR LF, in a buffer of the
// exact size, filled in one pass.
QString WithCrLf(QStringView text) {
    QString joined;
    if (text.contains(u'\n')) {
        joined = text.toString().replace(u"\r\n"_s, u"\r"_s);
        text = joined;
    }
    QString result(text.size() + text.count(u'\r'), Qt::Uninitialized);
    QChar* out = result.data();
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype cr = text.indexOf(u'\r', from);
        const qsizetype end = cr < 0 ? text.size() : cr;
        out = std::copy(text.begin() + from, text.begin() + end, out);
        if (cr >= 0) {
            *out++ = u'\r';
            *out++ = u'\n';
        }
        from = end + 1;
    }
    return result;
}

// The first occurrence of `needle` in `text` from `from` on, or -1: the
// plain search of the short pieces looked at for every reply line.
qsizetype Find(QStringView text, QStringView needle, qsizetype from) {
    const std::u16string_view haystack(text.utf16(), std::size_t(text.size()));
    const std::size_t found =
        haystack.find(std::u16string_view(needle.utf16(), std::size_t(needle.size())),
                      std::size_t(std::max<qsizetype>(from, 0)));
    return found == std::u16string_view::npos ? -1 : qsizetype(found);
}

// Whether `line` is `text`, or ends with it: checked for every reply line,
// so without a call into the string library.
bool Is(QStringView line, QStringView text) {
    return line.size() == text.size() && std::equal(text.begin(), text.end(), line.begin());
}
bool StartsWith(QStringView line, QStringView head) {
    return line.size() >= head.size() && std::equal(head.begin(), head.end(), line.begin());
}
bool EndsWith(QStringView line, QStringView tail) {
    return line.size() >= tail.size() &&
           std::equal(tail.begin(), tail.end(), line.end() - tail.size());
}

// How many CRs `text` holds: eight characters at a time where the processor
// allows, counted in 16-bit lanes that are summed before they could overflow.
qsizetype CountCr(const char16_t* text, qsizetype size) {
    qsizetype count = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i crs = _mm_set1_epi16(u'\r');
    constexpr qsizetype kLaneLimit = 0x7fff;
    while (i + 8 <= size) {
        const qsizetype stop = std::min(size, i + 8 * kLaneLimit);
        __m128i lanes = _mm_setzero_si128();
        for (; i + 8 <= stop; i += 8) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
            lanes = _mm_sub_epi16(lanes, _mm_cmpeq_epi16(chunk, crs));
        }
        alignas(16) std::int32_t sums[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(sums), _mm_madd_epi16(lanes, _mm_set1_epi16(1)));
        count += qsizetype(sums[0]) + sums[1] + sums[2] + sums[3];
    }
#endif
    for (; i < size; ++i)
        count += text[i] == u'\r';
    return count;
}

// The first set mask bit whose marker ends the reply.
std::uint32_t FirstBit(std::uint32_t mask) {
    for (const EndMarker& marker : kEndMarkers) {
        if (mask & marker.bit)
            return marker.bit;
    }
    return 0;
}

}  // namespace

std::uint32_t EndMarkerMask(int replyType) {
    switch (replyType) {
        case 1:
        case 2:
            return endmarker::kBlankEnd;
        case 3:
        case 9:
            return endmarker::kEnd;
        case 4:
            return endmarker::kBracketEnd;
        case 5:
        case 6:
        case 7:
            return endmarker::kOk;
        case 8:
            return endmarker::kRun;
        default:
            return 0;
    }
}

std::uint32_t ParseNgCode(QStringView text) {
    QString line = text.toString();
    line.remove(u'!');
    line.remove(u'\r');
    if (!line.startsWith(kRefusal))
        return 0;
    const QByteArray numbers = line.mid(kRefusal.size()).toLatin1();
    const std::string_view rest(numbers.constData(), static_cast<std::size_t>(numbers.size()));
    const std::string_view major = util::NumberPrefix(rest, false);
    if (major.empty())
        return 0;
    const auto a = static_cast<std::uint32_t>(util::ParseLong(major));
    std::uint32_t b = 0;
    const std::size_t after = static_cast<std::size_t>(major.data() - rest.data()) + major.size();
    if (after < rest.size() && rest[after] == '.')
        b = static_cast<std::uint32_t>(util::ParseLong(rest.substr(after + 1)));
    return ((a & 0xFFFFu) << 16) | (b & 0xFFFFu);
}

rc::Result RefusalResult(QStringView line) {
    return RefusalFromNgCode(ParseNgCode(line));
}

std::optional<std::uint32_t> MatchMotionEnd(QStringView line) {
    const qsizetype refusal = line.indexOf(kMotionRefusal);
    if (refusal >= 0) {
        const qsizetype end = line.indexOf(u'\r', refusal);
        if (end >= 0)
            return ParseNgCode(line.mid(refusal, end - refusal + 1));
    }
    if (line.contains(kMotionEnd))
        return 0u;
    return std::nullopt;
}

void ReplyRecognizer::Begin(std::shared_ptr<IFCommand> command, Millis now) {
    m_command = std::move(command);
    ResetReply();
    if (m_command->replyTarget) {
        // The reply goes at the end of the caller's text, not into a buffer
        // of its own that the caller would copy again.
        m_target = m_command->replyTarget;
        m_reply = std::exchange(*m_target, QString());
        m_replyStart = m_reply.size();
        m_command->replyStart = m_replyStart;
    } else if (m_command->replyText.isEmpty() &&
               m_command->replyText.capacity() > m_reply.capacity()) {
        // An empty reply text with room in it is memory the caller offers
        // for the reply: a bulk read then fills memory already touched.
        m_reply = std::exchange(m_command->replyText, QString());
        m_reply.resize(0);
    }
    m_sendText = m_command->commandText + u"\r\n"_s;
    m_payload.clear();
    m_mask = EndMarkerMask(m_command->replyType);
    m_state = ExchangeState::kQueued;
    RestartReplyDeadline(now);
}

void ReplyRecognizer::BeginResync(std::shared_ptr<IFCommand> probe, Millis now) {
    Begin(std::move(probe), now);
    m_mask = 0;
    m_resync = true;
}

void ReplyRecognizer::ResetReply() {
    if (m_target)
        m_reply.truncate(m_replyStart);  // the caller's text stays
    else
        utility::EmptyForReuse(m_reply, m_keptReplyChars);
    m_rawLines = 0;
    m_lastEmpty = false;
    m_lastBracket = false;
    m_firstReady = false;
    m_replyStarted = false;
}

void ReplyRecognizer::ReturnTarget() {
    if (!m_target)
        return;
    *m_target = std::exchange(m_reply, QString());
    m_target = nullptr;
    m_replyStart = 0;
}

std::shared_ptr<IFCommand> ReplyRecognizer::Clear() {
    ResetReply();
    ReturnTarget();
    m_sendText.clear();
    m_payload.clear();
    m_mask = 0;
    m_resync = false;
    m_state = ExchangeState::kIdle;
    return std::exchange(m_command, nullptr);
}

std::optional<ReplyRecognizer::Piece> ReplyRecognizer::NextPiece() {
    if (!m_command)
        return std::nullopt;
    if (!m_sendText.isEmpty()) {
        // A reply seen before this point has already moved the state on.
        if (m_state == ExchangeState::kQueued)
            m_state = ExchangeState::kSent;
        return Piece{std::exchange(m_sendText, QString()), true};
    }
    if (m_payload.isEmpty())
        return std::nullopt;
    const qsizetype end = m_payload.indexOf(u"\r\n");
    std::optional<Piece> piece;
    if (end >= 0) {
        piece = Piece{m_payload.left(end + 2), false};
        m_payload.remove(0, end + 2);
    } else {
        m_payload.clear();  // a last line without CR LF is never sent
    }
    if (m_payload.isEmpty() && m_state == ExchangeState::kSendingPayload)
        m_state = ExchangeState::kSent;
    return piece;
}

void ReplyRecognizer::RestartReplyDeadline(Millis now) {
    if (m_command)
        m_replyDeadline = now + m_command->timeout;
}

ReplyRecognizer::Refusal ReplyRecognizer::HandleRefusal(const QString& text, qsizetype start,
                                                        Millis now, qsizetype* lineEnd) {
    const int type = m_command->replyType;
    const bool inBlock = m_state == ExchangeState::kInDataBlock && (type == 2 || type == 4);
    const QStringView needle = inBlock ? kBlockRefusal : kRefusal;
    const qsizetype found = Find(text, needle, start);
    if (found < 0)
        return Refusal::kNone;
    if (m_state == ExchangeState::kRefusedWrite) {
        m_refusalDeadline = now + kRefusalQuietMs;
        return Refusal::kRepeated;
    }
    const qsizetype end = text.indexOf(u'\r', found + (inBlock ? 1 : 0));
    *lineEnd = end < 0 ? text.size() - 1 : end;
    Refuse(QStringView(text).sliced(found, (end < 0 ? text.size() : end) - found), now);
    return Refusal::kFound;
}

void ReplyRecognizer::Refuse(QStringView line, Millis now) {
    m_command->result = RefusalResult(line);
    m_command->replyText = WithCrLf(line);
    m_payload.clear();
    if (m_command->replyType == 6) {
        m_state = ExchangeState::kRefusedWrite;
        ResetReply();
        m_refusalDeadline = now + kRefusalQuietMs;
    } else {
        Clear();
    }
}

qsizetype ReplyRecognizer::FindEndMarker(const QString& text, qsizetype start,
                                         std::uint32_t* bit) const {
    for (const EndMarker& marker : kEndMarkers) {
        if (!(m_mask & marker.bit))
            continue;
        const qsizetype found = marker.bit == endmarker::kRun
                                    ? (text.startsWith(marker.text) ? 0 : -1)
                                    : Find(text, marker.text, start);
        if (found >= 0) {
            *bit = marker.bit;
            return found;
        }
    }
    return -1;
}

void ReplyRecognizer::Complete(QString& text, std::uint32_t bit, rc::Result result) {
    // A refused write keeps its refusal, even when the controller ends it
    // with "OK": its payload was cut short.
    if (m_state != ExchangeState::kRefusedWrite) {
        m_state = ExchangeState::kComplete;
        m_command->result = result;
        EditReply(text, bit);
        m_command->replyText = WithCrLf(text);
    }
    Clear();
}

std::uint32_t ReplyRecognizer::EndOfReply(QStringView line) const {
    // Each marker ends with the CR of the last line; those that reach back
    // need only a word about the line before.
    if ((m_mask & endmarker::kEnd) && EndsWith(line, kEndLine))
        return endmarker::kEnd;
    if ((m_mask & endmarker::kBlankEnd) && Is(line, kEndLine) && m_lastEmpty && m_rawLines >= 2)
        return endmarker::kBlankEnd;
    if ((m_mask & endmarker::kBracketEnd) && Is(line, kEndLine) && m_lastBracket)
        return endmarker::kBracketEnd;
    if ((m_mask & endmarker::kOk) && EndsWith(line, kOkEnd))
        return endmarker::kOk;
    if ((m_mask & endmarker::kRun) && m_rawLines == 0 && Is(line, kRunLine))
        return endmarker::kRun;
    return 0;
}

void ReplyRecognizer::AppendToReply(QStringView line) {
    QStringView body = line;
    const bool lineEnd = body.endsWith(u'\r');
    if (lineEnd)
        body.chop(1);
    // An LF behind the CR before carries no meaning.
    if (m_rawLines > 0 && body.startsWith(u'\n'))
        body = body.sliced(1);
    // Only the word that opens a data block goes: the data lines may hold
    // the same word.
    if (!m_replyStarted) {
        m_replyStarted = true;
        if ((m_mask & (endmarker::kEnd | endmarker::kBlankEnd | endmarker::kBracketEnd)) &&
            body.startsWith(kBegin))
            body = body.sliced(kBegin.size());
    }
    // Empty lines before the data go where the reply is trimmed.
    if (GatheredSize() == 0 && body.isEmpty() &&
        (m_mask & (endmarker::kEnd | endmarker::kBlankEnd)))
        return;
    // One resize of the kept buffer, then a plain copy.
    const qsizetype at = m_reply.size();
    m_reply.resize(at + body.size() + (lineEnd ? 2 : 0));
    QChar* out = std::copy(body.begin(), body.end(), m_reply.data() + at);
    if (lineEnd) {
        out[0] = u'\r';
        out[1] = u'\n';
    }
}

void ReplyRecognizer::CompleteGathered(std::uint32_t bit, QStringView line, rc::Result result) {
    // A refused write keeps its refusal, even when the controller ends it
    // with "OK": its payload was cut short.
    if (m_state != ExchangeState::kRefusedWrite) {
        m_state = ExchangeState::kComplete;
        m_command->result = result;
        switch (bit) {
            case endmarker::kEnd:
                AppendToReply(line.chopped(kEndLine.size()));
                break;
            case endmarker::kOk:
                AppendToReply(line.chopped(kOkEnd.size()));
                break;
            case endmarker::kRun:
                AppendToReply(line);
                break;
            default:
                break;  // the closing "END" line goes
        }
        const auto endsWithLineEnd = [this] {
            return GatheredSize() >= 2 && m_reply.endsWith(u"\r\n");
        };
        if (bit == endmarker::kBracketEnd) {
            if (endsWithLineEnd())
                m_reply.chop(2);  // the "]" closes the reply
        } else if (bit & (endmarker::kEnd | endmarker::kBlankEnd)) {
            while (endsWithLineEnd())
                m_reply.chop(2);
        }
        m_command->replyLines = m_rawLines + 1;
        // The gathered text itself goes to the caller, not a copy of it: a
        // bulk reply is written into memory once.
        if (m_target)
            ReturnTarget();
        else
            m_command->replyText = std::exchange(m_reply, QString());
    }
    Clear();
}

bool ReplyRecognizer::AddLine(QStringView line, Millis now, bool cancelled) {
    if (!m_command)
        return false;
    const int type = m_command->replyType;
    // Inside a data block only a line that starts with "!NG=" refuses: the
    // data may hold "NG=" themselves.
    const bool inBlock = m_state == ExchangeState::kInDataBlock && (type == 2 || type == 4);
    const qsizetype refusal =
        inBlock ? (StartsWith(line, kMotionRefusal) ? 0 : -1) : Find(line, kRefusal, 0);
    if (refusal >= 0) {
        if (m_state == ExchangeState::kRefusedWrite) {
            m_refusalDeadline = now + kRefusalQuietMs;
            ResetReply();
            return false;
        }
        QStringView text = line.sliced(refusal);
        if (text.endsWith(u'\r'))
            text.chop(1);
        // Inside a block the refusal carries the line end before it.
        Refuse(inBlock ? QString(u'\r' + text.toString()) : text.toString(), now);
        return false;
    }
    // What comes before the refusal of the empty line answered earlier
    // commands.
    if (m_resync)
        return false;
    if (const std::uint32_t bit = EndOfReply(line)) {
        CompleteGathered(bit, line, cancelled ? rc::kCommCommandError : rc::kOk);
        return false;
    }
    if (m_state == ExchangeState::kRefusedWrite)
        return false;
    const bool first = m_rawLines == 0;
    // The framing lines stay out of the text: "RUN" before a reply that ends
    // with "END", "READY" before one that ends with "OK".
    const bool framing = ((m_mask & endmarker::kEnd) && Is(line, kRunLine)) ||
                         ((m_mask & endmarker::kOk) && Is(line, kReady));
    if (!framing)
        AppendToReply(line);
    ++m_rawLines;
    m_lastEmpty = Is(line, u"\r");
    m_lastBracket = EndsWith(line, u"]\r");
    if (first && Is(line, kReady))
        m_firstReady = true;
    if (m_firstReady) {
        if (type != 6)
            return false;
        ResetReply();
        const auto data = m_command->arguments.find(u"data"_s);
        m_payload = data != m_command->arguments.end() ? data->second : QString();
        m_state = ExchangeState::kSendingPayload;
        return true;
    }
    if (first && line.startsWith(kBegin) && (type == 2 || type == 4))
        m_state = ExchangeState::kInDataBlock;
    return false;
}

bool ReplyRecognizer::TakesDataRuns() const {
    // The first lines, the framing words and a reply about to hand over a
    // payload take the line at a time way.
    return m_command && !m_resync && !m_firstReady && m_state != ExchangeState::kRefusedWrite &&
           m_replyStarted && m_rawLines > 0 && GatheredSize() > 0;
}

bool ReplyRecognizer::InDataBlock() const {
    const int type = m_command->replyType;
    return m_state == ExchangeState::kInDataBlock && (type == 2 || type == 4);
}

qsizetype ReplyRecognizer::AddDataLines(QStringView lines) {
    if (!TakesDataRuns())
        return 0;
    const bool inBlock = InDataBlock();
    const bool endFrames = m_mask & endmarker::kEnd;
    const bool okFrames = m_mask & endmarker::kOk;
    // Room for every line with its LF restored, then one pass that copies
    // the lines while it looks for their ends; what follows the run is cut
    // off again.
    const char16_t* const in = lines.utf16();
    const qsizetype size = lines.size();
    const qsizetype at = m_reply.size();
    m_reply.resize(at + size + CountCr(in, size));
    char16_t* const begin = reinterpret_cast<char16_t*>(m_reply.data()) + at;
    char16_t* out = begin;
    char16_t* kept = begin;
    qsizetype taken = 0;
    qsizetype i = 0;
    for (;;) {
        // Copies up to and with the next CR, if any.
        qsizetype cr = -1;
#if defined(__SSE2__)
        const __m128i crs = _mm_set1_epi16(u'\r');
        for (; i + 8 <= size; i += 8, out += 8) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out), chunk);
            const int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(chunk, crs));
            if (mask != 0) {
                const int k = std::countr_zero(static_cast<unsigned>(mask)) / 2;
                cr = i + k;
                out += k + 1;
                break;
            }
        }
#endif
        if (cr < 0) {
            for (; i < size; ++i) {
                *out++ = in[i];
                if (in[i] == u'\r') {
                    cr = i;
                    break;
                }
            }
        }
        if (cr < 0)
            break;
        const QStringView line = lines.sliced(taken, cr + 1 - taken);
        // Inside a data block, a plain data line needs no closer look.
        const bool data =
            inBlock && PlainDataLine(line.front().unicode(),
                                     line.size() >= 2 ? line[line.size() - 2].unicode() : u'\r');
        if (!data && (line.front() == u'\n' ||
                      (inBlock ? StartsWith(line, kMotionRefusal) : Find(line, kRefusal, 0) >= 0) ||
                      EndOfReply(line) != 0 || (endFrames && Is(line, kRunLine)) ||
                      (okFrames && Is(line, kReady))))
            break;
        ++m_rawLines;
        m_lastEmpty = line.size() == 1;
        m_lastBracket = EndsWith(line, u"]\r");
        *out++ = u'\n';
        i = cr + 1;
        taken = i;
        kept = out;
    }
    m_reply.resize(at + (kept - begin));
    return taken;
}

qsizetype ReplyRecognizer::MatchCancelled(const QString& text, Millis now) {
    if (!m_command)
        return -1;
    qsizetype lineEnd = 0;
    switch (HandleRefusal(text, 0, now, &lineEnd)) {
        case Refusal::kRepeated:
            return -1;
        case Refusal::kFound:
            return lineEnd;
        case Refusal::kNone:
            break;
    }
    std::uint32_t bit = 0;
    qsizetype found = FindEndMarker(text, 0, &bit);
    qsizetype length = 0;
    if (found >= 0) {
        length =
            std::find_if(std::begin(kEndMarkers), std::end(kEndMarkers), [bit](const EndMarker& m) {
                return m.bit == bit;
            })->text.size();
    } else if (text.startsWith(kReady) || text.startsWith(kBegin)) {
        found = 0;
        length = text.startsWith(kReady) ? kReady.size() : kBegin.size();
        bit = FirstBit(m_mask);
    } else {
        return -1;
    }
    // The end is the CR that closes the marker's last line, so that nothing
    // of this reply stays behind for the next one.
    qsizetype end = text.indexOf(u'\r', found + length - 1);
    if (end < 0)
        end = text.size() - 1;
    QString reply = text.left(end + 1);
    Complete(reply, bit, rc::kCommCommandError);
    return end;
}

bool ReplyRecognizer::Expire(Millis now) {
    if (!m_command)
        return false;
    if (m_state == ExchangeState::kRefusedWrite) {
        if (now <= m_refusalDeadline)
            return false;
        Clear();  // the refusal is already the result
        return true;
    }
    if (now <= m_replyDeadline)
        return false;
    Clear()->result = rc::kTimeout;
    return true;
}

}  // namespace core::conn
