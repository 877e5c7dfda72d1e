#pragma once

// The grids of the controller's small fixed tables (area check outputs,
// calibrations, Ethernet ports, hands, pallets, shifts): a working and a
// baseline array of records, one record per table entry and Traits::
// kRowsPerRecord rows per record. Each record starts with a presence mask,
// bit (line * kColumns + column) set while that cell holds a value; a
// cleared cell shows an empty text. Leaving a row completes a started
// record: every cell gets a value (the record's current one), then the
// grid's value fixes apply, so an entry is always complete or empty.
//
// Traits give the record and its cleared value, the counts, the columns
// and the conversions between texts and values:
//   struct Record { quint32 mask; ... };
//   kRecords, kRowsPerRecord, kColumns
//   Cleared(), RowHeader(row), ColumnName(c), ColumnWidth(c), Alignment(c),
//   Kind(c), Choices(c), Editor(c), CheckTexts(c)
//   Normalize(working, line, c, text)  a typed, non-empty text clamped
//   SetValue(record, line, c, text)    a text into the record (an empty
//                                      text stores what the rule gives it)
//   Format(record, working, line, c)   a present value's text (`working`
//                                      is the row's working record)
//   Fix(record)                        value fixes of a completed record
// FixedTableTraits supplies the defaults.

#include "gui/common/grid/customgridctrl.h"
#include "gui/common/grid/gridundo.h"
#include "platform/waitcursor.h"

#include <QtGlobal>

#include <vector>

namespace gui::common::grid {

struct FixedTableTraits {
    static constexpr int kRowsPerRecord = 1;
    static int ColumnWidth(int /*column*/) { return 80; }
    static Qt::Alignment Alignment(int /*column*/) { return Qt::AlignRight; }
    static CellKind Kind(int /*column*/) { return CellKind::kText; }
    static QStringList Choices(int /*column*/) { return {}; }
    static QStringList CheckTexts(int /*column*/) { return {}; }
    template <class Record>
    static void Fix(Record& /*record*/) {}
};

template <class Traits>
class FixedTableGrid : public CCustomGridCtrl {
public:
    using Record = typename Traits::Record;
    static constexpr int kColumns = Traits::kColumns;
    static constexpr int kRowsPerRecord = Traits::kRowsPerRecord;
    static constexpr quint32 kFullMask = (quint32(1) << (kColumns * kRowsPerRecord)) - 1;

    explicit FixedTableGrid(QObject* parent = nullptr)
        : CCustomGridCtrl(parent),
          m_working(Traits::kRecords, Traits::Cleared()),
          m_baseline(Traits::kRecords, Traits::Cleared()) {}

    int RecordCount() const { return static_cast<int>(m_working.size()); }
    // A table whose length each read sets: the tables are cleared.
    void SetRecordCount(int count) {
        beginResetModel();
        m_working.assign(std::max(count, 0), Traits::Cleared());
        m_baseline.assign(std::max(count, 0), Traits::Cleared());
        ClearRowFlags();
        m_undo.Clear();
        endResetModel();
    }
    const Record& Working(int record) const { return m_working[record]; }
    Record& Working(int record) { return m_working[record]; }
    const Record& Baseline(int record) const { return m_baseline[record]; }
    // A record whose cells all are empty is written as an erased entry.
    bool IsRecordEmpty(int record) const { return m_working[record].mask == 0; }
    // The record has a changed or awaiting cell in one of its rows.
    bool IsRecordFlagged(int record) const {
        for (int line = 0; line < kRowsPerRecord; ++line) {
            if (IsRowFlagged(record * kRowsPerRecord + line))
                return true;
        }
        return false;
    }

    // CCustomGridCtrl
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : RecordCount() * kRowsPerRecord;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumns;
    }
    QString ColumnName(int column) const override { return Traits::ColumnName(column); }
    int ColumnWidth(int column) const override { return Traits::ColumnWidth(column); }
    Qt::Alignment ColumnAlignment(int column) const override { return Traits::Alignment(column); }
    CellKind CellKindOf(int /*row*/, int column) const override { return Traits::Kind(column); }
    QStringList Choices(int /*row*/, int column) const override { return Traits::Choices(column); }
    EditorKind GetInPlaceEditKind(int /*row*/, int column) const override {
        return Traits::Editor(column);
    }
    QStringList CheckTexts(int row, int column) const override {
        const QStringList texts = Traits::CheckTexts(column);
        return texts.isEmpty() ? CCustomGridCtrl::CheckTexts(row, column) : texts;
    }
    QString GetRowHeaderText(int row) const override {
        return row < 0 ? QString() : Traits::RowHeader(row);
    }

    QString GetCellText(int row, int column) const override {
        return FormatValue(m_working, row, column);
    }
    QString GetBaselineText(int row, int column) const override {
        return FormatValue(m_baseline, row, column);
    }
    void SetCellText(int row, int column, const QString& text) override {
        if (!IsCell(row, column))
            return;
        Record& record = m_working[row / kRowsPerRecord];
        const quint32 bit = quint32(1) << Bit(row, column);
        record.mask = text.isEmpty() ? record.mask & ~bit : record.mask | bit;
        Traits::SetValue(record, row % kRowsPerRecord, column, text);
        UpdateCellChangeFlag(row, column);
    }
    QString NormalizeText(int row, int column, const QString& text) const override {
        if (text.isEmpty() || !IsCell(row, column))
            return text;
        return Traits::Normalize(m_working[row / kRowsPerRecord], row % kRowsPerRecord, column,
                                 text);
    }
    void ClearTable() override { m_working.assign(m_working.size(), Traits::Cleared()); }
    void ClearBaseline() override { m_baseline.assign(m_baseline.size(), Traits::Cleared()); }
    bool SaveBaseline() override {
        m_baseline = m_working;
        return true;
    }

    void ValidateRange(const GridRange& /*current*/, const GridRange& previous) override {
        if (!previous.IsValid() || previous.top >= rowCount())
            return;
        const int last = std::min(previous.bottom, rowCount() - 1);
        for (int index = previous.top / kRowsPerRecord; index <= last / kRowsPerRecord; ++index) {
            if (!IsRecordAwaiting(index))
                continue;
            Record& record = m_working[index];
            if (record.mask != 0)
                record.mask = kFullMask;
            Traits::Fix(record);
            UpdateRecordFlags(index);
            for (int line = 0; line < kRowsPerRecord; ++line)
                ClearAwaiting(index * kRowsPerRecord + line);
            RefreshRows(index * kRowsPerRecord, index * kRowsPerRecord + kRowsPerRecord - 1);
        }
    }

    void AddUndoRecord(const GridRange& range) override {
        if (range.IsValid() && range.top < rowCount())
            m_undo.Add(Snapshot(range));
    }
    bool Undo() override { return Step(true); }
    bool Redo() override { return Step(false); }
    bool CanUndo() const override { return m_undo.CanUndo(); }
    bool CanRedo() const override { return m_undo.CanRedo(); }
    void ClearUndoHistory() override { m_undo.Clear(); }
    std::size_t UndoCount() const { return m_undo.UndoCount(); }

    // Recomputes the change flags of every cell of a record's rows.
    void UpdateRecordFlags(int index) {
        for (int line = 0; line < kRowsPerRecord; ++line) {
            for (int column = 0; column < kColumns; ++column)
                UpdateCellChangeFlag(index * kRowsPerRecord + line, column);
        }
    }

private:
    using Undo_ = GridUndo<Record>;

    bool IsCell(int row, int column) const {
        return row >= 0 && row < rowCount() && column >= 0 && column < kColumns;
    }
    static int Bit(int row, int column) { return (row % kRowsPerRecord) * kColumns + column; }
    QString FormatValue(const std::vector<Record>& table, int row, int column) const {
        if (!IsCell(row, column))
            return {};
        const Record& record = table[row / kRowsPerRecord];
        if ((record.mask & (quint32(1) << Bit(row, column))) == 0)
            return {};
        return Traits::Format(record, m_working[row / kRowsPerRecord], row % kRowsPerRecord, column)
            .trimmed();
    }
    bool IsRecordAwaiting(int index) const {
        for (int line = 0; line < kRowsPerRecord; ++line) {
            for (int column = 0; column < kColumns; ++column) {
                if (IsAwaitingValidation(index * kRowsPerRecord + line, column))
                    return true;
            }
        }
        return false;
    }
    typename Undo_::Record Snapshot(const GridRange& range) const {
        typename Undo_::Record saved{range, {}};
        const int last = std::min(range.bottom, rowCount() - 1);
        for (int index = range.top / kRowsPerRecord; index <= last / kRowsPerRecord; ++index)
            saved.saved.push_back(m_working[index]);
        saved.range.bottom = last;
        return saved;
    }
    bool Step(bool undo) {
        const auto snapshot = [this](const GridRange& range) { return Snapshot(range); };
        auto record = undo ? m_undo.Undo(snapshot) : m_undo.Redo(snapshot);
        if (!record)
            return false;
        platform::WaitCursor cursor;
        const int first = record->range.top / kRowsPerRecord;
        for (std::size_t i = 0; i < record->saved.size(); ++i) {
            const int index = first + static_cast<int>(i);
            if (index >= RecordCount())
                break;
            m_working[index] = record->saved[i];
            UpdateRecordFlags(index);
        }
        RefreshRows(first * kRowsPerRecord,
                    (first + static_cast<int>(record->saved.size())) * kRowsPerRecord - 1);
        emit SelectRangeRequested(record->range);
        if (record->range.RowCount() > 1)
            SetValidationPending();
        return true;
    }

    std::vector<Record> m_working;
    std::vector<Record> m_baseline;
    Undo_ m_undo;
};

}  // namespace gui::common::grid
