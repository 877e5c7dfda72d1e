#pragma once

// Walks the kind table of a store: calls
//   fn(kind, collectionName, getter, setter)
// for every kind the store's generation knows, where getter and setter are the
// store's Get<Name>/Set<Name> member pointers.

#include "core/ruz2/ruz2datamanager.h"
#include "core/zan/zandatamanager.h"

#include <QString>

#include <type_traits>

namespace kindwalk {

template <class>
struct GetterTraits;
template <class Store, class Collection>
struct GetterTraits<void (Store::*)(Collection&) const> {
    using Type = Collection;
};

// The collection class a Get member pointer copies out.
template <class Getter>
using CollectionOf = typename GetterTraits<Getter>::Type;

// A key of the collection's type made from a number.
template <class Collection>
typename Collection::key_type MakeKey(int n) {
    if constexpr (std::is_same_v<typename Collection::key_type, QString>) {
        return QString::number(n);
    } else {
        return n;
    }
}

template <class Store, class Fn>
void ForEachKind(Fn&& fn) {
#define KINDWALK_VISIT(kind, Name, Element, Key, clears) \
    fn(kind, "C" #Name, &Store::Get##Name, &Store::Set##Name);
    ARMDECK_SHARED_DATA_KINDS(KINDWALK_VISIT)
    ARMDECK_GENERATION_DATA_KINDS(KINDWALK_VISIT)
    if constexpr (std::is_same_v<Store, core::zan::ZanDataManager>) {
        ARMDECK_ZAN_ONLY_DATA_KINDS(KINDWALK_VISIT)
    }
#undef KINDWALK_VISIT
}

}  // namespace kindwalk
