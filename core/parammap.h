#pragma once

#include "core/datamgrparam.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace core {

// The key of an element is its first field. Most records are keyed by their
// `number`; the others provide an ElementKey overload next to their record.
template <class Element>
requires requires(const Element& e) {
    e.number;
}
int ElementKey(const Element& element) {
    return element.number;
}

// An ordered map held as one array sorted by key, for collections of very
// many small elements: no allocation per element, and appending elements in
// ascending order costs no search. The part of the std::map interface a
// ParamMap uses. References to elements stay valid only until the next
// insertion or erasure.
template <class Key, class Element>
class FlatMap {
public:
    using value_type = std::pair<Key, Element>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    template <class E>
    iterator insert_or_assign(const_iterator, const Key& key, E&& element) {
        if (m_items.empty() || m_items.back().first < key) {
            m_items.emplace_back(key, std::forward<E>(element));
            return std::prev(m_items.end());
        }
        const auto it = LowerBound(key);
        if (it != m_items.end() && !(key < it->first)) {
            it->second = std::forward<E>(element);
            return it;
        }
        return m_items.insert(it, value_type(key, std::forward<E>(element)));
    }
    Element& operator[](const Key& key) {
        auto it = LowerBound(key);
        if (it == m_items.end() || key < it->first)
            it = m_items.insert(it, value_type(key, Element{}));
        return it->second;
    }
    iterator find(const Key& key) {
        const auto it = LowerBound(key);
        return it != m_items.end() && !(key < it->first) ? it : m_items.end();
    }
    const_iterator find(const Key& key) const {
        const auto it = LowerBound(key);
        return it != m_items.end() && !(key < it->first) ? it : m_items.end();
    }
    bool contains(const Key& key) const { return find(key) != end(); }
    std::size_t erase(const Key& key) {
        const auto it = find(key);
        if (it == m_items.end())
            return 0;
        m_items.erase(it);
        return 1;
    }
    void clear() { m_items.clear(); }
    void reserve(std::size_t count) { m_items.reserve(count); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    iterator begin() { return m_items.begin(); }
    iterator end() { return m_items.end(); }
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    bool operator==(const FlatMap&) const = default;

private:
    iterator LowerBound(const Key& key) {
        return std::lower_bound(
            m_items.begin(), m_items.end(), key,
            [](const value_type& item, const Key& k) { return item.first < k; });
    }
    const_iterator LowerBound(const Key& key) const {
        return std::lower_bound(
            m_items.begin(), m_items.end(), key,
            [](const value_type& item, const Key& k) { return item.first < k; });
    }

    std::vector<value_type> m_items;
};

// Elements that say so are held in a FlatMap.
template <class Element>
concept StoredFlat = requires {
    Element::kStoredFlat;
};

// One collection of a data kind: an ordered map from the element's key to the
// element, held by value. Numeric keys ascend; text keys are ordered by a
// case-sensitive compare of their UTF-16 code units.
template <int kind, class Key, class Element>
class ParamMap final : public DataMgrParam {
public:
    using key_type = Key;
    using mapped_type = Element;
    using Map =
        std::conditional_t<StoredFlat<Element>, FlatMap<Key, Element>, std::map<Key, Element>>;
    using iterator = typename Map::iterator;
    using const_iterator = typename Map::const_iterator;

    static constexpr int kKind = kind;

    int Kind() const override { return kind; }

    // Stores the element under its own key, replacing every field of an
    // element already stored there. Replies and files list elements by
    // ascending key: the end is tried first.
    void Add(const Element& element) {
        m_map.insert_or_assign(m_map.end(), Key(ElementKey(element)), element);
    }
    // The same, taking the element's texts over instead of sharing them.
    void Add(Element&& element) {
        const Key key(ElementKey(element));
        m_map.insert_or_assign(m_map.end(), key, std::move(element));
    }

    // The element under the key; a default element is inserted first when the
    // key is absent (its key field keeps its default).
    Element& operator[](const Key& key) { return m_map[key]; }

    // Looks the key up without inserting; null when absent.
    Element* Find(const Key& key) {
        auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : &it->second;
    }
    const Element* Find(const Key& key) const {
        auto it = m_map.find(key);
        return it == m_map.end() ? nullptr : &it->second;
    }

    bool contains(const Key& key) const { return m_map.contains(key); }
    std::size_t erase(const Key& key) { return m_map.erase(key); }
    void clear() { m_map.clear(); }
    // Room for `count` elements in all, for a parse that knows how many lines
    // are coming: a flat collection then fills one block instead of copying
    // itself into ever larger ones. Nothing for the others.
    void Reserve(std::size_t count) {
        if constexpr (StoredFlat<Element>)
            m_map.reserve(count);
    }
    std::size_t size() const { return m_map.size(); }
    bool empty() const { return m_map.empty(); }

    iterator begin() { return m_map.begin(); }
    iterator end() { return m_map.end(); }
    const_iterator begin() const { return m_map.begin(); }
    const_iterator end() const { return m_map.end(); }

    bool operator==(const ParamMap&) const = default;

private:
    Map m_map;
};

}  // namespace core
