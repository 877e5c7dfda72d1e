// The query family's reply and reset steps.

#include "core/commandbuilder.h"
#include "core/queryreplies.h"
#include "core/replysteps.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/zan/zandataconvert.h"

#include <array>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace core {

namespace {

using build::Arg;
using build::Has;

constexpr std::uint32_t kZanLastQuery = 0x38;
constexpr std::uint32_t kRuz2LastQuery = 0x37;

bool IsQuery(const IFCommand& command) {
    return command.id <= 0xFFFF && CommandFamily(command.id) == family::kQuery;
}

// The number of a key argument; 0 when it is absent or holds no digits.
int Number(const IFCommand& command, const char* key) {
    return util::ParseInt(Arg(command, key));
}

template <class Convert>
constexpr bool kZan = std::is_same_v<Convert, zan::ZanDataConvert>;

// One query id: the argument that keys its result (none: 0), and its parser.
template <class Convert>
struct QueryRow {
    using Parser = rc::Result (*)(Convert& convert, const QString& reply, int key,
                                  const IFCommand& command);
    const char* key = nullptr;
    Parser parse = nullptr;
    bool robotOneWhenAbsent = false;  // the text names no robot: the first one
};

template <class Convert, int kind>
rc::Result Position(Convert& convert, const QString& reply, int key, const IFCommand&) {
    return ParsePositionReply<kind>(convert.DataStore(), reply, key);
}

template <class Convert, int kind>
rc::Result Keyed(Convert& convert, const QString& reply, int key, const IFCommand&) {
    return ParseKeyedTextReply<kind>(convert.DataStore(), reply, key);
}

template <class Convert, int kind>
rc::Result Sole(Convert& convert, const QString& reply, int, const IFCommand&) {
    return ParseSoleTextReply<kind>(convert.DataStore(), reply);
}

// The generations number the axes differently: 1 to 6 in the newer, 0 to 5
// in the older one. The number read saturates, so the older one's slot is
// counted wide: the largest number names no slot rather than overflowing.
template <class Convert, int kind>
rc::Result AxisText(Convert& convert, const QString& reply, int robot, const IFCommand& command) {
    const std::int64_t slot = std::int64_t(Number(command, "axis")) + (kZan<Convert> ? 0 : 1);
    const bool fits = slot <= std::numeric_limits<int>::max();
    return ParseAxisTextReply<kind>(convert.DataStore(), reply, robot, fits ? int(slot) : 0);
}

// The command number keys the result; without one nothing is stored.
template <class Convert, int kind>
rc::Result CommandNumbered(Convert& convert, const QString& reply, int, const IFCommand& command) {
    const QString cmdno = Arg(command, "cmdno");
    if (cmdno.isEmpty())
        return rc::kOk;
    auto& store = convert.DataStore();
    std::scoped_lock lock(store.Lock());
    if constexpr (kind == 95) {
        return store.ModifyQuerySpis([&](auto& results) {
            return queryreply::StoreKeyedText(results, reply, util::ParseInt(cmdno));
        });
    } else {
        return queryreply::StoreKeyedText(StoredCollection<kind>(store), reply,
                                          util::ParseInt(cmdno));
    }
}

template <class Convert, auto parse>
rc::Result Port(Convert& convert, const QString& reply, int no, const IFCommand&) {
    return (convert.*parse)(reply, no);
}

template <class Convert>
rc::Result Variable(Convert& convert, const QString& reply, int, const IFCommand& command) {
    const QString name = Arg(command, "name");
    return convert.ParseVar(reply, &name);
}

template <class Convert>
rc::Result Tasks(Convert& convert, const QString& reply, int, const IFCommand&) {
    return ParseTasksReply(convert.DataStore(), reply);
}

template <class Convert>
rc::Result TaskMonitor(Convert& convert, const QString& reply, int task, const IFCommand&) {
    return ParseTskMonReply(convert.DataStore(), reply, task);
}

template <class Convert>
rc::Result Communication(Convert& convert, const QString& reply, int, const IFCommand&) {
    return ParseCmuReply(convert.DataStore(), reply);
}

template <class Convert>
rc::Result Message(Convert& convert, const QString& reply, int, const IFCommand&) {
    return ParseMsgReply(convert.DataStore(), reply);
}

template <class Convert>
rc::Result Input(Convert& convert, const QString& reply, int, const IFCommand&) {
    return ParseInputReply(convert.DataStore(), reply);
}

// The SPI results exist in the newer generation only.
template <class C>
constexpr QueryRow<C> SpiRow() {
    if constexpr (kZan<C>)
        return {nullptr, &CommandNumbered<C, 95>};
    else
        return {};
}

// Indexed by query id. Rows without a key and with a keyed parser store
// under 0 (the element-0 replies).
template <class C>
constexpr std::array<QueryRow<C>, kZanLastQuery + 1> kQueryRows{{
    /* 0x00 @?TASKS         */ {nullptr, &Tasks<C>},
    /* 0x01 @?WHERE         */ {"robot", &Position<C, 51>},
    /* 0x02 @?WHRXY         */ {"robot", &Position<C, 52>},
    /* 0x03 $where          */ {"robot", &Position<C, 53>},
    /* 0x04 $whrxy          */ {"robot", &Position<C, 54>},
    /* 0x05 @?TSKMON        */ {"tskno", &TaskMonitor<C>},
    /* 0x06 @?TSKECD        */ {"tskno", &Keyed<C, 48>},
    /* 0x07 @?BREAK         */ {nullptr, &Sole<C, 63>},
    /* 0x08 @?TSKPGM        */ {nullptr, &Sole<C, 64>},
    /* 0x09 @?PGMTSK        */ {nullptr, &Sole<C, 65>},
    /* 0x0A @?PGM$          */ {nullptr, &Sole<C, 66>},
    /* 0x0B @?PGN           */ {nullptr, &Sole<C, 67>},
    /* 0x0C @?SPEED         */ {"robot", &Keyed<C, 68>},
    /* 0x0D @?ORIGIN        */ {"robot", &Keyed<C, 58>},
    /* 0x0E @?ALM           */ {nullptr, &Keyed<C, 55>},
    /* 0x0F @?EMG           */ {nullptr, &Keyed<C, 56>},
    /* 0x10 @?MOTOR         */ {nullptr, &Keyed<C, 57>},
    /* 0x11 @?SERVO         */ {"robot", &Keyed<C, 59>},
    /* 0x12 @?SHIFT         */ {"robot", &Keyed<C, 69>},
    /* 0x13 @?HAND          */ {"robot", &Keyed<C, 70>},
    /* 0x14 @?ARMSEL        */ {"robot", &Keyed<C, 71>},
    /* 0x15 @?IDIST         */ {"robot", &Keyed<C, 72>},
    /* 0x16 @?MEM           */ {nullptr, &Sole<C, 73>},
    /* 0x17 @?MCHREF        */ {"robot", &AxisText<C, 60>},
    /* 0x18 @?ABSRPOS       */ {"robot", &AxisText<C, 61>},
    /* 0x19 @?MAINPG        */ {nullptr, &Sole<C, 74>},
    /* 0x1A $getors         */ {nullptr, &Sole<C, 62>},
    /* 0x1B @?DO            */ {"no", &Port<C, &C::ParseDo>},
    /* 0x1C @?SO            */ {"no", &Port<C, &C::ParseSo>},
    /* 0x1D @?MO            */ {"no", &Port<C, &C::ParseMo>},
    /* 0x1E @?LO            */ {"no", &Port<C, &C::ParseLo>},
    /* 0x1F @?TO            */ {"no", &Port<C, &C::ParseTo>},
    /* 0x20 @?SOW           */ {"no", &Port<C, &C::ParseSow>},
    /* 0x21 @?DI            */ {"no", &Port<C, &C::ParseDi>},
    /* 0x22 @?SI            */ {"no", &Port<C, &C::ParseSi>},
    /* 0x23 @?SIW           */ {"no", &Port<C, &C::ParseSiw>},
    /* 0x24 @?<variable>    */ {nullptr, &Variable<C>},
    /* 0x25 $getcmu         */ {nullptr, &Communication<C>},
    /* 0x26 $geteth         */ {nullptr, &CommandNumbered<C, 50>},
    /* 0x27 @?SGI           */ {"no", &Port<C, &C::ParseSgi>},
    /* 0x28 @?SGR           */ {"no", &Port<C, &C::ParseSgr>},
    /* 0x29 @?ACCESS        */ {nullptr, &Keyed<C, 75>},
    /* 0x2A $xyvalid        */ {"robot", &Keyed<C, 76>, true},
    /* 0x2B @?SEQUENCE      */ {nullptr, &Keyed<C, 77>},
    /* 0x2C @?GSERVO        */ {nullptr, &Keyed<C, 78>},
    /* 0x2D @?GORIGIN       */ {nullptr, &Keyed<C, 79>},
    /* 0x2E @?GSTATUS       */ {"grpno", &Keyed<C, 80>},
    /* 0x2F @?GWHERE        */ {nullptr, &Position<C, 81>},
    /* 0x30 @?GWHRXY        */ {nullptr, &Position<C, 82>},
    /* 0x31 @?GIDIST        */ {nullptr, &Keyed<C, 83>},
    /* 0x32 @?GMSPEED       */ {nullptr, &Keyed<C, 84>},
    /* 0x33 the empty probe */ {},
    /* 0x34 @?MODE          */ {nullptr, &Keyed<C, 85>},
    /* 0x35 @?MSG           */ {nullptr, &Message<C>},
    /* 0x36 @?INPUT         */ {nullptr, &Input<C>},
    /* 0x37 $getrbttyp      */ {"robot", &Keyed<C, 89>, true},
    /* 0x38 $getspi         */ SpiRow<C>(),
}};

// The result removal of a failed query: emptying the whole collection or
// removing the element of the query's key.
template <int kind>
void Empty(IFDataManager& store) {
    std::scoped_lock lock(store.Lock());
    StoredCollection<kind>(store).clear();
}

template <int kind, class Key>
void Remove(IFDataManager& store, const Key& key) {
    std::scoped_lock lock(store.Lock());
    StoredCollection<kind>(store).erase(key);
}

}  // namespace

template <class Convert>
rc::Result QueryReplyStep(Convert& convert, const IFCommand& command) {
    if (!IsQuery(command))
        return rc::kCommandTypeError;
    const std::uint32_t last = kZan<Convert> ? kZanLastQuery : kRuz2LastQuery;
    if (command.id > last)
        return rc::kOk;
    const QueryRow<Convert>& row = kQueryRows<Convert>[command.id];
    if (!row.parse)
        return rc::kOk;
    int key = 0;
    if (row.key)
        key = row.robotOneWhenAbsent && !Has(command, row.key) ? 1 : Number(command, row.key);
    // A reply the parser refuses leaves the store as it was; the query keeps
    // the result of its exchange.
    row.parse(convert, command.replyText, key, command);
    return rc::kOk;
}

rc::Result QueryResetStep(IFDataManager& store, const IFCommand& command) {
    if (!IsQuery(command))
        return rc::kCommandTypeError;
    const int robot = Number(command, "robot");
    const int task = Number(command, "tskno");
    const int no = Number(command, "no");
    switch (command.id) {
        case 0x00:
            Empty<46>(store);
            break;
        case 0x01:
            Remove<51>(store, robot);
            break;
        case 0x02:
            Remove<52>(store, robot);
            break;
        case 0x03:
            Remove<53>(store, robot);
            break;
        case 0x04:
            Remove<54>(store, robot);
            break;
        case 0x05:
            Remove<47>(store, task);
            break;
        case 0x06:
            Remove<48>(store, task);
            break;
        case 0x0D:
            Empty<58>(store);
            break;
        case 0x0E:
            Empty<55>(store);
            break;
        case 0x0F:
            Empty<56>(store);
            break;
        case 0x10:
            Empty<57>(store);
            break;
        case 0x11:
            Empty<59>(store);
            break;
        case 0x17:
            Empty<60>(store);
            break;
        case 0x18:
            Empty<61>(store);
            break;
        case 0x1A:
            Empty<62>(store);
            break;
        case 0x1B:
            Remove<15>(store, no);
            break;
        case 0x1C:
            Remove<19>(store, no);
            break;
        case 0x1D:
            Remove<23>(store, no);
            break;
        case 0x1E:
            Remove<24>(store, no);
            break;
        case 0x1F:
            Remove<25>(store, no);
            break;
        case 0x20:
            Remove<26>(store, no);
            break;
        case 0x21:
            Remove<17>(store, no);
            break;
        case 0x22:
            Remove<21>(store, no);
            break;
        case 0x23:
            Remove<27>(store, no);
            break;
        case 0x24:
            Remove<36>(store, Arg(command, "name"));
            break;
        case 0x27:
            Remove<37>(store, no);
            break;
        case 0x28:
            Remove<38>(store, no);
            break;
        default:
            break;  // the last good result stays
    }
    return rc::kOk;
}

template rc::Result QueryReplyStep(zan::ZanDataConvert&, const IFCommand&);
template rc::Result QueryReplyStep(ruz2::Ruz2DataConvert&, const IFCommand&);

}  // namespace core
