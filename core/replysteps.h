#pragma once

// The reply steps of the command families, one body for both generations.
// `Convert` is the generation's data converter (ZanDataConvert or
// Ruz2DataConvert); the steps are instantiated for those two only. Each step
// gives 0x90020001 for a command of another family.

#include "util/resultcodes.h"

namespace core {

class IFCommand;
class IFDataManager;

// Query: stores the reply through the parser of the id; 0 whatever the
// parser found.
template <class Convert>
rc::Result QueryReplyStep(Convert& convert, const IFCommand& command);
// Query after a failed exchange: removes the result the failed query would
// have replaced, for the ids whose stale result would mislead.
rc::Result QueryResetStep(IFDataManager& store, const IFCommand& command);

// Behaviour: the task cut and the result steps of the guided procedures; 0
// whatever the reply held.
template <class Convert>
rc::Result BehaviorReplyStep(Convert& convert, const IFCommand& command);

// Utility: the copy, erase and rename edits on the stored data.
rc::Result UtilityReplyStep(IFDataManager& store, const IFCommand& command);

// Read: prepares the kind's collection (whole, range, category or item) and
// parses the reply into it. Works on a copy: the store changes only when the
// parse succeeded, and the parse's failure is the result.
template <class Convert>
rc::Result ReadReplyStep(Convert& convert, const IFCommand& command);

// Write: merges the written payload ("data") into the store.
template <class Convert>
rc::Result WriteReplyStep(Convert& convert, const IFCommand& command);

}  // namespace core
