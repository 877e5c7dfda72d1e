#pragma once

// The exchange of one command with the controller, without threads: what goes
// out next (the command line, then a write's payload line by line), how the
// reply lines are gathered, when the reply is complete or refused, and when
// the command has waited too long. The connection feeds it with reply lines
// and the clock, under its pending-command lock.

#include "util/resultcodes.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <optional>

namespace core {
class IFCommand;
}

namespace core::conn {

// Milliseconds of a monotonic clock.
using Millis = std::uint64_t;

enum class ExchangeState : int {
    kIdle = 0,
    kQueued = 1,          // stored; the sender has not passed it on yet
    kSendingPayload = 2,  // a write got "READY"; its payload goes out line by line
    kSent = 3,            // the command line, or the whole payload, went out
    kInDataBlock = 4,     // a read's reply began with "BEGIN"
    kComplete = 5,        // an end was recognised; released in the same step
    kRefusedWrite = 6,    // a write was refused; waiting for quiet
};

// The end markers that complete a reply, as bits of a mask.
namespace endmarker {
constexpr std::uint32_t kEnd = 0x01;         // "END\r"
constexpr std::uint32_t kBlankEnd = 0x02;    // "\r\rEND\r": an empty line, then "END"
constexpr std::uint32_t kBracketEnd = 0x04;  // "]\rEND\r"
constexpr std::uint32_t kOk = 0x08;          // "OK\r"
constexpr std::uint32_t kRun = 0x10;         // "RUN\r" as the reply's first line
}  // namespace endmarker

// The end-marker mask of a reply type; 0 for special codes and unknown types.
std::uint32_t EndMarkerMask(int replyType);

// The numbers of a refusal line "NG=a.b" (any "!" and CR ignored): a in bits
// 16-31 and b in bits 0-15, each 0 when it cannot be read.
std::uint32_t ParseNgCode(QStringView text);

// The result code of a refusal whose ParseNgCode value is `ng`.
constexpr rc::Result RefusalFromNgCode(std::uint32_t ng) {
    return (ng & 0x0FFFFFFFu) | rc::kRefusalMask;
}
// The result code of a refusal line.
rc::Result RefusalResult(QStringView line);

// Recognises the end of a running motion in one reply line: "!NG=a.b" up to
// a CR, or "END\r". Returns the motion's outcome (0, or the refusal's
// ParseNgCode value); nothing when the line is not the end of a motion.
std::optional<std::uint32_t> MatchMotionEnd(QStringView line);

class ReplyRecognizer {
public:
    static constexpr Millis kRefusalQuietMs = 3000;
    // What the reply buffer keeps of its memory when a reply is dropped
    // (refused, timed out, cleared), in characters: up to this bound
    // (64 MiB). A completed reply takes the buffer along to the caller.
    static constexpr qsizetype kKeptReplyChars = 32 * 1024 * 1024;

    explicit ReplyRecognizer(qsizetype keptReplyChars = kKeptReplyChars)
        : m_keptReplyChars(keptReplyChars) {}

    // Stores the command as the pending one: its text and CR LF wait for the
    // sender, and its time-out starts now. An empty reply text with room in
    // it (a buffer the caller is done with) becomes the buffer the reply is
    // gathered in; the complete reply is handed over in it, not copied.
    // A command with a reply target has its reply gathered at the end of
    // that text, which is held here meanwhile and handed back when the
    // command ends (without the reply when it failed).
    void Begin(std::shared_ptr<IFCommand> command, Millis now);
    // Stores the empty line that resynchronises the exchange after a
    // time-out: every line is dropped until one refuses, which ends it with
    // that refusal. Its time-out bounds the wait as any command's does.
    void BeginResync(std::shared_ptr<IFCommand> probe, Millis now);
    // Drops the pending command, whatever state it is in, and returns it.
    std::shared_ptr<IFCommand> Clear();

    bool IsPending() const { return m_command != nullptr; }
    bool IsPending(const IFCommand* command) const {
        return m_command && m_command.get() == command;
    }
    ExchangeState State() const { return m_state; }

    // The next piece to hand to the transport: the command line first, then
    // one payload line at a time. `unblock` says whether the transport's
    // sending must be allowed again first (only for the command line).
    struct Piece {
        QString text;
        bool unblock = false;
    };
    std::optional<Piece> NextPiece();

    // Activity: the command may stay silent for its time-out from now on.
    void RestartReplyDeadline(Millis now);

    // Takes one reply line (ending with CR) and looks for the end of the
    // reply in it and the line before. True when a write's payload may start
    // now. A reply that ends while `cancelled` ends as cancelled.
    bool AddLine(QStringView line, Millis now, bool cancelled = false);

    // Takes the run of lines at the start of `lines` (each ending with CR)
    // that only add to the reply gathered so far, as AddLine would take them
    // one at a time, and appends their text in one piece. Stops before the
    // first line that may end, refuse or frame the reply; returns how many
    // characters of `lines` it took (0 when the reply has not started yet).
    qsizetype AddDataLines(QStringView lines);
    // The same for the received bytes of a data block, each ASCII byte the
    // character it stands for: widens the run of data lines at the start of
    // `bytes` straight into the reply, their LF bytes dropped. Stops before
    // the first line that needs a closer look than its first and last
    // character, and at a byte above ASCII; returns how many bytes it took,
    // always up to and with a CR.
    qsizetype AddDataBytes(QByteArrayView bytes);
    // Whether the reply awaited is a data block that AddDataBytes may take
    // once it has got past the lines before its data (or past a line that
    // needed the closer look).
    bool AwaitsDataBlock() const;

    // While a cancel is in force: looks for the end of the reply in `text`
    // alone (the current line and the complete lines behind it). Returns the
    // position in `text` where what belongs to this reply ends, or -1.
    qsizetype MatchCancelled(const QString& text, Millis now);

    // Ends the wait of a command that stayed silent too long (time-out), or of
    // a refused write after its quiet time. True when it dropped the command.
    bool Expire(Millis now);

private:
    enum class Refusal { kNone, kRepeated, kFound };
    Refusal HandleRefusal(const QString& text, qsizetype start, Millis now, qsizetype* lineEnd);
    // Ends the wait with the refusal `line` (from "NG=" or "!NG=" to its CR).
    void Refuse(QStringView line, Millis now);
    qsizetype FindEndMarker(const QString& text, qsizetype start, std::uint32_t* bit) const;
    // The end marker that `line`, the last one, completes; 0 when none.
    std::uint32_t EndOfReply(QStringView line) const;
    // Appends the line to the reply text as the caller gets it: CR LF
    // restored, and the words that frame a reply dropped.
    void AppendToReply(QStringView line);
    // Ends the command with `text` as its reply; `text` is edited on the way.
    void Complete(QString& text, std::uint32_t bit, rc::Result result);
    // Ends the command with the reply gathered line by line and its last
    // `line`, which completed it with `bit`.
    void CompleteGathered(std::uint32_t bit, QStringView line, rc::Result result);
    void ResetReply();
    // Hands the caller's text back to its command's reply target.
    void ReturnTarget();
    qsizetype GatheredSize() const { return m_reply.size() - m_replyStart; }
    // Whether the reply has got as far as runs of data lines may go at once.
    bool TakesDataRuns() const;
    bool InDataBlock() const;

    std::shared_ptr<IFCommand> m_command;
    // The reply so far, as the caller gets it; handed over whole when the
    // reply is complete.
    QString m_reply;
    qsizetype m_keptReplyChars;
    // The reply target whose text m_reply holds, and where the reply starts
    // in it (0 without a target).
    QString* m_target = nullptr;
    qsizetype m_replyStart = 0;
    // The raw lines of the reply so far (none after "READY" started a
    // payload), and what the end markers need of the line before.
    qsizetype m_rawLines = 0;
    bool m_lastEmpty = false;
    bool m_lastBracket = false;
    bool m_firstReady = false;
    // Whether a line has reached the reply text yet.
    bool m_replyStarted = false;
    QString m_sendText;
    QString m_payload;
    Millis m_replyDeadline = 0;
    Millis m_refusalDeadline = 0;
    std::uint32_t m_mask = 0;
    bool m_resync = false;
    ExchangeState m_state = ExchangeState::kIdle;
};

}  // namespace core::conn
