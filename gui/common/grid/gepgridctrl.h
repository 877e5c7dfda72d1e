#pragma once

// The fixed-table grid of the general Ethernet ports (GEP): FixedTableGrid over its
// record, its columns and the rules that turn typed texts into values and back.

#include "gui/common/grid/fixedtablegrid.h"

#include <QCoreApplication>

namespace gui::common::grid {

struct GepTraits : FixedTableTraits {
    Q_DECLARE_TR_FUNCTIONS(CGepGridCtrl)
public:
    static constexpr quint32 kDefaultAddress = 0xC0A80002;  // 192.168.0.2
    struct Record {
        quint32 mask = 0;
        int mode = 0;                       // 0 Server, 1 Client
        quint32 address = kDefaultAddress;  // first field in the highest byte
        int port = 1;
        int eol = 0;  // 0 CRLF, 1 CR
        // Not shown: kept from the read and written back.
        int type = 0;
        bool operator==(const Record&) const = default;
    };
    static constexpr int kRecords = 8;
    static constexpr int kColumns = 4;

    static Record Cleared() { return {}; }
    static QString RowHeader(int row) { return QStringLiteral("GP%1").arg(row); }
    static QString ColumnName(int column);
    static int ColumnWidth(int column) { return column == 1 ? 120 : 80; }
    static Qt::Alignment Alignment(int column) {
        return column == 2 ? Qt::AlignRight : Qt::AlignLeft;
    }
    static CellKind Kind(int column);
    static QStringList Choices(int column);
    static EditorKind Editor(int /*column*/) { return kEditInteger; }
    static QString Normalize(const Record& working, int line, int column, const QString& text);
    static void SetValue(Record& record, int line, int column, const QString& text);
    static QString Format(const Record& record, const Record& working, int line, int column);

    // Dotted text and address; an address text that is not four numbers of
    // 0 to 255 reads as 0.
    static quint32 ParseAddress(const QString& text);
    static QString AddressText(quint32 address);
};

using CGepGridCtrl = FixedTableGrid<GepTraits>;

}  // namespace gui::common::grid
