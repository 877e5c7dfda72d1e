/*
 * Holds the window tree as owned TreeItem nodes and shows it to Qt views as a one-column
 * QAbstractItemModel whose single top-level row is the root. Every live item is listed in m_items,
 * and the lookups and most edits check that set first, so pointers and indexes to deleted items
 * are rejected. Structural edits are wrapped in begin/end insert or remove calls, and item edits
 * report through ItemChanged. Row numbers come from a cached hint per item that is verified and
 * refreshed on use. Label edits from a view are forwarded through labelEdited rather than applied.
 */
#include "gui/common/tree/treeitemmodel.h"

#include "util/logmng.h"

#include <algorithm>

namespace gui::common::tree {

namespace {

// Pre-order walk that stops as soon as `visit` returns false and passes false upward, so the whole
// walk ends there.
bool WalkFrom(TreeItem* item, const std::function<bool(TreeItem*)>& visit) {
    if (!visit(item))
        return false;
    for (const auto& child : item->Children()) {
        if (!WalkFrom(child.get(), visit))
            return false;
    }
    return true;
}

}  // namespace

TreeItemModel::TreeItemModel(QObject* parent) : QAbstractItemModel(parent) {}

TreeItemModel::~TreeItemModel() = default;

// Clearing first keeps at most one root; the old tree's removal is signalled before the new root's
// row-0 insertion.
TreeItem* TreeItemModel::InsertRoot(const QString& text, int image, int selectedImage,
                                    std::unique_ptr<CLParamObj> data) {
    ClearTree();
    auto root = std::make_unique<TreeItem>();
    root->text = text;
    root->image = image;
    root->selectedImage = selectedImage;
    root->m_data = std::move(data);
    beginInsertRows({}, 0, 0);
    m_root = std::move(root);
    m_items.insert(m_root.get());
    endInsertRows();
    return m_root.get();
}

TreeItem* TreeItemModel::InsertChild(const QString& text, TreeItem* parent, int image,
                                     int selectedImage, std::unique_ptr<CLParamObj> data,
                                     TreeItem* after, Position position) {
    // An unknown parent, or an `after` that is not a known child of `parent`, inserts nothing and
    // returns null. `after` overrides `position`: after the child at row 2, the new item lands at
    // row 3.
    if (!Contains(parent))
        return nullptr;
    auto& siblings = parent->m_children;
    auto where = position == Position::kFirst ? siblings.begin() : siblings.end();
    if (after) {
        if (!Contains(after) || after->m_parent != parent)
            return nullptr;
        where = siblings.begin() + RowOf(after) + 1;
    }
    auto item = std::make_unique<TreeItem>();
    item->text = text;
    item->image = image;
    item->selectedImage = selectedImage;
    item->m_data = std::move(data);
    item->m_parent = parent;
    // The row is taken before insertion, while `where` still points into the unchanged vector.
    const int row = static_cast<int>(where - siblings.begin());
    item->m_rowHint = row;
    beginInsertRows(IndexOf(parent), row, row);
    TreeItem* inserted = siblings.insert(where, std::move(item))->get();
    m_items.insert(inserted);
    endInsertRows();
    return inserted;
}

bool TreeItemModel::DeleteItemTree(TreeItem* item) {
    if (!Contains(item)) {
        util::LogUnexpected();
        return false;
    }
    TreeItem* parent = item->m_parent;
    const int row = RowOf(item);
    // The views let go of the rows while the subtree is still whole; only
    // then is it taken out and destroyed, out of every view's reach.
    beginRemoveRows(parent ? IndexOf(parent) : QModelIndex(), row, row);
    std::unique_ptr<TreeItem> removed;
    if (parent) {
        removed = std::move(parent->m_children[std::size_t(row)]);
        parent->m_children.erase(parent->m_children.begin() + row);
    } else {
        removed = std::move(m_root);
    }
    // The subtree leaves m_items before endRemoveRows, so any index into it already resolves to
    // null while the views update.
    Forget(removed.get());
    endRemoveRows();
    removed.reset();
    return true;
}

// Does nothing on an empty model.
void TreeItemModel::ClearTree() {
    if (m_root)
        DeleteItemTree(m_root.get());
}

void TreeItemModel::SetText(TreeItem* item, const QString& text) {
    // Unknown items and unchanged text emit nothing.
    if (!Contains(item) || item->text == text)
        return;
    item->text = text;
    ItemChanged(item, {Qt::DisplayRole, Qt::EditRole});
}

void TreeItemModel::SetImage(TreeItem* item, int image, int selectedImage) {
    if (!Contains(item) || (item->image == image && item->selectedImage == selectedImage))
        return;
    item->image = image;
    item->selectedImage = selectedImage;
    ItemChanged(item, {ImageRole, SelectedImageRole, Qt::DecorationRole});
}

// An unknown item counts as null and clears the highlight; both the old and the new item are
// repainted.
void TreeItemModel::SetDropHighlight(TreeItem* item) {
    if (!Contains(item))
        item = nullptr;
    if (item == m_dropHighlight)
        return;
    TreeItem* before = m_dropHighlight;
    m_dropHighlight = item;
    if (before)
        ItemChanged(before, {DropHighlightRole});
    if (item)
        ItemChanged(item, {DropHighlightRole});
}

// An empty tree counts as a finished walk and returns true; false means `visit` stopped it.
bool TreeItemModel::Walk(const std::function<bool(TreeItem*)>& visit) const {
    return !m_root || WalkFrom(m_root.get(), visit);
}

// Returns the first match in pre-order from the root, or null.
TreeItem* TreeItemModel::FindItem(const std::function<bool(TreeItem*)>& test) const {
    TreeItem* found = nullptr;
    Walk([&](TreeItem* item) {
        if (!test(item))
            return true;
        found = item;
        return false;
    });
    return found;
}

QModelIndex TreeItemModel::IndexOf(const TreeItem* item) const {
    if (!Contains(item))
        return {};
    return createIndex(RowOf(item), 0, const_cast<TreeItem*>(item));
}

// Rejects indexes of other models and of items no longer in m_items, so a stale index never yields
// a pointer to a removed item.
TreeItem* TreeItemModel::ItemOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this)
        return nullptr;
    auto* item = static_cast<TreeItem*>(index.internalPointer());
    return Contains(item) ? item : nullptr;
}

// At the top level only row 0, the root, exists; a valid child lookup also refreshes that child's
// row hint.
QModelIndex TreeItemModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column != 0)
        return {};
    if (!parent.isValid())
        return row == 0 && m_root ? createIndex(0, 0, m_root.get()) : QModelIndex();
    const TreeItem* item = ItemOf(parent);
    if (!item || row >= static_cast<int>(item->m_children.size()))
        return {};
    TreeItem* child = item->m_children[std::size_t(row)].get();
    child->m_rowHint = row;
    return createIndex(row, 0, child);
}

QModelIndex TreeItemModel::parent(const QModelIndex& child) const {
    const TreeItem* item = ItemOf(child);
    return item && item->m_parent ? IndexOf(item->m_parent) : QModelIndex();
}

// The invisible top level has one row when a root exists, and only column 0 carries children.
int TreeItemModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return m_root ? 1 : 0;
    if (parent.column() != 0)
        return 0;
    const TreeItem* item = ItemOf(parent);
    return item ? static_cast<int>(item->m_children.size()) : 0;
}

int TreeItemModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TreeItemModel::data(const QModelIndex& index, int role) const {
    const TreeItem* item = ItemOf(index);
    if (!item)
        return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return item->text;
        case ImageRole:
            return item->image;
        case SelectedImageRole:
            return item->selectedImage;
        case DropHighlightRole:
            return item == m_dropHighlight;
        default:
            return {};
    }
}

// The text is not changed here: an EditRole edit is only emitted as labelEdited and reported as
// handled, and the shown text changes only if SetText is called later.
bool TreeItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    TreeItem* item = ItemOf(index);
    if (!item || role != Qt::EditRole)
        return false;
    emit labelEdited(item, value.toString());
    return true;
}

// Every known item, the root included, is enabled, selectable and editable.
Qt::ItemFlags TreeItemModel::flags(const QModelIndex& index) const {
    if (!ItemOf(index))
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// The cached hint is used when the sibling at that row is still this item; otherwise a linear
// search finds the row and refreshes the hint. The root is always row 0.
int TreeItemModel::RowOf(const TreeItem* item) const {
    const TreeItem* parent = item->m_parent;
    if (!parent)
        return 0;
    const auto& siblings = parent->m_children;
    const auto hint = std::size_t(item->m_rowHint);
    if (hint < siblings.size() && siblings[hint].get() == item)
        return item->m_rowHint;
    const auto found = std::find_if(siblings.begin(), siblings.end(),
                                    [item](const auto& sibling) { return sibling.get() == item; });
    item->m_rowHint = static_cast<int>(found - siblings.begin());
    return item->m_rowHint;
}

// Recurses over the whole subtree and clears the drop highlight if it lies anywhere inside.
void TreeItemModel::Forget(const TreeItem* item) {
    m_items.remove(item);
    if (item == m_dropHighlight)
        m_dropHighlight = nullptr;
    for (const auto& child : item->m_children)
        Forget(child.get());
}

void TreeItemModel::ItemChanged(TreeItem* item, const QList<int>& roles) {
    const QModelIndex index = IndexOf(item);
    emit dataChanged(index, index, roles);
}

// A null start means the root; the search includes `start` itself and compares whole texts
// exactly.
TreeItem* FindTreeItemByText(const TreeItemModel& tree, const QString& text, TreeItem* start) {
    if (!start)
        start = tree.Root();
    if (!start)
        return nullptr;
    TreeItem* found = nullptr;
    WalkFrom(start, [&](TreeItem* item) {
        if (item->text != text)
            return true;
        found = item;
        return false;
    });
    return found;
}

}  // namespace gui::common::tree
