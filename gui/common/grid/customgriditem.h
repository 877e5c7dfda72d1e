#pragma once

// The one delegate of every grid. It edits a cell by the kind the model
// gives it (gui/common/grid/customgridctrl.h): text cells with the number
// and string edits of gui/common/widget/numberedits.h, choice cells with a
// drop-down list, check cells painted as a box and toggled by a click or
// Space, and IP address cells with a button that opens the address dialog.
// Every change reaches the model through setData, the grid's one path for a
// user's edit (undo record, normalisation, change marks).

#include <QStyledItemDelegate>

namespace gui::common::grid {

// Drawing and toggling of a check cell.
struct CCustomGridCheckItem {
    // The box: a square of the row's height less 4, centred in the cell.
    static QRect BoxRect(const QRect& cell);
    // The value after a toggle: the checked text unless it was checked.
    static QString Toggled(const QString& value, const QString& checked, const QString& unchecked);
};

class CCustomGridItem : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CCustomGridItem(QObject* parent = nullptr);

    // The address dialog's start for an empty cell.
    static constexpr const char* kDefaultAddress = "192.168.0.2";
    // The button of an IP address cell, at its right edge.
    static QRect ButtonRect(const QRect& cell);
    // While set, a text editor opens empty (the table sets it around an
    // edit started by a typed character).
    void SetStartEmpty(bool empty) { m_startEmpty = empty; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    // Enter (or Shift+Enter) ended an edit: the current cell moves down (up).
    void EnterPressed(bool up);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void OpenAddressDialog(QWidget* parent, QAbstractItemModel* model, const QModelIndex& index);

    bool m_startEmpty = false;
};

}  // namespace gui::common::grid
