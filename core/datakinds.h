#pragma once

// The one table of data kinds. Every collection, store accessor and clear
// group is generated from it; tests walk it as well.
//
// Row: X(kind, Name, Element, Key, Clears)
//   Name     collection C<Name>, store accessors Get<Name>/Set<Name>/Modify<Name>
//   Element  element record, looked up in the generation's namespace
//   Key      int, or QString for the kinds keyed by text (case-sensitive)
//   Clears   the store clear operations that empty the kind (DataClear bits)

#include "core/controllerrecords.h"
#include "core/parammap.h"
#include "core/programrecords.h"
#include "core/resultrecords.h"

#include <QString>

#include <cstdint>
#include <span>

namespace core {

enum DataClear : unsigned {
    kClearProgram = 1u << 0,
    kClearSystem = 1u << 1,
    kClearStatus = 1u << 2,
    kClearMonitor = 1u << 3,
};

}  // namespace core

// Kinds whose element is the same in both generations.
#define ARMDECK_SHARED_DATA_KINDS(X)                                          \
    X(0, Pgms, CPgm, int, kClearProgram)                                      \
    X(1, Pnts, CPnt, int, kClearProgram)                                      \
    X(2, Pnms, CPnm, int, kClearProgram)                                      \
    X(3, Pcms, CPcm, int, kClearProgram)                                      \
    X(5, Sfts, CSft, int, kClearProgram)                                      \
    X(6, Hnds, CHnd, int, kClearProgram)                                      \
    X(7, Plts, CPlt, int, kClearProgram)                                      \
    X(8, Geps, CGep, int, kClearProgram)                                      \
    X(9, Ions, CIon, QString, kClearProgram)                                  \
    X(10, Acos, CAco, int, kClearProgram)                                     \
    X(11, Clbs, CClb, int, kClearProgram)                                     \
    X(12, Cnvs, CCnv, QString, kClearProgram)                                 \
    X(13, Dirs, CDir, int, kClearSystem)                                      \
    X(14, Dbps, CDbp, int, kClearSystem)                                      \
    X(15, Dos, CIO, int, kClearSystem)                                        \
    X(16, Donms, CIOnm, QString, kClearSystem)                                \
    X(17, Dis, CIO, int, kClearSystem)                                        \
    X(18, Dinms, CIOnm, QString, kClearSystem)                                \
    X(19, Sos, CIO, int, kClearSystem)                                        \
    X(20, Sonms, CIOnm, QString, kClearSystem)                                \
    X(21, Sis, CIO, int, kClearSystem)                                        \
    X(22, Sinms, CIOnm, QString, kClearSystem)                                \
    X(23, Mos, CIO, int, kClearSystem)                                        \
    X(24, Los, CIO, int, kClearSystem)                                        \
    X(25, Tos, CIO, int, kClearSystem)                                        \
    X(26, Sows, CIO, int, kClearSystem)                                       \
    X(27, Siws, CIO, int, kClearSystem)                                       \
    X(28, Logs, CLog, int, kClearSystem)                                      \
    X(29, Cnts, CCnt, int, kClearSystem)                                      \
    X(30, Drvs, CDrv, int, kClearSystem)                                      \
    X(31, Genlists, CGenlist, int, kClearSystem)                              \
    X(32, Opts, COpt, int, kClearSystem)                                      \
    X(33, Cfgs, CCfg, int, kClearSystem)                                      \
    X(34, Scks, CSck, int, kClearSystem)                                      \
    X(35, Vers, CVer, int, kClearSystem)                                      \
    X(36, Vars, CVar, QString, kClearSystem)                                  \
    X(37, Sgis, CSgi, int, kClearSystem)                                      \
    X(38, Sgrs, CSgr, int, kClearSystem)                                      \
    X(39, Tags, CTag, int, kClearSystem)                                      \
    X(40, Grplists, CGrplist, int, kClearSystem)                              \
    X(41, Gbds, CGbd, int, kClearSystem)                                      \
    X(42, Grps, CGrp, int, kClearSystem)                                      \
    X(43, Rbts, CRbt, int, kClearSystem)                                      \
    X(45, CrdDpts, CCrdDpt, QString, kClearStatus)                            \
    X(46, Tsks, CTsk, int, kClearStatus)                                      \
    X(47, TskMons, CTskMon, int, kClearStatus)                                \
    X(48, TskEcds, CTskEcd, int, kClearStatus)                                \
    X(49, Cmus, CCmu, int, kClearStatus)                                      \
    X(50, QueryEths, CBaseQuery, int, kClearStatus)                           \
    X(51, Wheres, CWhere, int, kClearStatus | kClearMonitor)                  \
    X(52, Whrxys, CWhrxy, int, kClearStatus | kClearMonitor)                  \
    X(53, SecretWheres, CWhere, int, kClearStatus | kClearMonitor)            \
    X(54, SecretWhrxys, CWhrxy, int, kClearStatus | kClearMonitor)            \
    X(55, QueryAlms, CBaseQuery, int, kClearStatus)                           \
    X(56, QueryEmgs, CBaseQuery, int, kClearStatus)                           \
    X(57, QueryMotors, CBaseQuery, int, kClearStatus)                         \
    X(58, QueryOrigins, CBaseQuery, int, kClearStatus)                        \
    X(59, QueryServos, CBaseQuery, int, kClearStatus | kClearMonitor)         \
    X(60, Mchrefs, CMchref, int, kClearStatus | kClearMonitor)                \
    X(61, Absrposes, CAbsrpos, int, kClearStatus | kClearMonitor)             \
    X(62, QueryOriginSensors, CBaseQuery, int, kClearStatus | kClearMonitor)  \
    X(63, QueryBreaks, CBaseQuery, int, kClearStatus)                         \
    X(64, QueryTskPgms, CBaseQuery, int, kClearStatus)                        \
    X(65, QueryPgmTsks, CBaseQuery, int, kClearStatus)                        \
    X(66, QueryPgms, CBaseQuery, int, kClearStatus)                           \
    X(67, QueryPgns, CBaseQuery, int, kClearStatus)                           \
    X(68, QuerySpeeds, CBaseQuery, int, kClearStatus | kClearMonitor)         \
    X(69, QueryShifts, CBaseQuery, int, kClearStatus | kClearMonitor)         \
    X(70, QueryHands, CBaseQuery, int, kClearStatus | kClearMonitor)          \
    X(71, QueryArmSels, CBaseQuery, int, kClearStatus | kClearMonitor)        \
    X(72, QueryIdists, CBaseQuery, int, kClearStatus | kClearMonitor)         \
    X(73, QueryMems, CBaseQuery, int, kClearStatus)                           \
    X(74, QueryMainpgs, CBaseQuery, int, kClearStatus)                        \
    X(75, QueryAccesses, CBaseQuery, int, kClearStatus)                       \
    X(76, QuerySecretXyvalids, CBaseQuery, int, kClearStatus | kClearMonitor) \
    X(77, QuerySequences, CBaseQuery, int, kClearStatus)                      \
    X(78, QueryGServos, CBaseQuery, int, kClearStatus)                        \
    X(79, QueryGOrigins, CBaseQuery, int, kClearStatus)                       \
    X(80, QueryGStatuses, CBaseQuery, int, kClearStatus)                      \
    X(81, GWheres, CWhere, int, kClearStatus)                                 \
    X(82, GWhrxys, CWhrxy, int, kClearStatus)                                 \
    X(83, QueryGIdists, CBaseQuery, int, kClearStatus)                        \
    X(84, QueryGMSpeeds, CBaseQuery, int, kClearStatus)                       \
    X(85, QueryModes, CBaseQuery, int, kClearStatus)                          \
    X(86, Msgs, CMsg, int, kClearStatus)                                      \
    X(87, QueryInputs, CBaseQuery, int, kClearStatus)                         \
    X(88, QuerySecretVcalibs, CBaseQuery, int, kClearStatus)                  \
    X(89, QuerySecretRbttyps, CBaseQuery, int, kClearStatus | kClearMonitor)  \
    X(90, SecretSftMtd1s, CSecretSftMtd1, int, kClearStatus)                  \
    X(91, SecretSftMtd2s, CSecretSftMtd2, int, kClearStatus)                  \
    X(92, SecretHndArm2Xys, CSecretHndArm2Xy, int, kClearStatus)              \
    X(93, SecretHndArm2Scrs, CSecretHndArm2Scr, int, kClearStatus)            \
    X(94, SecretHndRAxes, CSecretHndRAxis, int, kClearStatus)

// Kinds whose element differs between the generations (defined in each
// generation's namespace).
#define ARMDECK_GENERATION_DATA_KINDS(X)      \
    X(4, Prms, CPrmsCate, int, kClearProgram) \
    X(44, SecretPltDefs, CSecretPltDef, int, kClearSystem)

// Kinds of the newer generation only. The SPI results survive every clear.
#define ARMDECK_ZAN_ONLY_DATA_KINDS(X) X(95, QuerySpis, CBaseQuery, int, 0)

// Declares collection C<Name> in the current namespace; the element is looked
// up there first, then in core.
#define ARMDECK_DECLARE_COLLECTION(kind, Name, Element, Key, clears) \
    using C##Name = ::core::ParamMap<kind, Key, Element>;

namespace core {

// Families of collections that share an element record.
template <int kind>
using CIOs = ParamMap<kind, int, CIO>;
template <int kind>
using CIOnms = ParamMap<kind, QString, CIOnm>;
template <int kind>
using CBaseQuerys = ParamMap<kind, int, CBaseQuery>;
template <int kind>
using CWheresBase = ParamMap<kind, int, CWhere>;
template <int kind>
using CWhrxysBase = ParamMap<kind, int, CWhrxy>;

ARMDECK_SHARED_DATA_KINDS(ARMDECK_DECLARE_COLLECTION)

// Which generations know a kind.
enum DataKindScope { kBothGenerations, kPerGeneration, kZanOnly };

struct DataKindInfo {
    int kind;
    const char* collection;  // class name, e.g. "CPnts"
    bool textKey;
    unsigned clears;  // DataClear bits
    DataKindScope scope;
};

// Every data kind, in ascending kind order.
std::span<const DataKindInfo> DataKindTable();

// The row of a kind, or null for an id that names no kind.
const DataKindInfo* FindDataKind(int kind);

// A read command and the kind its reply is stored into.
struct ReadKind {
    std::uint32_t command;
    int kind;
};

// Every read that fills one kind, in command order: kinds 0 to 43, each
// once. "@!READ ALL" (0x402A) fills every program kind at once; "@!READ DPM"
// (0x400E) and "@!READ ARY" (0x4028) keep nothing.
inline constexpr ReadKind kReadKinds[] = {
    {0x4000, 0},   // PGM, or one program
    {0x4001, 1},   // PNT
    {0x4002, 3},   // PCM
    {0x4003, 2},   // PNM
    {0x4004, 4},   // PRM, one category or one parameter
    {0x4005, 5},   // SFT
    {0x4006, 6},   // HND
    {0x4007, 7},   // PLT
    {0x4008, 8},   // GEP
    {0x4009, 9},   // ION
    {0x400A, 10},  // ACO
    {0x400B, 11},  // CLB
    {0x400C, 12},  // CNV
    {0x400D, 13},  // DIR
    {0x400F, 14},  // DBP
    {0x4010, 15},  // DO()
    {0x4011, 16},  // DONM()
    {0x4012, 17},  // DI()
    {0x4013, 18},  // DINM()
    {0x4014, 19},  // SO()
    {0x4015, 20},  // SONM()
    {0x4016, 21},  // SI()
    {0x4017, 22},  // SINM()
    {0x4018, 23},  // MO()
    {0x4019, 24},  // LO()
    {0x401A, 25},  // TO()
    {0x401B, 26},  // SOW()
    {0x401C, 27},  // SIW()
    {0x401D, 28},  // LOG
    {0x401E, 29},  // CNT
    {0x401F, 30},  // DRV
    {0x4020, 31},  // $genlst
    {0x4021, 32},  // OPT
    {0x4022, 33},  // CFG
    {0x4023, 34},  // SCK
    {0x4024, 35},  // VER
    {0x4025, 37},  // SGI
    {0x4026, 38},  // SGR
    {0x4027, 36},  // VAR
    {0x4029, 39},  // TAG
    {0x402B, 40},  // $grplst
    {0x402C, 41},  // GBD
    {0x402D, 42},  // GRP
    {0x402E, 43},  // RBT
};

// The first variable (in key order) whose name equals the given one,
// compared case-sensitively; null when there is none.
const CVar* FindVarByName(const QString& name, const CVars& vars);

}  // namespace core
