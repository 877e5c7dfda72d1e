/*
 * Implements the grid delegate, which reads a cell's kind, choices, editor kind and check texts
 * from the model's custom roles and writes back only through setData. Text and choice cells use
 * in-place editors made in createEditor and filled and read by setEditorData and setModelData.
 * Check and address cells get no editor; editorEvent handles them instead, toggling the check
 * value or opening the address dialog. paint draws check cells as a box over the normal item
 * background and address cells with a button whose rectangle, from ButtonRect, is also used for
 * the click test. eventFilter turns Enter in an editor into a commit, a close and the EnterPressed
 * signal.
 */
#include "gui/common/grid/customgriditem.h"

#include "gui/common/dlg/connect/inputipdlg.h"
#include "gui/common/grid/customgridctrl.h"
#include "gui/common/grid/gepgridctrl.h"
#include "gui/common/guardeddialog.h"
#include "gui/common/widget/numberedits.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace gui::common::grid {

namespace {

CellKind KindOf(const QModelIndex& index) {
    // The kind travels as an int in kCellKindRole, and a model that does not answer that role
    // yields 0, which is kText.
    return static_cast<CellKind>(index.data(kCellKindRole).toInt());
}

bool IsEditable(const QModelIndex& index) {
    // This reads the model's flags, so a cell the grid reports as not editable gets no toggle and
    // no dialog.
    return index.flags().testFlag(Qt::ItemIsEditable);
}

// Hands a text to the model unless the cell already shows it, so that
// opening and closing an editor leaves no undo step.
void Store(QAbstractItemModel* model, const QModelIndex& index, const QString& text) {
    if (text != index.data(Qt::EditRole).toString())
        model->setData(index, text, Qt::EditRole);
}

}  // namespace

QRect CCustomGridCheckItem::BoxRect(const QRect& cell) {
    // The side is the cell height less 4, capped at 16 and never below 6: a 24-pixel cell gives
    // 16, an 18-pixel cell gives 14 and an 8-pixel cell gives 6.
    const int side = std::max(std::min(cell.height() - 4, 16), 6);
    return {cell.center().x() - side / 2, cell.center().y() - side / 2, side, side};
}

QString CCustomGridCheckItem::Toggled(const QString& value, const QString& checked,
                                      const QString& unchecked) {
    // Any value other than the checked text, an empty one included, toggles to checked.
    return value == checked ? unchecked : checked;
}

CCustomGridItem::CCustomGridItem(QObject* parent) : QStyledItemDelegate(parent) {}

QRect CCustomGridItem::ButtonRect(const QRect& cell) {
    const int side = cell.height();
    // QRect::right is the last pixel, hence the +1. A cell at x 100 that is 80 wide and 20 high
    // gets a 20-pixel button spanning x 160 to 179.
    return {cell.right() - side + 1, cell.top(), side, cell.height()};
}

QWidget* CCustomGridItem::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
                                       const QModelIndex& index) const {
    using widget::CLimitStringEdit;
    using widget::CNumberEdit;
    switch (KindOf(index)) {
        case CellKind::kChoice: {
            auto* combo = new QComboBox(parent);
            // The choices are added in the order the model gives them.
            combo->addItems(index.data(kChoicesRole).toStringList());
            return combo;
        }
        case CellKind::kCheck:
        case CellKind::kIp:
            // These cells get no in-place editor and change through editorEvent instead.
            return nullptr;
        case CellKind::kText:
            break;
    }
    const auto number = [parent](CNumberEdit::Mode mode) {
        auto* edit = new CNumberEdit(parent);
        edit->SetMode(mode);
        return edit;
    };
    // An editor kind with no case here falls back to a plain QLineEdit.
    switch (index.data(kEditorKindRole).toInt()) {
        case kEditString:
            return new CLimitStringEdit(CLimitStringEdit::kAny, parent);
        case kEditReal:
            return number(CNumberEdit::kReal);
        case kEditInteger:
            return number(CNumberEdit::kInteger);
        case kEditOctal:
            return number(CNumberEdit::kOctal);
        case kEditIdentifier:
            return new CLimitStringEdit(CLimitStringEdit::kIdentifier, parent);
        case kEditHalfWidth:
            return new CLimitStringEdit(CLimitStringEdit::kHalfWidth, parent);
        default:
            return new QLineEdit(parent);
    }
}

void CCustomGridItem::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A text not found in the list (findText gives -1) selects the first entry.
        combo->setCurrentIndex(std::max(combo->findText(text), 0));
        // The property marks the first fill, so a later setEditorData on the same editor does not
        // open the list again.
        if (!combo->property("shown").toBool()) {
            combo->setProperty("shown", true);
            // The list opens with the editor, as a drop-down cell does.
            QMetaObject::invokeMethod(combo, &QComboBox::showPopup, Qt::QueuedConnection);
        }
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        // While m_startEmpty is set the editor opens blank, so the typed character that started
        // the edit replaces the value instead of being added to it.
        edit->setText(m_startEmpty ? QString() : text);
    }
}

void CCustomGridItem::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    // Both editor types commit through Store, so closing an editor whose text is unchanged adds no
    // undo step.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        Store(model, index, combo->currentText());
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        Store(model, index, edit->text());
}

void CCustomGridItem::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    const CellKind kind = KindOf(index);
    if (kind != CellKind::kCheck) {
        QStyleOptionViewItem textOption = option;
        // The text area ends one pixel left of the button, so text never runs under it.
        if (kind == CellKind::kIp)
            textOption.rect.setRight(ButtonRect(option.rect).left() - 1);
        QStyledItemDelegate::paint(painter, textOption, index);
        if (kind == CellKind::kIp) {
            QStyleOptionButton button;
            button.rect = ButtonRect(option.rect);
            button.text = QStringLiteral("...");
            button.state = QStyle::State_Enabled | QStyle::State_Raised;
            const QWidget* widget = option.widget;
            // The view's style is used when the option names a widget, and the application style
            // otherwise.
            QStyle* style = widget ? widget->style() : QApplication::style();
            style->drawControl(QStyle::CE_PushButton, &button, painter, widget);
        }
        return;
    }
    // The check cell: background and selection as any cell, then the box.
    QStyleOptionViewItem background = option;
    // initStyleOption fills in the selection and background state. The text is then cleared so the
    // value itself is not printed under the box.
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const QStringList texts = index.data(kCheckTextsRole).toStringList();
    QStyleOptionButton box;
    box.rect = CCustomGridCheckItem::BoxRect(option.rect);
    box.state = QStyle::State_Enabled;
    // The box is drawn checked only when the value equals the first check text; with no check
    // texts it stays unchecked.
    box.state |= !texts.isEmpty() && index.data(Qt::EditRole).toString() == texts[0]
                     ? QStyle::State_On
                     : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, widget);
}

bool CCustomGridItem::editorEvent(QEvent* event, QAbstractItemModel* model,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    const CellKind kind = KindOf(index);
    // Cells of other kinds, and check or address cells that cannot be edited, get the default
    // handling.
    if ((kind != CellKind::kCheck && kind != CellKind::kIp) || !IsEditable(index))
        return QStyledItemDelegate::editorEvent(event, model, option, index);

    // dynamic_cast leaves mouse null for key and other events, so the tests below read mouse
    // members only after checking it.
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    const auto* key =
        event->type() == QEvent::KeyPress ? static_cast<const QKeyEvent*>(event) : nullptr;
    if (kind == CellKind::kCheck) {
        // The left and right buttons both toggle, and they do so on the press rather than the
        // release.
        const bool click =
            event->type() == QEvent::MouseButtonPress && mouse &&
            (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton);
        const bool space = key && key->key() == Qt::Key_Space;
        if (!click && !space)
            return false;
        const QStringList texts = index.data(kCheckTextsRole).toStringList();
        // Without both texts there is nothing to toggle to, so the event is left unhandled.
        if (texts.size() < 2)
            return false;
        // This calls setData directly rather than Store, so each toggle is one undo step.
        model->setData(
            index,
            CCustomGridCheckItem::Toggled(index.data(Qt::EditRole).toString(), texts[0], texts[1]),
            Qt::EditRole);
        return true;
    }
    // The dialog opens on a left-button release inside the button rectangle, a double click
    // anywhere in the cell, or F2 or Space.
    const bool button = event->type() == QEvent::MouseButtonRelease && mouse &&
                        mouse->button() == Qt::LeftButton &&
                        ButtonRect(option.rect).contains(mouse->position().toPoint());
    const bool open = event->type() == QEvent::MouseButtonDblClick ||
                      (key && (key->key() == Qt::Key_F2 || key->key() == Qt::Key_Space));
    if (!button && !open)
        return false;
    OpenAddressDialog(const_cast<QWidget*>(option.widget), model, index);
    return true;
}

void CCustomGridItem::OpenAddressDialog(QWidget* parent, QAbstractItemModel* model,
                                        const QModelIndex& index) {
    // The persistent index follows the cell while the modal dialog runs. If the row disappears
    // meanwhile the index becomes invalid and nothing is written.
    const QPersistentModelIndex cell(index);
    QString text = index.data(Qt::EditRole).toString();
    const QString shown = text;
    if (text.isEmpty())
        text = QString::fromLatin1(kDefaultAddress);
    // The QPointer becomes null if the parent widget is destroyed during the dialog, so focus is
    // given back only to a widget that still exists.
    QPointer<QWidget> owner(parent);
    GuardedDialog<dlg::CInputIPDlg> dialog(parent);
    // The address is parsed and formatted with GepTraits, so the text written back follows that
    // format.
    dialog->SetAddress(GepTraits::ParseAddress(text));
    const bool accepted = dialog.Exec() == QDialog::Accepted;
    if (!cell.isValid())
        return;
    // Even a cancelled dialog counts as an edit of the cell (one undo step).
    model->setData(cell, accepted ? GepTraits::AddressText(dialog->Address()) : shown, Qt::EditRole);
    if (owner)
        owner->setFocus();
}

bool CCustomGridItem::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* editor = qobject_cast<QWidget*>(object);
        // Only Return and Enter in an editor widget are caught here; every other event goes to the
        // base filter.
        if (editor && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            const bool up = key->modifiers().testFlag(Qt::ShiftModifier);
            // The order matters. The value is committed first, then the editor is closed with
            // NoHint so the view does not move the current cell itself, and then EnterPressed lets
            // the table move down, or up with Shift.
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            emit EnterPressed(up);
            // Consuming the key keeps it from also reaching the editor or the view.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace gui::common::grid
