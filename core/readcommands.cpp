// Read commands: fetch a block of controller data. The same texts serve both
// generations.

#include "core/commandbuilder.h"
#include "core/commandids.h"
#include "core/commandlayer.h"

#include <algorithm>

namespace core {

namespace {

using namespace build;

// A read of one item by "no" (alt[0]), else of the whole kind. Reads of one
// item that end with a bare "END" carry that reply type in the row.
rc::Result ItemOrAll(IFCommand& command, const Row& row, const char* text) {
    if (!Has(command, "no")) {
        command.commandText = Latin1(text);
        return rc::kOk;
    }
    command.commandText = Format(row.alt[0], {Arg(command, "no")});
    if (row.replyType)
        command.replyType = row.replyType;
    return rc::kOk;
}

// As ItemOrAll, with a range (alt[1]) when both bounds are given. One bound
// alone reads everything.
rc::Result ItemRangeOrAll(IFCommand& command, const Row& row, const char* text) {
    if (Has(command, "no") || !Has(command, "rangestart") || !Has(command, "rangeend"))
        return ItemOrAll(command, row, text);
    command.commandText =
        Format(row.alt[1], {Arg(command, "rangestart"), Arg(command, "rangeend")});
    return rc::kOk;
}

// One program by "name", or all of them.
rc::Result ProgramOrAll(IFCommand& command, const Row& row, const char* text) {
    command.commandText =
        Has(command, "name") ? Format(row.alt[0], {Arg(command, "name")}) : Latin1(text);
    return rc::kOk;
}

// One parameter by "name" (it wins over "category"), one category, or all.
rc::Result Parameters(IFCommand& command, const Row& row, const char* text) {
    if (Has(command, "name")) {
        command.commandText = Format(row.alt[0], {Arg(command, "name")});
        command.replyType = row.replyType;
    } else if (Has(command, "category")) {
        command.commandText = Format(row.alt[1], {Arg(command, "category")});
    } else {
        command.commandText = Latin1(text);
    }
    return rc::kOk;
}

// The trailing start (after `separator`) and count (after a comma) of a list;
// the count only together with the start.
std::array<QString, 2> StartAndCount(const IFCommand& command, const char* separator) {
    if (!Has(command, "startpnt"))
        return {};
    return {Suffix(command, "startpnt", separator), Suffix(command, "num")};
}

rc::Result List(IFCommand& command, const Row&, const char* text) {
    const auto [start, count] = StartAndCount(command, ",");
    command.commandText = Format(text, {start, count});
    return rc::kOk;
}

rc::Result GroupList(IFCommand& command, const Row&, const char* text) {
    const auto [start, count] = StartAndCount(command, " ");
    command.commandText = Format(text, {start, count});
    return rc::kOk;
}

// "ele" is read only by the forms that name an element ("AX", "AP").
rc::Result GenerationList(IFCommand& command, const Row&, const char*) {
    struct Form {
        const char* type;
        const char* text;
        bool element;
    };
    static constexpr Form kForms[] = {
        {"R", "$genlst R%s%s", false},      {"RX", "$genlst R(X)%s%s", false},
        {"RS", "$genlst R(S)%s%s", false},  {"A", "$genlst A%s%s", false},
        {"AX", "$genlst A(X%s)%s%s", true}, {"AP", "$genlst A(P%s)%s%s", true},
    };
    const QString type = Arg(command, "type");
    const auto form = std::find_if(std::begin(kForms), std::end(kForms),
                                   [&](const Form& f) { return type == QLatin1String(f.type); });
    if (form == std::end(kForms))
        return rc::kCommandArgumentError;
    const auto [start, count] = StartAndCount(command, ",");
    command.commandText = form->element ? Format(form->text, {Arg(command, "ele"), start, count})
                                        : Format(form->text, {start, count});
    return rc::kOk;
}

// Indexed by id - 0x4000.
constexpr Row kReads[] = {
    /* 0x4000 */ {.text = "@!READ PGM", .build = ProgramOrAll, .alt = {"@!READ <%s>"}},
    /* 0x4001 */
    {.text = "@!READ PNT",
     .build = ItemRangeOrAll,
     .alt = {"@!READ P%s", "@!READ P%s-P%s"},
     .replyType = reply::kReadOne},
    /* 0x4002 */
    {.text = "@!READ PCM",
     .build = ItemRangeOrAll,
     .alt = {"@!READ PC%s", "@!READ PC%s-PC%s"},
     .replyType = reply::kReadOne},
    /* 0x4003 */
    {.text = "@!READ PNM",
     .build = ItemRangeOrAll,
     .alt = {"@!READ PN%s", "@!READ PN%s-PN%s"},
     .replyType = reply::kReadOne},
    /* 0x4004 */
    {.text = "@!READ PRM",
     .build = Parameters,
     .alt = {"@!READ %s", "@!READ PRM(%s)"},
     .replyType = reply::kReadOne},
    /* 0x4005 */ {.text = "@!READ SFT", .build = ItemOrAll, .alt = {"@!READ S%s"}},
    /* 0x4006 */
    {.text = "@!READ HND", .build = ItemOrAll, .alt = {"@!READ H%s"}, .replyType = reply::kReadOne},
    /* 0x4007 */ {.text = "@!READ PLT", .build = ItemOrAll, .alt = {"@!READ PL%s"}},
    /* 0x4008 */ {.text = "@!READ GEP"},
    /* 0x4009 */ {.text = "@!READ ION"},
    /* 0x400A */ {.text = "@!READ ACO"},
    /* 0x400B */ {.text = "@!READ CLB"},
    /* 0x400C */ {.text = "@!READ CNV"},
    /* 0x400D */ {.text = "@!READ DIR"},
    /* 0x400E */ {.text = "@!READ DPM"},
    /* 0x400F */ {.text = "@!READ DBP"},
    /* 0x4010 */ {.text = "@!READ DO()"},
    /* 0x4011 */ {.text = "@!READ DONM()"},
    /* 0x4012 */ {.text = "@!READ DI()"},
    /* 0x4013 */ {.text = "@!READ DINM()"},
    /* 0x4014 */ {.text = "@!READ SO()"},
    /* 0x4015 */ {.text = "@!READ SONM()"},
    /* 0x4016 */ {.text = "@!READ SI()"},
    /* 0x4017 */ {.text = "@!READ SINM()"},
    /* 0x4018 */ {.text = "@!READ MO()"},
    /* 0x4019 */ {.text = "@!READ LO()"},
    /* 0x401A */ {.text = "@!READ TO()"},
    /* 0x401B */ {.text = "@!READ SOW()"},
    /* 0x401C */ {.text = "@!READ SIW()"},
    /* 0x401D */ {.text = "@!READ LOG"},
    /* 0x401E */ {.text = "@!READ CNT%s%s", .build = List},
    /* 0x401F */ {.text = "@!READ DRV%s%s", .build = List},
    /* 0x4020 */ {.text = "$genlst", .build = GenerationList},
    /* 0x4021 */ {.text = "@!READ OPT"},
    /* 0x4022 */ {.text = "@!READ CFG"},
    /* 0x4023 */ {.text = "@!READ SCK"},
    /* 0x4024 */ {.text = "@!READ VER"},
    /* 0x4025 */ {.text = "@!READ SGI"},
    /* 0x4026 */ {.text = "@!READ SGR"},
    /* 0x4027 */ {.text = "@!READ VAR"},
    /* 0x4028 */ {.text = "@!READ ARY"},
    /* 0x4029 */ {.text = "@!READ TAG"},
    /* 0x402A */ {.text = "@!READ ALL", .replyType = reply::kReadAll},
    /* 0x402B */ {.text = "$grplst%s%s", .build = GroupList},
    /* 0x402C */ {.text = "@!READ GBD%s%s", .build = List},
    /* 0x402D */ {.text = "@!READ GRP"},
    /* 0x402E */ {.text = "@!READ RBT"},
};

}  // namespace

rc::Result BuildReadText(const std::shared_ptr<IFCommand>& command) {
    const rc::Result result = build::Dispatch(command, family::kRead, kReads, Generation::kZan);
    // The two service lists end like a list, built or not.
    if (command &&
        (command->id == cmdid::kReadGenerationList || command->id == cmdid::kReadGripperList))
        command->replyType = reply::kList;
    return result;
}

}  // namespace core
