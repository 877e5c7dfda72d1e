/*
 * Reads and writes parameter bodies: "'PRM(n)" category lines, item name lines starting with "\",
 * "/" or "#", and key=value lines under each name. ParsePrm builds one category at a time. It adds
 * an item to that category when the next name or header comes, and adds the category to the store
 * at the next header or at the end. WritePrm writes the same shape back from the stored or given
 * categories, optionally filling each item's missing keys from the stored item of the same name.
 */
#pragma once

// Parameter bodies.
// One of the files that define DataConvert; included by
// core/dataconvertimpl.h only.

#include "core/dataconvertdetail.h"
#include "core/prmsitems.h"

namespace core {

// ---------------------------------------------------------------------------
// Parameters

template <class Gen>
rc::Result DataConvert<Gen>::ParsePrm(const QString& text, int mode, int category) {
    if (text.isEmpty())
        return rc::kOk;  // what the writer makes of no parameter
    auto guard = Guard();
    auto& stored = Stored<4>();
    using Cate = typename CPrms::mapped_type;
    using Item = typename decltype(Cate::items)::value_type;

    // `current` is the category being read, `opened` whether it has been started yet, `pending`
    // the number it takes when started, and `item` the item whose values are being read.
    Cate current;
    bool opened = false;
    int pending = category;
    Item item;
    // An item is added only once it has a name; it is then cleared so its values don't carry into
    // the next one.
    auto finishItem = [&]() {
        if (item.name.isEmpty())
            return;
        SetPrmsItem(current, item);
        item = Item{};
    };
    // For example "R1 = 5" gives key "R1" and value "5", "R1=" gives an empty value, and "R1=5=6",
    // with three pieces, is refused.
    auto addPair = [&](QStringView piece) {
        QStringList kv;
        SplitTokens(u"=", kv, piece);
        // "key=": an empty value, as the writer writes one.
        if (kv.size() == 1 && piece.trimmed().endsWith(u'='))
            kv.append(QString());
        if (kv.size() != 2)
            return false;
        item.values.append({kv[0].trimmed(), kv[1].trimmed()});
        return true;
    };

    for (QStringView line : Lines(text)) {
        if (line.startsWith(u'\'')) {
            // Only in kPrmAll mode do quote lines open categories; in the other modes the whole
            // text goes into the one category begun at its first line.
            if (mode != kPrmAll)
                continue;
            const QString rest = StripChars(line, u"'").trimmed().toString();
            if (!rest.startsWith(u"PRM("))
                continue;
            finishItem();
            // A category is stored when the next header begins, and only if it holds items.
            if (!current.items.isEmpty())
                stored.Add(current);
            current = Cate{};
            opened = false;
            // For example "'PRM(12)" makes 12 the number of the category started at the next line
            // that is not a quote line.
            pending = util::ParseInt(StripChars(StripChars(rest, u"PRM("), u")"));
            continue;
        }
        // The stored category of the same number is loaded first, so the text merges into it;
        // kPrmByName starts from an empty category and never loads one.
        if (mode != kPrmByName && !opened) {
            if (const Cate* existing = stored.Find(pending))
                current = *existing;
            else
                current = Cate{};
            current.category = pending;
            opened = true;
        }
        if (line.startsWith(u'\\') || line.startsWith(u'/') || line.startsWith(u'#')) {
            finishItem();
            const qsizetype quote = line.indexOf(u'\'');
            // The name is the line up to any quote, trimmed, and keeps its leading sign; the signs
            // are removed only to compare it with the items already in the category.
            const QString name = (quote < 0 ? line : line.left(quote)).trimmed().toString();
            QString bare = name;
            bare.remove(u'\\').remove(u'/').remove(u'#');
            item = Item{};
            const Item* match = nullptr;
            for (const Item& candidate : current.items) {
                if (PrmsItemHasName(candidate, bare)) {
                    match = &candidate;
                    break;
                }
            }
            // An item already in the category that matches keeps its own spelling of the name, so
            // reading it again replaces its values rather than adding a differently written item.
            const QString& chosen = match ? match->name : name;
            if constexpr (requires { item.SetName(chosen); })
                item.SetName(chosen);
            else
                item.name = chosen;
            continue;
        }
        // Values belong to the item named before them; the writer never puts
        // any before the first name, so such lines are refused.
        if (item.name.isEmpty())
            return rc::kDataConvertError;
        const QString value = line.trimmed().toString();
        // For example "M1=2M3=4" becomes ",M1=2,M3=4" and is read as two pairs, while "M1=2,5"
        // leaves a piece "5", which refuses the text.
        if (value.startsWith(u'M')) {
            QString spread = value;
            spread.replace(QStringLiteral("M"), QStringLiteral(",M"));
            QStringList pieces;
            SplitTokens(u",", pieces, spread);
            // Each pair is an "M" key: what a comma cut off is no pair of its
            // own, which the writer would put on a line no reader takes.
            for (const QString& piece : pieces) {
                if (!piece.trimmed().startsWith(u'M') || !addPair(piece))
                    return rc::kDataConvertError;
            }
        } else if (value.startsWith(u'R') || value.startsWith(u'C') || value.startsWith(u'G') ||
                   value.startsWith(QStringView(Gen::kPrmLimitPrefix))) {
            if (!addPair(value))
                return rc::kDataConvertError;
        } else {
            // A value line with any other first letter fails the parse; categories already stored
            // at earlier headers stay stored.
            return rc::kDataConvertError;
        }
    }
    finishItem();
    if (!current.items.isEmpty()) {
        // Categories read by name get the number -1, which WritePrm skips.
        if (mode == kPrmByName)
            current.category = -1;
        stored.Add(current);
    }
    return rc::kOk;
}

template <class Gen>
rc::Result DataConvert<Gen>::WritePrm(const CPrms* given, QString& text, bool complete) {
    auto guard = Guard();
    auto& stored = Stored<4>();
    for (const auto& [number, cate] : Source(given)) {
        // Negative numbers, such as the -1 of categories read by name, and empty categories are
        // not written.
        if (number < 0 || cate.items.isEmpty())
            continue;
        text += u"'PRM(";
        util::AppendInt(text, number);
        text += u')';
        text += m_terminator;
        for (const auto& item : cate.items) {
            text += item.name;
            text += m_terminator;
            if (!complete) {
                for (const auto& [key, value] : item.values) {
                    text += key;
                    text += u'=';
                    text += value;
                    text += m_terminator;
                }
                continue;
            }
            // Keys come out sorted and the item's own values win: an item with R2=5 and a stored
            // item with R1=1 and R2=9 write R1=1, then R2=5.
            std::map<QString, QString> byKey;
            for (const auto& [key, value] : item.values)
                byKey[key] = value;
            if (const auto* storedItem = FindPrmsItemInCategories(stored, item.name)) {
                for (const auto& [key, value] : storedItem->values)
                    byKey.try_emplace(key, value);
            }
            for (const auto& [key, value] : byKey)
                text += key + QChar(u'=') + value + m_terminator;
        }
    }
    EndBody(text);
    return rc::kOk;
}

}  // namespace core
