/*
 * Implements the in-place editing list. CComboListCtrl is a single-selection QTableWidget whose
 * cells open only through OpenCell, called from mousePressEvent. CInPlaceDelegate builds a
 * QComboBox or QLineEdit for the cell, stores the cell's text on it as a dynamic property and
 * loads it once. Every end of an edit goes through setModelData: Enter, Escape, a combo choice, a
 * scroll or CommitEdit. setModelData writes the cell once and reports the edit to the owner
 * through platform::SendMessage. The list tracks the open editor in m_editor so that CommitEdit
 * can end it and closeEditor can clear it.
 */
#include "gui/common/list/combolistctrl.h"

#include "gui/common/list/colorref.h"
#include "platform/message.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QValidator>

#include <algorithm>

namespace gui::common::list {

namespace {

// Properties of an open editor.
constexpr char kInitialText[] = "armdeckInitialText";
// Set once setEditorData has filled the editor.
constexpr char kLoaded[] = "armdeckLoaded";
// Set once the text has been written back. Any later commitData for the same editor then neither
// writes the cell nor reports to the owner again.
constexpr char kEnded[] = "armdeckEnded";
// Set by EndEdit. When true, setModelData writes the initial text back instead of the editor's
// text.
constexpr char kCancelled[] = "armdeckCancelled";

// Accepts a text only when every character is one of the set, so that typing
// and pasting follow the same rule.
class CValidCharsValidator : public QValidator {
public:
    CValidCharsValidator(QString chars, QObject* parent)
        : QValidator(parent), m_chars(std::move(chars)) {}

    // Returns Invalid at the first character outside the set, so QLineEdit refuses the whole
    // keystroke or paste. An empty input is Acceptable, and the cursor position is left untouched.
    State validate(QString& input, int& /*pos*/) const override {
        for (const QChar c : input) {
            if (!m_chars.contains(c))
                return Invalid;
        }
        return Acceptable;
    }

private:
    QString m_chars;
};

// Reads the current text of either editor kind. Any other widget gives an empty string.
QString EditorText(QWidget* editor) {
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(editor))
        return edit->text();
    return {};
}

}  // namespace

CInPlaceDelegate::CInPlaceDelegate(CComboListCtrl* list)
    : QStyledItemDelegate(list), m_list(list) {}

// A combo cell asks the owner for its choices with kComboItems, passing a pointer to a local list
// that the owner must fill during the call. The drop-down shows between 1 and kMaxComboRows rows:
// 25 choices show 10, and no choices still show 1.
QWidget* CInPlaceDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                        const QModelIndex& index) const {
    const int column = index.column();
    QWidget* editor = nullptr;
    if (m_list->IsComboColumn(column)) {
        QStringList items;
        platform::SendMessage(m_list->Owner(), msg::kComboItems,
                              static_cast<platform::WPARAM>(column),
                              reinterpret_cast<platform::LPARAM>(&items));
        auto* combo = new QComboBox(parent);
        combo->addItems(items);
        combo->setMaxVisibleItems(
            std::clamp(static_cast<int>(items.size()), 1, CComboListCtrl::kMaxComboRows));
        // createEditor is const, but the activated handler must call the non-const EndEdit.
        // Picking an item ends the edit at once as accepted.
        auto* self = const_cast<CInPlaceDelegate*>(this);
        connect(combo, &QComboBox::activated, self, [self, combo] { self->EndEdit(combo, false); });
        editor = combo;
    } else {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        // With an empty character set no validator is installed, so any text is taken.
        if (!m_list->ValidChars().isEmpty()) {
            edit->setValidator(new CValidCharsValidator(m_list->ValidChars(), edit));
            // inputRejected fires when the validator refuses a key or a paste, and the beep is the
            // only feedback.
            connect(edit, &QLineEdit::inputRejected, edit, [] { QApplication::beep(); });
        }
        editor = edit;
    }
    // The cell's text is kept on the editor because setEditorData may run again while editing, and
    // a cancel needs the old text.
    editor->setProperty(kInitialText, index.data(Qt::DisplayRole).toString());
    // Recorded so that CommitEdit can end this editor on a scroll or a clear. closeEditor resets
    // it.
    m_list->m_editor = editor;
    return editor;
}

void CInPlaceDelegate::setEditorData(QWidget* editor, const QModelIndex& /*index*/) const {
    // Only when the editor opens: a refresh of the cell must not overwrite
    // what is being typed.
    if (editor->property(kLoaded).toBool())
        return;
    editor->setProperty(kLoaded, true);
    const QString text = editor->property(kInitialText).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // An empty cell selects nothing. Otherwise the first item starting with the text is
        // chosen, and findText gives -1, meaning no selection, when none matches.
        combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findText(text, Qt::MatchStartsWith));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(text);
        // With the old value selected, the first keystroke replaces it.
        edit->selectAll();
    }
}

void CInPlaceDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (editor->property(kEnded).toBool())
        return;
    editor->setProperty(kEnded, true);
    // A cancel still goes through setData and OnEndLabelEdit, only with the unchanged initial
    // text.
    const QString text = editor->property(kCancelled).toBool()
                             ? editor->property(kInitialText).toString()
                             : EditorText(editor);
    model->setData(index, text, Qt::EditRole);
    // The owner is told only after the model already holds the new text.
    m_list->OnEndLabelEdit(index.row(), index.column(), text);
}

// The cancelled flag must be set before commitData, because setModelData reads it during that
// emit. closeEditor then reaches CComboListCtrl::closeEditor, which clears m_editor.
void CInPlaceDelegate::EndEdit(QWidget* editor, bool cancelled) {
    editor->setProperty(kCancelled, cancelled);
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Applies the list's per-cell colour hooks on top of the style defaults, and lets AdjustCellOption
// change anything last. An invalid colour leaves the default in place.
void CInPlaceDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QColor text = m_list->CellTextColor(index.row(), index.column());
    if (text.isValid())
        option->palette.setColor(QPalette::Text, text);
    const QColor background = m_list->CellBackground(index.row(), index.column());
    if (background.isValid())
        option->backgroundBrush = background;
    m_list->AdjustCellOption(*option, index);
}

// The view installs the delegate as an event filter on its editors. Escape and Return/Enter are
// consumed here, so the base filter's own handling of those keys never runs and both go through
// EndEdit. Other keys and events keep the base behaviour.
bool CInPlaceDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QWidget*>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
            case Qt::Key_Escape:
                EndEdit(editor, true);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                EndEdit(editor, false);
                return true;
            default:
                break;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

CComboListCtrl::CComboListCtrl(QWidget* parent)
    : QTableWidget(parent), m_delegate(new CInPlaceDelegate(this)) {
    setItemDelegate(m_delegate);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // With Qt's own edit triggers off, a cell opens only through OpenCell.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->hide();
    // Row height is the font height plus 6 pixels, so a 16-pixel font gives 22-pixel rows.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    // Columns may be made as narrow as the user or a list wants, down to
    // hidden.
    horizontalHeader()->setMinimumSectionSize(0);
    // Scrolling ends an open edit first, as it would take the focus away.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CComboListCtrl::CommitEdit);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CComboListCtrl::CommitEdit);
}

CComboListCtrl::~CComboListCtrl() = default;

void CComboListCtrl::AddReadOnlyColumn(int column) {
    m_readOnlyColumns.insert(column);
}

void CComboListCtrl::RemoveReadOnlyColumn(int column) {
    m_readOnlyColumns.erase(column);
}

void CComboListCtrl::AddComboColumn(int column) {
    m_comboColumns.insert(column);
}

void CComboListCtrl::AddReadOnlyRow(int row) {
    m_readOnlyRows.insert(row);
}

void CComboListCtrl::ClearReadOnlyRows() {
    m_readOnlyRows.clear();
}

// A cell is read-only when its column or its row is listed. Combo columns are not consulted here.
bool CComboListCtrl::IsCellReadOnly(int column, int row) const {
    return m_readOnlyColumns.count(column) != 0 || m_readOnlyRows.count(row) != 0;
}

// m_owner is a QPointer, so once the owner is destroyed, messages go to the parent.
QObject* CComboListCtrl::Owner() const {
    return m_owner ? m_owner.data() : parent();
}

// Out-of-range positions are clamped: column 7 in a 3-column table becomes 3, which appends. The
// alignment is also inserted into m_alignments at the same index, so that vector stays parallel to
// the columns for cells created later.
void CComboListCtrl::InsertColumn(int column, const QString& header, Qt::Alignment alignment,
                                  int width) {
    column = std::clamp(column, 0, columnCount());
    insertColumn(column);
    auto* headerItem = new QTableWidgetItem(header);
    // The given horizontal alignment is combined with vertical centring.
    headerItem->setTextAlignment(alignment | Qt::AlignVCenter);
    setHorizontalHeaderItem(column, headerItem);
    setColumnWidth(column, width);
    m_alignments.insert(m_alignments.begin() + column, alignment);
}

// The row index is clamped the same way. Only column 0 gets an item, with the first column's
// alignment; other cells stay without items until SetItemText creates them.
int CComboListCtrl::InsertItem(int row, const QString& text) {
    row = std::clamp(row, 0, rowCount());
    insertRow(row);
    auto* cell = new QTableWidgetItem(text);
    if (!m_alignments.empty())
        cell->setTextAlignment(m_alignments.front() | Qt::AlignVCenter);
    setItem(row, 0, cell);
    return row;
}

// Cells out of range are refused with false. A missing item is created with its column's stored
// alignment and counts as a change, even for empty text. An existing item is rewritten only when
// the text differs.
bool CComboListCtrl::SetItemText(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return false;
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem(text);
        if (column < static_cast<int>(m_alignments.size()))
            cell->setTextAlignment(m_alignments[column] | Qt::AlignVCenter);
        setItem(row, column, cell);
        return true;
    }
    if (cell->text() == text)
        return false;
    cell->setText(text);
    return true;
}

QString CComboListCtrl::GetItemText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

// Row data lives in Qt::UserRole of column 0's item, which is created empty if the row has none.
void CComboListCtrl::SetItemData(int row, qint64 data) {
    if (row < 0 || row >= rowCount())
        return;
    if (!item(row, 0))
        SetItemText(row, 0, QString());
    item(row, 0)->setData(Qt::UserRole, data);
}

// Rows without a column-0 item read as 0.
qint64 CComboListCtrl::GetItemData(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    return cell ? cell->data(Qt::UserRole).toLongLong() : 0;
}

// The index is stored in UserRole + 1 even when it lies outside the image list, but then no icon
// is shown. With three images, index 5 clears the icon, yet GetItemImage still returns 5.
void CComboListCtrl::SetItemImage(int row, int image) {
    if (row < 0 || row >= rowCount())
        return;
    if (!item(row, 0))
        SetItemText(row, 0, QString());
    QTableWidgetItem* cell = item(row, 0);
    cell->setData(Qt::UserRole + 1, image);
    cell->setIcon(image >= 0 && image < m_images.size() ? m_images[image] : QIcon());
}

int CComboListCtrl::GetItemImage(int row) const {
    const QTableWidgetItem* cell = item(row, 0);
    if (!cell)
        return -1;
    const QVariant image = cell->data(Qt::UserRole + 1);
    return image.isValid() ? image.toInt() : -1;
}

// An open editor is ended and written back first, so it is not left over a row that is removed.
void CComboListCtrl::DeleteAllItems() {
    CommitEdit();
    setRowCount(0);
}

// selectedRows is searched for its smallest row rather than taking the first entry.
int CComboListCtrl::FirstSelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& index : rows) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    return first;
}

// Column 0 keeps the style colour even when editable. Editable cells in other columns get
// kEditableTextColor, which ColorFromRef turns into blue.
QColor CComboListCtrl::CellTextColor(int row, int column) const {
    if (column > 0 && !IsCellReadOnly(column, row))
        return ColorFromRef(kEditableTextColor);
    return {};
}

// The base keeps the style background for every cell.
QColor CComboListCtrl::CellBackground(int /*row*/, int /*column*/) const {
    return {};
}

void CComboListCtrl::AdjustCellOption(QStyleOptionViewItem& /*option*/,
                                      const QModelIndex& /*index*/) const {}

// Ends the open edit as accepted, and does nothing when no editor is open.
void CComboListCtrl::CommitEdit() {
    if (m_editor)
        m_delegate->EndEdit(m_editor, false);
}

// m_editor is cleared only when it is the editor being closed, before the base closes it.
void CComboListCtrl::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editor == m_editor)
        m_editor = nullptr;
    QTableWidget::closeEditor(editor, hint);
}

// A press on empty space is accepted without reaching the base, so the selection and the current
// index stay as they were.
void CComboListCtrl::mousePressEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid()) {
        // Below the last row or beside the last column: the list keeps its
        // selection and focus.
        event->accept();
        return;
    }
    // The base runs first so that the current index reflects the press before the row check below.
    QTableWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
        return;
    // An edit opens only when editing is on and the current row is the pressed row. Shift and Ctrl
    // clicks only change the selection.
    if (!m_editLabels || currentIndex().row() != index.row())
        return;
    OpenCell(index.row(), index.column());
}

// A combo column opens only when wider than kMinComboWidth, so a 9-pixel column stays closed, and
// it ignores the read-only sets. Other columns skip read-only cells. A missing item is created
// first through SetItemText, so it gets the column's alignment.
void CComboListCtrl::OpenCell(int row, int column) {
    if (IsComboColumn(column)) {
        if (columnWidth(column) <= kMinComboWidth)
            return;
    } else if (IsCellReadOnly(column, row)) {
        return;
    }
    if (!item(row, column))
        SetItemText(row, column, QString());
    const QModelIndex index = model()->index(row, column);
    // Scrolling into view first places the editor over a visible cell.
    scrollTo(index);
    edit(index);
}

// The record exists only for the duration of this call, so the owner must not keep the pointer.
void CComboListCtrl::OnEndLabelEdit(int row, int column, const QString& text) {
    const ListEditRecord record{this, row, column, text};
    platform::SendMessage(Owner(), msg::kCellEdited, static_cast<platform::WPARAM>(m_controlId),
                          reinterpret_cast<platform::LPARAM>(&record));
}

}  // namespace gui::common::list
