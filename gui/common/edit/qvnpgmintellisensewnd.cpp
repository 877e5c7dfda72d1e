/*
 * The completion popup: a frameless tool-tip window that never takes the focus, holding a sorted
 * word list. The editor builds CQvnPgmIntelliSenseWnd, calls Create to fill, size, place and show
 * it, and passes keys to HandleKey. HandleKey hands typed characters back to the editor through
 * EditorKey, then narrows the list with SelectCurrentWord against the text from m_wordStart to the
 * caret. The list keeps a PgmTipWindow beside the popup, showing either the statement key's syntax
 * or the selected word's tooltip. Every way of hiding the popup hides that tip too and emits
 * Closed.
 */
#include "gui/common/edit/qvnpgmintellisensewnd.h"

#include "gui/common/edit/pgmeditrules.h"
#include "gui/common/edit/pgmtipwindow.h"
#include "gui/common/edit/qvnpgmeditctrl.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>

namespace gui::common::edit {
namespace {

// Page Up and Page Down move by this many rows, and the popup is sized to show at most this many.
constexpr int kVisibleRows = 8;
// This is the icon size and also the smallest row height Create allows.
constexpr int kImageSize = 16;

// The focused row shows its focus frame even though the list never holds
// the focus, so that a partial match is visible without being selected.
class FocusFrameDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt(option);
        const auto* view = qobject_cast<const QAbstractItemView*>(opt.widget);
        // SelectCurrentWord can make a row current without selecting it. Drawing the focus frame
        // on the current index is what shows that partial match.
        if (view && view->currentIndex() == index) {
            opt.state |= QStyle::State_HasFocus;
        }
        QStyledItemDelegate::paint(painter, opt, index);
    }
};

}  // namespace

CQvnPgmIntelliSenseLB::CQvnPgmIntelliSenseLB(CQvnPgmEditCtrl* edit, QWidget* parent)
    : QListWidget(parent), m_edit(edit), m_tip(new PgmTipWindow(this)) {
    setObjectName(QStringLiteral("intelliSenseList"));
    // The keyboard focus stays in the editor; keys arrive only through HandleKey.
    setFocusPolicy(Qt::NoFocus);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setIconSize(QSize(kImageSize, kImageSize));
    setItemDelegate(new FocusFrameDelegate(this));
    setUniformItemSizes(true);
    // The word start is fixed from the caret when the popup is built; later typing grows the typed
    // prefix from this point.
    m_wordStart = WordStartAt(edit->ProgramText(), edit->CaretOffset(), edit->Words());
    // Both signals are wired because SelectCurrentWord may move the current row without changing
    // the selection.
    connect(this, &QListWidget::itemSelectionChanged, this, &CQvnPgmIntelliSenseLB::UpdateTip);
    connect(this, &QListWidget::currentRowChanged, this, &CQvnPgmIntelliSenseLB::UpdateTip);
}

CQvnPgmIntelliSenseLB::~CQvnPgmIntelliSenseLB() = default;

// Tries the character at the caret, then the one before it; the first that is not a delimiter
// gives its word's start, capped at the caret. Example: "GO PO" with the caret at 5 skips 5 (out
// of range), finds 'O' at 4, and returns 3. With delimiters on both sides the caret itself is
// returned, an empty prefix.
int CQvnPgmIntelliSenseLB::WordStartAt(const QString& text, int caret, const WordRules& words) {
    for (int at : {caret, caret - 1}) {
        if (at < 0 || at >= text.size() || words.IsDelimiter(text[at])) {
            continue;
        }
        int start = 0;
        int end = 0;
        words.WordAt(text, at, &start, &end);
        return std::min(start, caret);
    }
    return caret;
}

// Gives the x of the first item's text, right of its icon, in list coordinates, as the style lays
// it out. Create subtracts it so the listed text starts under the edited word. An empty list gives
// 0.
int CQvnPgmIntelliSenseLB::TextOffset() const {
    if (count() == 0) {
        return 0;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualItemRect(item(0));
    option.icon = item(0)->icon();
    option.text = item(0)->text();
    option.features |= QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
    option.decorationSize = iconSize();
    const QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    return viewport()->mapTo(this, text.topLeft()).x();
}

void CQvnPgmIntelliSenseLB::Fill(const std::vector<CQvnPgmIntelliSenseData>& rows,
                                 const QIcon& image) {
    m_rows = rows;
    // The sort is case-insensitive and stable, so words equal but for case keep their m_completion
    // order. Items are added in m_rows order, so item indices match RowData indices.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const auto& a, const auto& b) {
        return a.word.compare(b.word, Qt::CaseInsensitive) < 0;
    });
    clear();
    for (const CQvnPgmIntelliSenseData& row : m_rows) {
        addItem(new QListWidgetItem(image, row.word));
    }
}

int CQvnPgmIntelliSenseLB::SelectedRow() const {
    const QList<QListWidgetItem*> items = selectedItems();
    return items.isEmpty() ? -1 : row(items.first());
}

void CQvnPgmIntelliSenseLB::SelectRow(int row) {
    if (row < 0 || row >= count()) {
        return;
    }
    // ClearAndSelect makes the row both current and selected; rows out of range are ignored.
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
    scrollToItem(item(row));
}

void CQvnPgmIntelliSenseLB::SelectCurrentWord() {
    const QString typed =
        m_edit->ProgramText().mid(m_wordStart, m_edit->CaretOffset() - m_wordStart);
    QStringList words;
    for (const CQvnPgmIntelliSenseData& row : m_rows) {
        words << row.word;
    }
    // A full choice gets selected. Otherwise only the focus frame marks the nearest word, with
    // nothing selected, so Tab or Enter will not insert it.
    const ListChoice choice = edit::SelectCurrentWord(words, typed);
    if (choice.selected >= 0) {
        SelectRow(choice.selected);
        return;
    }
    clearSelection();
    if (count() > 0) {
        setCurrentRow(choice.focused, QItemSelectionModel::NoUpdate);
        scrollToItem(item(choice.focused));
    }
    // Called outright because clearing an empty selection on an unchanged row fires neither
    // connected signal.
    UpdateTip();
}

void CQvnPgmIntelliSenseLB::UpdateTip() {
    QWidget* popup = window();
    // Nothing is shown before the popup is visible. This is why Create shows the window before its
    // first SelectCurrentWord.
    if (m_rows.empty() || !popup->isVisible()) {
        return;
    }
    const int selected = SelectedRow();
    const QString& key = m_rows.front().key;
    QString tip;
    int row = -1;
    int scroll = 0;
    // A key longer than one character puts the statement's syntax beside the current row (row 0 if
    // none is current). Otherwise the tip shows the selected word's tooltip, moved right by the
    // scroll bar's width when it is visible.
    if (key.size() > 1) {
        // The statement's syntax stays beside its options.
        m_edit->LookupTooltip(key, &tip);
        row = std::max(0, currentRow());
    } else if (selected >= 0) {
        m_edit->LookupTooltip(m_rows[size_t(selected)].word, &tip);
        row = selected;
        scroll = verticalScrollBar()->isVisible() ? verticalScrollBar()->width() : 0;
    }
    if (tip.isEmpty()) {
        m_tip->HideTip();
        return;
    }
    // The same text already on screen is left where it is, even if the row moved.
    if (tip == m_tip->ShownText() && m_tip->isVisible()) {
        return;
    }
    const QRect rowRect = visualItemRect(item(row));
    const QPoint at(popup->frameGeometry().right() + scroll,
                    popup->geometry().top() + std::max(0, rowRect.top()));
    m_tip->ShowTip(tip, at);
}

CQvnPgmIntelliSenseWnd::CQvnPgmIntelliSenseWnd(CQvnPgmEditCtrl* edit)
    : QFrame(edit, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
      m_edit(edit),
      m_list(new CQvnPgmIntelliSenseLB(edit, this)) {
    setObjectName(QStringLiteral("intelliSenseWnd"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addWidget(m_list);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] {
        // Closing goes through the editor so its popup pointer is cleared as well.
        InsertSelected();
        m_edit->CloseIntelliSense();
    });
}

bool CQvnPgmIntelliSenseWnd::Create(const std::vector<CQvnPgmIntelliSenseData>& rows,
                                    const QPoint& screenPoint, int lineHeight, const QFont& font,
                                    const QIcon& image) {
    if (rows.empty()) {
        return false;
    }
    m_list->setFont(font);
    m_list->Fill(rows, image);
    const int rowHeight = std::max(m_list->sizeHintForRow(0), kImageSize);
    const int shown = std::min(int(rows.size()), kVisibleRows);
    // The width is the widest word plus 8, plus the scroll bar when there are more than
    // kVisibleRows rows. Example: 20 rows of height 18 with a frame width of 1 give a height of
    // 8*18 + 2 + 4 = 150.
    int width = m_list->sizeHintForColumn(0) + 8;
    if (int(rows.size()) > kVisibleRows) {
        width += m_list->verticalScrollBar()->sizeHint().width();
    }
    const QSize size(width + 2 * frameWidth() + 2, shown * rowHeight + 2 * frameWidth() + 4);
    resize(size);
    // The words line up with the caret, one line below it; where the
    // screen ends the popup opens to the left or above.
    QPoint at(screenPoint.x() - m_list->mapTo(this, QPoint()).x() - m_list->TextOffset(),
              screenPoint.y() + lineHeight);
    const QScreen* screen = QGuiApplication::screenAt(screenPoint);
    if (screen) {
        const QRect work = screen->availableGeometry();
        if (at.x() + size.width() > work.right()) {
            // At the screen's right edge the popup ends at the word's start instead; at the bottom
            // it ends at the word line's top, opening above it.
            at.setX(screenPoint.x() - size.width());
        }
        if (at.y() + size.height() > work.bottom()) {
            at.setY(screenPoint.y() - size.height());
        }
    }
    move(at);
    show();
    m_list->SelectCurrentWord();
    return true;
}

void CQvnPgmIntelliSenseWnd::InsertSelected() {
    const int row = m_list->SelectedRow();
    if (row < 0) {
        return;
    }
    // The typed prefix, from the word start to the caret, is replaced by the chosen word; with no
    // selected row nothing happens.
    m_edit->ReplaceRange(m_list->WordStart(), m_edit->CaretOffset(), m_list->RowData(row).word);
}

void CQvnPgmIntelliSenseWnd::Close() {
    m_list->TipWindow()->HideTip();
    hide();
}

void CQvnPgmIntelliSenseWnd::hideEvent(QHideEvent* event) {
    // The tip is hidden here as well, so a hide that does not go through Close still takes the tip
    // down.
    m_list->TipWindow()->HideTip();
    QFrame::hideEvent(event);
    emit Closed();
}

// Returns true when the key is used up here, and false when the editor should still handle it. The
// QPointer catches the popup being destroyed while the editor handles the key.
bool CQvnPgmIntelliSenseWnd::HandleKey(QKeyEvent* event) {
    QPointer<CQvnPgmIntelliSenseWnd> self(this);
    const int key = event->key();
    const bool modifiers =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modifiers) {
        m_edit->CloseIntelliSense();
        return false;
    }
    switch (key) {
        case Qt::Key_Escape:
            m_edit->CloseIntelliSense();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Insertion needs a selected row; a row that is only focused does not count.
            if (m_list->SelectedRow() >= 0) {
                InsertSelected();
                m_edit->CloseIntelliSense();
                return true;
            }
            m_edit->CloseIntelliSense();
            return false;  // the editor inserts the tab or the new line
        case Qt::Key_Delete:
            m_edit->CloseIntelliSense();
            return false;
        case Qt::Key_Backspace:
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const int line = m_edit->CaretLine();
            m_edit->EditorKey(event);
            if (!self) {
                return true;
            }
            // The popup closes once the caret reaches or passes the word start, or leaves the
            // line. Example: with the word start at 10 and the caret at 11, Backspace moves the
            // caret to 10 and closes the popup. Otherwise the list narrows again.
            if (m_edit->CaretOffset() <= m_list->WordStart() || m_edit->CaretLine() != line) {
                m_edit->CloseIntelliSense();
            } else {
                m_list->SelectCurrentWord();
            }
            return true;
        }
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End: {
            const int last = m_list->count() - 1;
            const int current = m_list->currentRow();
            int row = current;
            switch (key) {
                case Qt::Key_Up:
                    // With nothing selected, Up or Down first selects the focused row instead of
                    // moving. Example: row 3 focused but unselected becomes selected on Down, and
                    // the next Down selects row 4.
                    row = m_list->SelectedRow() < 0 ? current : current - 1;
                    break;
                case Qt::Key_Down:
                    row = m_list->SelectedRow() < 0 ? current : current + 1;
                    break;
                case Qt::Key_PageUp:
                    row = current - kVisibleRows;
                    break;
                case Qt::Key_PageDown:
                    row = current + kVisibleRows;
                    break;
                case Qt::Key_Home:
                    row = 0;
                    break;
                default:
                    row = last;
                    break;
            }
            m_list->SelectRow(std::clamp(row, 0, last));
            return true;
        }
        default:
            break;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || !typed[0].isPrint()) {
        // Of text that is not a single printable character, only a tab is used up; other keys
        // reach the editor.
        return typed == u"\t";  // a tab is ignored; other keys go on
    }
    // A character goes to the editor as typed and narrows the list (a comma
    // closes the popup there).
    m_edit->EditorKey(event);
    // The editor may have closed the popup while handling the key, as a comma does, so the list
    // narrows only if the popup is still alive and visible.
    if (self && isVisible() && typed[0] != u',') {
        m_list->SelectCurrentWord();
    }
    return true;
}

}  // namespace gui::common::edit
