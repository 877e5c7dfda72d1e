/*
 * Reads the data store's name tables of the four named I/O kinds and returns them as labelled
 * names or as name-check text. The table type takes its data kind as a template argument, so the
 * switch turns the runtime kind into one of four instantiations.
 */
#include "gui/zan/view/io/storedionames.h"

#include "core/idatamanager.h"
#include "core/storeaccess.h"
#include "gui/zan/view/io/iolayout.h"

namespace gui::zan::view {

namespace {

template <int kind>
std::vector<IONameLabelled> NamesOf(const core::IFDataManager& store) {
    core::CIOnms<kind> table;
    core::GetStoredCollection(store, table);
    std::vector<IONameLabelled> names;
    // The element's bit field holds the name label, such as "DONM2(0)".
    for (const auto& [label, element] : table)
        names.push_back({element.bit, element.name});
    return names;
}

}  // namespace

std::vector<IONameLabelled> StoredIONames(const core::IFDataManager& store, int nameKind) {
    switch (nameKind) {
        case 16:
            return NamesOf<16>(store);
        case 18:
            return NamesOf<18>(store);
        case 20:
            return NamesOf<20>(store);
        case 22:
            return NamesOf<22>(store);
        default:
            return {};
    }
}

QString StoredIONameText(const core::IFDataManager& store, const QString& kind) {
    const io::KindInfo* info = io::FindKind(kind);
    // Kinds without a name table have nameKind -1, so they end up with an empty text as well.
    if (!info)
        return {};
    QString text;
    for (const IONameLabelled& stored : StoredIONames(store, info->nameKind)) {
        const int entry = io::EntryOfNameLabel(*info, stored.label);
        // Labels that do not parse give -1 and are skipped, as are the fixed system entries below
        // 16 and empty names.
        if (entry >= io::kFirstNamedEntry && !stored.name.isEmpty())
            text += io::NameCheckLine(*info, entry, stored.name);
    }
    return text;
}

}  // namespace gui::zan::view
