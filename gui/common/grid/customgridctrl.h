#pragma once

// The table model under every data grid of a controller window. A concrete
// grid owns two tables of its records: the working table the user edits and
// the baseline, the table as last read from or written to the controller.
// A cell is changed while its text from the working table differs from its
// text from the baseline.
//
// The model formats only the cells a view asks for. Every change goes
// through setData (one cell: an undo record, NormalizeText, SetCellText) or
// through the clipboard operations (a paste or a clear: one undo record per
// block, one dataChanged per block). A number cell takes only a text that
// starts with a number, and a cell is emptied only where its column allows
// an empty value (TakesText); any other text leaves the cell as it was.
// Rows that the user left are normalised (ValidateRange) when the selection
// moves to another row, so a started table entry is completed with default
// values.
//
// Each row carries two bit sets sized to the columns: changed (the cell
// differs from the baseline) and awaiting validation. A grid is modified
// while any row has a changed or awaiting bit.

#include "gui/common/grid/gridrange.h"

#include <QAbstractTableModel>
#include <QBitArray>
#include <QColor>
#include <QStringList>

#include <map>
#include <vector>

class QFontMetrics;
class QMimeData;

namespace gui::common::grid {

// How a cell is edited; the delegate chooses its editor by it.
enum class CellKind {
    kText,    // an in-place editor of the cell's editor kind
    kChoice,  // a drop-down list of ChoicesRole
    kCheck,   // a check box whose value is one of CheckTextsRole
    kIp,      // an IPv4 address edited in the address dialog
};

// Editors of kText cells (gui/common/widget/numberedits.h).
enum EditorKind {
    kEditString = 0,      // any text of at most 16 bytes
    kEditReal = 1,        // digits, decimal separator, negative sign
    kEditInteger = 2,     // digits, negative sign
    kEditOctal = 3,       // octal digits
    kEditIdentifier = 4,  // ASCII letters, digits and "_"
    kEditHalfWidth = 5,   // half-width characters
};

enum GridRole {
    kCellKindRole = Qt::UserRole + 1,  // CellKind as int
    kChoicesRole,                      // QStringList, the first being the empty option
    kEditorKindRole,                   // EditorKind
    kCheckTextsRole,                   // QStringList {checked, unchecked}
};

class CCustomGridCtrl : public QAbstractTableModel {
    Q_OBJECT
public:
    // Private clipboard type: the cells alone, without headers.
    static constexpr const char* kCellsMimeType = "application/x-armdeck-grid-cells";
    // Changed cells and cells that cannot be edited.
    static const QColor kChangedColor;
    static const QColor kReadOnlyColor;
    static constexpr int kRowHeaderWidth = 50;

    explicit CCustomGridCtrl(QObject* parent = nullptr);
    ~CCustomGridCtrl() override;

    // --- the table operations of a concrete grid
    virtual QString GetCellText(int row, int column) const = 0;
    virtual QString GetBaselineText(int row, int column) const { return GetCellText(row, column); }
    // Parses the text into the working table and updates the cell's flags.
    virtual void SetCellText(int row, int column, const QString& text) = 0;
    virtual void ClearTable() {}
    virtual void ClearBaseline() {}
    virtual bool SaveBaseline() { return true; }
    // Clamps and formats a typed value of one cell.
    virtual QString NormalizeText(int row, int column, const QString& text) const;
    // Normalises the rows of `previous` that await it.
    virtual void ValidateRange(const GridRange& current, const GridRange& previous);
    virtual QString GetRowHeaderText(int row) const;
    virtual QString ColumnName(int column) const = 0;
    virtual int ColumnWidth(int /*column*/) const { return 80; }
    // Texts a column shows whole: the table widens the column to fit them.
    virtual QStringList ColumnSamples(int /*column*/) const { return {}; }
    virtual Qt::Alignment ColumnAlignment(int /*column*/) const { return Qt::AlignLeft; }
    virtual CellKind CellKindOf(int /*row*/, int /*column*/) const { return CellKind::kText; }
    virtual QStringList Choices(int /*row*/, int /*column*/) const { return {}; }
    virtual EditorKind GetInPlaceEditKind(int /*row*/, int /*column*/) const { return kEditString; }
    virtual QStringList CheckTexts(int /*row*/, int /*column*/) const;
    virtual bool IsCellEditable(int /*row*/, int /*column*/) const { return true; }
    // Whether a cell may hold no value. A clear or an empty pasted cell
    // empties only such cells; the others keep their values.
    virtual bool AllowsEmpty(int /*row*/, int /*column*/) const { return true; }
    // A text cell edited with a number editor.
    bool IsNumberCell(int row, int column) const;
    // Whether `text` replaces the cell's value. An edit in place of a number
    // cell that ends empty or as no number keeps the value, as Escape does:
    // the key that started it may have been refused by the editor.
    bool TakesText(int row, int column, const QString& text, bool edited) const;
    // The key of a row in the flag and colour maps.
    virtual int RowKey(int row) const { return row; }
    // Width of the row header: wide enough for every row label shown.
    virtual int RowHeaderWidth(const QFontMetrics& /*metrics*/) const { return kRowHeaderWidth; }

    // Undo and redo (one record per user action).
    virtual void AddUndoRecord(const GridRange& range) = 0;
    virtual bool Undo() = 0;
    virtual bool Redo() = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    virtual void ClearUndoHistory() = 0;

    // --- change flags
    bool IsCellChanged(int row, int column) const;
    bool IsRowFlagged(int row) const;
    bool IsAwaitingValidation(int row, int column) const;
    bool IsModified() const;
    void ClearRowFlags();
    // Keys (RowKey) of every row with a changed or awaiting cell, ascending,
    // shown or not.
    std::vector<int> FlaggedKeys() const;
    bool IsKeyCellChanged(int key, int column) const;
    // Drops the changed and awaiting marks of the columns in [first, last]
    // from every row.
    void ClearColumnFlags(int first, int last);
    // Compares the cell's working and baseline texts: a difference marks
    // the cell changed and awaiting; equality clears both and marks every
    // other changed cell of the row awaiting again.
    void UpdateCellChangeFlag(int row, int column);
    // Drops the awaiting marks of a row.
    void ClearAwaiting(int row);
    // Marks of one row, keyed by RowKey.
    void SetRowColor(int row, const QColor& color);
    void ClearRowColors() { m_rowColors.clear(); }

    // --- selection
    // The view's selection moved: the rows of the last selection are
    // validated when the top row changed or a bulk change asked for it.
    void OnSelectionChanged(const GridRange& range);
    const GridRange& LastSelection() const { return m_lastSelection; }
    // Validates the last selection (before a write or a discard).
    void ValidateSelection();
    void SetValidationPending() { m_validationPending = true; }
    bool IsValidationPending() const { return m_validationPending; }

    // --- clipboard (gridclipboard.cpp)
    // Text of a block: tab separated cells, rows separated by "\n"; with
    // names a first line of column names, with headers the row labels first.
    QString CopyText(const GridRange& range, bool withRowHeaders, bool withColumnNames) const;
    // Both clipboard types for a block; null when the block has no text.
    QMimeData* CopyMimeData(const GridRange& range, bool withRowHeaders,
                            bool withColumnNames) const;
    // The block a paste of `text` at the cell fills.
    GridRange CalcPasteRange(int row, int column, const QString& text) const;
    // Pastes the cells at (row, column): the private type when offered,
    // else plain text. Returns the filled block (invalid: nothing pasted).
    GridRange Paste(int row, int column, const QMimeData& data);
    GridRange PasteText(int row, int column, const QString& text);
    // Empties the cells of each range, one undo record per range.
    bool Clear(const QList<GridRange>& ranges);
    bool IsBusy() const { return m_busy; }

    // Columns a view hides: a paste skips them, a copy leaves them out.
    void SetColumnHidden(int column, bool hidden);
    bool IsColumnHidden(int column) const;

    QString PrintTitle() const { return m_printTitle; }
    void SetPrintTitle(const QString& title) { m_printTitle = title; }

    // Tells the views that a row's cells (or all rows) read anew.
    void RefreshRow(int row);
    void RefreshRows(int top, int bottom);
    void RefreshAll();

    // QAbstractTableModel
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The selection changed; `topRow` is the new selection's top row.
    void SelectionChanged(int topRow);
    // After an undo or redo: the view selects the restored block.
    void SelectRangeRequested(const GridRange& range);

protected:
    struct RowFlags {
        QBitArray changed;
        QBitArray awaiting;
        bool Any() const { return changed.count(true) + awaiting.count(true) > 0; }
    };
    const RowFlags* FlagsOf(int row) const;
    RowFlags& MutableFlagsOf(int row);

private:
    class BusyScope;
    QColor BackgroundOf(int row, int column) const;

    std::map<int, RowFlags> m_rowFlags;
    std::map<int, QColor> m_rowColors;
    QBitArray m_hidden;
    QString m_printTitle;
    GridRange m_lastSelection;
    bool m_busy = false;
    bool m_validationPending = false;
};

}  // namespace gui::common::grid

Q_DECLARE_METATYPE(gui::common::grid::GridRange)
