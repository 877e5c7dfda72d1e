/*
 * Routes each command by its family to the command layer's build and reply operations.
 * BuildCommandText stamps the family's reply type and then picks the family's text builder.
 * ParseCommandReply first checks that the store is of the given generation, then runs RunReplyStep
 * with that generation's class bundle, which picks the family's reply parser. ResetCommandResult
 * passes only query commands on to their generation's reset step.
 */
#include "core/commandlayer.h"

#include "core/ifcommand.h"
#include "core/ruz2/ruz2commandbehavior.h"
#include "core/ruz2/ruz2commandquery.h"
#include "core/ruz2/ruz2commandread.h"
#include "core/ruz2/ruz2commandutility.h"
#include "core/ruz2/ruz2commandwrite.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/zan/zancommandbehavior.h"
#include "core/zan/zancommandquery.h"
#include "core/zan/zancommandread.h"
#include "core/zan/zancommandutility.h"
#include "core/zan/zancommandwrite.h"
#include "core/zan/zandataconvert.h"

namespace core {

namespace {

// The classes of one generation that take part in a reply step.
struct ZanReplyClasses {
    using Store = zan::ZanDataManager;
    using Convert = zan::ZanDataConvert;
    using Query = zan::ZanCommandQuery;
    using Behavior = zan::ZanCommandBehavior;
    using Utility = zan::ZanCommandUtility;
    using Read = zan::ZanCommandRead;
    using Write = zan::ZanCommandWrite;
};

// The same roles for the other generation; RunReplyStep uses both bundles, so each must provide
// every alias with matching call forms.
struct Ruz2ReplyClasses {
    using Store = ruz2::Ruz2DataManager;
    using Convert = ruz2::Ruz2DataConvert;
    using Query = ruz2::Ruz2CommandQuery;
    using Behavior = ruz2::Ruz2CommandBehavior;
    using Utility = ruz2::Ruz2CommandUtility;
    using Read = ruz2::Ruz2CommandRead;
    using Write = ruz2::Ruz2CommandWrite;
};

// Query and write parse through static calls, while behaviour, utility and read are built on the
// stack over the store for this one step. Utility alone parses without the converter.
template <class C>
rc::Result RunReplyStep(const std::shared_ptr<IFCommand>& command, IFDataManager& base,
                        const QString& terminator) {
    // The caller checked that the store is of this generation.
    auto& store = static_cast<typename C::Store&>(base);
    // One converter per step, made from the terminator over the store, and dropped when the step
    // returns.
    typename C::Convert convert(terminator, store);
    switch (CommandFamily(command->id)) {
        case family::kQuery:
            return C::Query::ParseReply(convert, command);
        case family::kBehavior:
            return typename C::Behavior(&store).ParseReply(convert, command);
        case family::kUtility:
            return typename C::Utility(&store).ParseReply(command);
        case family::kRead:
            return typename C::Read(&store).ParseReply(convert, command);
        case family::kWrite:
            return C::Write::ParseReply(convert, command);
        // Motion and special-code replies store nothing, so these give 0 through NoOpStep.
        case family::kMotion:
        case family::kSpcode:
            return NoOpStep(command);
        default:
            return rc::kCommandTypeError;
    }
}

// This check is what makes the static_cast in RunReplyStep hold: a store whose Generation()
// differs from the enum value is refused before any cast.
bool StoreOf(const IFDataManager& store, Generation generation) {
    return store.Generation() == static_cast<int>(generation);
}

}  // namespace

rc::Result NoOpStep(const std::shared_ptr<IFCommand>&) {
    return rc::kOk;
}

rc::Result BuildCommandText(const std::shared_ptr<IFCommand>& command, Generation generation) {
    if (!command)
        return rc::kIllegalArgument;
    // The reply type is set before the family build runs, so it stays even when that build fails;
    // an id of reply type kNone keeps its earlier reply type.
    const int replyType = DefaultReplyType(command->id);
    if (replyType == reply::kNone)
        return rc::kCommandTypeError;
    command->replyType = replyType;
    switch (CommandFamily(command->id)) {
        case family::kQuery:
            return BuildQueryText(command, generation);
        case family::kBehavior:
            return BuildBehaviorText(command, generation);
        case family::kMotion:
            return BuildMotionText(command);
        case family::kUtility:
            return BuildUtilityText(command);
        case family::kRead:
            return BuildReadText(command);
        case family::kWrite:
            return BuildWriteText(command, generation);
        // Every family not named above, special codes included, goes to the special-code builder.
        default:
            return BuildSpcodeText(command);
    }
}

rc::Result ParseCommandReply(const std::shared_ptr<IFCommand>& command, Generation generation,
                             IFDataManager& store, const QString& terminator) {
    if (!command)
        return rc::kIllegalArgument;
    if (!StoreOf(store, generation))
        return rc::kCtrlTypeError;
    // Any generation other than kZan takes the Ruz2 classes.
    if (generation == Generation::kZan)
        return RunReplyStep<ZanReplyClasses>(command, store, terminator);
    return RunReplyStep<Ruz2ReplyClasses>(command, store, terminator);
}

rc::Result ResetCommandResult(const std::shared_ptr<IFCommand>& command, Generation generation,
                              IFDataManager& store) {
    if (!command)
        return rc::kIllegalArgument;
    if (!StoreOf(store, generation))
        return rc::kCtrlTypeError;
    // Only queries keep a result in the store, so every other family returns kOk without touching
    // it.
    if (CommandFamily(command->id) != family::kQuery)
        return rc::kOk;
    return generation == Generation::kZan ? zan::ZanCommandQuery::ResetResult(store, command)
                                          : ruz2::Ruz2CommandQuery::ResetResult(store, command);
}

}  // namespace core
