/*
 * Turns comma-separated query replies into data-store contents through the store's Modify calls.
 * Fields are split, trimmed and read as integers. Tasks and communication settings replace the
 * whole collection, a task monitor replaces only its own task's element, and messages and input
 * texts are added as element 0.
 */
#include "core/queryreplies.h"

namespace core {

namespace {

constexpr QStringView kWhiteSpace = u" \t\r\n";

QStringList CommaFields(const QString& reply) {
    QStringList fields;
    SplitTokens(u",", fields, reply);
    return fields;
}

// Whitespace is stripped before parsing, so " 12" reads as 12.
int FieldInt(const QString& field) {
    return util::ParseInt(StripChars(field, kWhiteSpace));
}

}  // namespace

QString TrimReply(QStringView reply) {
    return StripChars(reply, kWhiteSpace).toString();
}

rc::Result ParseTasksReply(IFDataManager& store, const QString& reply) {
    store.ModifyTsks([&](CTsks& tasks) {
        // The list is cleared even when the reply is empty, which leaves no tasks.
        tasks.clear();
        if (reply.isEmpty())
            return;
        for (const QString& field : CommaFields(reply)) {
            const int task = FieldInt(field);
            // Values at or below 0 are skipped, so "1, 0,3" stores tasks 1 and 3.
            if (task > 0)
                tasks.Add({task, task});
        }
    });
    return rc::kOk;
}

rc::Result ParseTskMonReply(IFDataManager& store, const QString& reply, int task) {
    if (reply.isEmpty())
        return rc::kOk;
    const QStringList fields = CommaFields(reply);
    // Any count other than four returns an error before the store is touched.
    if (fields.size() != 4)
        return rc::kDataConvertError;
    const CTskMon monitor{task, FieldInt(fields[0]), TrimReply(fields[1]), TrimReply(fields[2]),
                          FieldInt(fields[3])};
    store.ModifyTskMons([&](CTskMons& monitors) {
        // Erasing first lets the new monitor replace one already stored for this task.
        monitors.erase(task);
        monitors.Add(monitor);
    });
    return rc::kOk;
}

rc::Result ParseCmuReply(IFDataManager& store, const QString& reply) {
    if (reply.isEmpty())
        return rc::kOk;
    const QStringList fields = CommaFields(reply);
    CCmu cmu;
    // The field count must equal the size of value, so a short or long reply stores nothing.
    if (fields.size() != qsizetype(cmu.value.size()))
        return rc::kDataConvertError;
    for (std::size_t i = 0; i < cmu.value.size(); ++i)
        cmu.value[i] = FieldInt(fields[qsizetype(i)]);
    store.ModifyCmus([&](CCmus& cmus) {
        cmus.clear();
        cmus.Add(cmu);
    });
    return rc::kOk;
}

rc::Result ParseMsgReply(IFDataManager& store, const QString& reply) {
    if (reply.isEmpty())
        return rc::kOk;
    store.ModifyMsgs([&](CMsgs& messages) { messages.Add({0, TrimReply(reply), false}); });
    return rc::kOk;
}

rc::Result ParseInputReply(IFDataManager& store, const QString& reply) {
    store.ModifyQueryInputs([&](CQueryInputs& inputs) { inputs.Add({0, TrimReply(reply)}); });
    return rc::kOk;
}

}  // namespace core
