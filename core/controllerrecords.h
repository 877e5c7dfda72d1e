#pragma once

// Element records of the controller data (data kinds 13 to 44) that both
// controller generations share. The pallet definition of kind 44 keeps a
// different number of reals per generation: CSecretPltDefOf is instantiated
// in core/zan and core/ruz2.

#include <QString>

#include <array>

namespace core {

// Kind 13: one line of the program directory.
struct CDir {
    int number = -1;    // column 0
    QString name;       // column 7, untrimmed
    QString date;       // column 1
    QString time;       // column 2
    int bytes = -1;     // column 3
    int lines = -1;     // column 4
    QString flags;      // column 6
    QString attribute;  // column 5
    bool operator==(const CDir&) const = default;
};

// Kind 14: one breakpoint.
struct CDbp {
    int number = -1;
    int pgmNo = -1;
    int line = -1;
    bool operator==(const CDbp&) const = default;
};

// Kinds 15, 17, 19, 21, 23 to 27: the value of one I/O port.
struct CIO {
    int port = -1;
    QString value;
    bool operator==(const CIO&) const = default;
};
inline int ElementKey(const CIO& io) {
    return io.port;
}

// Kinds 16, 18, 20, 22: the name of one I/O bit, keyed by the bit text.
struct CIOnm {
    QString bit;
    QString name;
    bool operator==(const CIOnm&) const = default;
};
inline QString ElementKey(const CIOnm& ionm) {
    return ionm.bit;
}

// Kind 28: one line of the alarm log.
struct CLog {
    int number = -1;
    QString date;
    QString time;
    QString alarm;
    QString detail;
    bool operator==(const CLog&) const = default;
};

// Kinds 29 to 35 and 39 to 43: one reply line kept as it came, under its line
// number.
struct CLineRecord {
    int number = -1;
    QString text;
    bool operator==(const CLineRecord&) const = default;
};
using CCnt = CLineRecord;
using CDrv = CLineRecord;
using CGenlist = CLineRecord;
using COpt = CLineRecord;
using CCfg = CLineRecord;
using CSck = CLineRecord;
using CVer = CLineRecord;
using CTag = CLineRecord;
using CGrplist = CLineRecord;
using CGbd = CLineRecord;
using CGrp = CLineRecord;
using CRbt = CLineRecord;

// Kind 36: one robot-language variable, keyed by its name.
struct CVar {
    QString name;
    QString value;  // a string variable's value without its double quotes
    int kind = 0;
    bool operator==(const CVar&) const = default;
};
inline QString ElementKey(const CVar& var) {
    return var.name;
}

// Kinds 37 and 38: one global integer or real, kept as text.
struct CGlobalValue {
    int number = -1;
    QString value;
    bool operator==(const CGlobalValue&) const = default;
};
using CSgi = CGlobalValue;
using CSgr = CGlobalValue;

// Kind 44: the pallet definition result; the first header integer is the key.
// A generation keeps `reals` values of each of the five point rows.
template <int reals>
struct CSecretPltDefOf {
    std::array<int, 6> header{};
    std::array<std::array<double, reals>, 5> points{};
    bool operator==(const CSecretPltDefOf&) const = default;
};

template <int reals>
int ElementKey(const CSecretPltDefOf<reals>& def) {
    return def.header[0];
}

}  // namespace core
