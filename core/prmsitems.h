#pragma once

// Lookups and replacement of the named parameter items of a category (data
// kind 4). The newer generation finds an item by its name as written or by
// its bare name (the name without its marks); the older one only by the name
// as written.

#include <QString>

#include <type_traits>
#include <utility>

namespace core {

template <class Item>
bool PrmsItemHasName(const Item& item, const QString& name) {
    if (item.name == name)
        return true;
    if constexpr (requires { item.bareName; })
        return item.bareName == name;
    return false;
}

// The first item of the category found by `name`, or null.
template <class Cate>
auto* FindPrmsItem(Cate& cate, const QString& name) {
    for (auto& item : cate.items) {
        if (PrmsItemHasName(item, name))
            return &item;
    }
    return static_cast<decltype(&cate.items.front())>(nullptr);
}

// The first item found by `name` in the categories numbered 0 and up, in
// ascending number, or null. The category of parameters read one by one by
// name (-1) is not searched.
template <class Prms>
auto* FindPrmsItemInCategories(Prms& prms, const QString& name) {
    for (auto& [number, cate] : prms) {
        if (number < 0)
            continue;
        if (auto* item = FindPrmsItem(cate, name))
            return item;
    }
    using Cate = std::remove_reference_t<decltype(prms.begin()->second)>;
    return static_cast<decltype(FindPrmsItem(std::declval<Cate&>(), name))>(nullptr);
}

// Keeps the item names of a category unique: an item whose name equals the
// new item's name exactly takes its place, else the item is appended.
template <class Cate, class Item>
void SetPrmsItem(Cate& cate, const Item& item) {
    for (auto& stored : cate.items) {
        if (stored.name == item.name) {
            stored = item;
            return;
        }
    }
    cate.items.append(item);
}

}  // namespace core
