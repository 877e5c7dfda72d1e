// The reply rules of one exchange, fed with lines and clock values.

#include "core/conn/replyrecognizer.h"
#include "core/ifcommand.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace core;
using namespace core::conn;
using namespace Qt::StringLiterals;

namespace {

// Builds a command from CreateCommand(0) and sets only its reply type and command text, so each
// test varies just those two fields.
std::shared_ptr<IFCommand> MakeCommand(int replyType, const QString& text = u"@CMD"_s) {
    auto command = CreateCommand(0);
    command->replyType = replyType;
    command->commandText = text;
    return command;
}

// One row of a reply table: the reply type, the lines fed without their CR, and the result and
// reply text expected once the reply ends. The waiting-cases table further down reads only the
// name, the reply type and the lines.
struct ReplyCase {
    const char* name;
    int replyType;
    QStringList lines;  // each without its CR
    // A refusal result sets 0xF0000000 over the parsed "NG=" code. For example, "NG=12.3" parses
    // to 12 << 16 | 3 = 0x000C0003, which gives 0xF00C0003.
    rc::Result result;
    QString replyText;
};

// Whole replies by reply type: how each one ends and what is left of it.
TEST(ReplyRecognizer, EndsEachReplyTypeAndCleansItsText) {
    // A query keeps its data lines with their CR LF and drops the closing OK. A read drops BEGIN
    // and the empty line before END. Inside a read block, a plain "NG=" line is data, but "!NG="
    // refuses and leaves "\r\n!NG=..." as the text. A read of all data keeps a leading CR LF
    // before its first section.
    const ReplyCase cases[] = {
        {"query OK alone", reply::kQuery, {u"OK"_s}, rc::kOk, u""_s},
        {"query data line", reply::kQuery, {u"RUN,1"_s, u"OK"_s}, rc::kOk, u"RUN,1\r\n"_s},
        {"query refused", reply::kQuery, {u"NG=12.3"_s}, 0xF00C0003, u"NG=12.3"_s},
        {"refusal anywhere in a query line",
         reply::kQuery,
         {u"xx NG=1.2"_s},
         0xF0010002,
         u"NG=1.2"_s},
        {"behaviour", reply::kBehavior, {u"OK"_s}, rc::kOk, u""_s},
        {"read: plain NG= inside the block is data",
         reply::kRead,
         {u"BEGIN"_s, u"a=1"_s, u"NG=5"_s, u""_s, u"END"_s},
         rc::kOk,
         u"a=1\r\nNG=5"_s},
        {"read: !NG= inside the block refuses",
         reply::kRead,
         {u"BEGIN"_s, u"a=1"_s, u"!NG=3.1"_s},
         0xF0030001,
         u"\r\n!NG=3.1"_s},
        {"read refused before its block", reply::kRead, {u"NG=5.1"_s}, 0xF0050001, u"NG=5.1"_s},
        {"read keeps BEGIN inside the data",
         reply::kRead,
         {u"BEGIN"_s, u"NAME=BEGIN"_s, u"GOTO *BEGIN"_s, u""_s, u"END"_s},
         rc::kOk,
         u"NAME=BEGIN\r\nGOTO *BEGIN"_s},
        {"service list",
         reply::kList,
         {u"1:A"_s, u"2:B"_s, u""_s, u"END"_s},
         rc::kOk,
         u"1:A\r\n2:B"_s},
        {"read of one item", reply::kReadOne, {u"P1=1 2 3"_s, u"END"_s}, rc::kOk, u"P1=1 2 3"_s},
        {"framing words inside data lines stay",
         reply::kReadOne,
         {u"PN1=RERUN"_s, u"PN2=ALREADY"_s, u"END"_s},
         rc::kOk,
         u"PN1=RERUN\r\nPN2=ALREADY"_s},
        {"read of all data",
         reply::kReadAll,
         {u"BEGIN"_s, u"[PGM]"_s, u"x"_s, u"[END]"_s, u"END"_s},
         rc::kOk,
         u"\r\n[PGM]\r\nx\r\n[END]"_s},
        {"utility", reply::kUtility, {u"RUN"_s, u"END"_s}, rc::kOk, u""_s},
        {"motion", reply::kMotion, {u"RUN"_s}, rc::kOk, u"RUN\r\n"_s},
        {"motion refused", reply::kMotion, {u"NG=2.4"_s}, 0xF0020004, u"NG=2.4"_s},
        {"read: empty lines inside the block stay",
         reply::kRead,
         {u"BEGIN"_s, u"a=1"_s, u""_s, u"b=2"_s, u"RUN"_s, u"READY"_s, u""_s, u"END"_s},
         rc::kOk,
         u"a=1\r\n\r\nb=2\r\nRUN\r\nREADY"_s},
        {"read: a refusal after many data lines",
         reply::kRead,
         {u"BEGIN"_s, u"a=1"_s, u"b=2"_s, u"c=3"_s, u"!NG=3.1"_s},
         0xF0030001,
         u"\r\n!NG=3.1"_s},
        {"read: data lines that start or end as the words that end a reply do",
         reply::kRead,
         {u"BEGIN"_s, u"GOOD"_s, u"BOOK"_s, u"RETURN"_s, u"BUSY"_s, u"A]"_s, u"!X"_s, u"D"_s, u""_s,
          u"END"_s},
         rc::kOk,
         u"GOOD\r\nBOOK\r\nRETURN\r\nBUSY\r\nA]\r\n!X\r\nD"_s},
        {"read: lines of every length around eight characters",
         reply::kRead,
         {u"BEGIN"_s, u"x"_s, u"0123456789abcdef"_s, u"0123456"_s, u"01234567"_s, u""_s, u"a"_s,
          u""_s, u"END"_s},
         rc::kOk,
         u"x\r\n0123456789abcdef\r\n0123456\r\n01234567\r\n\r\na"_s},
        {"read: a byte above ASCII among the data lines",
         reply::kRead,
         {u"BEGIN"_s, u"a=1"_s, u"b=caf\u00e9 2"_s, u"c=3"_s, u"NG"_s, u""_s, u"END"_s},
         rc::kOk,
         u"a=1\r\nb=caf\u00e9 2\r\nc=3\r\nNG"_s},
        {"read: END inside the data, an empty line then END",
         reply::kRead,
         {u"BEGIN"_s, u"a=1"_s, u"END"_s, u"b=2"_s, u""_s, u"c]"_s, u""_s, u"END"_s},
         rc::kOk,
         u"a=1\r\nEND\r\nb=2\r\n\r\nc]"_s},
        {"list ending with the bracket",
         reply::kReadAll,
         {u"BEGIN"_s, u"[PGM]"_s, u"x"_s, u"y"_s, u"[END]"_s, u"END"_s},
         rc::kOk,
         u"\r\n[PGM]\r\nx\r\ny\r\n[END]"_s},
    };
    // Line by line, and as a connection hands them over: the runs of data
    // lines together, as decoded lines or as received bytes (with CR LF),
    // every other line on its own.
    enum class Feed { kLines, kRuns, kBytes };
    // Each case runs once per feed, so the three ways a connection hands over input must end every
    // reply at the same line with the same text.
    for (const Feed feed : {Feed::kLines, Feed::kRuns, Feed::kBytes}) {
        for (const ReplyCase& c : cases) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(feed == Feed::kLines  ? "line by line"
                         : feed == Feed::kRuns ? "in runs"
                                               : "as bytes");
            // A fresh recognizer per run keeps one case's state out of the next.
            ReplyRecognizer recognizer;
            auto command = MakeCommand(c.replyType);
            recognizer.Begin(command, 0);
            // The lines are joined with CR alone plus a closing CR. For example, {"RUN,1", "OK"}
            // becomes "RUN,1\rOK\r".
            const QString text = c.lines.join(u'\r') + u'\r';
            // Raw bytes with CR LF: AddDataBytes takes as many bytes as it can treat as data and
            // returns that count. The line after them is decoded and passed to AddLine, until the
            // reply ends.
            if (feed == Feed::kBytes) {
                const QByteArray bytes = (c.lines.join(u"\r\n"_s) + u"\r\n"_s).toLatin1();
                qsizetype at = 0;
                while (recognizer.IsPending()) {
                    at += recognizer.AddDataBytes(QByteArrayView(bytes).sliced(at));
                    // The next line as the connection decodes it.
                    const qsizetype end = bytes.indexOf('\r', at) + 1;
                    ASSERT_GT(end, 0);
                    // The LF of the previous line's CR LF begins this slice, because at stops just
                    // past the CR. Removing it leaves only the line and its CR for AddLine.
                    QString line = QString::fromLatin1(bytes.sliced(at, end - at));
                    line.remove(u'\n');
                    recognizer.AddLine(line, 10);
                    at = end;
                }
            }
            // The byte feed has already used up its input, so starting at the end skips the string
            // loop for it.
            qsizetype at = feed == Feed::kBytes ? text.size() : 0;
            while (at < text.size()) {
                // Each remaining line must find the exchange still open; a reply that ends early
                // fails here.
                ASSERT_TRUE(recognizer.IsPending());
                if (feed == Feed::kRuns) {
                    // AddDataLines consumes a run of data lines and returns its length. When the
                    // run reaches the end of the input, no single line is left to feed.
                    at += recognizer.AddDataLines(QStringView(text).sliced(at));
                    if (at == text.size())
                        break;
                }
                // The slice includes the line's CR, just as the connection hands a line over.
                const qsizetype end = text.indexOf(u'\r', at) + 1;
                recognizer.AddLine(QStringView(text).sliced(at, end - at), 10);
                at = end;
            }
            // The exchange is closed and the recognizer is back to idle, ready for the next Begin.
            EXPECT_FALSE(recognizer.IsPending());
            EXPECT_EQ(recognizer.State(), ExchangeState::kIdle);
            EXPECT_EQ(command->result, c.result);
            EXPECT_EQ(command->replyText, c.replyText);
        }
    }
}

// The reply buffer keeps its memory up to a bound: replies beyond it, and
// shorter ones after them, come out whole and without a trace of the one
// before.
TEST(ReplyRecognizer, RepliesLargerThanTheKeptBufferComeOutWhole) {
    // The constructor argument bounds the buffer memory kept between replies; each 200-point line
    // is about 21 characters, far above 16.
    ReplyRecognizer recognizer(16);
    // The order is large, then one line, then medium, all on the same recognizer, so a short reply
    // following a long one would show any leftover text.
    for (const int points : {200, 1, 50}) {
        SCOPED_TRACE(points);
        auto command = MakeCommand(reply::kRead);
        recognizer.Begin(command, 0);
        recognizer.AddLine(u"BEGIN\r", 1);
        QStringList expected;
        for (int n = 1; n <= points; ++n) {
            const QString line = u"P%1=1.000 2.000 3.000"_s.arg(n);
            recognizer.AddLine(line + u'\r', 1);
            expected << line;
        }
        // A read block closes only with an empty line followed by END.
        recognizer.AddLine(u"\r"_s, 1);
        recognizer.AddLine(u"END\r"_s, 1);
        ASSERT_FALSE(recognizer.IsPending());
        EXPECT_EQ(command->result, rc::kOk);
        EXPECT_EQ(command->replyText, expected.join(u"\r\n"_s));
    }
}

// An empty reply text with room in it is memory offered for the reply: the
// reply is gathered there and handed over in it. Nothing of what it held
// before, or of a reply dropped on the way, reaches a reply; a reply text
// that holds something is no offer.
TEST(ReplyRecognizer, GathersTheReplyInTheMemoryItIsOffered) {
    ReplyRecognizer recognizer;
    // Runs one whole reply through the shared recognizer, one line per call with its CR at clock
    // 1, and requires that the reply ended.
    const auto read = [&](std::shared_ptr<IFCommand> command, const QStringList& lines) {
        recognizer.Begin(command, 0);
        for (const QString& line : lines)
            recognizer.AddLine(line + u'\r', 1);
        EXPECT_FALSE(recognizer.IsPending());
        return command;
    };
    const QStringList points{u"BEGIN"_s, u"P1=1 2 3"_s, u"P2=4 5 6"_s, u""_s, u"END"_s};

    auto command = MakeCommand(reply::kRead);
    // Filling and then resizing to zero leaves an empty string that keeps its 4096-character
    // capacity: the offer of memory.
    command->replyText = QString(4096, u'x');
    command->replyText.resize(0);
    const QChar* offered = command->replyText.constData();
    read(command, points);
    EXPECT_EQ(command->replyText, u"P1=1 2 3\r\nP2=4 5 6"_s);
    // The same data pointer shows the reply was written into the offered buffer rather than into a
    // new one.
    EXPECT_EQ(command->replyText.constData(), offered);

    // Refused halfway, with the memory of that reply offered again.
    QString memory = std::move(command->replyText);
    memory.resize(0);
    command = MakeCommand(reply::kRead);
    command->replyText = std::move(memory);
    read(command, {u"BEGIN"_s, u"P1=9 9 9"_s, u"!NG=3.1"_s});
    EXPECT_EQ(command->result, 0xF0030001);
    EXPECT_EQ(command->replyText, u"\r\n!NG=3.1"_s);
    // A fresh command after the refusal gets the full reply, so the dropped reply's data is gone.
    EXPECT_EQ(read(MakeCommand(reply::kRead), points)->replyText, u"P1=1 2 3\r\nP2=4 5 6"_s);

    command = MakeCommand(reply::kReadOne);
    // A non-empty reply text is not an offer: "stale" is replaced, not appended to.
    command->replyText = u"stale"_s;
    read(command, {u"P7=7"_s, u"END"_s});
    EXPECT_EQ(command->replyText, u"P7=7"_s);
}

// A command with a reply target has its reply gathered at the end of that
// text, framed and trimmed as any reply is, and the text kept whole when the
// command fails; the reply text stays empty.
TEST(ReplyRecognizer, GathersTheReplyAtTheEndOfItsTarget) {
    ReplyRecognizer recognizer;
    // The target starts with a 7-character header, "[PNT]" plus CR LF, so the gathered reply must
    // start at offset 7.
    QString text = u"[PNT]\r\n"_s;
    // Feeds one reply whose command gathers into the shared text. An expireAt of 0 skips the
    // Expire call. The reply text must stay empty unless the reply was refused.
    const auto read = [&](int type, const QStringList& lines, Millis expireAt = 0) {
        auto command = MakeCommand(type);
        command->replyTarget = &text;
        recognizer.Begin(command, 0);
        for (const QString& line : lines)
            recognizer.AddLine(line + u'\r', 1);
        if (expireAt)
            recognizer.Expire(expireAt);
        EXPECT_FALSE(recognizer.IsPending());
        EXPECT_EQ(command->replyText, lines.contains(u"!NG=3.1"_s) ? u"\r\n!NG=3.1"_s : QString());
        return command;
    };

    auto command =
        read(reply::kRead, {u"BEGIN"_s, u""_s, u"P1=1 2 3"_s, u"P2=4"_s, u""_s, u"END"_s});
    EXPECT_EQ(command->result, rc::kOk);
    EXPECT_EQ(command->replyStart, 7);
    // The empty line right after BEGIN and the closing empty line and END leave no trace in the
    // target; only the data lines, joined by CR LF, are added.
    EXPECT_EQ(text, u"[PNT]\r\nP1=1 2 3\r\nP2=4"_s);
    // replyLines counts all six lines fed, framing lines included.
    EXPECT_EQ(command->replyLines, 6);

    text += u"\r\n\r\n[PCM]\r\n"_s;
    // Snapshot of the target, with a separator and the next header appended, so that a failed or
    // empty reply can be checked as changing nothing.
    const QString before = text;
    command = read(reply::kRead, {u"BEGIN"_s, u"PC1=a"_s, u"!NG=3.1"_s});
    EXPECT_EQ(command->result, 0xF0030001);
    EXPECT_EQ(text, before);
    // Silent after its first line: timed out, the text as it was.
    command = read(reply::kRead, {u"BEGIN"_s, u"PC1=a"_s}, 1 + IFCommand::kDefaultTimeoutMs + 1);
    EXPECT_EQ(command->result, rc::kTimeout);
    EXPECT_EQ(text, before);
    // An empty reply adds nothing, not even a line end.
    read(reply::kRead, {u"BEGIN"_s, u""_s, u"END"_s});
    EXPECT_EQ(text, before);
}

// Replies that must not end: the wrong marker, or the right one in the wrong
// place.
TEST(ReplyRecognizer, KeepsWaitingForTheRightEnd) {
    // Each row is a reply that must stay open: a motion needs a first line that is not empty, a
    // read block needs an empty line before END, and END and READY do not close a query.
    const ReplyCase cases[] = {
        {"motion whose first line is empty", reply::kMotion, {u""_s, u"RUN"_s}, 0, {}},
        {"read needs the empty line before END",
         reply::kRead,
         {u"BEGIN"_s, u"a"_s, u"END"_s},
         0,
         {}},
        {"query does not end at END", reply::kQuery, {u"END"_s}, 0, {}},
        {"READY is no end for a query", reply::kQuery, {u"READY"_s}, 0, {}},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReplyRecognizer recognizer;
        auto command = MakeCommand(c.replyType);
        recognizer.Begin(command, 0);
        for (const QString& line : c.lines)
            EXPECT_FALSE(recognizer.AddLine(line + u'\r', 10));
        EXPECT_TRUE(recognizer.IsPending(command.get()));
        // The result keeps its starting value while the reply is still awaited.
        EXPECT_EQ(command->result, rc::kOk);
    }
}

TEST(ReplyRecognizer, SendsTheCommandLineThenThePayloadLineByLine) {
    ReplyRecognizer recognizer;
    auto command = MakeCommand(reply::kWrite, u"@WRITE PNT"_s);
    // The payload goes in the "data" parameter; its last line has no CR LF.
    command->Param(u"data"_s) = u"P1=1\r\nP2=2\r\nP3=3"_s;
    recognizer.Begin(command, 0);
    // Begin only queues the command; nothing has been sent yet.
    EXPECT_EQ(recognizer.State(), ExchangeState::kQueued);

    // The first piece is the command line with CR LF and unblock set, and taking it moves the
    // state to kSent.
    auto piece = recognizer.NextPiece();
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->text, u"@WRITE PNT\r\n"_s);
    EXPECT_TRUE(piece->unblock);
    EXPECT_EQ(recognizer.State(), ExchangeState::kSent);
    EXPECT_FALSE(recognizer.NextPiece()) << "no payload before READY";

    // READY opens the payload phase; until then NextPiece gives nothing.
    EXPECT_TRUE(recognizer.AddLine(u"READY\r", 5));
    EXPECT_EQ(recognizer.State(), ExchangeState::kSendingPayload);
    QStringList sent;
    // Each payload piece is one line with its CR LF and has unblock unset.
    while (auto next = recognizer.NextPiece()) {
        EXPECT_FALSE(next->unblock);
        sent << next->text;
    }
    // The last piece has no CR LF and is never sent.
    EXPECT_EQ(sent, (QStringList{u"P1=1\r\n"_s, u"P2=2\r\n"_s}));
    // After the last complete line the exchange waits for the closing reply again.
    EXPECT_EQ(recognizer.State(), ExchangeState::kSent);

    // OK closes a write with success and an empty reply text.
    recognizer.AddLine(u"OK\r", 6);
    EXPECT_FALSE(recognizer.IsPending());
    EXPECT_EQ(command->result, rc::kOk);
    EXPECT_EQ(command->replyText, u""_s);
}

TEST(ReplyRecognizer, RefusedWriteWaitsForQuietAndKeepsTheFirstRefusal) {
    ReplyRecognizer recognizer;
    auto command = MakeCommand(reply::kWrite, u"@WRITE PNT"_s);
    command->Param(u"data"_s) = u"P1=1\r\nP2=2\r\n"_s;
    recognizer.Begin(command, 0);
    recognizer.NextPiece();
    recognizer.AddLine(u"READY\r", 10);
    // Only the first payload line is out when the refusal arrives.
    recognizer.NextPiece();  // P1 out

    // The refusal stops the payload at once and records 0xF0040002 from "NG=4.2".
    recognizer.AddLine(u"NG=4.2\r", 100);
    EXPECT_EQ(recognizer.State(), ExchangeState::kRefusedWrite);
    EXPECT_EQ(command->result, 0xF0040002);
    EXPECT_FALSE(recognizer.NextPiece()) << "the rest of the payload is dropped";

    // The second refusal restarts the quiet wait, which ends 3000 ms after it: Expire(4100) still
    // waits and 4101 ends the exchange. The plain line at 1200 does not move the deadline, or 4201
    // would be needed.
    recognizer.AddLine(u"NG=9.9\r", 1100);  // restarts the quiet time
    recognizer.AddLine(u"P1 refused\r", 1200);
    EXPECT_FALSE(recognizer.Expire(4100));
    EXPECT_TRUE(recognizer.IsPending());
    EXPECT_TRUE(recognizer.Expire(4101));
    EXPECT_FALSE(recognizer.IsPending());
    EXPECT_EQ(command->result, 0xF0040002);
    // Only the first refusal stays, both as the result and as the reply text.
    EXPECT_EQ(command->replyText, u"NG=4.2"_s);
}

// The payload was cut short, so a closing "OK" must not turn the refusal into
// success.
TEST(ReplyRecognizer, RefusedWriteEndedByOkStaysRefused) {
    // READY goes straight to AddLine without NextPiece; the refusal after it still marks the
    // payload as cut short.
    ReplyRecognizer recognizer;
    auto command = MakeCommand(reply::kWrite, u"@WRITE PGM"_s);
    command->Param(u"data"_s) = u"NAME=A\r\n"_s;
    recognizer.Begin(command, 0);
    recognizer.AddLine(u"READY\r", 1);
    recognizer.AddLine(u"NG=7.1\r", 2);
    recognizer.AddLine(u"OK\r", 3);
    EXPECT_FALSE(recognizer.IsPending());
    // "NG=7.1" gives 0xF0070001, and the later OK leaves it unchanged.
    EXPECT_EQ(command->result, 0xF0070001);
}

TEST(ReplyRecognizer, SilenceLongerThanTheTimeoutEndsTheCommand) {
    ReplyRecognizer recognizer;
    auto command = MakeCommand(reply::kRead);
    // A timeout of 100 ms, counted from the last activity rather than from Begin.
    command->timeout = 100;
    recognizer.Begin(command, 1000);
    recognizer.AddLine(u"BEGIN\r", 1050);
    // The deadline moves to 1090 + 100 = 1190. Expire returns false up to that moment and true
    // only once the clock passes it.
    recognizer.RestartReplyDeadline(1090);  // data keep trickling in
    EXPECT_FALSE(recognizer.Expire(1190));
    EXPECT_TRUE(recognizer.Expire(1191));
    EXPECT_FALSE(recognizer.IsPending());
    EXPECT_EQ(command->result, rc::kTimeout);
    EXPECT_EQ(command->replyText, u""_s);

    // Deadlines are 64-bit: nothing wraps after 49 days of uptime.
    auto late = MakeCommand(reply::kQuery);
    // Starting 50 ms below 2^32, now + 3001 passes 2^32, so a 32-bit clock would wrap before the
    // deadline.
    const Millis now = (Millis{1} << 32) - 50;
    recognizer.Begin(late, now);
    EXPECT_FALSE(recognizer.Expire(now + 3000));
    EXPECT_TRUE(recognizer.Expire(now + 3001));
}

// One cancelled reply: the lines seen before the cancel, the gathered text searched for its end,
// the expected end index and the result.
struct CancelCase {
    const char* name;
    int replyType;
    QStringList before;  // reply lines seen before the cancel
    QString gathered;
    // The index of the CR that closes the end marker line. For "b=2\r\rEND\rOK\r", "END" occupies
    // 5 to 7, so the result is 8.
    qsizetype end;  // -1: not the end yet
    rc::Result result;
};

TEST(ReplyRecognizer, CancelledReplyEndsAtItsMarkerLine) {
    // A read needs its empty line and END, a read of all data ends at END after "[END]", and a
    // query ends at OK or at a first line of READY or BEGIN. Cancelled replies end with
    // kCommCommandError, but a refusal keeps its own code: 0xF0030004 from "NG=3.4".
    const CancelCase cases[] = {
        {"long read closes with an empty line and END",
         reply::kRead,
         {u"BEGIN"_s, u"a=1"_s},
         u"b=2\r\rEND\rOK\r"_s,
         8,
         rc::kCommCommandError},
        {"read of all data",
         reply::kReadAll,
         {u"BEGIN"_s},
         u"[END]\rEND\rX\r"_s,
         9,
         rc::kCommCommandError},
        {"query ends at OK", reply::kQuery, {}, u"1,2\rOK\r"_s, 6, rc::kCommCommandError},
        {"a reply that begins with READY",
         reply::kQuery,
         {},
         u"READY\rx\r"_s,
         5,
         rc::kCommCommandError},
        {"a reply that begins with BEGIN",
         reply::kQuery,
         {},
         u"BEGIN\rx\r"_s,
         5,
         rc::kCommCommandError},
        {"refusal", reply::kQuery, {}, u"NG=3.4\rmore\r"_s, 6, 0xF0030004},
        {"data only", reply::kRead, {u"BEGIN"_s}, u"c=3\rd=4\r"_s, -1, rc::kOk},
    };
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReplyRecognizer recognizer;
        auto command = MakeCommand(c.replyType);
        recognizer.Begin(command, 0);
        for (const QString& line : c.before)
            recognizer.AddLine(line + u'\r', 1);
        // The second argument is the clock value passed with the gathered text.
        EXPECT_EQ(recognizer.MatchCancelled(c.gathered, 2), c.end);
        // The exchange closes exactly when an end was found; data alone leaves it open and the
        // result unchanged.
        EXPECT_EQ(recognizer.IsPending(), c.end < 0);
        EXPECT_EQ(command->result, c.result);
    }
}

// The end of a cancelled reply may come in pieces that only the gathered
// reply shows; it still ends as cancelled.
TEST(ReplyRecognizer, CancelledReplyEndingInPiecesEndsAsCancelled) {
    ReplyRecognizer recognizer;
    auto command = MakeCommand(reply::kRead);
    recognizer.Begin(command, 0);
    recognizer.AddLine(u"BEGIN\r", 1);
    // Neither the lone empty line nor END matches in its own piece.
    EXPECT_EQ(recognizer.MatchCancelled(u"\r"_s, 2), -1);
    // Lines passed with the third argument true still reach the end marker through AddLine, and
    // the exchange closes as cancelled.
    recognizer.AddLine(u"\r", 2, true);
    EXPECT_EQ(recognizer.MatchCancelled(u"END\r"_s, 3), -1);
    recognizer.AddLine(u"END\r", 3, true);
    EXPECT_FALSE(recognizer.IsPending());
    EXPECT_EQ(command->result, rc::kCommCommandError);
}

// The major number goes to bits 16 and up, and the minor number to the low 16 bits. For
// "NG=70000.65537": 70000 is 0x11170, and shifted into 32 bits it becomes 0x11700000; 65537 keeps
// only 0x0001; together they give 0x11700001. A major number that is not a number gives 0, and a
// bad minor number leaves it 0.
TEST(ReplyRecognizer, ReadsRefusalNumbers) {
    const struct {
        const char* text;
        std::uint32_t code;
    } cases[] = {
        {"NG=12.3", 0x000C0003},
        {"!NG=2.4\r", 0x00020004},
        {"NG=5", 0x00050000},
        {"NG= 7.8", 0x00070008},
        {"NG=x.1", 0},
        {"NG=6.y", 0x00060000},
        {"OK", 0},
        {"NG=70000.65537", 0x11700001},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseNgCode(QString::fromLatin1(c.text)), c.code) << c.text;
    // Only bits 16 to 27 of the major number survive in a result code.
    EXPECT_EQ(RefusalResult(u"NG=70000.1"_s), 0xF1700001);
}

// MatchMotionEnd gives 0 for END, the parsed code for "!NG=" anywhere in the line, and nothing for
// any other line.
TEST(ReplyRecognizer, RecognisesTheEndOfAMotion) {
    const struct {
        const char* line;
        std::optional<std::uint32_t> end;
    } cases[] = {
        {"END\r", 0u},
        {"!NG=2.4\r", 0x00020004u},
        {"xx!NG=1.2\r", 0x00010002u},
        {"OK\r", std::nullopt},
        {"NG=1.1\r", std::nullopt},  // a motion's end is refused only with
                                     // "!NG="
        {"RUN\r", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchMotionEnd(QString::fromLatin1(c.line)), c.end) << c.line;
}

}  // namespace
