#pragma once

// The items of a tree without its widget: text, image, selected image and
// owned item data per item, in a single top-level subtree. The tree widgets
// show one of these and the operations of the trees work on it, so the
// trees' rules are tested without a window. An item handle stays valid until
// its item is deleted.

#include "gui/common/tree/lparamobj.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace gui::common::tree {

class QvTreeItem {
public:
    QString text;
    int image = -1;
    int selectedImage = -1;

    QvTreeItem* Parent() const { return m_parent; }
    const std::vector<std::unique_ptr<QvTreeItem>>& Children() const { return m_children; }
    CLParamObj* Data() const { return m_data.get(); }

private:
    friend class QvTreeModel;
    QvTreeItem* m_parent = nullptr;
    std::vector<std::unique_ptr<QvTreeItem>> m_children;
    std::unique_ptr<CLParamObj> m_data;
};

class QvTreeModel : public QObject {
    Q_OBJECT
public:
    // Where InsertChild puts an item when no sibling is named.
    enum class Position { kFirst, kLast };

    explicit QvTreeModel(QObject* parent = nullptr);
    ~QvTreeModel() override;

    // Clears the tree, then makes one top-level item owning `data`.
    QvTreeItem* InsertRoot(const QString& text, int image, int selectedImage,
                           std::unique_ptr<CLParamObj> data);
    // Inserts under `parent` after `after` (a child of `parent`), or at
    // `position` when `after` is null. Null, with `data` destroyed, when
    // `parent` is null or `after` is not its child.
    QvTreeItem* InsertChild(const QString& text, QvTreeItem* parent, int image, int selectedImage,
                            std::unique_ptr<CLParamObj> data, QvTreeItem* after = nullptr,
                            Position position = Position::kLast);
    // Deletes the item with all descendants and their item data.
    bool DeleteItemTree(QvTreeItem* item);
    void ClearTree();

    QvTreeItem* Root() const { return m_root.get(); }
    bool Contains(const QvTreeItem* item) const;
    void SetText(QvTreeItem* item, const QString& text);
    void SetImage(QvTreeItem* item, int image, int selectedImage);

    // Pre-order walk from the root; stops at the first item for which
    // `visit` returns false. Returns whether the walk went to the end.
    bool Walk(const std::function<bool(QvTreeItem*)>& visit) const;
    // The first item in pre-order that passes `test`, or null.
    QvTreeItem* FindItem(const std::function<bool(QvTreeItem*)>& test) const;

signals:
    // Items were added or removed; the widget rebuilds its rows.
    void structureChanged();
    // One item's text or images changed.
    void itemChanged(gui::common::tree::QvTreeItem* item);

private:
    std::unique_ptr<QvTreeItem> m_root;
};

// The first item whose text equals `text` exactly, in a pre-order walk of
// the subtree of `start` (the whole tree when it is null).
QvTreeItem* FindTreeItemByText(const QvTreeModel& tree, const QString& text,
                               QvTreeItem* start = nullptr);

}  // namespace gui::common::tree
