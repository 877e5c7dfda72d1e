// libFuzzer target over the syntax-check library's four request texts.
//
// Input: one control byte (entry point and capacity), then up to four texts
// separated by 0 bytes: program, "COMMON", point names, I/O names. A missing
// text is passed as a null pointer. Besides the entry points, every line of
// every text goes through the lexer's scanners at every position and
// through the module store, so that part of the library is fuzzed directly.
//
// Run by hand, e.g.:  build/tests/grammex/grammex_fuzz -max_total_time=120
//                        -dict=tests/grammex/grammex_fuzz.dict

#include "datastore.h"
#include "grammex.h"
#include "grammexcontext.h"
#include "ionametable.h"
#include "lexer.h"
#include "linereader.h"
#include "namechecks.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace grammex;

// Traps rather than returning, so libFuzzer reports a crash and saves the input. Unlike assert,
// this check is not disabled by NDEBUG.
void Require(bool condition) {
    if (!condition)
        __builtin_trap();
}

// Every suffix of the line is scanned, including the empty one at at == size. Each scanner starts
// from a fresh cursor, so one scanner's effect on the cursor never feeds the next.
void ScanEverywhere(std::string_view line) {
    for (std::size_t at = 0; at <= line.size(); ++at) {
        const std::string_view rest = line.substr(at);
        const auto fresh = [&] { return Cursor(rest); };
        Cursor c = fresh();
        NumberConstant number;
        const Code numberCode = ScanNumber(c, number);
        // A successful number scan (code 0) must consume at least one character.
        Require(numberCode != 0 || c.Remaining() < rest.size());
        // A failed number scan must leave the cursor where it started.
        Require(numberCode == 0 || c.Rest() == rest);
        c = fresh();
        std::string_view text;
        // On success, the string value plus its two quotes must fit in the remaining text.
        Require(ScanString(c, text) != 0 || text.size() + 2 <= rest.size());
        c = fresh();
        Identifier identifier;
        Require(ScanIdentifier(c, identifier) != 0 || !identifier.name.empty());
        std::uint32_t value = 0;
        c = fresh();
        // The octal and hex results are not checked. These calls only have to run without
        // crashing.
        ParseOctal(c, value);
        c = fresh();
        ParseDecimal(c, value);
        // If the decimal parse consumed anything, its value must not exceed 2147483647. If it
        // consumed nothing, value may still hold the octal result, which the first condition
        // excuses.
        Require(c.Rest() == rest || value <= 2147483647u);
        c = fresh();
        ParseBinary(c, value);
        c = fresh();
        ParseHex(c, value);
        // Each of the eight keyword tables is looked up at every position.
        for (KeywordTableId table :
             {KeywordTableId::kDataKinds, KeywordTableId::kControlStatements,
              KeywordTableId::kRobotStatements, KeywordTableId::kFunctions,
              KeywordTableId::kOnlineCommands, KeywordTableId::kQueryWords,
              KeywordTableId::kStatementOptions, KeywordTableId::kLetTargets}) {
            c = fresh();
            std::int32_t id = 0;
            LookupKeyword(c, table, id);
        }
        c = fresh();
        std::int32_t id = 0;
        LookupOptionKeyword(c, id);
        // IsReservedWord gets a fresh cursor of its own, because it takes a cursor that is never
        // moved.
        IsReservedWord(fresh());
        c = fresh();
        CheckLineEnd(c);
        c = fresh();
        // Once RequireBlank has failed, CheckLineEnd on the same cursor must fail as well.
        if (!RequireBlank(c))
            Require(!CheckLineEnd(c));
        std::string_view name;
        c = fresh();
        ParseName(c, name);
        c = fresh();
        // A nonzero label length means the name plus its leading '*' fits in the rest.
        Require(ScanLabel(c, name) == 0 || name.size() + 1 <= rest.size());
        c = fresh();
        // Any user function name found must begin with an uppercase "FN".
        Require(ScanUserFunctionName(c, name) == 0 || name.starts_with("FN"));
    }
}

// One store is allocated once and reused across inputs. Reset clears the previous input's module
// before each load.
void CheckStore(const char* text) {
    static auto* store = new DataStore;
    store->Reset();
    store->LoadModule(DataStore::kProgramModule, text);
    DataStore::ModuleLines lines = store->Lines(DataStore::kProgramModule);
    std::string_view line;
    int count = 0;
    while (lines.Next(line)) {
        // Every stored line must be non-empty and no longer than kMaxStoredLine.
        Require(!line.empty() && line.size() <= DataStore::kMaxStoredLine);
        ++count;
    }
    Require(count <= DataStore::kMaxModuleLines);
    // The recorded line count must be zero when no lines were read, or one more than the lines
    // read, unless the program module is present.
    Require(store->ModuleLineCount(DataStore::kProgramModule) == (count ? count + 1 : 0) ||
            store->HasModule(DataStore::kProgramModule));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The control byte picks both the entry point and the capacity: byte % 3 indexes kEntries, and
    // byte / 3 * 2 - 5 spans -5 (byte 0) to 165 (byte 255). For example, byte 7 calls IONChk with
    // capacity 2 * 2 - 5 = -1.
    const int entryIndex = data[0] % 3;
    const int capacity = data[0] / 3 * 2 - 5;  // -5 to 165

    // Each text in its own allocation, so that a read past its end shows.
    std::vector<std::unique_ptr<char[]>> texts;
    std::size_t start = 1;
    // The test is start <= size, not start < size, so a trailing 0 byte yields one more empty
    // text. An input that is only the control byte passes an empty program rather than a null one.
    while (start <= size && texts.size() < 4) {
        std::size_t end = start;
        while (end < size && data[end] != 0)
            ++end;
        auto text = std::make_unique<char[]>(end - start + 1);
        std::copy(data + start, data + end, text.get());
        text[end - start] = '\0';
        texts.push_back(std::move(text));
        start = end + 1;
    }
    // Any text slot beyond those found in the input becomes a null pointer.
    const auto text = [&](std::size_t i) { return i < texts.size() ? texts[i].get() : nullptr; };

    const GrammexRequest request{text(0), text(1), text(2), text(3)};
    constexpr int kArraySize = 170;
    GrammexResult results[kArraySize];
    // The sentinel kind -1 shows which entries the call wrote.
    for (GrammexResult& r : results)
        r = {-1, -1, 0xFFFF, 0xFFFF};
    static constexpr GrammexEntry kEntries[] = {Grammex, IONChk, PNmChk};
    const int count = kEntries[entryIndex](&request, results, capacity);
    // A capacity of zero or below allows no findings. Otherwise the count is bounded by both the
    // capacity and kMaxResults.
    Require(count >= 0 && count <= kMaxResults && count <= (capacity > 0 ? capacity : 0));
    for (int i = 0; i < kArraySize; ++i) {
        // Exactly the first count entries must be written, and nothing after them.
        Require((i < count) == (results[i].kind != -1));
        if (i < count)
            Require(results[i].kind >= 0 && results[i].kind <= 7 && results[i].group != 0);
    }

    // Every text goes through the scanners, including those the chosen entry point does not read.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        LineReader reader(texts[i].get());
        std::string_view line;
        while (reader.ReadLine(line))
            ScanEverywhere(line);
    }
    // The store gets only the program text, which may be null.
    CheckStore(text(0));
    return 0;
}
