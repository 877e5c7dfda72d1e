#pragma once

// The command layer's build operations: each turns one command of its family
// into the command text (without line end) and, for some commands, changes
// the reply type the document stamped. Results: 0, 0x90020001 for an id that
// is not of the family or has no builder, 0x90020002 for a missing argument or
// an unlisted choice value. A failed build must not be sent; the command text
// may then hold part of a line.
//
// Query, behaviour and write commands differ between the generations in a
// few ids; motion, utility, read and special codes are the same for both.

#include "core/generation.h"
#include "util/resultcodes.h"

#include <QString>

#include <memory>

namespace core {

class IFCommand;
class IFDataManager;

rc::Result BuildQueryText(const std::shared_ptr<IFCommand>& command, Generation generation);
rc::Result BuildBehaviorText(const std::shared_ptr<IFCommand>& command, Generation generation);
rc::Result BuildWriteText(const std::shared_ptr<IFCommand>& command, Generation generation);
rc::Result BuildMotionText(const std::shared_ptr<IFCommand>& command);
rc::Result BuildUtilityText(const std::shared_ptr<IFCommand>& command);
rc::Result BuildReadText(const std::shared_ptr<IFCommand>& command);
rc::Result BuildSpcodeText(const std::shared_ptr<IFCommand>& command);

// The reply step of the families whose replies carry nothing to store.
rc::Result NoOpStep(const std::shared_ptr<IFCommand>& command);

// What the target document does before sending: stamps the reply type of the
// command's family (also when the build then fails) and runs the family's
// build operation. Families 7 to 15 give 0x90020001 and keep the reply type.
rc::Result BuildCommandText(const std::shared_ptr<IFCommand>& command, Generation generation);

// What the target document does after a successful exchange, and for a
// command applied without a controller: runs the reply step of the command's
// family for the generation, with a data converter made from the line
// `terminator` (connection setting 0x102) over `store`, and returns the
// step's result. Families 7 to 15 give 0x90020001; a store of the other
// generation gives 0x90000007 and is not touched.
rc::Result ParseCommandReply(const std::shared_ptr<IFCommand>& command, Generation generation,
                             IFDataManager& store, const QString& terminator);

// What the target document does after a failed exchange: a query's stale
// result leaves the store (the query family's reset step); every other
// family changes nothing and gives 0.
rc::Result ResetCommandResult(const std::shared_ptr<IFCommand>& command, Generation generation,
                              IFDataManager& store);

}  // namespace core
