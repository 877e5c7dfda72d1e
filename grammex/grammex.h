// Public interface of the syntax-check library libGrammex.so.
//
// The caller fills a GrammexRequest with up to four 8-bit texts (every line
// ended by CR LF; a text ends at its first empty line), passes an array of
// GrammexResult entries with its capacity, and gets back the number of
// findings written. The library keeps nothing between calls but whether the
// last one stopped early (GrammexStopped), and is not re-entrant: one call
// at a time per process.

#ifndef GRAMMEX_GRAMMEX_H
#define GRAMMEX_GRAMMEX_H

#include <stddef.h>
#include <stdint.h>

#if defined(GRAMMEX_BUILDING_LIBRARY)
#define GRAMMEX_EXPORT __attribute__((visibility("default")))
#else
#define GRAMMEX_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

struct GrammexRequest {
    const char* programText;    // first line the program's name, then its lines
    const char* commonText;     // the program "COMMON"; may be null or empty
    const char* pointNameText;  // lines "PN" number "=" name
    const char* ioNameText;     // lines "DONM"/"SONM"/"DINM"/"SINM" port "(" bit ")=" name
};

// Values of GrammexResult::kind.
enum GrammexKind {
    kGrammexKindDONM = 0,
    kGrammexKindSONM = 1,
    kGrammexKindDINM = 2,
    kGrammexKindSINM = 3,
    kGrammexKindUnknownIOName = 4,  // an I/O-name line with no known prefix
    kGrammexKindPointName = 5,
    kGrammexKindProgramLine = 6,
    kGrammexKindCommonLine = 7
};

// One finding, 12 bytes.
struct GrammexResult {
    int32_t kind;    // GrammexKind
    int32_t number;  // port * 8 + bit, the point number, or the line number (from 1)
    uint16_t code;   // controller error number within its group
    uint16_t group;  // controller error group
};

// All three take the request, the first entry of the result array and its
// capacity, and return the number of findings written (never more than 100).
// Grammex checks I/O names, point names, then the program with "COMMON".
GRAMMEX_EXPORT int Grammex(const struct GrammexRequest* request, struct GrammexResult* results,
                           int capacity);
// Point names, then I/O names.
GRAMMEX_EXPORT int IONChk(const struct GrammexRequest* request, struct GrammexResult* results,
                          int capacity);
// I/O names, then point names.
GRAMMEX_EXPORT int PNmChk(const struct GrammexRequest* request, struct GrammexResult* results,
                          int capacity);

typedef int (*GrammexEntry)(const struct GrammexRequest*, struct GrammexResult*, int);

// 1 when the last call of the three above on the calling thread ended at its
// capacity with a further finding (the rest of the texts unchecked), 0 when
// it checked everything: a full array of 100 findings may hold them all.
GRAMMEX_EXPORT int GrammexStopped(void);
typedef int (*GrammexStoppedEntry)(void);

#ifdef __cplusplus
}  // extern "C"

static_assert(sizeof(GrammexResult) == 12, "GrammexResult is a 12-byte record");
static_assert(offsetof(GrammexResult, kind) == 0);
static_assert(offsetof(GrammexResult, number) == 4);
static_assert(offsetof(GrammexResult, code) == 8);
static_assert(offsetof(GrammexResult, group) == 10);
static_assert(sizeof(GrammexRequest) == 4 * sizeof(const char*));
#endif

#endif  // GRAMMEX_GRAMMEX_H
