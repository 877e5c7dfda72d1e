// The Telnet filter of the Ethernet transport: no input crashes it, the data
// it passes on holds no padding NUL and never more bytes than came in, and
// the stream cut into blocks anywhere gives the same data and the same
// answers as in one block (a command cut off by a block's end is completed
// by the next).
//
// Input: a cut pattern byte, then the received bytes.

#include "fuzzcheck.h"

#include "core/conn/telnetoptiontable.h"

namespace {

// The filter under test, in one place: one block in, its data bytes left in
// `block`, the answers to the peer returned.
using Filter = core::conn::TelnetOptionTable;

QByteArray FilterBlock(Filter& filter, QByteArray& block) {
    return filter.TelnetNegotiate(block);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const int cut = 1 + input.Byte() % 7;
    const QByteArray stream = input.Rest();

    Filter whole;
    QByteArray wholeData = stream;
    const QByteArray wholeReplies = FilterBlock(whole, wholeData);
    FUZZ_REQUIRE(wholeData.size() <= stream.size());
    FUZZ_REQUIRE(!wholeData.contains('\0'));

    // Blocks of 1 to 7 bytes, in a pattern of their own.
    Filter pieces;
    QByteArray piecesData;
    QByteArray piecesReplies;
    qsizetype at = 0;
    for (int step = 0; at < stream.size(); ++step) {
        const qsizetype length = std::min<qsizetype>(1 + (step * cut) % 7, stream.size() - at);
        QByteArray block = stream.mid(at, length);
        piecesReplies += FilterBlock(pieces, block);
        piecesData += block;
        at += length;
    }
    FUZZ_REQUIRE(piecesData == wholeData);
    FUZZ_REQUIRE(piecesReplies == wholeReplies);
    return 0;
}
