#pragma once

// The base of the program's tree widgets: shows a QvTreeModel, one row per
// item with the item's text and the image of its index in the tree's image
// list, and keeps the rows in step with the model.

#include "gui/common/tree/qvtreemodel.h"

#include <QHash>
#include <QIcon>
#include <QTreeWidget>

#include <vector>

namespace gui::common::tree {

class CQvTreeCtrl : public QTreeWidget {
    Q_OBJECT
public:
    explicit CQvTreeCtrl(QWidget* parent = nullptr);

    // Shows `model` from now on (not owned).
    void SetModel(QvTreeModel* model);

    void SetImageList(std::vector<QIcon> images);
    QTreeWidgetItem* RowOf(const QvTreeItem* item) const { return m_rows.value(item); }
    QvTreeItem* ItemOf(const QTreeWidgetItem* row) const;
    QvTreeItem* SelectedItem() const;
    void SelectItem(QvTreeItem* item);
    // Starts editing the item's label.
    void EditLabel(QvTreeItem* item);

protected:
    // Rebuilds every row from the model, keeping selection and expansion.
    void Rebuild();
    void RefreshRow(QvTreeItem* item);

private:
    void AddRows(QvTreeItem* item, QTreeWidgetItem* parentRow);

    QvTreeModel* m_model = nullptr;
    std::vector<QIcon> m_images;
    QHash<const QvTreeItem*, QTreeWidgetItem*> m_rows;
    bool m_rebuilding = false;
};

}  // namespace gui::common::tree
