/*
 * Builds the three widgets of the function selector form from the parsed catalogue: a flat list, a
 * category tree, and a grid of input boxes. The list and the tree reload the catalogue each time
 * they fill. Each keeps every row's entry kind under kKindRole and reports each change of its
 * current row through EntryChosen. Enter pressed in either one asks the form to search, through
 * FindRequested. SetTemplate rebuilds the input grid from the placeholders of the chosen form, and
 * the boxes' values, in the same order, feed BuildInsertText.
 */
#include "gui/common/panel/functionselector/functionselectordlgs.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace gui::common::panel {

namespace {

// Item data role that holds a row's CatalogueKind as an int. The tree also gives its category rows
// 0 here, which reads back as kPlainEntry.
constexpr int kKindRole = Qt::UserRole;

// Reads and parses the catalogue afresh on every call, so each fill sees the current text. An
// unreadable catalogue gives an empty vector and so an empty view.
std::vector<CatalogueLine> LoadedCatalogue() {
    QString text;
    if (!LoadFunctionCatalogue(&text))
        return {};
    return ParseCatalogue(text);
}

// Enter asks for the next match; Esc does nothing.
bool IsFindKey(QEvent* event, bool* swallow) {
    // Only key presses count. Any other event returns false with swallow left as the caller set
    // it.
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    *swallow = key == Qt::Key_Escape;
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A vertical layout with no margins, so the single child fills the widget edge to edge.
QVBoxLayout* BareLayout(QWidget* widget) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

}  // namespace

// ---- the list

CAlphabeticDlg::CAlphabeticDlg(QWidget* parent) : QWidget(parent), m_list(new QListWidget(this)) {
    m_list->setObjectName(QStringLiteral("functionList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Return, Enter and Esc on the list go through eventFilter before the list's own key handling.
    m_list->installEventFilter(this);
    BareLayout(this)->addWidget(m_list);
    connect(m_list, &QListWidget::currentRowChanged, this, &CAlphabeticDlg::OnItemChanged);
    FillList(QString());
}

void CAlphabeticDlg::FillList(const QString& filter) {
    // Blocks currentRowChanged while the list is cleared and refilled, so no EntryChosen fires for
    // the rows passing by. The form re-sends the selection afterwards through
    // ShowSelectedTemplate.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const CatalogueItem& item : CatalogueListItems(LoadedCatalogue(), filter)) {
        auto* row = new QListWidgetItem(item.text, m_list);
        row->setData(kKindRole, int(item.kind));
    }
    // Leaves no row current, so GetSelectedKind gives -1 and FindNext starts from the second row.
    m_list->setCurrentRow(-1);
}

bool CAlphabeticDlg::FindNext(const QString& text) {
    const int count = m_list->count();
    const int selected = m_list->currentRow();
    // Nothing selected: from the second item, without going round.
    const int first = selected < 0 ? 1 : selected + 1;
    // Example with five rows: with row 3 selected, first is 4 and there are five steps, visiting
    // rows 4, 0, 1, 2 and 3. With nothing selected, first is 1 and there are four steps, visiting
    // rows 1 to 4.
    const int steps = selected < 0 ? count - 1 : count;
    for (int step = 0; step < steps; ++step) {
        // The max keeps the modulo off zero. With no rows, steps is 0 or -1 and the loop never
        // runs.
        const int row = (first + step) % std::max(count, 1);
        if (m_list->item(row)->text().contains(text)) {
            m_list->setCurrentRow(row);
            m_list->scrollToItem(m_list->item(row));
            return true;
        }
    }
    return false;
}

QString CAlphabeticDlg::GetSelectedText() const {
    const QListWidgetItem* item = m_list->currentItem();
    // Trimming drops the indent that CatalogueListItems gives forms under their keyword, so the
    // text is the form as the catalogue shows it.
    return item ? item->text().trimmed() : QString();
}

int CAlphabeticDlg::GetSelectedKind() const {
    const QListWidgetItem* item = m_list->currentItem();
    // -1 when no row is current, which OnItemChanged treats like a heading.
    return item ? item->data(kKindRole).toInt() : -1;
}

void CAlphabeticDlg::ShowSelectedTemplate() {
    OnItemChanged();
}

void CAlphabeticDlg::OnItemChanged() {
    const int kind = GetSelectedKind();
    // A heading and an empty selection both clear the input boxes. Plain, one-line and form rows
    // send their text as an insertable form.
    if (kind < 0 || kind == kKeywordHeading)
        emit EntryChosen(QString(), false);
    else
        emit EntryChosen(GetSelectedText(), true);
}

bool CAlphabeticDlg::eventFilter(QObject* watched, QEvent* event) {
    bool swallow = false;
    if (IsFindKey(event, &swallow)) {
        emit FindRequested();
        return true;
    }
    // Return or Enter has already become a find request and been consumed. Esc is consumed with
    // nothing done, and every other event goes on to the base filter.
    return swallow || QWidget::eventFilter(watched, event);
}

// ---- the tree

CCategorizedDlg::CCategorizedDlg(QWidget* parent) : QWidget(parent), m_tree(new QTreeWidget(this)) {
    m_tree->setObjectName(QStringLiteral("functionTree"));
    m_tree->setHeaderHidden(true);
    // Long forms scroll sideways instead of being cut short.
    m_tree->setProperty("scrollsAcross", true);
    // Columns sized to their contents, with no stretch on the last one, let a wide row widen the
    // column so the view scrolls sideways.
    m_tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tree->header()->setStretchLastSection(false);
    m_tree->setRootIsDecorated(true);
    m_tree->installEventFilter(this);
    BareLayout(this)->addWidget(m_tree);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &CCategorizedDlg::OnSelChanged);
}

void CCategorizedDlg::FillTree() {
    const QSignalBlocker blocker(m_tree);
    m_tree->clear();
    QTreeWidgetItem* category = nullptr;
    QTreeWidgetItem* parent = nullptr;
    QString previous;
    for (const CatalogueLine& line : LoadedCatalogue()) {
        // A new top-level item starts whenever the category differs from the line before. A
        // category that returns after another one therefore gets a second item.
        if (!category || line.category != previous) {
            category = new QTreeWidgetItem(m_tree, {line.category});
            // Category rows carry 0, kPlainEntry, so OnSelChanged never treats them as insertable.
            category->setData(0, kKindRole, 0);
            parent = category;
            previous = line.category;
        }
        switch (line.kind) {
            case kKeywordHeading:
            case kOneLineEntry: {
                auto* item = new QTreeWidgetItem(category, {line.Shown()});
                item->setData(0, kKindRole, int(line.kind));
                // Headings and one-line entries sit under the category and become the parent of
                // the forms that follow them.
                parent = item;
                break;
            }
            case kFormEntry:
                new QTreeWidgetItem(parent, {line.Shown()});
                // The new item is appended as the parent's last child, so its kind is set through
                // child(childCount() - 1). Consecutive forms become siblings under the same
                // parent.
                parent->child(parent->childCount() - 1)->setData(0, kKindRole, int(kFormEntry));
                break;
            // Plain entries are marked as forms, so choosing one makes it insertable. Resetting
            // parent to the category keeps a later form from nesting under the keyword before it.
            default: {
                auto* item = new QTreeWidgetItem(category, {line.Shown()});
                item->setData(0, kKindRole, int(kFormEntry));
                parent = category;
                break;
            }
        }
    }
    // Selecting the first category sends no EntryChosen while the blocker is alive. Clearing
    // m_needsFilling keeps UpdateListView from filling the tree again.
    m_tree->setFocus();
    if (m_tree->topLevelItemCount() > 0)
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
    m_needsFilling = false;
}

bool CCategorizedDlg::FindNext(const QString& text) {
    QTreeWidgetItem* start = m_tree->currentItem();
    if (!start)
        return false;
    // Display order, into the children of every item.
    const auto next = [this](QTreeWidgetItem* item) -> QTreeWidgetItem* {
        // Steps in display order: the first child if there is one, else the next sibling of the
        // item or of its nearest ancestor that has one. Past the last item the walk wraps to the
        // first top-level item, so from the last form of the last category it returns to the first
        // category.
        if (item->childCount() > 0)
            return item->child(0);
        for (QTreeWidgetItem* at = item; at; at = at->parent()) {
            QTreeWidgetItem* parent = at->parent();
            const int index = parent ? parent->indexOfChild(at) : m_tree->indexOfTopLevelItem(at);
            const int siblings = parent ? parent->childCount() : m_tree->topLevelItemCount();
            if (index + 1 < siblings)
                return parent ? parent->child(index + 1) : m_tree->topLevelItem(index + 1);
        }
        return m_tree->topLevelItem(0);
    };
    // Stops on reaching start again, so each other item is checked once and start itself is not
    // checked.
    for (QTreeWidgetItem* item = next(start); item && item != start; item = next(item)) {
        if (item->text(0).contains(text)) {
            m_tree->setCurrentItem(item);
            m_tree->scrollToItem(item);
            return true;
        }
    }
    return false;
}

QString CCategorizedDlg::GetSelectedText() const {
    const QTreeWidgetItem* item = m_tree->currentItem();
    return item ? item->text(0) : QString();
}

void CCategorizedDlg::ShowSelectedTemplate() {
    OnSelChanged();
}

void CCategorizedDlg::OnSelChanged() {
    const QTreeWidgetItem* item = m_tree->currentItem();
    const int kind = item ? item->data(0, kKindRole).toInt() : -1;
    // Forms, including plain entries that FillTree marks as forms, and one-line entries are
    // insertable. Headings and categories clear the boxes.
    if (kind == kFormEntry || kind == kOneLineEntry)
        emit EntryChosen(item->text(0), true);
    else
        emit EntryChosen(QString(), false);
}

bool CCategorizedDlg::eventFilter(QObject* watched, QEvent* event) {
    bool swallow = false;
    if (IsFindKey(event, &swallow)) {
        emit FindRequested();
        return true;
    }
    return swallow || QWidget::eventFilter(watched, event);
}

// ---- the input boxes

CFunctionDataInputDlg::CFunctionDataInputDlg(QWidget* parent)
    : QWidget(parent), m_scroll(new QScrollArea(this)), m_fields(new QWidget) {
    // Resizable scroll content lets the grid take the pane's width. The height is held only at the
    // minimum that SetTemplate sets.
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidget(m_fields);
    auto* grid = new QGridLayout(m_fields);
    grid->setContentsMargins(10, 5, 20, 5);
    grid->setVerticalSpacing(5);
    // Column 1, which holds the boxes, takes all spare width.
    grid->setColumnStretch(1, 1);
    BareLayout(this)->addWidget(m_scroll);
}

void CFunctionDataInputDlg::ClearFields() {
    // Deleting the widgets also takes them out of the grid. The minimum height goes back to 0, so
    // an empty form takes no room.
    qDeleteAll(m_labels);
    qDeleteAll(m_edits);
    m_labels.clear();
    m_edits.clear();
    m_scroll->setMinimumHeight(0);
}

void CFunctionDataInputDlg::SetTemplate(const QString& form) {
    ClearFields();
    auto* grid = static_cast<QGridLayout*>(m_fields->layout());
    const QStringList names = SplitPlaceholders(form);
    for (int row = 0; row < names.size(); ++row) {
        // A label shows "&" only when it is doubled.
        auto* label = new QLabel(QString(names[row]).replace(u'&', QLatin1String("&&")), m_fields);
        label->setTextFormat(Qt::PlainText);
        auto* edit = new QLineEdit(m_fields);
        edit->setObjectName(QStringLiteral("field%1").arg(row));
        // With the buddy set, the label's mnemonic moves focus to its box.
        label->setBuddy(edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(edit, row, 1);
        m_labels << label;
        m_edits << edit;
    }
    // A stretching row after the last field keeps the fields at the top instead of spreading them
    // over the height.
    grid->setRowStretch(int(names.size()), 1);
    // Every field of the form shows without scrolling while the pane has
    // the room; a pane made smaller than that scrolls them.
    // (The new rows show only once the event loop runs: their heights are
    // taken from the rows themselves.)
    const QMargins margins = grid->contentsMargins();
    int height = margins.top() + margins.bottom();
    for (int row = 0; row < m_edits.size(); ++row)
        height += std::max(m_labels[row]->sizeHint().height(), m_edits[row]->sizeHint().height()) +
                  (row > 0 ? grid->verticalSpacing() : 0);
    // Example: two rows whose taller hints are 22 each, with margins of 5 and 5 and spacing of 5,
    // give 10 + 22 + 27 = 59.
    m_scroll->setMinimumHeight(height);
}

QString CFunctionDataInputDlg::BuildInsertText(const QString& form) const {
    QStringList values;
    // The boxes are in placeholder order, so the values line up with the placeholders that
    // panel::BuildInsertText fills.
    for (const QLineEdit* edit : m_edits)
        values << edit->text();
    return panel::BuildInsertText(form, values);
}

}  // namespace gui::common::panel
