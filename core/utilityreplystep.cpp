// The utility family's reply step: an accepted copy, erase or rename is
// repeated on the stored data, so that the store matches the controller
// without reading the data again.

#include "core/commandbuilder.h"
#include "core/idatamanager.h"
#include "core/replysteps.h"
#include "util/numbers.h"

#include <vector>

namespace core {

namespace {

using build::Arg;
using build::Has;
using build::Require;

constexpr int kFirstProgram = 1;
constexpr int kLastProgram = 100;

int Number(const IFCommand& command, const char* key) {
    return util::ParseInt(Arg(command, key));
}

// The first element in key order whose name is `name`.
template <class C>
typename C::mapped_type* FindByName(C& elements, const QString& name) {
    for (auto& [number, element] : elements) {
        if (element.name == name)
            return &element;
    }
    return nullptr;
}

template <class C>
void EraseByName(C& elements, const QString& name) {
    std::vector<int> numbers;
    for (const auto& [number, element] : elements) {
        if (element.name == name)
            numbers.push_back(number);
    }
    for (int number : numbers)
        elements.erase(number);
}

template <class C>
void EraseRange(C& elements, int first, int last) {
    std::vector<int> numbers;
    for (const auto& [number, element] : elements) {
        if (number >= first && number <= last)
            numbers.push_back(number);
    }
    for (int number : numbers)
        elements.erase(number);
}

// Copies the elements numbered `first` to `last` to consecutive numbers from
// `next` on; numbers without an element take no destination. The sources are
// read from the collection as it was, so an overlapping destination never
// copies an element this copy wrote itself.
template <class C>
void CopyRange(C& elements, int first, int last, int next) {
    const C sources = elements;
    for (const auto& [number, element] : sources) {
        if (number < first || number > last)
            continue;
        auto copy = element;
        copy.number = next++;
        elements.Add(copy);
    }
}

// The copy's program number: "tono" when given, else the lowest number the
// directory does not hold; 0 when there is no usable one.
int CopyDestination(IFDataManager& store, const IFCommand& command) {
    int destination = kLastProgram + 1;
    if (Has(command, "tono")) {
        destination = Number(command, "tono");
    } else {
        CDirs dirs;
        store.GetDirs(dirs);
        for (int number = kFirstProgram; number <= kLastProgram; ++number) {
            if (!dirs.contains(number)) {
                destination = number;
                break;
            }
        }
    }
    // A program numbered outside 1 to 100 could be neither saved nor loaded.
    return destination >= kFirstProgram && destination <= kLastProgram ? destination : 0;
}

rc::Result CopyProgram(IFDataManager& store, const IFCommand& command) {
    if (Require(command, {"frompgmname", "topgmname"}) != rc::kOk)
        return rc::kCommandArgumentError;
    const int destination = CopyDestination(store, command);
    if (destination == 0)
        return rc::kCommandArgumentError;
    const QString from = Arg(command, "frompgmname");
    const QString to = Arg(command, "topgmname");
    store.ModifyPgms([&](CPgms& pgms) {
        if (const CPgm* source = FindByName(pgms, from))
            pgms.Add({destination, source->autoNumbered, to, source->text});
    });
    store.ModifyDirs([&](CDirs& dirs) {
        if (const CDir* source = FindByName(dirs, from)) {
            CDir copy = *source;
            copy.number = destination;
            copy.name = to;
            dirs.Add(copy);
        }
    });
    return rc::kOk;
}

rc::Result Copy(IFDataManager& store, const IFCommand& command) {
    const QString type = Arg(command, "type");
    if (!Has(command, "type"))
        return rc::kCommandArgumentError;
    if (type == u"PGM")
        return CopyProgram(store, command);
    if (type != u"PNT" && type != u"PCM")
        return rc::kCommandArgumentError;
    if (Require(command, {"tono", "frombeginno", "fromendno"}) != rc::kOk)
        return rc::kCommandArgumentError;
    const int first = Number(command, "frombeginno");
    const int last = Number(command, "fromendno");
    const int next = Number(command, "tono");
    if (type == u"PNT")
        store.ModifyPnts([&](CPnts& pnts) { CopyRange(pnts, first, last, next); });
    else
        store.ModifyPcms([&](CPcms& pcms) { CopyRange(pcms, first, last, next); });
    return rc::kOk;
}

rc::Result Erase(IFDataManager& store, const IFCommand& command) {
    if (!Has(command, "type"))
        return rc::kCommandArgumentError;
    const QString type = Arg(command, "type");
    if (type == u"PGM") {
        if (Has(command, "name")) {
            const QString name = Arg(command, "name");
            store.ModifyPgms([&](CPgms& pgms) { EraseByName(pgms, name); });
            store.ModifyDirs([&](CDirs& dirs) { EraseByName(dirs, name); });
        } else if (Has(command, "no")) {
            const int no = Number(command, "no");
            store.ModifyPgms([&](CPgms& pgms) { pgms.erase(no); });
            store.ModifyDirs([&](CDirs& dirs) { dirs.erase(no); });
        } else {
            return rc::kCommandArgumentError;
        }
        return rc::kOk;
    }
    if (type == u"PLT") {
        if (!Has(command, "no"))
            return rc::kCommandArgumentError;
        const int no = Number(command, "no");
        store.ModifyPlts([&](CPlts& plts) { plts.erase(no); });
        return rc::kOk;
    }
    if (type != u"PNT" && type != u"PCM" && type != u"PNM")
        return rc::kCommandArgumentError;
    if (Require(command, {"beginno", "endno"}) != rc::kOk)
        return rc::kCommandArgumentError;
    const int first = Number(command, "beginno");
    const int last = Number(command, "endno");
    if (type == u"PNT")
        store.ModifyPnts([&](CPnts& pnts) { EraseRange(pnts, first, last); });
    else if (type == u"PCM")
        store.ModifyPcms([&](CPcms& pcms) { EraseRange(pcms, first, last); });
    else
        store.ModifyPnms([&](CPnms& pnms) { EraseRange(pnms, first, last); });
    return rc::kOk;
}

// Only the first program and directory entry of the old name are renamed.
rc::Result Rename(IFDataManager& store, const IFCommand& command) {
    if (Require(command, {"frompgmname", "topgmname"}) != rc::kOk)
        return rc::kCommandArgumentError;
    const QString from = Arg(command, "frompgmname");
    const QString to = Arg(command, "topgmname");
    store.ModifyPgms([&](CPgms& pgms) {
        if (CPgm* pgm = FindByName(pgms, from))
            pgm->name = to;
    });
    store.ModifyDirs([&](CDirs& dirs) {
        if (CDir* dir = FindByName(dirs, from))
            dir->name = to;
    });
    return rc::kOk;
}

}  // namespace

rc::Result UtilityReplyStep(IFDataManager& store, const IFCommand& command) {
    switch (command.id) {
        case 0x3000:  // the initialise leaves the stored data as it is
            return rc::kOk;
        case 0x3001:
            return Copy(store, command);
        case 0x3002:
            return Erase(store, command);
        case 0x3003:
            return Rename(store, command);
        default:
            return rc::kCommandTypeError;
    }
}

}  // namespace core
