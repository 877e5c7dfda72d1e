/*
 * Tests TelnetOptionTable, which removes Telnet commands from a received block in place and
 * returns the replies to send. Each case feeds its blocks in order to one table, so state such as
 * an IAC cut off at a block's end or an open subnegotiation carries from block to block. The table
 * accepts suppress-go-ahead and refuses every other option, answering each change of state once.
 */
#include "core/conn/telnetoptiontable.h"

#include "tests/support/telnetbytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace testsupport::telnetbytes;

// For each block: the bytes received, the replies expected back, and the data left in the block
// afterwards.
struct Block {
    QByteArray received;
    QByteArray replies;
    QByteArray data;
};

struct NegotiationCase {
    const char* name;
    std::vector<Block> blocks;  // fed in order to one table
};

TEST(TelnetNegotiation, AnswersOnlySuppressGoAheadAndKeepsTheData) {
    // In the first case the repeated offer gets no reply, because SGA is already on in both
    // directions.
    const NegotiationCase cases[] = {
        {"controller offer",
         {{T({I, WILL, SGA, I, DO, SGA}) + "Welcome\r", T({I, DO, SGA, I, WILL, SGA}), "Welcome\r"},
          {T({I, WILL, SGA, I, DO, SGA}), "", ""}}},
        {"other options refused every time",
         {{T({I, DO, ECHO}), T({I, WONT, ECHO}), ""},
          {T({I, WILL, ECHO, I, DONT, ECHO, I, WONT, ECHO}), T({I, DONT, ECHO}), ""},
          {T({I, DO, ECHO}), T({I, WONT, ECHO}), ""}}},
        {"option withdrawn and offered again",
         {{T({I, WILL, SGA}), T({I, DO, SGA}), ""},
          {T({I, WONT, SGA}), T({I, DONT, SGA}), ""},
          {T({I, WILL, SGA}), T({I, DO, SGA}), ""},
          {T({I, DO, SGA}), T({I, WILL, SGA}), ""},
          {T({I, DONT, SGA}), T({I, WONT, SGA}), ""}}},
        {"DONT and WONT of an option never enabled", {{T({I, DONT, SGA, I, WONT, SGA}), "", ""}}},
        {"doubled IAC is one data byte", {{"a" + T({I, I}) + "b", "", "a" + T({I}) + "b"}}},
        {"NUL dropped, the rest of the block kept",
         {{QByteArray("OK\r\0END\r", 8), "", "OK\rEND\r"}}},
        {"command split over two blocks",
         {{"x" + T({I}), "", "x"},
          {T({WILL, SGA}) + "y", T({I, DO, SGA}), "y"},
          {T({I, DO}), "", ""},
          {T({ECHO}), T({I, WONT, ECHO}), ""}}},
        {"two-byte commands and subnegotiation carry nothing",
         {{"a" + T({I, GA}) + "b" + T({I, SB, 24, 1, I, SE}) + "c", "", "abc"},
          {T({I, SB, 24}), "", ""},
          {"xyz" + T({I, SE}) + "d", "", "d"}}},
        {"IAC WONT IAC SE inside a subnegotiation ends it",
         {{T({I, SB, 24, 0, I, WONT, I, SE}) + "d", "", "d"}}},
    };
    for (const auto& c : cases) {
        core::conn::TelnetOptionTable table;
        for (std::size_t i = 0; i < c.blocks.size(); ++i) {
            // A copy, because TelnetNegotiate rewrites its argument to the data that remains.
            QByteArray block = c.blocks[i].received;
            const QByteArray replies = table.TelnetNegotiate(block);
            // Compared as spaced hex so a failure shows the bytes.
            EXPECT_EQ(replies.toHex(' '), c.blocks[i].replies.toHex(' '))
                << c.name << ", block " << i;
            EXPECT_EQ(block.toHex(' '), c.blocks[i].data.toHex(' ')) << c.name << ", block " << i;
        }
    }
}

TEST(TelnetNegotiation, ResetStartsANewConnection) {
    core::conn::TelnetOptionTable table;
    // The trailing IAC is kept as the start of a command awaiting the next block.
    QByteArray block = T({I, WILL, SGA, I});
    table.TelnetNegotiate(block);
    // remoteState is 1 once the controller's WILL SGA has been accepted.
    ASSERT_EQ(table.Find(SGA)->remoteState, 1);
    table.Reset();
    EXPECT_EQ(table.Find(SGA)->remoteState, 0);
    // Reset keeps SGA's accept setting and leaves no entry for ECHO.
    EXPECT_EQ(table.Find(SGA)->accept, 1);
    EXPECT_EQ(table.Find(ECHO), nullptr);
    // The cut-off IAC of the old connection is gone too.
    block = T({WILL, SGA});
    // Without the saved IAC, WILL SGA is plain data, so there is no reply and the bytes stay.
    EXPECT_EQ(table.TelnetNegotiate(block), QByteArray());
    EXPECT_EQ(block, T({WILL, SGA}));
}

}  // namespace
