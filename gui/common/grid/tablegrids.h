#pragma once

// The six fixed-table grids: area check outputs (ACO), camera calibrations
// (CLB), general Ethernet ports (GEP), hands (HND), pallets (PLT) and shifts
// (SFT). Each is FixedTableGrid over the traits below: the record, its
// columns and the rules that turn typed texts into values and back.
//
// Choice texts are read back in the display language and in English, so a
// table pasted from a window in another language still reads.

#include "gui/common/grid/fixedtablegrid.h"

#include <QCoreApplication>

#include <array>

namespace gui::common::grid {

// Shared texts of the tables.
struct GridTexts {
    Q_DECLARE_TR_FUNCTIONS(GridTexts)
public:
    static QString Robot(int robot);
    static QString Invalid();
    // The robot number of a "Robot %d" text; `fallback` for any other text.
    static int ParseRobot(const QString& text, int fallback);
    // The empty option, then "Robot 1" to "Robot 4".
    static QStringList RobotChoices(bool withInvalid);
    // "%d" of an integer.
    static QString Int(long long value) { return QString::number(value); }
};

struct AcoTraits : FixedTableTraits {
    Q_DECLARE_TR_FUNCTIONS(CACOGridCtrl)
public:
    struct Record {
        quint32 mask = 0;
        int robot = 0;  // 0 invalid, 1 to 4
        int point1 = 0;
        int point2 = 0;
        int portType = 0;  // 0 DO/SO, 1 DO, 2 SO, 3 MO
        int portNo = 20;
        int logic = 0;  // 0 Off, 1 ON
        bool operator==(const Record&) const = default;
    };
    static constexpr int kRecords = 32;
    static constexpr int kColumns = 6;
    static constexpr int kMinPortNo = 20;
    static constexpr int kMaxPortNo = 277;
    static constexpr int kMaxPoint = 29999;

    static Record Cleared() { return {}; }
    static QString RowHeader(int row) { return QStringLiteral("AC%1").arg(row); }
    static QString ColumnName(int column);
    static Qt::Alignment Alignment(int column);
    static CellKind Kind(int column);
    static QStringList Choices(int column);
    static EditorKind Editor(int column) { return column == 4 ? kEditOctal : kEditInteger; }
    static QString Normalize(const Record& working, int line, int column, const QString& text);
    static void SetValue(Record& record, int line, int column, const QString& text);
    static QString Format(const Record& record, const Record& working, int line, int column);
    static void Fix(Record& record);
};

struct ClbTraits : FixedTableTraits {
    Q_DECLARE_TR_FUNCTIONS(CClbGridCtrl)
public:
    struct Record {
        quint32 mask = 0;
        int robot = 1;
        int cameraSettingAxis = 0;  // 0 Fix, 1 2nd Arm
        int cameraDirection = 0;    // 0 Down, 1 Up
        int hPixel = 0;
        int vPixel = 0;
        double scale = 0;
        double cameraAngle = 0;
        double parameter1 = 0;
        double parameter2 = 0;
        bool operator==(const Record&) const = default;
    };
    static constexpr int kRecords = 32;
    static constexpr int kColumns = 9;

    static Record Cleared() { return {}; }
    static QString RowHeader(int row) { return QStringLiteral("CL%1").arg(row); }
    static QString ColumnName(int column);
    static CellKind Kind(int column) { return column <= 2 ? CellKind::kChoice : CellKind::kText; }
    static QStringList Choices(int column);
    static EditorKind Editor(int column) {
        return column >= 3 && column <= 6 ? kEditReal : kEditInteger;
    }
    static QString Normalize(const Record& working, int line, int column, const QString& text);
    static void SetValue(Record& record, int line, int column, const QString& text);
    static QString Format(const Record& record, const Record& working, int line, int column);
    static void Fix(Record& record);
};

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

struct HandTraits : FixedTableTraits {
    Q_DECLARE_TR_FUNCTIONS(CHandGridCtrl)
public:
    struct Record {
        quint32 mask = 0;
        bool noPoint = false;  // the last Param1 text had no decimal point
        double robot = 0;
        double param1 = 0;
        double param2 = 0;
        double param3 = 0;
        double r = 0;  // 1 when marked "R"
        bool operator==(const Record&) const = default;
    };
    static constexpr int kRecords = 32;
    static constexpr int kColumns = 5;
    static constexpr double kMaxInteger = 99999999;
    static constexpr double kMaxReal = 9999.999;

    static Record Cleared() { return {}; }
    static QString RowHeader(int row) { return QStringLiteral("H%1").arg(row); }
    static QString ColumnName(int column);
    static int ColumnWidth(int /*column*/) { return 100; }
    static Qt::Alignment Alignment(int column);
    static CellKind Kind(int column);
    static QStringList Choices(int column);
    static QStringList CheckTexts(int column);
    static EditorKind Editor(int /*column*/) { return kEditReal; }
    static QString Normalize(const Record& working, int line, int column, const QString& text);
    static void SetValue(Record& record, int line, int column, const QString& text);
    static QString Format(const Record& record, const Record& working, int line, int column);
    static void Fix(Record& record);

    // Param1 is a pulse count (integer) unless the hand of a robot is
    // marked R, or the value was given with a decimal point.
    static bool IsParam1Integer(const Record& working, bool noPoint);
};

struct PalletTraits : FixedTableTraits {
    Q_DECLARE_TR_FUNCTIONS(CPalletGridCtrl)
public:
    struct Record {
        quint32 mask = 0;
        int plane = 0;  // 0 XY, 1 YZ, 2 ZX
        // A plane text of the data that names none of the three ("TRAY"):
        // shown and written as it was until the user picks a plane.
        QString otherPlane;
        int nx = 1;
        int ny = 1;
        int nz = 1;
        int plp = 0;
        bool operator==(const Record&) const = default;
    };
    static constexpr int kRecords = 40;
    static constexpr int kColumns = 5;
    static constexpr int kMaxPositions = 32767;
    static constexpr int kMaxPoint = 29995;
    static constexpr int kPointColumn = 4;

    static Record Cleared() { return {}; }
    static QString RowHeader(int row) { return QStringLiteral("PL%1").arg(row); }
    static QString ColumnName(int column);
    static int ColumnWidth(int /*column*/) { return 100; }
    static CellKind Kind(int column) { return column == 0 ? CellKind::kChoice : CellKind::kText; }
    static QStringList Choices(int column);
    static EditorKind Editor(int /*column*/) { return kEditReal; }
    static QString Normalize(const Record& working, int line, int column, const QString& text);
    static void SetValue(Record& record, int line, int column, const QString& text);
    static QString Format(const Record& record, const Record& working, int line, int column);
    static QString PlaneText(int plane);
    // The plane text the record holds: the one read, else its plane's.
    static QString PlaneText(const Record& record);
};

struct ShiftTraits : FixedTableTraits {
    Q_DECLARE_TR_FUNCTIONS(CShiftGridCtrl)
public:
    struct Record {
        quint32 mask = 0;
        std::array<double, 12> values{};  // X Y Z R of the lines S, SP, SM
        bool operator==(const Record&) const = default;
    };
    static constexpr int kRecords = 40;
    static constexpr int kRowsPerRecord = 3;
    static constexpr int kColumns = 4;
    static constexpr double kLimit = 9999.999;

    static Record Cleared() { return {}; }
    static QString RowHeader(int row);
    static QString ColumnName(int column);
    static int ColumnWidth(int /*column*/) { return 100; }
    static EditorKind Editor(int /*column*/) { return kEditReal; }
    static QString Normalize(const Record& working, int line, int column, const QString& text);
    static void SetValue(Record& record, int line, int column, const QString& text);
    static QString Format(const Record& record, const Record& working, int line, int column);
};

using CACOGridCtrl = FixedTableGrid<AcoTraits>;
using CClbGridCtrl = FixedTableGrid<ClbTraits>;
using CGepGridCtrl = FixedTableGrid<GepTraits>;
using CHandGridCtrl = FixedTableGrid<HandTraits>;
using CPalletGridCtrl = FixedTableGrid<PalletTraits>;
using CShiftGridCtrl = FixedTableGrid<ShiftTraits>;

}  // namespace gui::common::grid
