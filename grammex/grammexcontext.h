#pragma once

#include "findingcodes.h"
#include "grammex.h"

namespace grammex {

class DataStore;
class IONameTable;

// The most findings a call ever stores.
constexpr int kMaxResults = 100;

struct GrammexContext;

// Receives each finding that fits; the default writes the caller's array.
using ResultCallback = void (*)(GrammexContext& context, int kind, int number, Code code);

// The state of one call.
struct GrammexContext {
    IONameTable& ioNames;
    DataStore& store;
    int currentModule = -1;
    ResultCallback callback = nullptr;
    GrammexResult* results = nullptr;
    int capacity = 0;      // the caller's capacity, bounded by kMaxResults
    int count = 0;         // findings reported, and stored, so far
    bool stopped = false;  // a finding came once the capacity was reached
};

// Starts a call: empties the library's work areas (its I/O-name table and
// data store, allocated once for the process) and returns a context over
// them that stores its findings in results.
GrammexContext BeginCall(GrammexResult* results, int capacity);

// Reports a finding. Returns 0, or code::kStop (storing nothing) when the
// capacity is already reached; the check then ends the whole call.
Code ReportError(GrammexContext& context, int kind, int number, Code code);

// The default callback: entry n (n = findings stored so far) gets kind,
// number, group and number of the code.
void StoreResult(GrammexContext& context, int kind, int number, Code code);

}  // namespace grammex
