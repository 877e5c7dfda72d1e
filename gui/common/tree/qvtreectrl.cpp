#include "gui/common/tree/qvtreectrl.h"

#include <QSet>

namespace gui::common::tree {

namespace {
constexpr int kItemRole = Qt::UserRole + 1;
}

CQvTreeCtrl::CQvTreeCtrl(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
}

void CQvTreeCtrl::SetModel(QvTreeModel* model) {
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    if (m_model) {
        connect(m_model, &QvTreeModel::structureChanged, this, &CQvTreeCtrl::Rebuild);
        connect(m_model, &QvTreeModel::itemChanged, this, &CQvTreeCtrl::RefreshRow);
    }
    Rebuild();
}

void CQvTreeCtrl::SetImageList(std::vector<QIcon> images) {
    m_images = std::move(images);
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        RefreshRow(const_cast<QvTreeItem*>(it.key()));
}

QvTreeItem* CQvTreeCtrl::ItemOf(const QTreeWidgetItem* row) const {
    if (!row)
        return nullptr;
    auto* item = static_cast<QvTreeItem*>(row->data(0, kItemRole).value<void*>());
    return m_model && m_model->Contains(item) ? item : nullptr;
}

QvTreeItem* CQvTreeCtrl::SelectedItem() const {
    return ItemOf(currentItem());
}

void CQvTreeCtrl::SelectItem(QvTreeItem* item) {
    if (QTreeWidgetItem* row = RowOf(item))
        setCurrentItem(row);
}

void CQvTreeCtrl::EditLabel(QvTreeItem* item) {
    if (QTreeWidgetItem* row = RowOf(item))
        editItem(row);
}

void CQvTreeCtrl::Rebuild() {
    if (m_rebuilding)
        return;
    m_rebuilding = true;
    const QvTreeItem* selected = SelectedItem();
    QSet<const QvTreeItem*> collapsed;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        if (m_model && m_model->Contains(it.key()) && !it.value()->isExpanded() &&
            it.value()->childCount())
            collapsed.insert(it.key());
    }
    const QSignalBlocker blocker(this);
    clear();
    m_rows.clear();
    if (m_model && m_model->Root())
        AddRows(m_model->Root(), nullptr);
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it)
        it.value()->setExpanded(!collapsed.contains(it.key()));
    if (QTreeWidgetItem* row = m_rows.value(selected))
        setCurrentItem(row);
    m_rebuilding = false;
}

void CQvTreeCtrl::AddRows(QvTreeItem* item, QTreeWidgetItem* parentRow) {
    auto* row = parentRow ? new QTreeWidgetItem(parentRow) : new QTreeWidgetItem(this);
    row->setData(0, kItemRole, QVariant::fromValue(static_cast<void*>(item)));
    row->setFlags(row->flags() | Qt::ItemIsEditable);
    m_rows.insert(item, row);
    RefreshRow(item);
    for (const auto& child : item->Children())
        AddRows(child.get(), row);
}

void CQvTreeCtrl::RefreshRow(QvTreeItem* item) {
    QTreeWidgetItem* row = m_rows.value(item);
    if (!row)
        return;
    const QSignalBlocker blocker(this);
    row->setText(0, item->text);
    const bool selected = row->isSelected();
    const int image = selected ? item->selectedImage : item->image;
    row->setIcon(
        0, image >= 0 && image < static_cast<int>(m_images.size()) ? m_images[image] : QIcon());
}

}  // namespace gui::common::tree
