// Settings.bin: no input crashes the reader; a table it accepted is saved,
// and the saved bytes read back as the same table.
//
// Input: the file's bytes (any language id: the one the file names is used).

#include "fuzzcheck.h"

#include "util/settingstable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    int language = 0;
    for (int i = 0; i < 4 && 4 + i < bytes.size(); ++i)
        language |= std::uint8_t(bytes[4 + i]) << (8 * i);

    util::SettingsTable::Entries entries;
    if (!util::SettingsTable::Decode(bytes, language, entries))
        return 0;
    QByteArray saved;
    FUZZ_REQUIRE(util::SettingsTable::Encode(entries, language, saved));
    util::SettingsTable::Entries again;
    FUZZ_REQUIRE(util::SettingsTable::Decode(saved, language, again));
    FUZZ_REQUIRE(again == entries);
    return 0;
}
