// Data text of both controller generations, every kind: no input crashes a
// reader, and what a reader accepted, written and read again, is the same
// store (compared by what the writer of every kind makes of it). A value
// that rounds to zero keeps its sign in the text ("-0.000", as Qt writes
// it) but reads back as a zero without one, so the sign of a written zero,
// and the padding it takes, do not count.
//
// Input: generation (bit 0), kind (1..15), line terminator (CR LF, LF, CR),
// then the text in UTF-8.

#include "fuzzcheck.h"

#include "core/conn/datafilekind.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/zan/zandataconvert.h"
#include "util/resultcodes.h"

#include <QRegularExpression>

namespace {

// The store as the writers of each kind put it; a kind's section header
// alone (a collection whose elements all have empty text) does not count.
template <class Conv>
QString WholeText(typename Conv::Store& store, const QString& terminator) {
    QString whole;
    for (int kind = core::kDataFilePgm; kind <= core::kDataFileCnv; ++kind) {
        if (kind == core::kDataFilePst)
            continue;
        QString text;
        FUZZ_REQUIRE(Conv(terminator, store).WriteDataText(text, kind, false) == rc::kOk);
        whole += QString::number(kind) + u':' + text;
    }
    return whole;
}

QString WithoutNegativeZeros(QString text) {
    static const QRegularExpression negativeZero(
        QStringLiteral("(?<![0-9.])-(0(\\.0+)?)(?![0-9.])"));
    // Fields are padded to a width, so a dropped sign also moves the blanks.
    static const QRegularExpression blanks(QStringLiteral(" +"));
    return text.replace(negativeZero, QStringLiteral("\\1")).replace(blanks, QStringLiteral(" "));
}

template <class Conv>
void RoundTrip(const QString& text, int kind, const QString& terminator) {
    typename Conv::Store first;
    if (Conv(terminator, first).ParseDataText(text, kind) != rc::kOk)
        return;
    QString written;
    FUZZ_REQUIRE(Conv(terminator, first).WriteDataText(written, kind, false) == rc::kOk);
    typename Conv::Store second;
    FUZZ_REQUIRE(Conv(terminator, second).ParseDataText(written, kind) == rc::kOk);
    const QString before = WithoutNegativeZeros(WholeText<Conv>(first, terminator));
    const QString after = WithoutNegativeZeros(WholeText<Conv>(second, terminator));
    if (before != after)
        std::fprintf(stderr, "read:\n%s\nread again:\n%s\n", qPrintable(before), qPrintable(after));
    FUZZ_REQUIRE(before == after);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const bool zan = (input.Byte() & 1) == 0;
    const int kind = core::kDataFileAll + input.Byte() % core::kDataFileCnv;
    static const QString terminators[] = {QStringLiteral("\r\n"), QStringLiteral("\n"),
                                          QStringLiteral("\r")};
    const QString& terminator = terminators[input.Byte() % 3];
    const QString text = QString::fromUtf8(input.Rest());
    if (zan)
        RoundTrip<core::zan::ZanDataConvert>(text, kind, terminator);
    else
        RoundTrip<core::ruz2::Ruz2DataConvert>(text, kind, terminator);
    return 0;
}
