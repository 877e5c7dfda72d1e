// The Telnet filter both TCP transports read their peer through.

#include "util/telnetfilter.h"

#include "tests/support/telnetbytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace testsupport::telnetbytes;

// One block fed to the filter: the bytes received, the data expected to remain after filtering,
// and the replies the filter should return.
struct Block {
    QByteArray received;
    QByteArray data;
    QByteArray replies;
};

struct FilterCase {
    const char* name;
    std::vector<Block> blocks;  // fed in order to one filter
};

// A table with a single entry, SGA, which the client accepts. Options missing from the table are
// refused, as the cases below show.
util::TelnetOptionTable SuppressGoAheadOnly() {
    util::TelnetOption sga;
    sga.option = SGA;
    sga.accept = 1;
    return {{std::uint8_t(SGA), sga}};
}

TEST(TelnetFilter, DataAndAnswersByteCases) {
    // The cases cover several behaviours. An accepted SGA is answered once, and a repeat of the
    // same offer gets no reply. Unknown options get WONT or DONT, but their WONT and DONT get no
    // answer. Commands, sub-negotiations and doubled IACs split across blocks are taken up again
    // in the next call.
    const FilterCase cases[] = {
        {"plain data passes", {{"OK\r\nEND\r\n", "OK\r\nEND\r\n", ""}}},
        {"NUL dropped, the rest kept", {{QByteArray("a\0b\r\0", 5), "ab\r", ""}}},
        {"doubled IAC is one data byte", {{"a" + T({I, I}) + "b", "a" + T({I}) + "b", ""}}},
        {"accepted option answered once",
         {{T({I, WILL, SGA, I, DO, SGA}) + "x", "x", T({I, DO, SGA, I, WILL, SGA})},
          {T({I, WILL, SGA, I, DO, SGA}), "", ""}}},
        {"unknown options refused, their WONT and DONT unanswered",
         {{T({I, DO, ECHO, I, WILL, ECHO, I, WONT, ECHO, I, DONT, ECHO}), "",
           T({I, WONT, ECHO, I, DONT, ECHO})}}},
        {"withdrawn and offered again",
         {{T({I, WILL, SGA, I, WONT, SGA, I, WILL, SGA}), "",
           T({I, DO, SGA, I, DONT, SGA, I, DO, SGA})}}},
        {"two-byte commands and a stray SE carry nothing",
         {{"a" + T({I, NOP}) + "b" + T({I, GA, I, SE}) + "c", "abc", ""}}},
        {"sub-negotiation dropped up to IAC SE",
         {{"a" + T({I, SB, TTYPE, 1, I, SE}) + "b", "ab", ""}}},
        {"escaped 255 inside a sub-negotiation does not end it",
         {{T({I, SB, TTYPE, I, I, SE, 'x', I, SE}) + "b", "b", ""}}},
        {"IAC WONT IAC SE inside a sub-negotiation: the IAC SE ends it",
         {{"a" + T({I, SB, TTYPE, 0, I, WONT, I, SE}) + "b", "ab", ""}}},
        {"no negotiation inside a sub-negotiation",
         {{T({I, SB, TTYPE, I, DO, ECHO, I, SE}) + "b", "b", ""}}},
        {"command split after IAC",
         {{"x" + T({I}), "x", ""}, {T({WILL, SGA}) + "y", "y", T({I, DO, SGA})}}},
        {"command split before the option",
         {{T({I, DO}), "", ""}, {T({ECHO}) + "z", "z", T({I, WONT, ECHO})}}},
        {"doubled IAC split", {{"a" + T({I}), "a", ""}, {T({I}) + "b", T({I}) + "b", ""}}},
        {"sub-negotiation split",
         {{"x" + T({I, SB, TTYPE}), "x", ""}, {"abc" + T({I}), "", ""}, {T({SE}) + "d", "d", ""}}},
        {"IAC WONT IAC SE split over blocks",
         {{T({I, SB, TTYPE, I}), "", ""}, {T({WONT, I}), "", ""}, {T({SE}) + "e", "e", ""}}},
    };
    for (const auto& c : cases) {
        // A fresh table and filter for each case, since both carry negotiation state from one
        // block to the next.
        util::TelnetOptionTable table = SuppressGoAheadOnly();
        util::TelnetFilter filter;
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            QByteArray block = c.blocks[i].received;
            // Filter rewrites block in place to the data bytes and returns the replies to send.
            const QByteArray replies = filter.Filter(block, table);
            // Compared as spaced hex so that a failure shows the exact bytes.
            EXPECT_EQ(block.toHex(' '), c.blocks[i].data.toHex(' ')) << c.name << ", block " << i;
            EXPECT_EQ(replies.toHex(' '), c.blocks[i].replies.toHex(' '))
                << c.name << ", block " << i;
        }
    }
}

TEST(TelnetFilter, OwnRequestsAndRefusedOptions) {
    // ECHO is accepted and the client's own request is pending. The peer's WILL ECHO then counts
    // as the answer: it sets remoteState, clears remotePending and gets no reply.
    util::TelnetOption asked;  // the client asked the peer for ECHO itself
    asked.option = ECHO;
    asked.accept = 1;
    asked.remotePending = 1;
    // SGA keeps accept at its default, so WILL SGA gets DONT and DO SGA gets WONT.
    util::TelnetOption refused;
    refused.option = SGA;
    util::TelnetOptionTable table{{std::uint8_t(ECHO), asked}, {std::uint8_t(SGA), refused}};
    QByteArray replies;
    // FilterTelnetStream returns the data and fills replies in a single call.
    const QByteArray data = util::FilterTelnetStream(
        T({I, WILL, ECHO, I, WILL, SGA, I, DO, SGA}) + "ok", table, replies);
    EXPECT_EQ(data, "ok");
    EXPECT_EQ(replies.toHex(' '), T({I, DONT, SGA, I, WONT, SGA}).toHex(' '));
    EXPECT_EQ(table[ECHO].remoteState, 1);
    EXPECT_EQ(table[ECHO].remotePending, 0);
    EXPECT_EQ(table[SGA].remoteState, 0);

    // ResetOptions clears the negotiated state but keeps accept.
    util::TelnetFilter::ResetOptions(table);
    EXPECT_EQ(table[ECHO].remoteState, 0);
    EXPECT_EQ(table[ECHO].accept, 1);
}

TEST(TelnetFilter, ResetForgetsACutOffCommand) {
    util::TelnetOptionTable table = SuppressGoAheadOnly();
    util::TelnetFilter filter;
    QByteArray block = T({I, SB, TTYPE});
    // The block ends inside a sub-negotiation. Without Reset, the filter would drop the next bytes
    // as part of it, as in the split case above.
    filter.Filter(block, table);
    filter.Reset();
    block = "new";
    EXPECT_TRUE(filter.Filter(block, table).isEmpty());
    EXPECT_EQ(block, "new");
}

}  // namespace
