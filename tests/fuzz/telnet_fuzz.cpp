// The Telnet filter that both TCP transports read their peer through: no
// input crashes it, the data it passes on holds no padding NUL and never
// more bytes than came in, and the stream cut into blocks anywhere gives the
// same data and the same answers as in one block (a command cut off by a
// block's end is completed by the next).
//
// Input: the options the table knows and accepts (a bit each), a cut
// pattern, then the received bytes.

#include "fuzzcheck.h"

#include "util/telnetfilter.h"

#include <algorithm>

namespace {

// The options a table may hold: binary, echo, suppress go-ahead, terminal
// type, window size.
constexpr std::uint8_t kOptions[] = {0, 1, 3, 24, 31};

util::TelnetOptionTable MakeTable(std::uint8_t bits) {
    util::TelnetOptionTable table;
    for (std::size_t i = 0; i < std::size(kOptions); ++i) {
        const bool known = (bits >> (2 * i)) & 1;
        if (known)
            table[kOptions[i]] = {kOptions[i], (bits >> (2 * i + 1)) & 1};
    }
    return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const std::uint8_t bits = input.Byte();
    const int cut = 1 + input.Byte() % 7;
    const QByteArray stream = input.Rest();

    util::TelnetOptionTable wholeTable = MakeTable(bits);
    util::TelnetFilter whole;
    QByteArray wholeData = stream;
    const QByteArray wholeReplies = whole.Filter(wholeData, wholeTable);
    FUZZ_REQUIRE(wholeData.size() <= stream.size());
    FUZZ_REQUIRE(!wholeData.contains('\0'));

    // Blocks of 1 to 7 bytes, in a pattern of their own.
    util::TelnetOptionTable piecesTable = MakeTable(bits);
    util::TelnetFilter pieces;
    QByteArray piecesData;
    QByteArray piecesReplies;
    qsizetype at = 0;
    for (int step = 0; at < stream.size(); ++step) {
        const qsizetype length = std::min<qsizetype>(1 + (step * cut) % 7, stream.size() - at);
        QByteArray block = stream.mid(at, length);
        piecesReplies += pieces.Filter(block, piecesTable);
        piecesData += block;
        at += length;
    }
    FUZZ_REQUIRE(piecesData == wholeData);
    FUZZ_REQUIRE(piecesReplies == wholeReplies);
    return 0;
}
