#include "core/transfer.h"

#include "core/commandids.h"
#include "core/conn/datafilekind.h"
#include "core/conn/ifconnection.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/conn/iofile.h"
#include "core/ifcommand.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/storeaccess.h"
#include "core/zan/zandataconvert.h"
#include "util/numbers.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace core::transfer {
namespace {

using namespace Qt::StringLiterals;

constexpr std::uint32_t kQueryProgramNumber = cmdid::kQueryProgramNumber;

constexpr int kPgmKind = 0;
constexpr int kPrmKind = 4;
constexpr char16_t kEndHeader[] = u"[END]";

// The sections a file's listing names, in listing order. CNV is never listed.
constexpr int kListedKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

bool Chosen(const Sections& sections, const DataFileSection& row) {
    const auto it = sections.find(QLatin1String(row.name));
    return it != sections.end() && it->second == 1;
}

// The section whose header the whole line is, letter case ignored.
const DataFileSection* FindHeader(QStringView line) {
    for (const DataFileSection& row : kDataFileSections) {
        if (line.compare(QStringView(row.header), Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

bool IsEndLine(QStringView line) {
    return line.compare(QStringView(kEndHeader), Qt::CaseInsensitive) == 0;
}

QStringList SplitLines(const QString& text, const QString& terminator) {
    QStringList lines;
    SplitString(text, terminator, lines);
    return lines;
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

QStringView TrimBlanks(QStringView text) {
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

// Calls f with the data kind of a section as a compile-time constant.
template <class F>
decltype(auto) WithKind(int kind, F&& f) {
    switch (kind) {
        case 0:
            return f(std::integral_constant<int, 0>{});
        case 1:
            return f(std::integral_constant<int, 1>{});
        case 2:
            return f(std::integral_constant<int, 2>{});
        case 3:
            return f(std::integral_constant<int, 3>{});
        case 4:
            return f(std::integral_constant<int, 4>{});
        case 5:
            return f(std::integral_constant<int, 5>{});
        case 6:
            return f(std::integral_constant<int, 6>{});
        case 7:
            return f(std::integral_constant<int, 7>{});
        case 8:
            return f(std::integral_constant<int, 8>{});
        case 9:
            return f(std::integral_constant<int, 9>{});
        case 10:
            return f(std::integral_constant<int, 10>{});
        case 11:
            return f(std::integral_constant<int, 11>{});
        default:
            return f(std::integral_constant<int, 12>{});
    }
}

// Calls f with the store as the class of its generation.
template <class F>
decltype(auto) WithStore(IFDataManager& store, F&& f) {
    if (store.Generation() == kZanGeneration)
        return f(static_cast<zan::ZanDataManager&>(store));
    return f(static_cast<ruz2::Ruz2DataManager&>(store));
}

// Calls f with a converter of the store's generation.
template <class F>
decltype(auto) WithConverter(IFDataManager& store, const QString& terminator, F&& f) {
    if (store.Generation() == kZanGeneration) {
        zan::ZanDataConvert convert(terminator, static_cast<zan::ZanDataManager&>(store));
        return f(convert);
    }
    ruz2::Ruz2DataConvert convert(terminator, static_cast<ruz2::Ruz2DataManager&>(store));
    return f(convert);
}

// A copy of a stored collection, taken under the store lock.
template <int kind, class Store>
auto CopyStored(Store& store) {
    std::scoped_lock lock(store.Lock());
    return StoredCollection<kind>(store);
}

// The section body written for a collection: the pallets with their points,
// the programs without "PGN=" for auto-numbered ones, the parameters as held.
template <int kind, class Convert, class C>
QString WriteBody(Convert& convert, const C& collection) {
    QString body;
    if constexpr (kind == kPgmKind)
        convert.WritePgm(&collection, body, 1);
    else if constexpr (kind == 1)
        convert.WritePnt(&collection, body);
    else if constexpr (kind == 2)
        convert.WritePnm(&collection, body);
    else if constexpr (kind == 3)
        convert.WritePcm(&collection, body);
    else if constexpr (kind == kPrmKind)
        convert.WritePrm(&collection, body, false);
    else if constexpr (kind == 5)
        convert.WriteSft(&collection, body);
    else if constexpr (kind == 6)
        convert.WriteHnd(&collection, body);
    else if constexpr (kind == 7)
        convert.WritePlt(&collection, body, false);
    else if constexpr (kind == 8)
        convert.WriteGep(&collection, body);
    else if constexpr (kind == 9)
        convert.WriteIon(&collection, body);
    else if constexpr (kind == 10)
        convert.WriteAco(&collection, body);
    else if constexpr (kind == 11)
        convert.WriteClb(&collection, body);
    else
        convert.WriteCnv(&collection, body);
    // A writer that stops at a malformed element leaves what it wrote so far;
    // the transfer carries that part.
    return body;
}

// The first program of that name in ascending number, letter case counting.
template <class CPgms>
const typename CPgms::mapped_type* FindPgmByName(const QString& name, const CPgms& pgms) {
    for (const auto& [number, pgm] : pgms) {
        if (pgm.name == name)
            return &pgm;
    }
    return nullptr;
}

// The chosen programs that `pgms` holds, at their numbers.
template <class CPgms>
CPgms ChosenPrograms(const Programs& programs, const CPgms& pgms) {
    CPgms chosen;
    for (const auto& [index, entry] : programs) {
        if (const auto* pgm = FindPgmByName(entry.first, pgms))
            chosen.Add(*pgm);
    }
    return chosen;
}

// The parameter body between the markers that tell a controller to skip the
// parameters it does not know.
QString SkipMarked(QStringView parameters, const QString& t) {
    const QString marker = u"/PRMSKP/"_s;
    return marker + t + u"RC=1"_s + t + parameters.toString() + t + marker + t + u"RC=0"_s + t + t;
}

template <class Convert>
QString ComposeWith(Convert& convert, const Sections& sections, const Programs& programs,
                    IFDataManager& source, IFDataManager& destination) {
    const QString& t = convert.Terminator();
    QString text;
    for (const DataFileSection& row : kDataFileSections) {
        if (!Chosen(sections, row))
            continue;
        text.append(QStringView(row.header)).append(t);
        text += WithKind(row.storeKind, [&](auto k) {
            constexpr int kind = decltype(k)::value;
            if constexpr (kind == kPrmKind) {
                return WriteBody<kind>(convert, CopyStored<kind>(convert.DataStore()));
            } else {
                auto merged = CopyStored<kind>(destination);
                if constexpr (kind == kPgmKind) {
                    for (auto pgm : ChosenPrograms(programs, CopyStored<kind>(source))) {
                        pgm.second.autoNumbered = true;
                        merged.Add(pgm.second);
                    }
                } else {
                    for (const auto& [key, element] : CopyStored<kind>(source))
                        merged[key] = element;
                }
                return WriteBody<kind>(convert, merged);
            }
        });
    }
    text.append(QStringView(kEndHeader)).append(t);
    return text;
}

template <class Convert>
QString ReadStoreWith(Convert& convert, const Sections& sections, const Programs& programs,
                      bool skip) {
    const QString& t = convert.Terminator();
    auto& store = convert.DataStore();
    QString text;
    for (const DataFileSection& row : kDataFileSections) {
        if (!Chosen(sections, row))
            continue;
        text.append(QStringView(row.header)).append(t);
        WithKind(row.storeKind, [&](auto k) {
            constexpr int kind = decltype(k)::value;
            if constexpr (kind == kPgmKind) {
                text += WriteBody<kind>(convert, ChosenPrograms(programs, CopyStored<kind>(store)));
            } else if constexpr (kind == kPrmKind) {
                const QString body = WriteBody<kind>(convert, CopyStored<kind>(store));
                text += skip ? SkipMarked(TrimBlanks(body), t) : body;
            } else {
                text += WriteBody<kind>(convert, CopyStored<kind>(store));
            }
        });
    }
    text.append(QStringView(kEndHeader)).append(t);
    return text;
}

// The number a program-number query answered: the reply read as a decimal
// number, 0 without one.
int AnsweredNumber(const IFCommand& command) {
    return util::ParseInt(TrimBlanks(command.replyText));
}

// Asks the controller for the number of every stored program and stores the
// programs under the numbers it answers. A program the controller does not
// know (0, no number, or a refusal) leaves the store; one whose query got no
// answer at all keeps its entry, unless a confirmed program took its number.
void ConfirmProgramNumbers(IFDataManager& store, const CommandRunner& run) {
    CPgms stored;
    store.GetPgms(stored);
    CPgms confirmed;
    std::vector<CPgm> unanswered;
    for (const auto& [number, pgm] : stored) {
        auto query = CreateCommand(kQueryProgramNumber);
        if (!query) {
            unanswered.push_back(pgm);
            continue;
        }
        query->Param(u"pgmname"_s) = pgm.name;
        const rc::Result r = run(query);
        if (r == rc::kOk) {
            if (const int answered = AnsweredNumber(*query); answered > 0) {
                CPgm moved = pgm;
                moved.number = answered;
                moved.autoNumbered = false;
                confirmed.Add(moved);
            }
        } else if (!rc::IsRefusal(r)) {
            unanswered.push_back(pgm);
        }
    }
    for (const CPgm& pgm : unanswered) {
        if (!confirmed.contains(pgm.number))
            confirmed.Add(pgm);
    }
    store.SetPgms(confirmed);
}

}  // namespace

QString LineTerminator(const IFConnectionInfo& settings) {
    QString terminator = settings.Get(conninfo::kLineEnd);
    return terminator.isEmpty() ? u"\r\n"_s : terminator;
}

bool IsControllerConnection(int connectionKind) {
    return connectionKind == kConnectionSerial || connectionKind == kConnectionEthernet;
}

rc::Result LoadTransferList(const IFConnectionInfo& settings, IFDataManager& store,
                            const std::function<rc::Result()>& loadFile) {
    if (const rc::Result found = conn::CheckDataFilePath(settings.Get(conninfo::kFilePath));
        found != rc::kOk)
        return found;
    if (const rc::Result r = loadFile(); r != rc::kOk)
        return r;

    CTags tags;
    auto add = [&tags](const QString& text) {
        CTag tag;
        tag.number = int(tags.size()) + 1;
        tag.text = text;
        tags.Add(tag);
    };
    CPgms pgms;
    std::size_t counts[std::size(kListedKinds)];
    {
        std::scoped_lock lock(store.Lock());
        store.GetPgms(pgms);
        for (std::size_t i = 0; i < std::size(kListedKinds); ++i) {
            counts[i] = WithStore(store, [&](auto& typed) {
                return WithKind(kListedKinds[i], [&](auto k) {
                    return StoredCollection<decltype(k)::value>(typed).size();
                });
            });
        }
    }
    if (!pgms.empty()) {
        add(u"[PGM]"_s);
        for (const auto& [number, pgm] : pgms)
            add(u"NAME="_s + pgm.name);
    }
    for (std::size_t i = 0; i < std::size(kListedKinds); ++i) {
        if (counts[i] != 0)
            add(QString::fromUtf16(FindStoreSection(kListedKinds[i])->header));
    }
    store.SetTags(tags);
    return rc::kOk;
}

QString ComposeFromStores(const Sections& sections, const Programs& programs, IFDataManager& source,
                          IFDataManager& destination, const QString& terminator) {
    return WithConverter(source, terminator, [&](auto& convert) {
        return ComposeWith(convert, sections, programs, source, destination);
    });
}

QString ReadFromStore(const Sections& sections, const Programs& programs, IFDataManager& store,
                      const QString& terminator, bool skip) {
    return WithConverter(store, terminator, [&](auto& convert) {
        return ReadStoreWith(convert, sections, programs, skip);
    });
}

rc::Result ReadFromController(const Sections& sections, const Programs& programs, const QString& t,
                              bool skip, const CommandRunner& run, QString& text) {
    // Emptied, not released: a transfer read again grows into the buffer of
    // the last one instead of copying megabytes while it grows.
    text.resize(0);
    // Runs a READ whose reply is gathered at the end of `text` itself, so
    // that a reply is written into memory once, where the transfer keeps
    // it. Gives where the reply starts in `text`, or nothing when the READ
    // failed (`text` is then as it was).
    auto read = [&run, &text](std::uint32_t id, const QString* name) -> std::optional<qsizetype> {
        auto command = CreateCommand(id);
        if (!command)
            return std::nullopt;
        if (name)
            command->Param(u"name"_s) = *name;
        const qsizetype start = text.size();
        command->replyTarget = &text;
        command->replyStart = start;
        if (run(command) != rc::kOk) {
            text.truncate(start);
            return std::nullopt;
        }
        // A runner that left the reply in the command.
        if (!command->replyText.isEmpty() && text.size() == start)
            text += command->replyText;
        return start;
    };
    const auto blank = [&text](qsizetype start) {
        return TrimBlanks(QStringView(text).sliced(start)).isEmpty();
    };
    for (const DataFileSection& row : kDataFileSections) {
        if (!Chosen(sections, row))
            continue;
        text.append(QStringView(row.header)).append(t);
        if (row.storeKind == kPgmKind) {
            for (const auto& [index, entry] : programs) {
                const auto start = read(row.readId, &entry.first);
                if (!start)
                    return rc::kCommandError;
                if (blank(*start))
                    text.truncate(*start);
                else
                    text.append(t);
            }
            text += t;
            continue;
        }
        const auto start = read(row.readId, nullptr);
        if (!start)
            return rc::kCommandError;
        if (blank(*start)) {
            text.truncate(*start);
            text += t;
        } else if (skip && row.storeKind == kPrmKind) {
            const QString reply = text.sliced(*start);
            text.truncate(*start);
            text += SkipMarked(reply, t);
        } else {
            text.append(t).append(t);
        }
    }
    text.append(QStringView(kEndHeader)).append(t);
    return rc::kOk;
}

rc::Result WriteToController(QString& text, const QString& t, IFDataManager& store,
                             const CommandRunner& run, QStringList* written) {
    text = TrimBlanks(text).toString();
    text.replace(u"\r\n"_s, u"\r"_s);
    text.replace(u"\r"_s, t);

    std::optional<std::uint32_t> currentId;
    const DataFileSection* current = nullptr;
    QString gathered;
    bool programs = false;
    // Sends the lines gathered for a section; lines gathered before the first
    // header wait for it.
    auto send = [&](std::optional<std::uint32_t> id, const DataFileSection* section) -> rc::Result {
        if (gathered.isEmpty() || !id)
            return rc::kOk;
        auto command = CreateCommand(*id);
        if (!command)
            return rc::kBadAlloc;
        command->Param(u"data"_s) = gathered;
        if (const rc::Result r = run(command); r != rc::kOk)
            return r;
        gathered.clear();
        if (written && section && !written->contains(QLatin1String(section->name)))
            written->append(QLatin1String(section->name));
        return rc::kOk;
    };
    for (const QString& line : SplitLines(text, t)) {
        if (!line.startsWith(u'[')) {
            gathered += line + t;
            continue;
        }
        const std::optional<std::uint32_t> previousId = currentId;
        const DataFileSection* previous = current;
        if (const DataFileSection* row = FindHeader(line)) {
            currentId = row->writeId;
            current = row;
            programs = programs || row->storeKind == kPgmKind;
        } else if (!IsEndLine(line)) {
            // A bracketed line of no section is data of the current one.
            gathered += line + t;
            continue;
        }
        if (const rc::Result r = send(previousId, previous); r != rc::kOk)
            return r;
    }
    // Lines after the last header or "[END]" are not written: the composed
    // texts always close with "[END]".
    if (programs)
        ConfirmProgramNumbers(store, run);
    return rc::kOk;
}

rc::Result FileText(const QString& text, const QString& t, int fileKind, QString& fileText) {
    fileText.clear();
    if (text.isEmpty())
        return rc::kDatafileEmpty;
    if (fileKind == kDataFileAll) {
        fileText = text;
        return rc::kOk;
    }
    // A point set keeps its three sections with their headers, so that it
    // loads again; a file of one section keeps that section's body.
    const bool pointSet = fileKind == kDataFilePst;
    auto takes = [&](const DataFileSection& row) {
        return pointSet ? row.inPst : row.kind == fileKind;
    };
    if (std::none_of(std::begin(kDataFileSections), std::end(kDataFileSections), takes))
        return rc::kDatafileIllegalExt;
    bool found = false;
    bool inside = false;
    for (const QString& line : SplitLines(text, t)) {
        if (const DataFileSection* row = FindHeader(line)) {
            inside = takes(*row);
            found = found || inside;
            if (inside && pointSet)
                fileText.append(QStringView(row->header)).append(t);
        } else if (IsEndLine(line)) {
            inside = false;
        } else if (inside && !line.startsWith(u'[')) {
            // Other bracketed lines are no data of the section.
            fileText += line + t;
        }
    }
    // A text without the file's sections must not empty the file.
    if (!found)
        return rc::kDatafileEmpty;
    if (pointSet)
        fileText.append(QStringView(kEndHeader)).append(t);
    return rc::kOk;
}

rc::Result WriteToFile(const QString& text, const IFConnectionInfo& settings,
                       IFConnection& connection) {
    if (settings.Get(conninfo::kFilePath).isEmpty())
        return rc::kDatafilePathEmpty;
    const int kind = ParseDataKind(settings.Get(conninfo::kFileExtension));
    if (kind == kDataFileNone)
        return rc::kDatafileIllegalExt;
    QString fileText;
    if (const rc::Result r = FileText(text, LineTerminator(settings), kind, fileText); r != rc::kOk)
        return r;
    return connection.WriteAll(fileText);
}

}  // namespace core::transfer
