/*
 * Shows a TreeItemModel in a headerless tree view whose single column widens to fit its items.
 * Each row's icon comes from the image list by the index the model returns for the row's role, the
 * selected role when the row is selected, and rows the model flags for a drop get a tinted
 * background. The model is attached through SetModel, which keeps every row expanded, both the
 * existing ones and those inserted later.
 */
#include "gui/common/tree/qvtreectrl.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>

namespace gui::common::tree {

namespace {

// Draws each row with the image its item names, and the drop highlight.
class TreeItemDelegate : public QStyledItemDelegate {
public:
    explicit TreeItemDelegate(CQvTreeCtrl* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool selected = option->state & QStyle::State_Selected;
        // An index outside the image list gives a null icon, and the row is then drawn without
        // one.
        const QIcon icon = m_tree->Image(
            index.data(selected ? TreeItemModel::SelectedImageRole : TreeItemModel::ImageRole)
                .toInt());
        if (!icon.isNull()) {
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->icon = icon;
            // The icon's actual size within the style's box is used, so a smaller image is not
            // scaled up.
            option->decorationSize = icon.actualSize(option->decorationSize);
        }
        if (index.data(TreeItemModel::DropHighlightRole).toBool())
            option->backgroundBrush = m_tree->palette().highlight().color().lighter(160);
    }

private:
    CQvTreeCtrl* m_tree;
};

}  // namespace

CQvTreeCtrl::CQvTreeCtrl(QWidget* parent) : QTreeView(parent) {
    setHeaderHidden(true);
    // The column is as wide as its widest item, never eliding a name: a
    // narrow pane scrolls sideways instead.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setUniformRowHeights(true);
    setItemDelegate(new TreeItemDelegate(this));
}

CQvTreeCtrl::~CQvTreeCtrl() = default;

void CQvTreeCtrl::SetModel(TreeItemModel* model) {
    // Connections from the previous model to this view are removed first, so its row insertions no
    // longer expand anything here.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    setModel(model);
    if (m_model) {
        connect(m_model, &QAbstractItemModel::rowsInserted, this, &CQvTreeCtrl::OnRowsInserted);
        expandAll();
    }
}

void CQvTreeCtrl::SetImageList(std::vector<QIcon> images) {
    m_images = std::move(images);
    viewport()->update();
}

QIcon CQvTreeCtrl::Image(int index) const {
    // Out-of-range indexes, including the -1 used for "no state image", give an empty icon instead
    // of an out-of-bounds read.
    return index >= 0 && index < static_cast<int>(m_images.size()) ? m_images[std::size_t(index)]
                                                                   : QIcon();
}

QIcon CQvTreeCtrl::ItemImage(const TreeItem* item, bool selected) const {
    // Items not in the current model are turned away before their fields are read.
    if (!m_model || !m_model->Contains(item))
        return {};
    return Image(selected ? item->selectedImage : item->image);
}

TreeItem* CQvTreeCtrl::ItemOf(const QModelIndex& index) const {
    return m_model ? m_model->ItemOf(index) : nullptr;
}

TreeItem* CQvTreeCtrl::SelectedItem() const {
    return ItemOf(currentIndex());
}

void CQvTreeCtrl::SelectItem(TreeItem* item) {
    if (!m_model)
        return;
    const QModelIndex index = m_model->IndexOf(item);
    // An item not in the model gives an invalid index, and the selection stays as it is.
    if (index.isValid())
        setCurrentIndex(index);
}

void CQvTreeCtrl::EditLabel(TreeItem* item) {
    if (!m_model)
        return;
    const QModelIndex index = m_model->IndexOf(item);
    if (index.isValid())
        edit(index);
}

int CQvTreeCtrl::NamesWidth() const {
    // Uses the column that shows the tree, or else the first visual column.
    const int column = treePosition() >= 0 ? treePosition() : header()->logicalIndex(0);
    const int scrollBar =
        style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    // Adds the widest row, the frame on both sides and a vertical scroll bar's width, so the names
    // fit even once the scroll bar appears.
    return sizeHintForColumn(column) + 2 * frameWidth() + scrollBar;
}

// Accepts every item here.
bool CQvTreeCtrl::IsItemValid(TreeItem*) {
    return true;
}

bool CQvTreeCtrl::OpenItem(TreeItem*) {
    return true;
}

bool CQvTreeCtrl::ShowContextMenu(const QPoint&) {
    return true;
}

void CQvTreeCtrl::OnRowsInserted(const QModelIndex& parent, int first, int last) {
    // Only the rows in the range first..last are expanded, each under the given parent; this runs
    // only while a model is attached, since the connection is made in SetModel.
    for (int row = first; row <= last; ++row)
        expand(m_model->index(row, 0, parent));
}

}  // namespace gui::common::tree
