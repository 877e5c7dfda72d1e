#pragma once

// The check-box tree of the data transfer dialog: one item per section of
// the source and, under "Program", one per program. Checking a parent sets
// its children alike; a parent stays checked while any child is. Items are
// told apart by their role, never by their text.

#include "gui/common/dlg/transfer/transferselection.h"

#include <QTreeWidget>

#include <vector>

namespace gui::common::dlg::transfer {

class CDataTransferTree : public QTreeWidget {
    Q_OBJECT

public:
    explicit CDataTransferTree(QWidget* parent = nullptr);

    // The display label of a section keyword ("PRM": "Parameter").
    static QString SectionLabel(const QString& keyword);

    // Refills the tree, every item checked and the programs expanded.
    void SetRows(const std::vector<TransferRow>& rows);

    void CheckAllItems();
    void UncheckAllItems();
    bool AnyItemChecked() const;
    // The checked rows in pre-order (item, its children, next sibling).
    std::vector<TransferRow> CheckedRows() const;

    static TransferRow RowOf(const QTreeWidgetItem& item);
    static void SetSubtreeCheck(QTreeWidgetItem& item, bool check);
    static bool AnyChildChecked(const QTreeWidgetItem& item);

signals:
    // A check changed (by the user or by the calls above).
    void ChecksChanged();

private:
    void OnItemChanged(QTreeWidgetItem* item, int column);
    QTreeWidgetItem* InsertTreeItem(const TransferRow& row, QTreeWidgetItem* parent);
    void SetAll(bool check);
    std::vector<QTreeWidgetItem*> PreOrder() const;

    bool m_propagating = false;
};

}  // namespace gui::common::dlg::transfer
