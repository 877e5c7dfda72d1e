#include "core/conn/datafilekind.h"

#include <QString>

#include <array>

namespace core {

namespace {

// Index = kind code.
constexpr std::array<const char*, 16> kKindNames = {
    nullptr, "ALL", "PGM", "PST", "PNT", "PCM", "PNM", "PRM",
    "SFT",   "HND", "PLT", "GEP", "ION", "ACO", "CLB", "CNV",
};

}  // namespace

int ParseDataKind(QStringView text) {
    while (text.startsWith(u'.'))
        text = text.mid(1);
    while (text.endsWith(u'.'))
        text.chop(1);
    const QString upper = text.toString().toUpper();
    for (int kind = kDataFileAll; kind <= kDataFileCnv; ++kind) {
        if (upper == QLatin1String(kKindNames[kind]))
            return kind;
    }
    return kDataFileNone;
}

const char* DataKindName(int kind) {
    if (kind < kDataFileAll || kind > kDataFileCnv)
        return nullptr;
    return kKindNames[kind];
}

}  // namespace core
