/*
 * Builds the reserved-word tables at compile time as arrays of (id, word), numbering each word
 * either by its position in the list (InOrder) or by an index given beside it (WithIndices).
 * MakeKeywordId packs a table number and an index into one id, and KeywordIndex and KeywordTableOf
 * take it apart again. KeywordTable turns a table identifier into a span over the matching array,
 * which KeywordId searches during compilation so that code can name a keyword by its spelling. The
 * option namespace gives the statement options' indices, with the one-letter options placed after
 * table 18's words, and their bits in an option mask.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The reserved words of the robot language. A keyword's identifier holds the
// table number in its low 16 bits and the word's index in its high 16 bits.
// The words, their order and their indices are those the controller uses;
// odd entries are kept on purpose (table 8's "GP0".."GP7" can never match,
// since digits end a keyword run; the LET targets DO, LO, SO and TO stand for
// the I/O assignment code 73, which is past the end of table 12).

namespace grammex {

// The values are the table numbers written into the low 16 bits of ids; kLetTargets is only a key
// for KeywordTable, since its entries carry table 12 in their ids.
enum class KeywordTableId : int {
    kDataKinds = 8,           // data kinds and port words
    kControlStatements = 11,  //
    kRobotStatements = 12,    //
    kFunctions = 13,          // functions and system variables
    kOnlineCommands = 14,     // reserved only
    kQueryWords = 15,         // reserved only
    kStatementOptions = 18,   //
    kLetTargets = 99,         // assignment targets after LET; identifiers of table 12
};

// id packs the table and the index as MakeKeywordId builds them; word views a string literal, so
// an entry needs no storage of its own.
struct KeywordEntry {
    std::int32_t id;
    std::string_view word;
};

// The index goes to the high half and the table to the low half: table 12, index 27 (LET) gives 27
// << 16 | 12 = 1769484.
constexpr std::int32_t MakeKeywordId(int table, int index) {
    return index << 16 | table;
}
constexpr std::int32_t MakeKeywordId(KeywordTableId table, int index) {
    return MakeKeywordId(int(table), index);
}
// Together with KeywordTableOf, undoes MakeKeywordId: 1769484 gives index 27 and table 12.
constexpr int KeywordIndex(std::int32_t id) {
    return id >> 16;
}
constexpr int KeywordTableOf(std::int32_t id) {
    return id & 0xFFFF;
}

namespace detail {

// A word with the index it must carry, for tables whose listing order differs from their indices.
struct IndexedWord {
    std::string_view word;
    int index;
};

// Each word's index is its position in the list, so inserting a word renumbers every word after
// it.
template <std::size_t N>
constexpr std::array<KeywordEntry, N> InOrder(KeywordTableId table,
                                              const std::string_view (&words)[N]) {
    std::array<KeywordEntry, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = {MakeKeywordId(table, int(i)), words[i]};
    return out;
}

// Keeps the listing order while each id carries the given index; indices may repeat, as DO, LO, SO
// and TO all carry 73 among the LET targets.
template <std::size_t N>
constexpr std::array<KeywordEntry, N> WithIndices(int table, const IndexedWord (&words)[N]) {
    std::array<KeywordEntry, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = {MakeKeywordId(table, words[i].index), words[i].word};
    return out;
}

}  // namespace detail

// Table 8, searched in alphabetical order of the words.
inline constexpr auto kDataKindWords = detail::WithIndices(
    int(KeywordTableId::kDataKinds),
    {{"AC", 67},   {"ACO", 24}, {"ALL", 13},  {"ARP", 48}, {"ARY", 31},  {"CFG", 52}, {"CL", 69},
     {"CLB", 26},  {"CMU", 1},  {"CNT", 50},  {"CNV", 27}, {"DBP", 47},  {"DI", 40},  {"DINM", 72},
     {"DIR", 45},  {"DO", 37},  {"DONM", 70}, {"DPM", 46}, {"DRV", 51},  {"END", 25}, {"EOF", 61},
     {"ETH", 2},   {"EXP", 58}, {"GBD", 59},  {"GEP", 22}, {"GP", 68},   {"GP0", 5},  {"GP1", 6},
     {"GP2", 7},   {"GP3", 8},  {"GP4", 9},   {"GP5", 10}, {"GP6", 11},  {"GP7", 12}, {"GRP", 60},
     {"H", 65},    {"HND", 20}, {"ION", 23},  {"LO", 35},  {"LOG", 29},  {"MEM", 28}, {"MO", 36},
     {"MRF", 49},  {"OPT", 53}, {"PB", 0},    {"PC", 63},  {"PCM", 16},  {"PGM", 14}, {"PL", 66},
     {"PLT", 21},  {"PN", 64},  {"PNM", 17},  {"PNT", 15}, {"PRM", 18},  {"RBT", 54}, {"SCK", 55},
     {"SFT", 19},  {"SGI", 32}, {"SGR", 33},  {"SI", 41},  {"SINM", 73}, {"SIW", 42}, {"SO", 38},
     {"SONM", 71}, {"SOW", 39}, {"TAG", 56},  {"TO", 34},  {"USB", 3},   {"VAR", 30}, {"VER", 57}});

// IF sits at position 19, so its id is 19 << 16 | 11; the list is alphabetical, and its positions
// are the indices.
inline constexpr auto kControlStatementWords =
    detail::InOrder(KeywordTableId::kControlStatements,
                    {"CALL",    "CASE",  "DEF",      "DELAY",  "DIM",    "ELSE",   "ELSEIF", "END",
                     "ENDIF",   "EXIT",  "EXITTASK", "FOR",    "GO",     "GOSUB",  "GOTO",   "HALT",
                     "HALTALL", "HOLD",  "HOLDALL",  "IF",     "INPUT",  "NEXT",   "ON",     "OUT",
                     "PATH",    "PRINT", "REM",      "RESUME", "RETURN", "SELECT", "SHARED", "SUB",
                     "SUSPEND", "SWI",   "THEN",     "WAIT",   "WEND",   "WHILE"});

// kLetTargetWords repeats some of these positions by hand (LOC 29, P 42, WEIGHT 71), so reordering
// this list means updating those indices too. Words such as ACCEL or SPEED also appear in table
// 13, and the table number in the low half keeps their ids apart.
inline constexpr auto kRobotStatementWords = detail::InOrder(
    KeywordTableId::kRobotStatements,
    {"ACCEL",   "ARCHP",   "ARMSEL", "ARMTYP", "ASPEED",  "AXWGHT", "CHANGE", "CHGPRI", "CLOSE",
     "CONTPLS", "CUT",     "DECEL",  "DO",     "DRIVE",   "DRIVEI", "GCLOSE", "GDRIVE", "GDRIVEI",
     "GETRES",  "GHOLD",   "GHOLDI", "GOPEN",  "GORIGIN", "GSERVO", "GTOLE",  "HAND",   "LEFTY",
     "LET",     "LO",      "LOC",    "LOCF",   "MO",      "MOTOR",  "MOVE",   "MOVEI",  "MOVET",
     "OFFLINE", "ONLINE",  "OPEN",   "ORGORD", "ORIGIN",  "OUTPOS", "P",      "PDEF",   "PMOVE",
     "PSHFRC",  "PSHJGSP", "PSHMTD", "PSHSPD", "PSHTIME", "PUSH",   "RELRES", "RESET",  "RESTART",
     "RIGHTY",  "S",       "SEND",   "SERVO",  "SET",     "SETGEP", "SGI",    "SGR",    "SHIFT",
     "SO",      "SOD",     "SOW",    "SPEED",  "START",   "TO",     "TOLE",   "TORQUE", "WEIGHT"});

// Names ending in "$" are whole words here, so CHR$ is index 11 and BIN$ is index 10, rather than
// entries for CHR and BIN.
inline constexpr auto kFunctionWords = detail::InOrder(
    KeywordTableId::kFunctions,
    {"ABS",     "ABSRPOS", "ACCEL",   "ARCHP",   "ARMCND",   "ARMSEL", "ARMTYP",  "ASPEED",
     "ATN",     "AXWGHT",  "BIN$",    "CHR$",    "CONTPLS",  "COS",    "CURTQST", "CURTRQ",
     "DATE$",   "DECEL",   "DEGRAD",  "DI",      "DIST",     "DO",     "ERL",     "ERR",
     "ETHSTS",  "GEPSTS",  "GJTOXY",  "GSTATUS", "GTOLE",    "GWHERE", "GWHRXY",  "GXYTOJ",
     "HEX$",    "INT",     "JTOXY",   "LEFT$",   "LEN",      "LO",     "LOC",     "LOCF",
     "LSHIFT",  "MCHREF",  "MID$",    "MO",      "MTROVL",   "ORD",    "ORGORD",  "OUTPOS",
     "P",       "PGM$",    "PGMTSK",  "PGN",     "PPNT",     "PSHFRC", "PSHJGSP", "PSHMTD",
     "PSHRSLT", "PSHSPD",  "PSHTIME", "RADDEG",  "RIGHT$",   "RSHIFT", "S",       "SGI",
     "SGR",     "SI",      "SID",     "SIN",     "SIW",      "SO",     "SOD",     "SOW",
     "SPEED",   "SQR",     "STR$",    "TAN",     "TCOUNTER", "TIME$",  "TIMER",   "TO",
     "TOLE",    "TORQUE",  "TSKPGM",  "VAL",     "WEIGHT",   "WHERE",  "WHRXY",   "XYTOJ"});

// The order is not strictly alphabetical (INCHT follows INCHXY, GRAMMEX follows STOP), so each
// index is simply the word's position.
inline constexpr auto kOnlineCommandWords = detail::InOrder(
    KeywordTableId::kOnlineCommands,
    {"ABSADJ", "ACCESS", "ALMRST",  "ATTR",     "BREAK",  "COPY",    "DATE",   "DI",     "ERA",
     "GIDIST", "GINCH",  "GINCHXY", "GJOG",     "GJOGXY", "GMSPEED", "GTCHXY", "GTEACH", "IDIST",
     "INCH",   "INCHXY", "INCHT",   "INIT",     "INPUT",  "JOG",     "JOGXY",  "JOGT",   "LOAD",
     "MAINPG", "MRKSET", "MSGCLR",  "MSPEED",   "NEXT",   "ORGRTN",  "READ",   "REN",    "RESET",
     "RUN",    "RUNTO",  "SEQCMPL", "SEQUENCE", "SETPW",  "SI",      "SIW",    "SKIP",   "SKIPTO",
     "STEP",   "STOP",   "GRAMMEX", "TCHXY",    "TEACH",  "TIME",    "WRITE"});

// Indexed by position like the other InOrder tables; HAND, SERVO and SHIFT also appear in table 12
// under other ids.
inline constexpr auto kQueryWords = detail::InOrder(
    KeywordTableId::kQueryWords,
    {"ACCESS", "ALM",     "BREAK",  "CURPNT", "EMG",    "GALM",   "GIDIST",   "GMSPEED",  "GORIGIN",
     "GSERVO", "GSTATUS", "GWHERE", "GWHRXY", "HAND",   "IDIST",  "INPUT",    "LINEMODE", "MAINPG",
     "MEM",    "MODE",    "MOTOR",  "MSG",    "MSPEED", "ORIGIN", "SEQUENCE", "SERVO",    "SHIFT",
     "TASKS",  "TSKECD",  "TSKMON", "VER",    "WHERE",  "WHRXY"});

// Positions 0 to 21 here are the values of the option constants below, so the two lists must stay
// in step.
inline constexpr auto kStatementOptionWords = detail::InOrder(
    KeywordTableId::kStatementOptions,
    {"PWR", "ON",   "OFF", "FREE", "REF", "DSPEED", "SPEED", "VEL", "ACC", "DEC", "STOPON",
     "JL",  "CONT", "XY",  "YZ",   "ZX",  "DO",     "MO",    "SO",  "TIM", "MNS", "PLS"});

// Option indices past table 18's words: the one-letter options.
namespace option {
constexpr int kPwr = 0;
constexpr int kOn = 1;
constexpr int kOff = 2;
constexpr int kFree = 3;
constexpr int kRef = 4;
constexpr int kDSpeed = 5;
constexpr int kSpeed = 6;
constexpr int kVel = 7;
constexpr int kAcc = 8;
constexpr int kDec = 9;
constexpr int kStopOn = 10;
constexpr int kJl = 11;
constexpr int kCont = 12;
constexpr int kXY = 13;
constexpr int kYZ = 14;
constexpr int kZX = 15;
constexpr int kDO = 16;
constexpr int kMO = 17;
constexpr int kSO = 18;
constexpr int kTim = 19;
constexpr int kMns = 20;
constexpr int kPls = 21;
// The one-letter options have no word in table 18 and continue the numbering from 22, right after
// PLS at 21.
constexpr int kT = 22;
constexpr int kF = 23;
constexpr int kX = 24;
constexpr int kY = 25;
constexpr int kZ = 26;
constexpr int kR = 27;
constexpr int kA = 28;  // A1 to A6 are 28 to 33

// An option's bit in a statement's option mask.
constexpr unsigned long long Bit(int index) {
    // An option index selects one bit of a 64-bit mask: the highest used, A6 at 33, gives 1ull <<
    // 33, and A3 is Bit(kA + 2) = 1ull << 30.
    return 1ull << index;
}
}  // namespace option

// Words allowed after LET, with the table-12 index each stands for.
inline constexpr auto kLetTargetWords =
    detail::WithIndices(int(KeywordTableId::kRobotStatements), {{"DO", 73},
                                                                {"LO", 73},
                                                                {"LOC", 29},
                                                                {"LOCF", 30},
                                                                {"ORGORD", 39},
                                                                {"P", 42},
                                                                {"S", 55},
                                                                {"SGI", 60},
                                                                {"SGR", 61},
                                                                {"SO", 73},
                                                                {"SOD", 64},
                                                                {"SOW", 65},
                                                                {"TO", 73},
                                                                {"WEIGHT", 71}});

// These counts pin each table's length: adding or dropping a word fails to compile until the count
// here changes with it.
static_assert(kDataKindWords.size() == 70);
static_assert(kControlStatementWords.size() == 38);
static_assert(kRobotStatementWords.size() == 72);
static_assert(kFunctionWords.size() == 88);
static_assert(kOnlineCommandWords.size() == 52);
static_assert(kQueryWords.size() == 33);
static_assert(kStatementOptionWords.size() == 22);
static_assert(kLetTargetWords.size() == 14);

// Maps each of the eight table identifiers to a span over its static array; the kLetTargets span
// holds ids of table 12.
constexpr std::span<const KeywordEntry> KeywordTable(KeywordTableId table) {
    switch (table) {
        case KeywordTableId::kDataKinds:
            return kDataKindWords;
        case KeywordTableId::kControlStatements:
            return kControlStatementWords;
        case KeywordTableId::kRobotStatements:
            return kRobotStatementWords;
        case KeywordTableId::kFunctions:
            return kFunctionWords;
        case KeywordTableId::kOnlineCommands:
            return kOnlineCommandWords;
        case KeywordTableId::kQueryWords:
            return kQueryWords;
        case KeywordTableId::kStatementOptions:
            return kStatementOptionWords;
        case KeywordTableId::kLetTargets:
            return kLetTargetWords;
    }
    // Reached only for a value outside the enumerators; the empty span leaves KeywordId with
    // nothing to match.
    return {};
}

// The identifier of a word, for naming keywords in code: a constant
// expression, so a misspelt word fails to compile.
consteval std::int32_t KeywordId(KeywordTableId table, std::string_view word) {
    // The first entry whose word matches gives the id: KeywordId(kLetTargets, "DO") is 73 << 16 |
    // 12 = 4784140, the same id as for LO, SO and TO.
    for (const KeywordEntry& entry : KeywordTable(table)) {
        if (entry.word == word)
            return entry.id;
    }
    throw "not a word of this table";
}

}  // namespace grammex
