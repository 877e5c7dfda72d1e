// INI files: no input crashes the reader, a load, a save and a load give the
// same sections, keys and values, a second save writes the same bytes, and a
// value set is read back as set where the file's encoding can hold it.
//
// Input: the value to set up to a 0 byte, then the file's bytes.

#include "fuzzcheck.h"

#include "util/codec.h"
#include "util/privateprofile.h"

namespace {

using util::PrivateProfile;

void RequireSameValues(const PrivateProfile& a, const PrivateProfile& b) {
    fuzz::RequireSameProfile(a, b, [](const QString& x, const QString& y) { return x == y; });
}

// A value that needs none of the reader's trimming or unquoting.
bool IsPlain(const QString& value) {
    if (value.isEmpty() || value.contains(u'\n'))
        return false;
    const QChar first = value.front();
    const QChar last = value.back();
    return !first.isSpace() && !last.isSpace() && first != u'"' && first != u'\'' &&
           first != u'\x1a' && last != u'\x1a' && first != QChar::ByteOrderMark &&
           last != QChar::ByteOrderMark;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const QString value = QString::fromUtf8(input.UpToNul());
    const QByteArray file = input.Rest();

    PrivateProfile first;
    first.FromBytes(file);
    const QByteArray saved = first.ToBytes();
    PrivateProfile second;
    second.FromBytes(saved);
    RequireSameValues(first, second);
    FUZZ_REQUIRE(second.ToBytes() == saved);

    second.SetString(u"Fuzz", u"Key", value);
    PrivateProfile third;
    third.FromBytes(second.ToBytes());
    PrivateProfile fourth;
    fourth.FromBytes(third.ToBytes());
    RequireSameValues(third, fourth);
    // An 8-bit file holds what its code page can.
    const bool representable = second.ToBytes().startsWith("\xEF\xBB\xBF") ||
                               second.ToBytes().startsWith("\xFF\xFE") ||
                               util::FromLocal8Bit(util::ToLocal8Bit(value)) == value;
    if (IsPlain(value) && representable)
        FUZZ_REQUIRE(third.GetString(u"Fuzz", u"Key", u"") == value);
    return 0;
}
