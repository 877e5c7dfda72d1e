#pragma once

// Undo and redo of a grid: two stacks of records, each a cell range and the
// saved table rows it covered, at most kDepth records per stack (the oldest
// is dropped). Any table record type may be saved.

#include "gui/common/grid/gridrange.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace gui::common::grid {

template <class Saved>
class GridUndo {
public:
    static constexpr std::size_t kDepth = 10;

    struct Record {
        GridRange range;
        std::vector<Saved> saved;
    };
    // Saves the current table rows under a range.
    using Snapshot = std::function<Record(const GridRange&)>;

    // A new user action: pushed on the undo stack; the redo stack empties.
    void Add(Record record) {
        Push(m_undo, std::move(record));
        m_redo.clear();
    }
    // The newest undo record, after the current rows of its range were
    // pushed on the redo stack; none when nothing can be undone.
    std::optional<Record> Undo(const Snapshot& snapshot) { return Move(m_undo, m_redo, snapshot); }
    std::optional<Record> Redo(const Snapshot& snapshot) { return Move(m_redo, m_undo, snapshot); }

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    std::size_t UndoCount() const { return m_undo.size(); }
    void Clear() {
        m_undo.clear();
        m_redo.clear();
    }

private:
    static void Push(std::deque<Record>& stack, Record record) {
        stack.push_back(std::move(record));
        if (stack.size() > kDepth)
            stack.pop_front();
    }
    static std::optional<Record> Move(std::deque<Record>& from, std::deque<Record>& to,
                                      const Snapshot& snapshot) {
        if (from.empty())
            return std::nullopt;
        Record record = std::move(from.back());
        from.pop_back();
        Push(to, snapshot(record.range));
        return record;
    }

    std::deque<Record> m_undo;
    std::deque<Record> m_redo;
};

}  // namespace gui::common::grid
