/*
 * Keeps a tree of items under one owned root, with each parent owning its children through
 * unique_ptr in sibling order. The model emits structureChanged after each insert or delete and
 * itemChanged only when text or images actually change. Contains climbs parent links to the root,
 * which lets InsertChild and DeleteItemTree refuse handles that belong to another tree. Walks are
 * pre-order and stop as soon as the visitor returns false; FindItem and FindTreeItemByText use
 * this to return the first match.
 */
#include "gui/common/tree/qvtreemodel.h"

#include "util/logmng.h"

#include <algorithm>

namespace gui::common::tree {

namespace {

// Pre-order: the item is visited before its children, and children in vector order. A false at any
// depth is passed up through every level, so the whole walk ends at once.
bool WalkFrom(QvTreeItem* item, const std::function<bool(QvTreeItem*)>& visit) {
    if (!visit(item))
        return false;
    for (const auto& child : item->Children()) {
        if (!WalkFrom(child.get(), visit))
            return false;
    }
    return true;
}

}  // namespace

QvTreeModel::QvTreeModel(QObject* parent) : QObject(parent) {}

QvTreeModel::~QvTreeModel() = default;

QvTreeItem* QvTreeModel::InsertRoot(const QString& text, int image, int selectedImage,
                                    std::unique_ptr<CLParamObj> data) {
    // The earlier tree and its item data are destroyed first, with one structureChanged per
    // deleted item, so the model never holds more than one top-level item.
    ClearTree();
    m_root = std::make_unique<QvTreeItem>();
    m_root->text = text;
    m_root->image = image;
    m_root->selectedImage = selectedImage;
    m_root->m_data = std::move(data);
    emit structureChanged();
    return m_root.get();
}

QvTreeItem* QvTreeModel::InsertChild(const QString& text, QvTreeItem* parent, int image,
                                     int selectedImage, std::unique_ptr<CLParamObj> data,
                                     QvTreeItem* after, Position position) {
    // A parent whose top ancestor is not this model's root, such as an item of another model, is
    // refused. The unique_ptr argument then goes out of scope and destroys `data`.
    if (!parent || !Contains(parent))
        return nullptr;
    auto& siblings = parent->m_children;
    // Position is only a default: when `after` is given, the search below replaces this iterator.
    auto where = position == Position::kFirst ? siblings.begin() : siblings.end();
    if (after) {
        where = std::find_if(siblings.begin(), siblings.end(),
                             [after](const auto& sibling) { return sibling.get() == after; });
        if (where == siblings.end())
            return nullptr;
        // vector insert places the item before the iterator, so stepping past `after` puts the new
        // item right behind it. For example, children A, B, C with `after` B become A, B, new, C.
        ++where;
    }
    auto item = std::make_unique<QvTreeItem>();
    item->text = text;
    item->image = image;
    item->selectedImage = selectedImage;
    item->m_data = std::move(data);
    item->m_parent = parent;
    // Inserting shifts the later siblings' unique_ptrs, not the items they own, so handles to
    // those items stay valid.
    QvTreeItem* inserted = siblings.insert(where, std::move(item))->get();
    emit structureChanged();
    return inserted;
}

bool QvTreeModel::DeleteItemTree(QvTreeItem* item) {
    if (!item || !Contains(item)) {
        util::LogUnexpected();
        return false;
    }
    // Children go before their parent, so item data never outlives the
    // descendants that may refer to it.
    while (!item->m_children.empty()) {
        QvTreeItem* last = item->m_children.back().get();
        // Each recursive call erases its item from this vector, so deleting from the back empties
        // it. Every call emits its own structureChanged, so a subtree of n items emits n signals.
        DeleteItemTree(last);
    }
    item->m_data.reset();
    // An item without a parent that passed Contains is the root itself.
    if (QvTreeItem* parent = item->m_parent) {
        auto& siblings = parent->m_children;
        siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                                    [item](const auto& sibling) { return sibling.get() == item; }));
    } else {
        m_root.reset();
    }
    emit structureChanged();
    return true;
}

void QvTreeModel::ClearTree() {
    if (m_root)
        DeleteItemTree(m_root.get());
}

bool QvTreeModel::Contains(const QvTreeItem* item) const {
    if (!item || !m_root)
        return false;
    // The item belongs here only if its topmost ancestor is this model's root.
    while (item->m_parent)
        item = item->m_parent;
    return item == m_root.get();
}

void QvTreeModel::SetText(QvTreeItem* item, const QString& text) {
    // An unchanged text emits nothing, so itemChanged always means a real change.
    if (!item || item->text == text)
        return;
    item->text = text;
    emit itemChanged(item);
}

void QvTreeModel::SetImage(QvTreeItem* item, int image, int selectedImage) {
    if (!item || (item->image == image && item->selectedImage == selectedImage))
        return;
    item->image = image;
    item->selectedImage = selectedImage;
    emit itemChanged(item);
}

bool QvTreeModel::Walk(const std::function<bool(QvTreeItem*)>& visit) const {
    // An empty tree counts as a walk that reached the end, so the result is true.
    return !m_root || WalkFrom(m_root.get(), visit);
}

QvTreeItem* QvTreeModel::FindItem(const std::function<bool(QvTreeItem*)>& test) const {
    QvTreeItem* found = nullptr;
    // The first item that passes the test returns false, which stops the walk with `found` set;
    // every other item returns true so the search goes on.
    Walk([&](QvTreeItem* item) {
        if (!test(item))
            return true;
        found = item;
        return false;
    });
    return found;
}

QvTreeItem* FindTreeItemByText(const QvTreeModel& tree, const QString& text, QvTreeItem* start) {
    if (!start)
        start = tree.Root();
    if (!start)
        return nullptr;
    QvTreeItem* found = nullptr;
    WalkFrom(start, [&](QvTreeItem* item) {
        if (item->text != text)
            return true;
        found = item;
        return false;
    });
    return found;
}

}  // namespace gui::common::tree
