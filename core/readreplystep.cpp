// The read family's reply step. Each read prepares the collection of its
// kind (whole, range, category or one item) and parses the reply into it.
// Both happen on a copy in a scratch store: the stored collection is
// replaced only when the parse succeeded, so a malformed reply loses nothing.

#include "core/commandbuilder.h"
#include "core/replysteps.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/zan/zandataconvert.h"
#include "util/numbers.h"

#include <algorithm>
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

}  // namespace

template <class Convert>
rc::Result ReadReplyStep(Convert& convert, const IFCommand& command) {
    if (command.id > 0x402E || CommandFamily(command.id) != family::kRead)
        return rc::kCommandTypeError;
    const QString reply = ReplyOf(command);
    using C = Convert;
    switch (command.id) {
        case 0x4000:
            return ReplaceUnless<0>(convert, command, "name",
                                    [&](C& c) { return c.ParsePgm(reply); });
        case 0x4001:
            return Range<1>(convert, command, [&](C& c) { return c.ParsePnt(reply); });
        case 0x4002:
            return Range<3>(convert, command, [&](C& c) { return c.ParsePcm(reply); });
        case 0x4003:
            return Range<2>(convert, command, [&](C& c) { return c.ParsePnm(reply); });
        case 0x4004:
            return Parameters(convert, command);
        case 0x4005:
            return ReplaceUnless<5>(convert, command, "no",
                                    [&](C& c) { return c.ParseSft(reply); });
        case 0x4006:
            return ReplaceUnless<6>(convert, command, "no",
                                    [&](C& c) { return c.ParseHnd(reply); });
        case 0x4007:
            return ReplaceUnless<7>(convert, command, "no",
                                    [&](C& c) { return c.ParsePlt(reply); });
        case 0x4008:
            return Replace<8>(convert, [&](C& c) { return c.ParseGep(reply); });
        case 0x4009:
            return Replace<9>(convert, [&](C& c) { return c.ParseIon(reply); });
        case 0x400A:
            return Replace<10>(convert, [&](C& c) { return c.ParseAco(reply); });
        case 0x400B:
            return Replace<11>(convert, [&](C& c) { return c.ParseClb(reply); });
        case 0x400C:
            return Replace<12>(convert, [&](C& c) { return c.ParseCnv(reply); });
        case 0x400D:
            return Replace<13>(convert, [&](C& c) { return c.ParseDir(reply); });
        case 0x400E:
            return rc::kOk;  // DPM: nothing is kept
        case 0x400F:
            return Replace<14>(convert, [&](C& c) { return c.ParseDbp(reply); });
        case 0x4010:
            return Replace<15>(convert, [&](C& c) { return c.ParseDo(reply, 0); });
        case 0x4011:
            return Replace<16>(convert, [&](C& c) { return c.ParseDonm(reply); });
        case 0x4012:
            return Replace<17>(convert, [&](C& c) { return c.ParseDi(reply, 0); });
        case 0x4013:
            return Replace<18>(convert, [&](C& c) { return c.ParseDinm(reply); });
        case 0x4014:
            return Replace<19>(convert, [&](C& c) { return c.ParseSo(reply, 0); });
        case 0x4015:
            return Replace<20>(convert, [&](C& c) { return c.ParseSonm(reply); });
        case 0x4016:
            return Replace<21>(convert, [&](C& c) { return c.ParseSi(reply, 0); });
        case 0x4017:
            return Replace<22>(convert, [&](C& c) { return c.ParseSinm(reply); });
        case 0x4018:
            return Replace<23>(convert, [&](C& c) { return c.ParseMo(reply, 0); });
        case 0x4019:
            return Replace<24>(convert, [&](C& c) { return c.ParseLo(reply, 0); });
        case 0x401A:
            return Replace<25>(convert, [&](C& c) { return c.ParseTo(reply, 0); });
        case 0x401B:
            return Replace<26>(convert, [&](C& c) { return c.ParseSow(reply, 0); });
        case 0x401C:
            return Replace<27>(convert, [&](C& c) { return c.ParseSiw(reply, 0); });
        case 0x401D:
            return Replace<28>(convert, [&](C& c) { return c.ParseLog(reply); });
        case 0x401E:
            return Replace<29>(convert, [&](C& c) { return c.ParseCnt(reply); });
        case 0x401F:
            return Replace<30>(convert, [&](C& c) { return c.ParseDrv(reply); });
        case 0x4020:
            return Replace<31>(convert, [&](C& c) { return c.ParseGenlst(reply); });
        case 0x4021:
            return Replace<32>(convert, [&](C& c) { return c.ParseOpt(reply); });
        case 0x4022:
            return Replace<33>(convert, [&](C& c) { return c.ParseCfg(reply); });
        case 0x4023:
            return Replace<34>(convert, [&](C& c) { return c.ParseSck(reply); });
        case 0x4024:
            return Replace<35>(convert, [&](C& c) { return c.ParseVer(reply); });
        case 0x4025:
            return Replace<37>(convert, [&](C& c) { return c.ParseSgi(reply, 0); });
        case 0x4026:
            return Replace<38>(convert, [&](C& c) { return c.ParseSgr(reply, 0); });
        case 0x4027:
            return Replace<36>(convert, [&](C& c) { return c.ParseVar(reply); });
        case 0x4028:
            return rc::kOk;  // ARY: nothing is kept
        case 0x4029:
            return Replace<39>(convert, [&](C& c) { return c.ParseTag(reply); });
        case 0x402A:
            return AllProgramData(convert, reply);
        case 0x402B:
            return Replace<40>(convert, [&](C& c) { return c.ParseGrplst(reply); });
        case 0x402C:
            return Replace<41>(convert, [&](C& c) { return c.ParseGbd(reply); });
        case 0x402D:
            return Replace<42>(convert, [&](C& c) { return c.ParseGrp(reply); });
        default:
            return Replace<43>(convert, [&](C& c) { return c.ParseRbt(reply); });
    }
}

template rc::Result ReadReplyStep(zan::ZanDataConvert&, const IFCommand&);
template rc::Result ReadReplyStep(ruz2::Ruz2DataConvert&, const IFCommand&);

}  // namespace core
