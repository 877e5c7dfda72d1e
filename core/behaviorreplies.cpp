/*
 * Turns the controller's reply to a guided procedure's data-reading step into a typed result and
 * puts it in the data store. Each parser except the vision one hands a field count and a builder
 * lambda to ParseFields. ParseFields locks the store, splits and trims the reply through Fields,
 * and calls the lambda. The lambda converts the fields with Int and Real and passes the finished
 * element to the store's matching Modify call. The vision parser keeps the trimmed reply whole and
 * stores it with its step number, with no field count to check.
 */
#include "core/behaviorreplies.h"

#include "core/idatamanager.h"
#include "core/queryreplies.h"
#include "util/numbers.h"

#include <QStringList>

#include <mutex>

namespace core {

namespace {

// The trimmed comma pieces of a result reply, or false when their number is
// not `count`.
bool Fields(const QString& reply, qsizetype count, QStringList& fields) {
    SplitTokens(u",", fields, reply);
    // A reply with too few or too many pieces fails before any field is trimmed or converted; for
    // example, the four-field coordinate form given "1,2,3" stores nothing.
    if (fields.size() != count)
        return false;
    for (QString& field : fields)
        field = TrimReply(field);
    return true;
}

int Int(const QString& field) {
    return util::ParseInt(field);
}

double Real(const QString& field) {
    return util::ParseReal(field);
}

// Parses `reply` into `count` fields and lets `store` add the element built
// from them, all under the store lock.
template <class Build>
rc::Result ParseFields(IFDataManager& store, const QString& reply, qsizetype count, Build build) {
    // The lock is taken before the empty check and held until build returns, so the Modify call
    // made inside the lambda runs while it is held.
    std::scoped_lock lock(store.Lock());
    if (reply.isEmpty())
        return rc::kOk;
    QStringList fields;
    if (!Fields(reply, count, fields))
        return rc::kDataConvertError;
    build(fields);
    return rc::kOk;
}

template <class Add>
rc::Result ParseShiftDelta(IFDataManager& store, const QString& reply, Add add) {
    return ParseFields(store, reply, 5, [&](const QStringList& f) {
        // Field 0 is the shift number as an integer and fields 1 to 4 are the four reals, e.g.
        // "1,0.5,-0.5,0,90".
        add(CShiftDelta{Int(f[0]), {Real(f[1]), Real(f[2]), Real(f[3]), Real(f[4])}});
    });
}

}  // namespace

rc::Result ParseCrdReply(IFDataManager& store, const QString& reply, const QString& name) {
    return ParseFields(store, reply, 4, [&](const QStringList& f) {
        // The two leading fields are read as reals and the two trailing ones as integers; name
        // alone tells the three standard-coordinate procedures' results apart.
        const CCrdDpt crd{name, {Real(f[0]), Real(f[1])}, {Int(f[2]), Int(f[3])}};
        store.ModifyCrdDpts([&](CCrdDpts& results) { results.Add(crd); });
    });
}

rc::Result ParseSftMtd1Reply(IFDataManager& store, const QString& reply) {
    return ParseShiftDelta(store, reply, [&](const CShiftDelta& delta) {
        store.ModifySecretSftMtd1s([&](CSecretSftMtd1s& results) { results.Add(delta); });
    });
}

rc::Result ParseSftMtd2Reply(IFDataManager& store, const QString& reply) {
    return ParseShiftDelta(store, reply, [&](const CShiftDelta& delta) {
        store.ModifySecretSftMtd2s([&](CSecretSftMtd2s& results) { results.Add(delta); });
    });
}

rc::Result ParseHndArm2XyReply(IFDataManager& store, const QString& reply) {
    return ParseFields(store, reply, 4, [&](const QStringList& f) {
        const CSecretHndArm2Xy hand{Int(f[0]), {Real(f[1]), Real(f[2]), Real(f[3])}};
        store.ModifySecretHndArm2Xys([&](CSecretHndArm2Xys& results) { results.Add(hand); });
    });
}

rc::Result ParseHndArm2ScrReply(IFDataManager& store, const QString& reply) {
    return ParseFields(store, reply, 4, [&](const QStringList& f) {
        const CSecretHndArm2Scr hand{Int(f[0]), Int(f[1]), Real(f[2]), Real(f[3])};
        store.ModifySecretHndArm2Scrs([&](CSecretHndArm2Scrs& results) { results.Add(hand); });
    });
}

rc::Result ParseHndRAxisReply(IFDataManager& store, const QString& reply) {
    return ParseFields(store, reply, 5, [&](const QStringList& f) {
        // The fifth field is kept as its trimmed text rather than converted to a number.
        const CSecretHndRAxis hand{Int(f[0]), Real(f[1]), Real(f[2]), Real(f[3]), f[4]};
        store.ModifySecretHndRAxes([&](CSecretHndRAxes& results) { results.Add(hand); });
    });
}

rc::Result ParseVcalibReply(IFDataManager& store, const QString& reply, int step) {
    // There is no field split or count check here: any nonempty reply is stored after TrimReply,
    // keyed by the step number the caller passes.
    if (reply.isEmpty())
        return rc::kOk;
    store.ModifyQuerySecretVcalibs([&](CQuerySecretVcalibs& results) {
        results.Add({step, TrimReply(reply)});
    });
    return rc::kOk;
}

}  // namespace core
