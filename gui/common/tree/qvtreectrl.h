#pragma once

// The base of the program's tree controls: a QTreeView over a TreeItemModel,
// one row per item with the item's text and, from the control's image list,
// the image of its index (the selected image while the row is selected). An
// item a drag would drop on is shown highlighted. New rows come expanded.

#include "gui/common/tree/treeitemmodel.h"

#include <QIcon>
#include <QTreeView>

#include <vector>

namespace gui::common::tree {

class CQvTreeCtrl : public QTreeView {
    Q_OBJECT
public:
    explicit CQvTreeCtrl(QWidget* parent = nullptr);
    ~CQvTreeCtrl() override;

    // Shows `model` from now on (not owned).
    void SetModel(TreeItemModel* model);
    TreeItemModel* ItemModel() const { return m_model; }

    void SetImageList(std::vector<QIcon> images);
    // The image of an index in the image list; null outside it.
    QIcon Image(int index) const;
    // The image the item's row shows.
    QIcon ItemImage(const TreeItem* item, bool selected = false) const;

    TreeItem* ItemOf(const QModelIndex& index) const;
    // The item of the row at a point of the viewport, or null.
    TreeItem* ItemAt(const QPoint& pos) const { return ItemOf(indexAt(pos)); }
    TreeItem* SelectedItem() const;
    void SelectItem(TreeItem* item);
    // Starts editing the item's label.
    void EditLabel(TreeItem* item);
    // The width that shows the name of every expanded row whole, indented
    // by its depth, with the frame and room for a scroll bar down the side.
    int NamesWidth() const;

    // What a derived tree decides for its own items; the base accepts.
    virtual bool IsItemValid(TreeItem* item);
    virtual bool OpenItem(TreeItem* item);
    virtual bool ShowContextMenu(const QPoint& globalPos);

private:
    void OnRowsInserted(const QModelIndex& parent, int first, int last);

    TreeItemModel* m_model = nullptr;
    std::vector<QIcon> m_images;
};

}  // namespace gui::common::tree
