#pragma once

// Element records of the program data (data kinds 0 to 12) that both
// controller generations share. The parameter records of kind 4 differ by
// generation and live in core/zan and core/ruz2.

#include <QList>
#include <QString>

#include <array>
#include <utility>

namespace core {

// Kind 0, section "PGM".
struct CPgm {
    int number = -1;            // "PGN=" line, 1 to 100
    bool autoNumbered = false;  // the number was given because "PGN=" was missing
    QString name;               // "NAME=" line
    QString text;               // source lines joined by the line terminator
    bool operator==(const CPgm&) const = default;
};

// Kind 1, section "PNT".
struct CPnt {
    // Tens of thousands of them: held in one sorted array, not a node each.
    static constexpr bool kStoredFlat = true;
    int number = -1;
    bool mm = false;  // Cartesian point: millimetres/degrees, carries the three integers
    bool deleted = false;
    std::array<double, 6> axis{};
    int armType = 0;  // 0 none, 1 righty, 2 lefty
    int f1 = 0;
    int f2 = 0;
    bool operator==(const CPnt&) const = default;
};

// Kind 2, section "PNM".
struct CPnm {
    // Tens of thousands of them: held in one sorted array, not a node each.
    static constexpr bool kStoredFlat = true;
    int number = -1;
    bool deleted = false;
    QString name;
    bool operator==(const CPnm&) const = default;
};

// Kind 3, section "PCM".
struct CPcm {
    // Tens of thousands of them: held in one sorted array, not a node each.
    static constexpr bool kStoredFlat = true;
    int number = -1;
    bool deleted = false;
    QString comment;
    bool operator==(const CPcm&) const = default;
};

// Kind 4, section "PRM": one parameter category. Item is the generation's
// parameter record.
template <class Item>
struct CPrmsCateOf {
    int category = -1;
    QList<Item> items;
    bool operator==(const CPrmsCateOf&) const = default;
};

template <class Item>
int ElementKey(const CPrmsCateOf<Item>& cate) {
    return cate.category;
}

// Key and value text pairs of a parameter's value lines.
using PrmValues = QList<std::pair<QString, QString>>;

// Kind 5, section "SFT": the "S", "SP" and "SM" lines of one shift (X, Y, Z, R).
struct CSft {
    int number = -1;
    bool deleted = false;
    std::array<double, 4> s{};
    std::array<double, 4> sp{};
    std::array<double, 4> sm{};
    bool operator==(const CSft&) const = default;
};

// Kind 6, section "HND".
struct CHnd {
    int number = -1;
    bool deleted = false;
    bool mm = false;  // the first parameter was read with a "."
    int robot = -1;
    std::array<double, 3> param{};
    QString r;  // "R" when the hand's R flag is set
    bool operator==(const CHnd&) const = default;
};

// Kind 7, section "PLT".
struct CPlt {
    int number = -1;
    bool deleted = false;
    QString pln;
    int nx = -1;
    int ny = -1;
    int nz = -1;
    int plp = -1;  // first of the five points that define the pallet
    bool operator==(const CPlt&) const = default;
};

// Kind 8, section "GEP": one general Ethernet port.
struct CGep {
    int number = -1;
    bool deleted = false;
    int mode = -1;  // 0 server, 1 client
    QString ipadrs;
    bool ipadrsSet = false;  // an "IPADRS=" line was read
    int port = -1;
    int eol = -1;  // 0 CRLF, 1 CR
    int type = -1;
    bool operator==(const CGep&) const = default;
};

// Kind 9, section "ION", stored whole; the text is also the key.
struct CIon {
    QString text;
    bool operator==(const CIon&) const = default;
};
inline QString ElementKey(const CIon& ion) {
    return ion.text;
}

// Kind 10, section "ACO": one area check output.
struct CAco {
    int number = -1;
    bool deleted = false;
    int robot = -1;
    int point1 = -1;
    int point2 = -1;
    int portType = -1;  // 0 DO/SO, 1 DO, 2 SO, 3 MO
    int portNo = -1;
    int logic = -1;
    bool operator==(const CAco&) const = default;
};

// Kind 11, section "CLB": one calibration entry.
struct CClb {
    int number = -1;
    bool deleted = false;
    int robot = -1;
    int cameraSettingAxis = -1;  // 0 fix, 1 second arm
    int cameraDirection = -1;    // 0 down, 1 up
    double scale = 0;
    double cameraAngle = 0;
    double parameter1 = 0;
    double parameter2 = 0;
    int hPixel = -1;
    int vPixel = -1;
    bool operator==(const CClb&) const = default;
};

// Kind 12, section "CNV", stored whole; the text is also the key.
struct CCnv {
    QString text;
    bool operator==(const CCnv&) const = default;
};
inline QString ElementKey(const CCnv& cnv) {
    return cnv.text;
}

}  // namespace core
