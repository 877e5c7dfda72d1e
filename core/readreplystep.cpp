// The read family's reply step. Each read prepares the collection of its
// kind (whole, range, category or one item) and parses the reply into it.
// Both happen on a copy in a scratch store: the stored collection is
// replaced only when the parse succeeded, so a malformed reply loses nothing.

#include "core/commandbuilder.h"
#include "core/commandids.h"
#include "core/datakinds.h"
#include "core/replysteps.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/zan/zandataconvert.h"
#include "util/numbers.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <utility>

namespace core {

namespace {

using build::Arg;
using build::Has;

constexpr int kLastProgramKind = 12;

// The reply as the connection left it: in the command, or, for a command
// with a reply target, at the end of that text, read there in place.
QString ReplyOf(const IFCommand& command) {
    const QString* target = command.replyTarget;
    if (!target || !command.replyText.isEmpty() || target->size() < command.replyStart)
        return command.replyText;
    return QString::fromRawData(target->constData() + command.replyStart,
                                target->size() - command.replyStart);
}

// Runs `prepare(work, stored)` and `parse(convert)` on a scratch store that
// holds only the kind's collection `work` (empty until prepare fills it),
// and stores `work` when the parse succeeded. The store lock is held
// throughout, so readers see the collection before or after the read.
template <int kind, class Convert, class Prepare, class Parse>
rc::Result ParseOnCopy(Convert& convert, Prepare prepare, Parse parse) {
    auto& store = convert.DataStore();
    std::scoped_lock lock(store.Lock());
    typename Convert::Store scratch;
    auto& work = StoredCollection<kind>(scratch);
    auto& stored = StoredCollection<kind>(store);
    prepare(work, std::as_const(stored));
    Convert scratchConvert(convert.Terminator(), scratch);
    const rc::Result result = parse(scratchConvert);
    if (result == rc::kOk)
        stored = std::move(work);
    return result;
}

// The whole kind is replaced by the reply.
template <int kind, class Convert, class Parse>
rc::Result Replace(Convert& convert, Parse parse) {
    return ParseOnCopy<kind>(
        convert, [](auto&, const auto&) {}, parse);
}

// The whole kind, unless the read asked for one item (`item`), which is
// merged into the stored collection.
template <int kind, class Convert, class Parse>
rc::Result ReplaceUnless(Convert& convert, const IFCommand& command, const char* item,
                         Parse parse) {
    const bool one = Has(command, item);
    return ParseOnCopy<kind>(
        convert,
        [one](auto& work, const auto& stored) {
            if (one)
                work = stored;
        },
        parse);
}

// One item ("no") merges; a range ("rangestart" to "rangeend", both
// included) replaces the elements of that range; anything else replaces the
// whole kind. The collection makes room for a line's element per reply line
// first, instead of growing as the parse adds them.
template <int kind, class Convert, class Parse>
rc::Result Range(Convert& convert, const IFCommand& command, Parse parse) {
    const bool one = Has(command, "no");
    const bool range = Has(command, "rangestart") && Has(command, "rangeend");
    const int first = util::ParseInt(Arg(command, "rangestart"));
    const int last = util::ParseInt(Arg(command, "rangeend"));
    return ParseOnCopy<kind>(
        convert,
        [&](auto& work, const auto& stored) {
            if (one || range)
                work = stored;
            if (range && !one) {
                for (const auto& [number, element] : stored) {
                    if (number >= first && number <= last)
                        work.erase(number);
                }
            }
            work.Reserve(work.size() + std::size_t(std::max<qsizetype>(command.replyLines, 0)));
        },
        parse);
}

// Parameters. A read by name (tested first, as the command text does) is
// parameter category -1, written anew; a read of one category replaces that
// category; a read of all replaces every category.
template <class Convert>
rc::Result Parameters(Convert& convert, const IFCommand& command) {
    const QString reply = ReplyOf(command);
    int mode = Convert::kPrmAll;
    int category = 0;
    if (Has(command, "name")) {
        mode = Convert::kPrmByName;
        category = -1;
    } else if (Has(command, "category")) {
        mode = Convert::kPrmCategory;
        category = util::ParseInt(Arg(command, "category"));
    }
    return ParseOnCopy<4>(
        convert,
        [&](auto& work, const auto& stored) {
            if (mode == Convert::kPrmAll)
                return;
            work = stored;
            work.erase(category);
        },
        [&](Convert& c) { return c.ParsePrm(reply, mode, category); });
}

// All program data: kinds 0 to 12 are replaced by the data text's sections.
template <class Convert>
rc::Result AllProgramData(Convert& convert, const QString& reply) {
    auto& store = convert.DataStore();
    std::scoped_lock lock(store.Lock());
    typename Convert::Store scratch;
    const rc::Result result =
        Convert(convert.Terminator(), scratch).ParseDataText(reply, kDataFileAll);
    if (result != rc::kOk)
        return result;
    [&]<int... kind>(std::integer_sequence<int, kind...>) {
        ((StoredCollection<kind>(store) = std::move(StoredCollection<kind>(scratch))), ...);
    }
    (std::make_integer_sequence<int, kLastProgramKind + 1>{});
    return rc::kOk;
}

// How a read's reply meets the stored collection of its kind.
enum class Merge {
    kReplace,     // the whole kind is replaced
    kUnlessName,  // replaced, unless the read named one item ("name"), merged then
    kUnlessNo,    // the same for one numbered item ("no")
    kRange,       // one item merges, a range replaces its elements (Range)
    kParameters,  // by name, by category or all (Parameters)
};

// The kind's parser, called as the read step calls it.
template <class C, auto parse>
rc::Result Whole(C& convert, const QString& reply) {
    return (convert.*parse)(reply);
}

// A kind of ports or global values, read for every port at once.
template <class C, auto parse>
rc::Result EveryPort(C& convert, const QString& reply) {
    return (convert.*parse)(reply, 0);
}

template <class C>
rc::Result Variables(C& convert, const QString& reply) {
    return convert.ParseVar(reply);
}

template <class C>
struct ReadRow {
    Merge merge;
    rc::Result (*parse)(C& convert, const QString& reply);
};

constexpr int kReadKindCount = int(std::size(kReadKinds));

// Indexed by kind; kReadKinds says which read fills it.
template <class C>
constexpr std::array<ReadRow<C>, kReadKindCount> kReadRows{{
    /*  0 */ {Merge::kUnlessName, &Whole<C, &C::ParsePgm>},
    /*  1 */ {Merge::kRange, &Whole<C, &C::ParsePnt>},
    /*  2 */ {Merge::kRange, &Whole<C, &C::ParsePnm>},
    /*  3 */ {Merge::kRange, &Whole<C, &C::ParsePcm>},
    /*  4 */ {Merge::kParameters, nullptr},
    /*  5 */ {Merge::kUnlessNo, &Whole<C, &C::ParseSft>},
    /*  6 */ {Merge::kUnlessNo, &Whole<C, &C::ParseHnd>},
    /*  7 */ {Merge::kUnlessNo, &Whole<C, &C::ParsePlt>},
    /*  8 */ {Merge::kReplace, &Whole<C, &C::ParseGep>},
    /*  9 */ {Merge::kReplace, &Whole<C, &C::ParseIon>},
    /* 10 */ {Merge::kReplace, &Whole<C, &C::ParseAco>},
    /* 11 */ {Merge::kReplace, &Whole<C, &C::ParseClb>},
    /* 12 */ {Merge::kReplace, &Whole<C, &C::ParseCnv>},
    /* 13 */ {Merge::kReplace, &Whole<C, &C::ParseDir>},
    /* 14 */ {Merge::kReplace, &Whole<C, &C::ParseDbp>},
    /* 15 */ {Merge::kReplace, &EveryPort<C, &C::ParseDo>},
    /* 16 */ {Merge::kReplace, &Whole<C, &C::ParseDonm>},
    /* 17 */ {Merge::kReplace, &EveryPort<C, &C::ParseDi>},
    /* 18 */ {Merge::kReplace, &Whole<C, &C::ParseDinm>},
    /* 19 */ {Merge::kReplace, &EveryPort<C, &C::ParseSo>},
    /* 20 */ {Merge::kReplace, &Whole<C, &C::ParseSonm>},
    /* 21 */ {Merge::kReplace, &EveryPort<C, &C::ParseSi>},
    /* 22 */ {Merge::kReplace, &Whole<C, &C::ParseSinm>},
    /* 23 */ {Merge::kReplace, &EveryPort<C, &C::ParseMo>},
    /* 24 */ {Merge::kReplace, &EveryPort<C, &C::ParseLo>},
    /* 25 */ {Merge::kReplace, &EveryPort<C, &C::ParseTo>},
    /* 26 */ {Merge::kReplace, &EveryPort<C, &C::ParseSow>},
    /* 27 */ {Merge::kReplace, &EveryPort<C, &C::ParseSiw>},
    /* 28 */ {Merge::kReplace, &Whole<C, &C::ParseLog>},
    /* 29 */ {Merge::kReplace, &Whole<C, &C::ParseCnt>},
    /* 30 */ {Merge::kReplace, &Whole<C, &C::ParseDrv>},
    /* 31 */ {Merge::kReplace, &Whole<C, &C::ParseGenlst>},
    /* 32 */ {Merge::kReplace, &Whole<C, &C::ParseOpt>},
    /* 33 */ {Merge::kReplace, &Whole<C, &C::ParseCfg>},
    /* 34 */ {Merge::kReplace, &Whole<C, &C::ParseSck>},
    /* 35 */ {Merge::kReplace, &Whole<C, &C::ParseVer>},
    /* 36 */ {Merge::kReplace, &Variables<C>},
    /* 37 */ {Merge::kReplace, &EveryPort<C, &C::ParseSgi>},
    /* 38 */ {Merge::kReplace, &EveryPort<C, &C::ParseSgr>},
    /* 39 */ {Merge::kReplace, &Whole<C, &C::ParseTag>},
    /* 40 */ {Merge::kReplace, &Whole<C, &C::ParseGrplst>},
    /* 41 */ {Merge::kReplace, &Whole<C, &C::ParseGbd>},
    /* 42 */ {Merge::kReplace, &Whole<C, &C::ParseGrp>},
    /* 43 */ {Merge::kReplace, &Whole<C, &C::ParseRbt>},
}};

template <class C, int kind>
rc::Result ReadInto(C& convert, const IFCommand& command, const QString& reply) {
    constexpr ReadRow<C> row = kReadRows<C>[kind];
    const auto parse = [&reply](C& c) { return row.parse(c, reply); };
    if constexpr (row.merge == Merge::kParameters)
        return Parameters(convert, command);
    else if constexpr (row.merge == Merge::kRange)
        return Range<kind>(convert, command, parse);
    else if constexpr (row.merge == Merge::kUnlessName)
        return ReplaceUnless<kind>(convert, command, "name", parse);
    else if constexpr (row.merge == Merge::kUnlessNo)
        return ReplaceUnless<kind>(convert, command, "no", parse);
    else
        return Replace<kind>(convert, parse);
}

template <class C>
using ReadFunction = rc::Result (*)(C&, const IFCommand&, const QString&);

template <class C, int... kind>
constexpr std::array<ReadFunction<C>, sizeof...(kind)> ReadFunctions(
    std::integer_sequence<int, kind...>) {
    return {&ReadInto<C, kind>...};
}

template <class C>
constexpr auto kReadInto = ReadFunctions<C>(std::make_integer_sequence<int, kReadKindCount>{});

constexpr std::uint32_t kFirstRead = family::kRead;
constexpr std::uint32_t kLastRead = cmdid::kReadRobots;

// The kind of each read id from the first to the last; -1 for a read that
// fills no single kind.
constexpr auto kKindOfRead = [] {
    std::array<int, kLastRead - kFirstRead + 1> kinds{};
    kinds.fill(-1);
    for (const ReadKind& row : kReadKinds)
        kinds[row.command - kFirstRead] = row.kind;
    return kinds;
}();

constexpr bool EveryKindReadOnce() {
    std::array<int, kReadKindCount> reads{};
    for (const int kind : kKindOfRead) {
        if (kind >= kReadKindCount)
            return false;
        if (kind >= 0)
            ++reads[std::size_t(kind)];
    }
    return std::ranges::all_of(reads, [](int n) { return n == 1; });
}
static_assert(EveryKindReadOnce(), "each kind from 0 to 43 filled by one read");

}  // namespace

template <class Convert>
rc::Result ReadReplyStep(Convert& convert, const IFCommand& command) {
    if (command.id > kLastRead || CommandFamily(command.id) != family::kRead)
        return rc::kCommandTypeError;
    const QString reply = ReplyOf(command);
    if (command.id == cmdid::kReadAll)
        return AllProgramData(convert, reply);
    const int kind = kKindOfRead[command.id - kFirstRead];
    if (kind < 0)
        return rc::kOk;  // DPM, ARY: nothing is kept
    return kReadInto<Convert>[std::size_t(kind)](convert, command, reply);
}

template rc::Result ReadReplyStep(zan::ZanDataConvert&, const IFCommand&);
template rc::Result ReadReplyStep(ruz2::Ruz2DataConvert&, const IFCommand&);

}  // namespace core
