#pragma once

// The parsers of the query replies: task lists and monitor lines, positions,
// per-axis reference values and the status texts. One body for both
// generations; each holds the store lock from its first step to its last and
// works on the stored collection itself. Results: 0, or 0x90010003 for a
// reply that does not have the expected fields, which then changes nothing.
//
// Fields are cut with SplitTokens: runs of separators count as one. Numbers
// are read leniently (util::ParseInt, util::ParseReal); texts are trimmed of
// blanks, tabs, CRs and LFs.

#include "core/dataconvert.h"
#include "core/idatamanager.h"
#include "util/numbers.h"
#include "util/resultcodes.h"

#include <QString>
#include <QStringView>

#include <mutex>
#include <type_traits>

namespace core {

// The reply trimmed of blanks, tabs, CRs and LFs at both ends.
QString TrimReply(QStringView reply);

// "@?TASKS": the list of task numbers, each stored under its own number; a
// field that names no task (no number above 0) is skipped. An empty reply
// empties the list.
rc::Result ParseTasksReply(IFDataManager& store, const QString& reply);
// "@?TSKMON": program number, program line, state letter and priority of
// `task`.
rc::Result ParseTskMonReply(IFDataManager& store, const QString& reply, int task);
// "$getcmu": the six communication settings, the collection's sole element 0.
rc::Result ParseCmuReply(IFDataManager& store, const QString& reply);

// Collection-level bodies of the position and status-text parsers.
namespace queryreply {

template <class T>
std::remove_cvref_t<T> ReadNumber(QStringView text) {
    if constexpr (std::is_floating_point_v<std::remove_cvref_t<T>>)
        return util::ParseReal(text);
    else
        return util::ParseInt(text);
}

// Up to nine blank-separated fields: six axis values (integers in CWhere,
// reals in CWhrxy), then three integers; missing values keep their
// defaults. A tenth field refuses the reply.
template <class C>
rc::Result StorePosition(C& positions, const QString& reply, int number) {
    if (reply.isEmpty())
        return rc::kOk;
    QStringList fields;
    SplitTokens(u" ", fields, reply);
    typename C::mapped_type position{};
    if (fields.size() > qsizetype(position.axis.size() + position.extra.size()))
        return rc::kDataConvertError;
    position.number = number;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const std::size_t at = std::size_t(i);
        if (at < position.axis.size())
            position.axis[at] = ReadNumber<decltype(position.axis[at])>(fields[i]);
        else
            position.extra[at - position.axis.size()] = util::ParseInt(fields[i]);
    }
    positions.erase(number);
    positions.Add(position);
    return rc::kOk;
}

// The trimmed reply into text slot `slot` (1 to 6; any other writes none) of
// the robot's element, the other slots kept.
template <class C>
rc::Result StoreAxisText(C& elements, const QString& reply, int robot, int slot) {
    if (reply.isEmpty())
        return rc::kOk;
    typename C::mapped_type element{};
    if (const auto* stored = elements.Find(robot))
        element = *stored;
    element.number = robot;
    if (slot >= 1 && slot <= int(element.text.size()))
        element.text[std::size_t(slot - 1)] = TrimReply(reply);
    elements.erase(robot);
    elements.Add(element);
    return rc::kOk;
}

// Element `key` replaced by the trimmed reply.
template <class C>
rc::Result StoreKeyedText(C& elements, const QString& reply, int key) {
    if (reply.isEmpty())
        return rc::kOk;
    typename C::mapped_type element{};
    element.number = key;
    element.text = TrimReply(reply);
    elements.erase(key);
    elements.Add(element);
    return rc::kOk;
}

// The collection emptied and refilled with the trimmed reply as element 0.
template <class C>
rc::Result StoreSoleText(C& elements, const QString& reply) {
    if (reply.isEmpty())
        return rc::kOk;
    elements.clear();
    return StoreKeyedText(elements, reply, 0);
}

}  // namespace queryreply

// Position replies of joint (CWhere) and Cartesian (CWhrxy) kinds: 51, 52,
// 53, 54, 81 and 82.
template <int kind>
rc::Result ParsePositionReply(IFDataManager& store, const QString& reply, int number) {
    std::scoped_lock lock(store.Lock());
    return queryreply::StorePosition(StoredCollection<kind>(store), reply, number);
}

// "@?MCHREF" (kind 60) and "@?ABSRPOS" (kind 61).
template <int kind>
rc::Result ParseAxisTextReply(IFDataManager& store, const QString& reply, int robot, int slot) {
    std::scoped_lock lock(store.Lock());
    return queryreply::StoreAxisText(StoredCollection<kind>(store), reply, robot, slot);
}

// A status text under a number (robot, task, group, command number); an
// empty reply changes nothing.
template <int kind>
rc::Result ParseKeyedTextReply(IFDataManager& store, const QString& reply, int key) {
    std::scoped_lock lock(store.Lock());
    return queryreply::StoreKeyedText(StoredCollection<kind>(store), reply, key);
}

// A status text that keeps only the latest reply, as element 0.
template <int kind>
rc::Result ParseSoleTextReply(IFDataManager& store, const QString& reply) {
    std::scoped_lock lock(store.Lock());
    return queryreply::StoreSoleText(StoredCollection<kind>(store), reply);
}

// "@?MSG": element 0, marked as not yet shown.
rc::Result ParseMsgReply(IFDataManager& store, const QString& reply);
// "@?INPUT": element 0; an empty reply stores an empty text too.
rc::Result ParseInputReply(IFDataManager& store, const QString& reply);

}  // namespace core
