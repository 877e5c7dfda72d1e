// The behaviour family's reply step: the task cut and the result steps of
// the guided procedures.

#include "core/behaviorreplies.h"
#include "core/commandbuilder.h"
#include "core/queryreplies.h"
#include "core/replysteps.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/zan/zandataconvert.h"

#include <algorithm>
#include <initializer_list>

namespace core {

namespace {

using build::Arg;
using build::Has;

// A procedure's data-reading step: "cmdno" is exactly "2".
bool IsStepTwo(const IFCommand& command) {
    return Has(command, "cmdno") && Arg(command, "cmdno") == u"2";
}

// The vision-calibration step number when it is one of `steps`, else 0.
int VcalibStep(const IFCommand& command, std::initializer_list<int> steps) {
    if (!Has(command, "cmdno"))
        return 0;
    const int step = util::ParseInt(TrimReply(Arg(command, "cmdno")));
    return std::find(steps.begin(), steps.end(), step) != steps.end() ? step : 0;
}

// "@CUT T<no>" ends a task: it leaves the stored task list. A cut by program
// leaves the list as it is.
void AfterCut(IFDataManager& store, const IFCommand& command) {
    if (Has(command, "pgmname") || Has(command, "pgmno") || !Has(command, "tskno"))
        return;
    const int task = util::ParseInt(Arg(command, "tskno"));
    store.ModifyTsks([&](CTsks& tasks) { tasks.erase(task); });
}

}  // namespace

template <class Convert>
rc::Result BehaviorReplyStep(Convert& convert, const IFCommand& command) {
    if (command.id > 0xFFFF || CommandFamily(command.id) != family::kBehavior)
        return rc::kCommandTypeError;
    IFDataManager& store = convert.DataStore();
    const QString& reply = command.replyText;
    // A result reply the parser cannot read leaves the earlier results in
    // place and fails the command: a procedure must not take the last run's
    // values for this run's.
    rc::Result result = rc::kOk;
    switch (command.id) {
        case 0x1003:
            AfterCut(store, command);
            break;
        case 0x101F:
        case 0x1020:
        case 0x1021: {
            static constexpr const char16_t* kNames[] = {u"crddpt", u"crd3pt", u"crd4pt"};
            if (IsStepTwo(command))
                result =
                    ParseCrdReply(store, reply, QString::fromUtf16(kNames[command.id - 0x101F]));
            break;
        }
        case 0x1030:
            if (const int step = VcalibStep(command, {2, 5, 6}))
                ParseVcalibReply(store, reply, step);
            break;
        case 0x1031:
            if (const int step = VcalibStep(command, {2, 7, 9, 12, 13, 16}))
                ParseVcalibReply(store, reply, step);
            break;
        case 0x1034:
            if (IsStepTwo(command))
                result = ParseSftMtd1Reply(store, reply);
            break;
        case 0x1035:
            if (IsStepTwo(command))
                result = ParseSftMtd2Reply(store, reply);
            break;
        case 0x1036:
            if (IsStepTwo(command))
                result = ParseHndArm2XyReply(store, reply);
            break;
        case 0x1037:
            if (IsStepTwo(command))
                result = ParseHndArm2ScrReply(store, reply);
            break;
        case 0x1038:
            if (IsStepTwo(command))
                result = ParseHndRAxisReply(store, reply);
            break;
        case 0x1039:
            if (IsStepTwo(command))
                result = convert.ParsePltDefReply(reply);
            break;
        default:
            break;
    }
    return result;
}

template rc::Result BehaviorReplyStep(zan::ZanDataConvert&, const IFCommand&);
template rc::Result BehaviorReplyStep(ruz2::Ruz2DataConvert&, const IFCommand&);

}  // namespace core
