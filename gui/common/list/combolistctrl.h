#pragma once

// The editable list under every pane list: a report table whose cells are
// edited in place. A click on a cell of the focused row opens an edit field,
// or a drop-down of choices for a combo column; read-only columns and rows
// open nothing. The edit field takes only the list's valid characters (typed
// or pasted alike; a refused character beeps). Every end of an edit, Escape
// included, writes the cell (Escape with its old text) and tells the owner.
//
// Messages to the owner (the parent unless set):
// - 0x83FC (wParam: column, lParam: QStringList*): fill in the choices of a
//   combo cell about to open, in display order;
// - 0x83FD (wParam: the list's control id, lParam: const ListEditRecord*):
//   a cell's text was set from an editor.

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <cstdint>
#include <set>

namespace gui::common::list {

namespace msg {
constexpr std::uint32_t kComboItems = 0x83FC;
constexpr std::uint32_t kCellEdited = 0x83FD;
}  // namespace msg

enum ColumnKind { kReadOnlyColumn = 0, kEditColumn = 1, kComboColumn = 2 };

// What 0x83FD reports.
struct ListEditRecord {
    QObject* list = nullptr;
    int row = -1;
    int column = -1;
    QString text;
};

class CComboListCtrl;

// The one editor delegate of a list: an edit field or a combo box per cell.
class CInPlaceDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit CInPlaceDelegate(CComboListCtrl* list);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // Ends the editing of `editor`: its text, or with `cancelled` its
    // initial text, goes into the cell.
    void EndEdit(QWidget* editor, bool cancelled);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    CComboListCtrl* m_list;
};

class CComboListCtrl : public QTableWidget {
    Q_OBJECT

public:
    // The blue of editable cells.
    static constexpr std::uint32_t kEditableTextColor = 0xFF0000;
    // Columns this narrow or narrower open no combo.
    static constexpr int kMinComboWidth = 9;
    // Most rows of an open drop-down.
    static constexpr int kMaxComboRows = 10;

    explicit CComboListCtrl(QWidget* parent = nullptr);
    ~CComboListCtrl() override;

    void AddReadOnlyColumn(int column);
    void RemoveReadOnlyColumn(int column);
    void AddComboColumn(int column);
    void AddReadOnlyRow(int row);
    void ClearReadOnlyRows();
    // The characters the edit field takes; empty: any.
    void SetValidChars(const QString& chars) { m_validChars = chars; }
    const QString& ValidChars() const { return m_validChars; }
    bool IsCellReadOnly(int column, int row) const;
    bool IsComboColumn(int column) const { return m_comboColumns.count(column) != 0; }

    // Whether a click opens editors at all (on unless cleared).
    void SetEditLabels(bool on) { m_editLabels = on; }
    bool EditLabels() const { return m_editLabels; }

    void SetOwner(QObject* owner) { m_owner = owner; }
    // The window told of edits: the one set, else the parent.
    QObject* Owner() const;
    void SetControlId(int id) { m_controlId = id; }
    int ControlId() const { return m_controlId; }

    // Report-view rows and cells.
    void InsertColumn(int column, const QString& header, Qt::Alignment alignment, int width);
    // Inserts a row with `text` in column 0; returns its index.
    int InsertItem(int row, const QString& text);
    // Writes the cell only when its text differs; returns whether it did.
    bool SetItemText(int row, int column, const QString& text);
    QString GetItemText(int row, int column) const;
    void SetItemData(int row, qint64 data);
    qint64 GetItemData(int row) const;
    // Row images drawn in column 0, by index into the image list.
    void SetImageList(const QList<QIcon>& images) { m_images = images; }
    void SetItemImage(int row, int image);
    // -1 when the row has none.
    int GetItemImage(int row) const;
    void DeleteAllItems();
    // The first selected row, -1 when none.
    int FirstSelectedRow() const;

    // Cell colours; an invalid colour keeps the style's. The base draws
    // editable cells other than column 0 in blue.
    virtual QColor CellTextColor(int row, int column) const;
    virtual QColor CellBackground(int row, int column) const;

    // The open in-place editor, or null.
    QWidget* OpenEditor() const { return m_editor; }
    // Ends an open edit, writing its text into the cell.
    void CommitEdit();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // A cell's text was set from an editor.
    virtual void OnEndLabelEdit(int row, int column, const QString& text);
    // Last say on how a cell is drawn, after its colours were applied.
    virtual void AdjustCellOption(QStyleOptionViewItem& option, const QModelIndex& index) const;

protected slots:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class CInPlaceDelegate;
    void OpenCell(int row, int column);

    std::set<int> m_comboColumns;
    std::set<int> m_readOnlyColumns;
    std::set<int> m_readOnlyRows;
    QString m_validChars;
    bool m_editLabels = true;
    QPointer<QObject> m_owner;
    int m_controlId = 0;
    QList<QIcon> m_images;
    std::vector<Qt::Alignment> m_alignments;
    QPointer<QWidget> m_editor;
    CInPlaceDelegate* m_delegate;
};

}  // namespace gui::common::list
