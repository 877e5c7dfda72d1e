#pragma once

#include "core/datamgrparam.h"

#include <cstddef>
#include <map>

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

// One collection of a data kind: an ordered map from the element's key to the
// element, held by value. Numeric keys ascend; text keys are ordered by a
// case-sensitive compare of their UTF-16 code units.
template <int kind, class Key, class Element>
class ParamMap final : public DataMgrParam {
public:
    using key_type = Key;
    using mapped_type = Element;
    using Map = std::map<Key, Element>;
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
