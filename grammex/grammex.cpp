// The library's exported entry points: the three checks and whether the
// last one stopped early.

#include "grammex.h"

#include "datastore.h"
#include "grammexcontext.h"
#include "namechecks.h"
#include "programcheck.h"

#include <mutex>

namespace grammex {
namespace {

bool HasText(const char* text) {
    return text && *text != '\0';
}

// The work areas are shared by the process: calls from several threads take
// turns instead of corrupting each other.
std::mutex g_callLock;

// Whether the calling thread's last check stopped at its capacity.
thread_local bool t_lastCallStopped = false;

// Keeps the call's outcome for GrammexStopped and returns its count.
int Finish(const GrammexContext& context) {
    t_lastCallStopped = context.stopped;
    return context.count;
}

using NameCheck = Code (*)(GrammexContext&, const char*);

Code RunNameCheck(GrammexContext& context, NameCheck check, const char* text) {
    return HasText(text) ? check(context, text) : 0;
}

int RunGrammex(const GrammexRequest& request, GrammexResult* results, int capacity) {
    std::scoped_lock lock(g_callLock);
    GrammexContext context = BeginCall(results, capacity);
    if (RunNameCheck(context, CheckIONames, request.ioNameText) == code::kStop ||
        RunNameCheck(context, CheckPointNames, request.pointNameText) == code::kStop)
        return Finish(context);
    // The names defined above stay known to the program check.
    if (HasText(request.programText)) {
        if (HasText(request.commonText))
            context.store.LoadModule(DataStore::kCommonModule, request.commonText);
        context.store.LoadModule(DataStore::kProgramModule, request.programText);
        CheckProgram(context);
    }
    return Finish(context);
}

int RunNameChecks(const GrammexRequest& request, GrammexResult* results, int capacity,
                  NameCheck first, const char* firstText, NameCheck second,
                  const char* secondText) {
    std::scoped_lock lock(g_callLock);
    GrammexContext context = BeginCall(results, capacity);
    if (RunNameCheck(context, first, firstText) != code::kStop)
        RunNameCheck(context, second, secondText);
    return Finish(context);
}

}  // namespace
}  // namespace grammex

using namespace grammex;

extern "C" int Grammex(const GrammexRequest* request, GrammexResult* results, int capacity) {
    t_lastCallStopped = false;
    return request ? RunGrammex(*request, results, capacity) : 0;
}

extern "C" int IONChk(const GrammexRequest* request, GrammexResult* results, int capacity) {
    t_lastCallStopped = false;
    if (!request)
        return 0;
    return RunNameChecks(*request, results, capacity, CheckPointNames, request->pointNameText,
                         CheckIONames, request->ioNameText);
}

extern "C" int PNmChk(const GrammexRequest* request, GrammexResult* results, int capacity) {
    t_lastCallStopped = false;
    if (!request)
        return 0;
    return RunNameChecks(*request, results, capacity, CheckIONames, request->ioNameText,
                         CheckPointNames, request->pointNameText);
}

extern "C" int GrammexStopped(void) {
    return t_lastCallStopped ? 1 : 0;
}
