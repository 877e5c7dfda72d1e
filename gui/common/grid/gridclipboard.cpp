// The clipboard operations of CCustomGridCtrl: blocks of cells travel as
// tab and line separated text that other programs read, and as a private
// type that holds the cells alone (no column names, no row labels), which a
// paste prefers. Every paste and clear goes through NormalizeText,
// SetCellText and one undo record per block, and announces each block once.

#include "gui/common/grid/customgridctrl.h"

#include "platform/waitcursor.h"

#include <QMimeData>

namespace gui::common::grid {

// Sets m_busy and shows a wait cursor for its lifetime. PasteText and Clear refuse to start while
// m_busy is set, so a paste or clear begun during another one does nothing.
class CCustomGridCtrl::BusyScope {
public:
    explicit BusyScope(CCustomGridCtrl& grid) : m_grid(grid) { m_grid.m_busy = true; }
    // The flag is cleared on every exit from the scope that owns it, early returns included.
    ~BusyScope() { m_grid.m_busy = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    CCustomGridCtrl& m_grid;
    platform::WaitCursor m_cursor;
};

namespace {

// The lines of a pasted text: a final line end makes no empty last line,
// and each line loses its CR and LF characters at both ends.
QStringList PasteLines(const QString& text) {
    QStringList lines = text.split(u'\n');
    // "a\tb\n" splits into "a\tb" and "", and the empty last line is dropped; a lone "" stays as
    // one empty line because the list has only one entry.
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        qsizetype begin = 0;
        qsizetype end = line.size();
        // After the split on LF only CRs can remain, so this turns "a\r" into "a"; CRs inside a
        // line are kept.
        while (begin < end && (line[begin] == u'\r' || line[begin] == u'\n'))
            ++begin;
        while (end > begin && (line[end - 1] == u'\r' || line[end - 1] == u'\n'))
            --end;
        line = line.mid(begin, end - begin);
    }
    return lines;
}

}  // namespace

QString CCustomGridCtrl::CopyText(const GridRange& range, bool withRowHeaders,
                                  bool withColumnNames) const {
    if (!range.IsValid())
        return {};
    QString text;
    // Hidden columns are left out here just as they are for the cells, so each name stays above
    // its column; with row headers, a leading tab leaves the corner empty.
    if (withColumnNames) {
        QStringList names;
        for (int column = range.left; column <= range.right; ++column) {
            if (!IsColumnHidden(column))
                names << ColumnName(column);
        }
        if (withRowHeaders)
            text += u'\t';
        text += names.join(u'\t') + u'\n';
    }
    for (int row = range.top; row <= range.bottom; ++row) {
        if (withRowHeaders)
            text += GetRowHeaderText(row) + u'\t';
        bool first = true;
        for (int column = range.left; column <= range.right; ++column) {
            if (IsColumnHidden(column))
                continue;
            if (!first)
                text += u'\t';
            first = false;
            text += GetCellText(row, column);
        }
        // No line end follows the last row.
        if (row != range.bottom)
            text += u'\n';
    }
    return text;
}

QMimeData* CCustomGridCtrl::CopyMimeData(const GridRange& range, bool withRowHeaders,
                                         bool withColumnNames) const {
    // The const_cast lets BusyScope set m_busy from this const method.
    BusyScope busy(const_cast<CCustomGridCtrl&>(*this));
    const QString text = CopyText(range, withRowHeaders, withColumnNames);
    // The cells alone, with no names and no labels, which is the form Paste prefers.
    const QString cells = CopyText(range, false, false);
    // An invalid range, or a range of one empty cell, gives an empty text, and the caller then
    // receives nullptr.
    if (text.isEmpty() || cells.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(QString::fromLatin1(kCellsMimeType), cells.toUtf8());
    return data;
}

GridRange CCustomGridCtrl::CalcPasteRange(int row, int column, const QString& text) const {
    const QStringList lines = PasteLines(text);
    // The widest line sets the block width: lines "a\tb" and "c\td\te" give 3 cells.
    qsizetype cells = 1;
    for (const QString& line : lines)
        cells = std::max(cells, line.count(u'\t') + 1);
    // Lines below the last row are dropped from the range.
    const int lastRow = std::min(row + static_cast<int>(lines.size()) - 1, rowCount() - 1);
    int lastColumn = columnCount() - 1;
    int counted = 0;
    // Only visible columns are counted, matching how PasteText skips them. Example: start 0,
    // column 1 hidden, 3 cells gives lastColumn 3. If too few visible columns remain, the range
    // runs to the last column.
    for (int c = column; c < columnCount(); ++c) {
        if (IsColumnHidden(c))
            continue;
        if (++counted == cells) {
            lastColumn = c;
            break;
        }
    }
    return {column, row, lastColumn, lastRow};
}

GridRange CCustomGridCtrl::Paste(int row, int column, const QMimeData& data) {
    const QString cellsType = QString::fromLatin1(kCellsMimeType);
    // The private type is tried first because it carries no column names or row labels.
    if (data.hasFormat(cellsType))
        return PasteText(row, column, QString::fromUtf8(data.data(cellsType)));
    if (data.hasText())
        return PasteText(row, column, data.text());
    return {};
}

GridRange CCustomGridCtrl::PasteText(int row, int column, const QString& text) {
    if (m_busy || rowCount() == 0 || columnCount() == 0)
        return {};
    row = std::max(row, 0);
    column = std::max(column, 0);
    if (row >= rowCount() || column >= columnCount())
        return {};
    BusyScope busy(*this);
    // The snapshot covers the whole paste range and is taken before any cell changes, so a single
    // Undo restores the block.
    AddUndoRecord(CalcPasteRange(row, column, text));

    const QStringList lines = PasteLines(text);
    int lastRow = row;
    int furthest = column;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int r = row + static_cast<int>(i);
        int c = column;
        for (const QString& cell : lines[i].split(u'\t')) {
            // A hidden column is skipped without consuming a cell text.
            while (c < columnCount() && IsColumnHidden(c))
                ++c;
            // A cell that TakesText refuses keeps its value, but c still advances, so the next
            // text lands in the next column.
            if (r < rowCount() && c < columnCount() && TakesText(r, c, cell, false))
                SetCellText(r, c, NormalizeText(r, c, cell));
            ++c;
        }
        furthest = std::max(furthest, c);
        if (r < rowCount())
            lastRow = r;
    }
    // furthest is one past the last column reached: starting at 2 with two cells gives c = 4 and
    // lastColumn 3.
    const int lastColumn = std::min(furthest - 1, columnCount() - 1);
    RefreshRows(row, lastRow);
    return {column, row, std::max(lastColumn, column), lastRow};
}

bool CCustomGridCtrl::Clear(const QList<GridRange>& ranges) {
    if (m_busy)
        return false;
    // A range of cells that all keep their values is no step to undo.
    const auto clearable = [this](const GridRange& range) {
        for (int row = range.top; row <= range.bottom && row < rowCount(); ++row) {
            for (int column = range.left; column <= range.right && column < columnCount();
                 ++column) {
                if (TakesText(row, column, QString(), false))
                    return true;
            }
        }
        return false;
    };
    BusyScope busy(*this);
    int rows = 0;
    for (const GridRange& range : ranges) {
        // A range that is invalid, or whose cells all refuse an empty text, is skipped and adds no
        // undo record.
        if (!range.IsValid() || !clearable(range))
            continue;
        AddUndoRecord(range);
        for (int row = range.top; row <= range.bottom && row < rowCount(); ++row) {
            for (int column = range.left; column <= range.right && column < columnCount();
                 ++column) {
                if (TakesText(row, column, QString(), false))
                    SetCellText(row, column, QString());
            }
            ++rows;
        }
        RefreshRows(range.top, range.bottom);
    }
    // Clearing more than one row leaves validation pending, as a multi-row Undo or Redo does.
    if (rows > 1)
        m_validationPending = true;
    // The result is true even when nothing was cleared; it is false only while busy.
    return true;
}

}  // namespace gui::common::grid
