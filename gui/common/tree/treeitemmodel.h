#pragma once

// The items of a tree as a Qt item model: text, image, selected image and
// owned item data per item, in a single top-level subtree. The tree controls
// show one of these through a QTreeView, and the trees' rules work on it, so
// they are tested without a window. Every change reaches the views as the
// insertion, removal or change of just the rows concerned.
//
// An item pointer stays valid until its item is deleted. The model keeps a
// set of its live items, so that Contains answers for a pointer to an item
// already deleted without reading it.

#include "gui/common/tree/lparamobj.h"

#include <QAbstractItemModel>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace gui::common::tree {

class TreeItem {
public:
    QString text;
    int image = -1;
    int selectedImage = -1;

    TreeItem* Parent() const { return m_parent; }
    const std::vector<std::unique_ptr<TreeItem>>& Children() const { return m_children; }
    CLParamObj* Data() const { return m_data.get(); }

private:
    friend class TreeItemModel;
    TreeItem* m_parent = nullptr;
    // Declared before the children, so that the children (and their data)
    // go first when an item is destroyed.
    std::unique_ptr<CLParamObj> m_data;
    std::vector<std::unique_ptr<TreeItem>> m_children;
    mutable int m_rowHint = 0;  // where the item last was among its siblings
};

class TreeItemModel : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Role {
        ImageRole = Qt::UserRole + 1,  // int: index in the view's image list
        SelectedImageRole,             // int: the same while the row is selected
        DropHighlightRole,             // bool: the row would take the drop under way
    };
    // Where InsertChild puts an item when no sibling is named.
    enum class Position { kFirst, kLast };

    explicit TreeItemModel(QObject* parent = nullptr);
    ~TreeItemModel() override;

    // Clears the tree, then makes one top-level item owning `data`.
    TreeItem* InsertRoot(const QString& text, int image, int selectedImage,
                         std::unique_ptr<CLParamObj> data);
    // Inserts under `parent` after `after` (a child of `parent`), or at
    // `position` when `after` is null. Null, with `data` destroyed, when
    // `parent` is not an item of this tree or `after` is not its child.
    TreeItem* InsertChild(const QString& text, TreeItem* parent, int image, int selectedImage,
                          std::unique_ptr<CLParamObj> data, TreeItem* after = nullptr,
                          Position position = Position::kLast);
    // Deletes the item with all descendants; their item data is destroyed
    // children first, once the rows are gone from the views. False, logged,
    // for an item not in the tree.
    bool DeleteItemTree(TreeItem* item);
    void ClearTree();

    TreeItem* Root() const { return m_root.get(); }
    // Never reads `item`: a deleted item's pointer answers false.
    bool Contains(const TreeItem* item) const { return item && m_items.contains(item); }
    void SetText(TreeItem* item, const QString& text);
    void SetImage(TreeItem* item, int image, int selectedImage);
    // The row under a drag that would take the drop (null: none).
    void SetDropHighlight(TreeItem* item);
    TreeItem* DropHighlight() const { return m_dropHighlight; }

    // Pre-order walk from the root; stops at the first item for which
    // `visit` returns false. Returns whether the walk went to the end.
    bool Walk(const std::function<bool(TreeItem*)>& visit) const;
    // The first item in pre-order that passes `test`, or null.
    TreeItem* FindItem(const std::function<bool(TreeItem*)>& test) const;

    QModelIndex IndexOf(const TreeItem* item) const;
    // Null for an invalid index.
    TreeItem* ItemOf(const QModelIndex& index) const;

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // An edited label is not taken as it is: it is offered through
    // labelEdited, and the text changes only when its receiver renames.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The user finished editing an item's label with `text`.
    void labelEdited(gui::common::tree::TreeItem* item, const QString& text);

private:
    int RowOf(const TreeItem* item) const;
    void Forget(const TreeItem* item);
    void ItemChanged(TreeItem* item, const QList<int>& roles);

    std::unique_ptr<TreeItem> m_root;
    QSet<const TreeItem*> m_items;
    TreeItem* m_dropHighlight = nullptr;
};

// The first item whose text equals `text` exactly, in a pre-order walk of
// the subtree of `start` (the whole tree when it is null).
TreeItem* FindTreeItemByText(const TreeItemModel& tree, const QString& text,
                             TreeItem* start = nullptr);

}  // namespace gui::common::tree
