/*
 * Builds each call's context over one process-wide work area: BeginCall empties its I/O-name table
 * and data store first, then ReportError counts findings against the capacity and passes each one
 * that fits to the callback, by default StoreResult, which writes the caller's array.
 */
#include "grammexcontext.h"

#include "datastore.h"
#include "ionametable.h"

#include <algorithm>

namespace grammex {
namespace {

struct WorkArea {
    IONameTable ioNames;
    DataStore store;
};

// About 2 MB: static, so a check neither allocates nor needs a large stack.
WorkArea g_workArea;

}  // namespace

GrammexContext BeginCall(GrammexResult* results, int capacity) {
    g_workArea.ioNames.Reset();
    g_workArea.store.Reset();
    GrammexContext context{g_workArea.ioNames, g_workArea.store};
    context.callback = StoreResult;
    context.results = results;
    // Capacity 250 becomes 100 and -5 becomes 0; a null array gives 0, so the first finding stops
    // the call.
    context.capacity = results ? std::clamp(capacity, 0, kMaxResults) : 0;
    return context;
}

Code ReportError(GrammexContext& context, int kind, int number, Code code) {
    if (context.count >= context.capacity) {
        context.stopped = true;
        return code::kStop;
    }
    context.callback(context, kind, number, code);
    ++context.count;
    return 0;
}

void StoreResult(GrammexContext& context, int kind, int number, Code code) {
    if (context.count >= kMaxResults || !context.results)
        return;
    GrammexResult& entry = context.results[context.count];
    entry.kind = kind;
    entry.number = number;
    entry.code = FindingNumber(code);
    entry.group = FindingGroup(code);
}

}  // namespace grammex
