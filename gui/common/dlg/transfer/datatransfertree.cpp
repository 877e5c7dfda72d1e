/*
 * Builds the check-box tree from TransferRow values and turns the checked items back into rows.
 * InsertTreeItem stores each row's keyword and program flag in item data roles, and RowOf reads
 * them back, so a row survives the round trip whatever label is shown. When the user changes a
 * check, OnItemChanged pushes it down to the children and up to the parent. The m_propagating flag
 * keeps the setCheckState calls made there from re-entering it. Each path that changes checks ends
 * by emitting ChecksChanged once.
 */
#include "gui/common/dlg/transfer/datatransfertree.h"

#include <QHeaderView>

namespace gui::common::dlg::transfer {
namespace {

// The two roles that carry a row's identity on column 0; the keyword role is empty for programs
// and the program role tells the two kinds apart.
constexpr int kKeywordRole = Qt::UserRole;
constexpr int kProgramRole = Qt::UserRole + 1;

struct SectionName {
    const char* keyword;
    const char* label;
};

// Marked for translation under the tree's own context, so tr() in SectionLabel finds the
// translated label; a keyword missing here is shown as itself.
constexpr SectionName kSectionNames[] = {
    {"PGM", QT_TRANSLATE_NOOP("gui::common::dlg::transfer::CDataTransferTree", "Program")},
    {"PNT", QT_TRANSLATE_NOOP("gui::common::dlg::transfer::CDataTransferTree", "Point")},
    {"PCM", QT_TRANSLATE_NOOP("gui::common::dlg::transfer::CDataTransferTree", "Point Comment")},
    {"PNM", QT_TRANSLATE_NOOP("gui::common::dlg::transfer::CDataTransferTree", "Point Name")},
    {"PRM", QT_TRANSLATE_NOOP("gui::common::dlg::transfer::CDataTransferTree", "Parameter")},
    {"SFT", QT_TRANSLATE_NOOP("gui::common::dlg::transfer::CDataTransferTree", "Shift")},
    {"HND", QT_TRANSLATE_NOOP("gui::common::dlg::transfer::CDataTransferTree", "Hand")},
    {"PLT", QT_TRANSLATE_NOOP("gui::common::dlg::transfer::CDataTransferTree", "Pallet")},
    {"GEP",
     QT_TRANSLATE_NOOP("gui::common::dlg::transfer::CDataTransferTree", "General Ethernet Port")},
    {"ION", QT_TRANSLATE_NOOP("gui::common::dlg::transfer::CDataTransferTree", "IO Name")},
    {"ACO",
     QT_TRANSLATE_NOOP("gui::common::dlg::transfer::CDataTransferTree", "Area Check Output")},
    {"CLB", QT_TRANSLATE_NOOP("gui::common::dlg::transfer::CDataTransferTree", "Calibration")},
};

Qt::CheckState StateOf(bool check) {
    return check ? Qt::Checked : Qt::Unchecked;
}

}  // namespace

CDataTransferTree::CDataTransferTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    connect(this, &QTreeWidget::itemChanged, this, &CDataTransferTree::OnItemChanged);
}

// A linear search: "PRM" gives tr("Parameter"), while an unlisted "XYZ" comes back unchanged.
QString CDataTransferTree::SectionLabel(const QString& keyword) {
    for (const SectionName& name : kSectionNames) {
        if (keyword == QLatin1String(name.keyword))
            return tr(name.label);
    }
    return keyword;
}

void CDataTransferTree::SetRows(const std::vector<TransferRow>& rows) {
    // Blocked so that creating and checking each item does not run OnItemChanged; one
    // ChecksChanged is sent after unblocking instead.
    QSignalBlocker blocker(this);
    clear();
    // The "PGM" section's item once it has been inserted; until then a program with underSection
    // set still lands at the top level, because its parent is null.
    QTreeWidgetItem* programs = nullptr;
    for (const TransferRow& row : rows) {
        if (!row.program) {
            QTreeWidgetItem* item = InsertTreeItem(row, nullptr);
            if (row.keyword == kProgramSection)
                programs = item;
            continue;
        }
        InsertTreeItem(row, row.underSection ? programs : nullptr);
        if (row.underSection && programs)
            programs->setExpanded(true);
    }
    blocker.unblock();
    emit ChecksChanged();
}

QTreeWidgetItem* CDataTransferTree::InsertTreeItem(const TransferRow& row,
                                                   QTreeWidgetItem* parent) {
    // An item given a parent attaches to it; any other is appended as a top-level item of this
    // tree.
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, row.program ? row.name : SectionLabel(row.keyword));
    item->setData(0, kKeywordRole, row.keyword);
    item->setData(0, kProgramRole, row.program);
    // No auto-tristate flag, so items are only ever checked or unchecked; the parent's state comes
    // from OnItemChanged.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
    return item;
}

TransferRow CDataTransferTree::RowOf(const QTreeWidgetItem& item) {
    TransferRow row;
    // A program's name is read back from its display text and underSection from whether it has a
    // parent; a section gives only its keyword.
    row.program = item.data(0, kProgramRole).toBool();
    if (row.program) {
        row.name = item.text(0);
        row.underSection = item.parent() != nullptr;
    } else {
        row.keyword = item.data(0, kKeywordRole).toString();
    }
    return row;
}

// Depth-first over every descendant. Each setCheckState emits itemChanged, which returns at once
// because the caller has raised m_propagating.
void CDataTransferTree::SetSubtreeCheck(QTreeWidgetItem& item, bool check) {
    for (int i = 0; i < item.childCount(); ++i) {
        QTreeWidgetItem& child = *item.child(i);
        child.setCheckState(0, StateOf(check));
        SetSubtreeCheck(child, check);
    }
}

// Only direct children count, which matches the two-level tree SetRows builds.
bool CDataTransferTree::AnyChildChecked(const QTreeWidgetItem& item) {
    for (int i = 0; i < item.childCount(); ++i) {
        if (item.child(i)->checkState(0) == Qt::Checked)
            return true;
    }
    return false;
}

void CDataTransferTree::OnItemChanged(QTreeWidgetItem* item, int column) {
    // The guard stops the recursion that the setCheckState calls below would otherwise start.
    if (m_propagating || !item || column != 0)
        return;
    m_propagating = true;
    const bool check = item->checkState(0) == Qt::Checked;
    if (item->childCount() > 0)
        SetSubtreeCheck(*item, check);
    // The parent follows its children: with three programs under "Program", unchecking two of them
    // leaves "Program" checked, and unchecking the third unchecks it.
    if (QTreeWidgetItem* parent = item->parent())
        parent->setCheckState(0, StateOf(AnyChildChecked(*parent)));
    m_propagating = false;
    setCurrentItem(item);
    emit ChecksChanged();
}

// QTreeWidgetItemIterator visits an item, then its children, then the next sibling. The const_cast
// is there only because the iterator takes a non-const tree.
std::vector<QTreeWidgetItem*> CDataTransferTree::PreOrder() const {
    std::vector<QTreeWidgetItem*> items;
    for (QTreeWidgetItemIterator it(const_cast<CDataTransferTree*>(this)); *it; ++it)
        items.push_back(*it);
    return items;
}

void CDataTransferTree::SetAll(bool check) {
    // With the guard raised, nothing propagates, and none is needed, because every item gets the
    // same state.
    m_propagating = true;
    for (QTreeWidgetItem* item : PreOrder())
        item->setCheckState(0, StateOf(check));
    m_propagating = false;
    emit ChecksChanged();
}

void CDataTransferTree::CheckAllItems() {
    SetAll(true);
}

void CDataTransferTree::UncheckAllItems() {
    SetAll(false);
}

bool CDataTransferTree::AnyItemChecked() const {
    for (QTreeWidgetItem* item : PreOrder()) {
        if (item->checkState(0) == Qt::Checked)
            return true;
    }
    return false;
}

// Pre-order, so a section's row comes before the programs under it.
std::vector<TransferRow> CDataTransferTree::CheckedRows() const {
    std::vector<TransferRow> rows;
    for (QTreeWidgetItem* item : PreOrder()) {
        if (item->checkState(0) == Qt::Checked)
            rows.push_back(RowOf(*item));
    }
    return rows;
}

}  // namespace gui::common::dlg::transfer
