#pragma once

// Data transfers between controllers and data files, one body for the
// documents of both generations.
//
// The transfer dialog chooses sections and programs on the source document,
// has the source compose a sectioned data text (ComposeFromStores when both
// sides are data files, ReadFromController or ReadFromStore otherwise) and
// hands that text to the destination (WriteToController or WriteToFile). A
// data-file source first lists what its file holds (LoadTransferList).
//
// Everything runs on the user-interface thread; each copy out of or into a
// store takes that store's lock for that copy only, and no store lock is
// held across a command.

#include "util/resultcodes.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace core {

class IFCommand;
class IFConnection;
class IFConnectionInfo;
class IFDataManager;

namespace transfer {

// The chosen sections: name without brackets ("PGM", "PNT", ...) to 1 when
// chosen. Names compare exactly; any other flag leaves a section out.
using Sections = std::map<QString, int>;
// The chosen programs of "PGM" in the order they were chosen: index to
// {program name, flag}; every entry counts, whatever its flag.
using Programs = std::map<int, std::pair<QString, int>>;

// Runs one command through a document's command path and gives its result;
// the command keeps its reply text.
using CommandRunner = std::function<rc::Result(const std::shared_ptr<IFCommand>&)>;

// The line terminator of a document's data text (setting 0x102).
QString LineTerminator(const IFConnectionInfo& settings);

// True for the connection kinds that reach a controller (serial, Ethernet).
bool IsControllerConnection(int connectionKind);

// Loads the data file named by `settings` with `loadFile` and lists its
// program data in the store's tag list: the PGM header and one "NAME=" entry
// per program, then one header per other section that holds data (CNV never),
// numbered from 1. 0, rc::kDatafileMissing when no file is at the path, or
// the failure of `loadFile`; the tag list changes only on success.
rc::Result LoadTransferList(const IFConnectionInfo& settings, IFDataManager& store,
                            const std::function<rc::Result()>& loadFile);

// The text of a transfer between two data files: for each chosen section the
// destination's data overlaid element by element by the source's. Programs
// are the destination's plus the chosen source programs at their numbers;
// parameters are the source's alone. Ends with "[END]". Changes neither store.
QString ComposeFromStores(const Sections& sections, const Programs& programs, IFDataManager& source,
                          IFDataManager& destination, const QString& terminator);

// The text of a data-file source: each chosen section written from the store.
// With `skip` the parameters travel between "/PRMSKP/" markers.
QString ReadFromStore(const Sections& sections, const Programs& programs, IFDataManager& store,
                      const QString& terminator, bool skip);

// The text of a controller source: one READ per chosen section and one per
// chosen program, run with `run`. `text` is replaced. rc::kCommandError when a
// READ fails; `text` then ends with the header of the failing section. Each
// READ has `text` as its reply target: its reply is gathered where the text
// keeps it (a runner may also leave it in the command).
rc::Result ReadFromController(const Sections& sections, const Programs& programs,
                              const QString& terminator, bool skip, const CommandRunner& run,
                              QString& text);

// Writes each section of `text` to a controller as one WRITE command and,
// when programs were among them, confirms the stored program numbers with
// the controller. Returns the result of the first WRITE that fails (nothing
// later is sent), else 0. `text` is left normalised to `terminator`.
// `written`, when given, gets the name of each section the controller took
// ("PGM", "PNT", ...), in order, once each: what a failure leaves written.
rc::Result WriteToController(QString& text, const QString& terminator, IFDataManager& store,
                             const CommandRunner& run, QStringList* written = nullptr);

// The content a data file of `fileKind` (DataFileKind) gets from a transfer
// text: the whole text for ALL; the point, point comment and point name
// sections with their headers and "[END]" for PST; the body of the file's own
// section for the others. rc::kDatafileEmpty for an empty text or one without
// the file's sections, rc::kDatafileIllegalExt for a kind that names no file.
rc::Result FileText(const QString& text, const QString& terminator, int fileKind,
                    QString& fileText);

// Writes the transfer text to the data file of a file-side document through
// its connection. rc::kDatafilePathEmpty, rc::kDatafileIllegalExt or
// rc::kDatafileEmpty before anything is written, else the write's result.
rc::Result WriteToFile(const QString& text, const IFConnectionInfo& settings,
                       IFConnection& connection);

}  // namespace transfer
}  // namespace core
