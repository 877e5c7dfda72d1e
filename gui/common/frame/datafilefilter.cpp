/*
 * Builds the pipe-separated filter strings for data-file save dialogs from one table, kEntries,
 * and converts them to Qt's ";;" form. Each entry pairs a data-file kind with its label, its
 * extension and the kinds that may be exported as it. Labels are marked for translation in the
 * table and translated when a filter is built.
 */
#include "gui/common/frame/datafilefilter.h"

#include "core/conn/datafilekind.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

namespace gui::common::frame {

namespace {

// One dialog row; from lists the source kinds for which ExportFilter offers this kind.
struct FilterEntry {
    int kind;
    const char* label;
    const char* extension;
    // The file kinds whose data an offline window may export as this kind.
    std::initializer_list<int> from;
};

using namespace core;

// In the order the dialogs list them.
const FilterEntry kEntries[] = {
    {kDataFileAll, QT_TRANSLATE_NOOP("DataFileFilter", "All File"), ".all", {kDataFileAll}},
    {kDataFilePgm,
     QT_TRANSLATE_NOOP("DataFileFilter", "Program File"),
     ".pgm",
     {kDataFileAll, kDataFilePgm}},
    {kDataFilePst,
     QT_TRANSLATE_NOOP("DataFileFilter", "Point Set File"),
     ".pst",
     {kDataFileAll, kDataFilePst}},
    {kDataFilePnt,
     QT_TRANSLATE_NOOP("DataFileFilter", "Point File"),
     ".pnt",
     {kDataFileAll, kDataFilePst, kDataFilePnt}},
    {kDataFilePnm,
     QT_TRANSLATE_NOOP("DataFileFilter", "Point Name File"),
     ".pnm",
     {kDataFileAll, kDataFilePst, kDataFilePnm}},
    {kDataFilePcm,
     QT_TRANSLATE_NOOP("DataFileFilter", "Point Comment File"),
     ".pcm",
     {kDataFileAll, kDataFilePst, kDataFilePcm}},
    {kDataFilePrm,
     QT_TRANSLATE_NOOP("DataFileFilter", "Parameter File"),
     ".prm",
     {kDataFileAll, kDataFilePrm}},
    {kDataFileSft,
     QT_TRANSLATE_NOOP("DataFileFilter", "Shift File"),
     ".sft",
     {kDataFileAll, kDataFileSft}},
    {kDataFileHnd,
     QT_TRANSLATE_NOOP("DataFileFilter", "Hand File"),
     ".hnd",
     {kDataFileAll, kDataFileHnd}},
    {kDataFilePlt,
     QT_TRANSLATE_NOOP("DataFileFilter", "Pallet File"),
     ".plt",
     {kDataFileAll, kDataFilePlt}},
};

QString Label(const FilterEntry& entry) {
    return QCoreApplication::translate("DataFileFilter", entry.label);
}

QString Entry(const QString& label, const QString& extension) {
    return QStringLiteral("%1(*%2)|*%2|").arg(label, extension);
}

// An empty list stays empty, meaning nothing may be saved, instead of becoming a lone "|".
QString Finish(const QString& entries) {
    return entries.isEmpty() ? QString() : entries + u'|';
}

}  // namespace

DataFileFilter ExportFilter(bool online, const QString& extension) {
    QString entries;
    // Online, every entry is offered; offline with no extension, the filter is empty.
    if (online || extension.isEmpty()) {
        if (online) {
            for (const FilterEntry& entry : kEntries)
                entries += Entry(Label(entry), QString::fromLatin1(entry.extension));
        }
        return {Finish(entries)};
    }
    // An unrecognised extension gives kDataFileNone, which matches no entry, so the filter is
    // empty.
    const int kind = ParseDataKind(extension);
    for (const FilterEntry& entry : kEntries) {
        if (kind != kDataFileNone &&
            std::find(entry.from.begin(), entry.from.end(), kind) != entry.from.end())
            entries += Entry(Label(entry), QString::fromLatin1(entry.extension));
    }
    return {Finish(entries)};
}

DataFileFilter AllDataFilter() {
    // Relies on the All File entry being first in kEntries.
    return {Finish(Entry(Label(kEntries[0]), QString::fromLatin1(kEntries[0].extension)))};
}

DataFileFilter SaveAsFilter(const QString& extension) {
    const int kind = ParseDataKind(extension);
    QString label;
    // An extension of no listed kind leaves the label empty, giving "(*.ext)".
    for (const FilterEntry& entry : kEntries) {
        if (entry.kind == kind)
            label = Label(entry);
    }
    return {QStringLiteral("%1(*%2)|*%2||").arg(label, extension)};
}

QString ToDialogFilter(const QString& filter) {
    const QStringList parts = filter.split(u'|');
    QStringList entries;
    // Labels sit at even indices: "A(*.a)|*.a|B(*.b)|*.b||" splits into six parts, and the empty
    // fifth part is skipped, giving "A(*.a);;B(*.b)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (!parts[i].isEmpty())
            entries << parts[i];
    }
    return entries.join(QStringLiteral(";;"));
}

}  // namespace gui::common::frame
