#pragma once

// The converter between the sectioned controller data text and a data store,
// written once for both controller generations. A generation supplies its
// store type and the few rules in which it differs (see ZanDataConvert and
// Ruz2DataConvert); everything else is shared.
//
// A converter is made for one call from the line terminator and the store;
// it keeps no other state. Every operation holds the store lock for its whole
// run, and works on the stored collections in place.

#include "core/datakinds.h"
#include "core/datatext.h"
#include "util/resultcodes.h"

#include <QString>
#include <QStringList>

#include <mutex>
#include <type_traits>
#include <utility>

namespace core {

#define ARMDECK_DATATEXT_STORED(kind, Name, Element, Key, clears)                \
    if constexpr (wanted == kind) {                                              \
        return store.Modify##Name([](auto& stored) -> auto& { return stored; }); \
    } else

// The stored collection of a data kind itself. Only for code that holds the
// store lock for as long as it uses the reference.
template <int wanted, class Store>
auto& StoredCollection(Store& store) {
    ARMDECK_SHARED_DATA_KINDS(ARMDECK_DATATEXT_STORED)
    ARMDECK_GENERATION_DATA_KINDS(ARMDECK_DATATEXT_STORED) {
        static_assert(wanted < 0, "not a data kind of both generations");
    }
}

#undef ARMDECK_DATATEXT_STORED

template <class Gen>
class DataConvert {
public:
    using Store = typename Gen::Store;
    template <int kind>
    using Coll = std::remove_cvref_t<decltype(StoredCollection<kind>(std::declval<Store&>()))>;

    using CPgms = Coll<0>;
    using CPnts = Coll<1>;
    using CPnms = Coll<2>;
    using CPcms = Coll<3>;
    using CPrms = Coll<4>;
    using CSfts = Coll<5>;
    using CHnds = Coll<6>;
    using CPlts = Coll<7>;
    using CGeps = Coll<8>;
    using CIons = Coll<9>;
    using CAcos = Coll<10>;
    using CClbs = Coll<11>;
    using CCnvs = Coll<12>;
    using CVars = Coll<36>;
    using CSgis = Coll<37>;
    using CSgrs = Coll<38>;
    using CDonms = Coll<16>;
    using CDinms = Coll<18>;
    using CSonms = Coll<20>;
    using CSinms = Coll<22>;
    using CSows = Coll<26>;
    using CPgm = typename CPgms::mapped_type;

    // Modes of ParsePrm.
    enum PrmMode { kPrmAll = 0, kPrmCategory = 1, kPrmByName = 2 };

    DataConvert(QString terminator, Store& store)
        : m_terminator(std::move(terminator)), m_store(store) {}
    virtual ~DataConvert() = default;

    const QString& Terminator() const { return m_terminator; }
    Store& DataStore() const { return m_store; }

    // A text of a data-file kind (datakind::) into the store, merged into
    // what it holds.
    rc::Result ParseDataText(const QString& text, int kind);
    // Appends the stored data of a kind. `option` is the pallet writer's
    // omitPoints.
    rc::Result WriteDataText(QString& text, int kind, bool option);

    // Section bodies. A writer given no collection writes the stored one.
    rc::Result ParsePgm(const QString& text);
    rc::Result StorePgm(CPgm pgm);
    // Numbering mode 1 leaves the "PGN=" line out for auto-numbered programs.
    rc::Result WritePgm(const CPgms* pgms, QString& text, int numberingMode);
    rc::Result ParsePnt(const QString& text);
    rc::Result WritePnt(const CPnts* pnts, QString& text);
    rc::Result ParsePcm(const QString& text);
    rc::Result WritePcm(const CPcms* pcms, QString& text);
    rc::Result ParsePnm(const QString& text);
    rc::Result WritePnm(const CPnms* pnms, QString& text);
    rc::Result ParsePrm(const QString& text, int mode, int category);
    // `complete` fills every item up from the stored item of the same name.
    rc::Result WritePrm(const CPrms* prms, QString& text, bool complete);
    rc::Result ParseSft(const QString& text);
    rc::Result WriteSft(const CSfts* sfts, QString& text);
    rc::Result ParseHnd(const QString& text);
    rc::Result WriteHnd(const CHnds* hnds, QString& text);
    rc::Result ParsePlt(const QString& text);
    rc::Result WritePlt(const CPlts* plts, QString& text, bool omitPoints);
    rc::Result ParseGep(const QString& text);
    rc::Result WriteGep(const CGeps* geps, QString& text);
    rc::Result ParseIon(const QString& text);
    rc::Result WriteIon(const CIons* ions, QString& text);
    rc::Result ParseAco(const QString& text);
    rc::Result WriteAco(const CAcos* acos, QString& text);
    rc::Result ParseClb(const QString& text);
    rc::Result WriteClb(const CClbs* clbs, QString& text);
    rc::Result ParseCnv(const QString& text);
    rc::Result WriteCnv(const CCnvs* cnvs, QString& text);

    // READ replies. `no` is the port, word or global number a single-value
    // query asked for (0 for READ replies).
    rc::Result ParseDir(const QString& text);
    rc::Result ParseDbp(const QString& text);
    rc::Result ParseDo(const QString& text, int no);
    rc::Result ParseDi(const QString& text, int no);
    rc::Result ParseSo(const QString& text, int no);
    rc::Result ParseSi(const QString& text, int no);
    rc::Result ParseMo(const QString& text, int no);
    rc::Result ParseLo(const QString& text, int no);
    rc::Result ParseTo(const QString& text, int no);
    rc::Result ParseSow(const QString& text, int no);
    rc::Result ParseSiw(const QString& text, int no);
    rc::Result ParseSgi(const QString& text, int no);
    rc::Result ParseSgr(const QString& text, int no);
    rc::Result ParseDonm(const QString& text);
    rc::Result ParseDinm(const QString& text);
    rc::Result ParseSonm(const QString& text);
    rc::Result ParseSinm(const QString& text);
    rc::Result ParseLog(const QString& text);
    rc::Result ParseCnt(const QString& text);
    rc::Result ParseDrv(const QString& text);
    rc::Result ParseGenlst(const QString& text);
    rc::Result ParseOpt(const QString& text);
    rc::Result ParseCfg(const QString& text);
    rc::Result ParseSck(const QString& text);
    rc::Result ParseVer(const QString& text);
    rc::Result ParseTag(const QString& text);
    rc::Result ParseGrplst(const QString& text);
    rc::Result ParseGbd(const QString& text);
    rc::Result ParseGrp(const QString& text);
    rc::Result ParseRbt(const QString& text);
    // With a name: the reply of a query of that one variable.
    rc::Result ParseVar(const QString& text, const QString* name = nullptr);
    rc::Result ParsePltDefReply(const QString& text);

    // Payloads of the writes of values, names and output words.
    rc::Result WriteVar(const CVars* vars, QString& text);
    rc::Result WriteSgi(const CSgis* sgis, QString& text);
    rc::Result WriteSgr(const CSgrs* sgrs, QString& text);
    rc::Result WriteDonm(const CDonms* names, QString& text);
    rc::Result WriteDinm(const CDinms* names, QString& text);
    rc::Result WriteSonm(const CSonms* names, QString& text);
    rc::Result WriteSinm(const CSinms* names, QString& text);
    rc::Result WriteSow(const CSows* sows, QString& text);

private:
    template <int kind>
    Coll<kind>& Stored() {
        return StoredCollection<kind>(m_store);
    }
    template <class C>
    const C& Source(const C* given) {
        return given ? *given : Stored<C::kKind>();
    }
    std::unique_lock<std::recursive_mutex> Guard() {
        return std::unique_lock<std::recursive_mutex>(m_store.Lock());
    }
    TokenRange Lines(QStringView text) const { return TokenRange(text, m_terminator); }
    // At least the number of lines Lines() finds in `text`: for a parse to
    // make room for its elements before it adds them.
    std::size_t LineCount(QStringView text) const {
        return m_terminator.isEmpty() ? 1 : std::size_t(text.count(m_terminator.back())) + 1;
    }
    void EndBody(QString& text) const;

    rc::Result ParseSections(const QString& text, bool pst);
    rc::Result WriteSections(QString& text, bool pst, bool option);
    // The shared reading of name lines, and of comment lines in the older
    // generation: `prefix` then number "=" text, or "*" prefix number.
    template <int kind>
    rc::Result ParseNumberedTexts(const QString& text, QStringView prefix, bool cutAtFirstEqual);
    template <class C>
    rc::Result WriteNumberedTexts(const C& elements, QString& text, QStringView prefix);
    // How a single-value query answer is kept: eight binary digits of a bit
    // port, four hexadecimal digits of a word, or the text of a global value.
    enum class PortForm { kBit, kWord, kGlobal };
    template <int kind>
    rc::Result ParseBits(const QString& text, int no, QStringView letters) {
        return ParsePortValues<kind>(text, no, PortForm::kBit, letters);
    }
    template <int kind>
    rc::Result ParsePortValues(const QString& text, int no, PortForm form, QStringView letters);
    // Calls f(position, line) for each reply line but "END"; the position
    // counts the lines of the reply from 1, "END" included. Stops at the first
    // failure.
    template <class F>
    rc::Result ForEachReplyLine(QStringView text, F f);
    template <int kind>
    rc::Result ParseIoNames(const QString& text);
    template <int kind>
    rc::Result ParseLines(const QString& text);
    template <class C>
    rc::Result WriteGlobals(const C* given, QString& text, QStringView letters);
    template <class C>
    rc::Result WriteIoNames(const C* given, QString& text);

    QString m_terminator;
    Store& m_store;
};

}  // namespace core
