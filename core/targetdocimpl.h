/*
 * Carries out every IFTargetDoc operation once, for a generation given as Gen. The constructor
 * creates the store, the connection info and the connection. Connect opens the line and sends a
 * probe. ExecuteCommand serialises commands on the command lock, and RunCommand routes each one by
 * connection kind: live lines build text, exchange it, then parse the reply into the store or
 * reset on error. A data-file document never sends anything; it updates the store and saves the
 * file. Data operations map a collection's kind to its whole read or write command through the
 * targetdoc tables. The store, the connection and the cyclic monitor are the shared state that all
 * of these touch.
 */
#pragma once

// Definitions of TargetDoc, included by the two files that instantiate it.

#include "core/commandids.h"
#include "core/commandlayer.h"
#include "core/conn/connectioninfofactory.h"
#include "core/conn/datafilekind.h"
#include "core/conn/ifconnection.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/conn/iofile.h"
#include "core/cyclicmanager.h"
#include "core/datamanagerfactory.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/prmsitems.h"
#include "core/pumpinglock.h"
#include "core/storeaccess.h"
#include "core/targetdoc.h"
#include "core/targetdoctransfer.h"
#include "platform/waitcursor.h"

#include <QFileInfo>

#include <algorithm>
#include <mutex>

namespace core {

namespace targetdoc {

// Command ids the document itself sends or looks for.
constexpr std::uint32_t kProbeQuery = 0x0033;  // the empty line
constexpr std::uint32_t kReadPrm = core::cmdid::kReadParameter;
constexpr std::uint32_t kReadDir = core::cmdid::kReadDirectory;

// A write of the controller's program table must leave room for all.
constexpr std::size_t kMaxPrograms = 100;

inline const QString kSaveAsArgument = QStringLiteral("common_saveas");
inline const QString kNameArgument = QStringLiteral("name");
inline const QString kDataArgument = QStringLiteral("data");

// Kinds read or written whole besides the data-file sections (0: no such
// command).
struct WholeKind {
    // Matched against DataMgrParam::Kind().
    int storeKind;
    // Zero means the kind can be written but never read back whole, so ReadData refuses it.
    std::uint32_t readId;
    std::uint32_t writeId;
};
// Searched linearly by FindOtherWholeKind. A kind that is absent both here and from the data-file
// sections has no whole command at all.
inline constexpr WholeKind kOtherWholeKinds[] = {
    {16, 0, 0x5011},       // DO names
    {18, 0, 0x5012},       // DI names
    {20, 0, 0x5013},       // SO names
    {22, 0, 0x5014},       // SI names
    {26, 0, 0x5015},       // serial output words
    {36, 0x4027, 0x500E},  // variables
    {37, 0x4025, 0x500F},  // SGI values
    {38, 0x4026, 0x5010},  // SGR values
};

// Returns the first row whose storeKind matches, or nullptr when no row does.
inline const WholeKind* FindOtherWholeKind(int storeKind) {
    for (const WholeKind& row : kOtherWholeKinds) {
        if (row.storeKind == storeKind)
            return &row;
    }
    return nullptr;
}

// A caller's collection handed to the writer of its kind as its own class; a
// collection of another class (kind 4 differs between the generations) is
// refused, never written from the store instead.
template <class Coll, class Write>
rc::Result WriteAs(const DataMgrParam& collection, Write write) {
    // The collection's dynamic class must be exactly the converter's class for its kind. Otherwise
    // the writer is never called and rc::kIllegalArgument comes back.
    const auto* given = dynamic_cast<const Coll*>(&collection);
    return given ? write(given) : rc::kIllegalArgument;
}

// The command that reads or writes a stored kind whole; 0 when there is none.
inline std::uint32_t ReadCommandOf(int storeKind) {
    // A kind listed as a data-file section takes its ids from there. This table is consulted only
    // for the remaining kinds.
    if (const DataFileSection* section = FindStoreSection(storeKind))
        return section->readId;
    const WholeKind* row = FindOtherWholeKind(storeKind);
    return row ? row->readId : 0;
}
inline std::uint32_t WriteCommandOf(int storeKind) {
    if (const DataFileSection* section = FindStoreSection(storeKind))
        return section->writeId;
    const WholeKind* row = FindOtherWholeKind(storeKind);
    return row ? row->writeId : 0;
}

}  // namespace targetdoc

template <class Gen>
TargetDoc<Gen>::TargetDoc(int connectionKind) : IFTargetDoc(Gen::kController), m_cyclic(this) {
    m_dataManager = CreateDataManager(Gen::kController);
    ReplaceConnectionInfo(CreateConnectionInfo(connectionKind));
    m_connection = std::make_shared<typename Gen::Connection>(this, connectionKind);
}

template <class Gen>
void TargetDoc<Gen>::Shutdown() {
    // Suspending before the close makes IsConnected report false from here on. The cyclic threads
    // are stopped only after the connection is closed.
    ResetTimeoutCount();
    SetSuspended(true);
    m_connection->Close();
    m_cyclic.StopAllCyclic();
}

template <class Gen>
QString TargetDoc<Gen>::Terminator() const {
    // A missing connection info, or an empty line-end setting, both fall back to CR LF.
    auto info = ConnectionInfo();
    QString terminator = info ? info->Get(conninfo::kLineEnd) : QString();
    return terminator.isEmpty() ? QStringLiteral("\r\n") : terminator;
}

// Lifecycle --------------------------------------------------------------

template <class Gen>
rc::Result TargetDoc<Gen>::SetConnectionInfo(std::shared_ptr<IFConnectionInfo> info) {
    // The document adopts the info only when the connection accepted it, so a refused info leaves
    // the previous one in effect.
    const rc::Result result = m_connection->SetConnectionInfo(info);
    if (result == rc::kOk)
        ReplaceConnectionInfo(std::move(info));
    return result;
}

template <class Gen>
rc::Result TargetDoc<Gen>::Connect() {
    // A line that is open but suspended is not connected, so it goes through Open and the probe
    // again.
    if (IsConnected())
        return rc::kOk;
    // The waits below pump messages, which may release the last owner.
    const auto self = SharedFromThis();
    // Suspended until the probe has decided: the cyclic monitor sends
    // nothing before it on the new line.
    SetSuspended(true);
    const rc::Result opened = m_connection->Open();
    if (opened != rc::kOk)
        return opened;

    // The probe is executed while the document is suspended. RunCommand checks only that the
    // connection is open, so the probe still goes out.
    auto probe = CreateCommand(targetdoc::kProbeQuery);
    if (!probe)
        return rc::kBadAlloc;
    const rc::Result answer = ExecuteCommand(probe);
    // With kProbeDecides false, any answer counts as a connection, failures included. With it
    // true, only a refusal does. In either case the suspension is lifted only if the line stayed
    // open.
    if (!Gen::kProbeDecides || rc::IsRefusal(answer)) {
        SetSuspended(!m_connection->IsOpen());
        return rc::kOk;
    }
    // Whatever answers the empty line without refusing it is no controller
    // of this generation. A plain "OK" must not pass for a connection.
    Disconnect();
    // An OK answer becomes kOpenFailed. Any other non-refusal code is passed on after the line has
    // been closed.
    return answer == rc::kOk ? rc::kOpenFailed : answer;
}

template <class Gen>
rc::Result TargetDoc<Gen>::Disconnect() {
    // Mirrors the first steps of Shutdown but leaves the cyclic threads running. It always reports
    // kOk.
    ResetTimeoutCount();
    SetSuspended(true);
    m_connection->Close();
    return rc::kOk;
}

template <class Gen>
bool TargetDoc<Gen>::IsConnected() const {
    return m_connection->IsOpen() && !IsSuspended();
}

// Command path -------------------------------------------------------------

template <class Gen>
rc::Result TargetDoc<Gen>::ExecuteCommand(const std::shared_ptr<IFCommand>& command) {
    // A null command is refused before any wait cursor or lock is taken.
    if (!command)
        return rc::kIllegalArgument;
    // The waits pump messages, which may close the window that owns us.
    const auto self = SharedFromThis();
    platform::WaitCursor cursor(command->waitCursor);
    // Special codes skip the command lock, so they can reach the controller while another command
    // still holds it.
    if (CommandFamily(command->id) == family::kSpcode)
        return RunCommand(command);
    // Every other command waits here, pumping messages, until the lock is free.
    PumpingLock lock(CommandLock());
    return RunCommand(command);
}

template <class Gen>
rc::Result TargetDoc<Gen>::TryExecuteCyclic(const std::shared_ptr<IFCommand>& command) {
    // The monitor never waits: when the lock is busy, the cyclic command is skipped with
    // kCriticalSectionLock.
    if (!CommandLock().TryLockForMonitor())
        return rc::kCriticalSectionLock;
    // Takes over the lock already held by TryLockForMonitor, so it is released when this function
    // returns.
    std::unique_lock lock(CommandLock(), std::adopt_lock);
    return RunCommand(command);
}

template <class Gen>
rc::Result TargetDoc<Gen>::RunCommand(const std::shared_ptr<IFCommand>& command) {
    command->result = rc::kError;
    // A data-file connection has no line, so HandleReply alone applies the command to the store
    // and the file.
    switch (m_connection->Kind()) {
        case kConnectionFileKind:
            command->result = HandleReply(command);
            break;
        case kConnectionSerial:
        case kConnectionEthernet:
            // A save-as command on a live line is never sent. It is handled locally, as it would
            // be for a file document.
            if (command->HasParam(targetdoc::kSaveAsArgument)) {
                command->result = HandleReply(command);
                break;
            }
            if (!m_connection->IsOpen()) {
                command->result = rc::kNotConnected;
                break;
            }
            // The exchange runs only when the text was built. After it, the command's own result,
            // as set by the exchange, decides which branch follows.
            command->result = BuildCommandText(command);
            if (command->result == rc::kOk)
                m_connection->Execute(command);
            if (command->result != rc::kOk) {
                HandleError(command);
            } else {
                const rc::Result stored = HandleReply(command);
                // A read whose data, or a procedure step whose result, could
                // not be taken in must not look successful; other families
                // keep the exchange's result.
                const std::uint32_t replyFamily = CommandFamily(command->id);
                // For example, a write whose reply cannot be parsed keeps the exchange's kOk. A
                // read in the same state returns the parse error instead.
                if (stored != rc::kOk &&
                    (replyFamily == family::kRead || replyFamily == family::kBehavior))
                    command->result = stored;
            }
            break;
        default:
            command->result = rc::kConnectionTypeError;
            break;
    }
    // Every path ends here, including refusals and connection errors, so each command is counted.
    CountTimeout(command);
    return command->result;
}

template <class Gen>
rc::Result TargetDoc<Gen>::BuildCommandText(const std::shared_ptr<IFCommand>& command) {
    return core::BuildCommandText(command, Gen::kGeneration);
}

template <class Gen>
rc::Result TargetDoc<Gen>::HandleReply(const std::shared_ptr<IFCommand>& command) {
    const std::uint32_t family = CommandFamily(command->id);
    // A file document has no reply to parse for a read. A directory read rebuilds the directory
    // from the programs, a named parameter read selects that parameter, and anything else simply
    // succeeds.
    if (IsFileDocument() && family == family::kRead) {
        if (command->id == targetdoc::kReadDir)
            RebuildDirectory();
        else if (command->id == targetdoc::kReadPrm && command->HasParam(targetdoc::kNameArgument))
            SelectParameter(command->arguments.at(targetdoc::kNameArgument));
        return rc::kOk;
    }
    const rc::Result result =
        ParseCommandReply(command, Gen::kGeneration, *m_dataManager, Terminator());
    if (IsFileDocument() &&
        (family == family::kUtility ||
         (family == family::kWrite && !command->HasParam(targetdoc::kSaveAsArgument)))) {
        // A data file that could not be written fails the command, so that
        // the window keeps its change marks and tells the user why.
        rc::Result saved = SaveFile();
        if (result != rc::kOk)
            return result;
        // Every record of the file's kind is gone: the file holds none, or
        // the old ones would come back at the next open.
        if (saved == rc::kDatafileEmpty)
            saved = m_connection->WriteAll(QString());
        return saved;
    }
    return result;
}

template <class Gen>
void TargetDoc<Gen>::HandleError(const std::shared_ptr<IFCommand>& command) {
    ResetCommandResult(command, Gen::kGeneration, *m_dataManager);
}

template <class Gen>
void TargetDoc<Gen>::RebuildDirectory() {
    Store& store = TheStore();
    // Both the read and the write-back happen under one store lock, so no other thread changes the
    // directory in between.
    std::scoped_lock lock(store.Lock());
    typename Convert::CPgms programs;
    store.GetPgms(programs);
    // With no programs, the directory is left exactly as it was.
    if (programs.empty())
        return;
    CDirs directory;
    store.GetDirs(directory);
    // Each program replaces or adds the directory entry under the same map key. Entries for keys
    // with no program remain.
    for (const auto& [number, program] : programs) {
        CDir entry;
        entry.number = program.number;
        entry.name = program.name;
        directory[number] = entry;
    }
    store.SetDirs(directory);
}

template <class Gen>
void TargetDoc<Gen>::SelectParameter(const QString& name) {
    Store& store = TheStore();
    std::scoped_lock lock(store.Lock());
    typename Convert::CPrms parameters;
    store.GetPrms(parameters);
    // The name is searched across all categories. An unknown name leaves the parameters unchanged.
    const auto* item = FindPrmsItemInCategories(parameters, name);
    if (!item)
        return;
    typename Convert::CPrms::mapped_type selected;
    selected.category = -1;
    // The found item is copied into a fresh entry stored under key -1 with category -1. Any
    // earlier selection there is replaced.
    SetPrmsItem(selected, *item);
    parameters[-1] = selected;
    store.SetPrms(parameters);
}

// Cyclic monitor -----------------------------------------------------------

template <class Gen>
void TargetDoc<Gen>::SetCyclicPeriod(int periodMs) {
    m_cyclic.SetPeriod(periodMs);
}

template <class Gen>
int TargetDoc<Gen>::GetCyclicPeriod() const {
    return m_cyclic.Period();
}

template <class Gen>
rc::Result TargetDoc<Gen>::StartCyclic(int item) {
    return m_cyclic.StartCyclic(item);
}

template <class Gen>
rc::Result TargetDoc<Gen>::StopCyclic(int item) {
    // Stopping the thread pumps messages.
    const auto self = SharedFromThis();
    return m_cyclic.StopCyclic(item);
}

template <class Gen>
void TargetDoc<Gen>::SetCyclicPause(bool pause) {
    m_cyclic.SetPause(pause);
}

template <class Gen>
std::shared_ptr<IFCyclicOpt> TargetDoc<Gen>::GetCyclicOption(int item) const {
    return m_cyclic.GetCyclicOption(item);
}

template <class Gen>
rc::Result TargetDoc<Gen>::SetCyclicOption(int item, std::shared_ptr<IFCyclicOpt> option) {
    return m_cyclic.SetCyclicOption(item, std::move(option));
}

// Data operations ----------------------------------------------------------

template <class Gen>
rc::Result TargetDoc<Gen>::WriteData(const DataMgrParam& collection, QString* reply, bool saveAs) {
    // The command's wait pumps messages, which may release the last owner.
    const auto self = SharedFromThis();
    Convert convert(Terminator(), TheStore());
    QString text;
    // Programs are matched against the directory by name, not by number. For example, with 98
    // listed and 3 given, one of whose names is already listed, 98 + 2 = 100 passes. With 3 new
    // names, 101 gives kTooManyPrograms.
    if (const auto* programs = dynamic_cast<const typename Convert::CPgms*>(&collection)) {
        CDirs directory;
        TheStore().GetDirs(directory);
        std::size_t added = 0;
        for (const auto& [number, program] : *programs) {
            const bool listed = std::any_of(
                directory.begin(), directory.end(),
                [&name = program.name](const auto& entry) { return entry.second.name == name; });
            if (!listed)
                ++added;
        }
        if (directory.size() + added > targetdoc::kMaxPrograms)
            return rc::kTooManyPrograms;
    }
    // A kind with no write command is refused before anything is converted.
    const std::uint32_t id = targetdoc::WriteCommandOf(collection.Kind());
    if (id == 0)
        return rc::kIllegalArgument;
    const rc::Result written = WriteGiven(convert, collection, text, saveAs);
    if (written != rc::kOk)
        return written;

    // The command is created only after conversion has succeeded, so a failed conversion sends
    // nothing.
    auto command = CreateCommand(id);
    if (!command)
        return rc::kBadAlloc;
    command->Param(targetdoc::kDataArgument) = text;
    // This argument makes RunCommand handle the write locally instead of sending it on a live
    // line.
    if (saveAs)
        command->Param(targetdoc::kSaveAsArgument) = QStringLiteral("1");
    const rc::Result result = ExecuteCommand(command);
    // The reply text is copied back even when the command failed.
    if (reply)
        *reply = command->replyText;
    return result;
}

template <class Gen>
rc::Result TargetDoc<Gen>::WriteGiven(Convert& convert, const DataMgrParam& collection,
                                      QString& text, bool saveAs) {
    // Every case checks the collection's class before converting. Kinds 13 to 15 and other
    // unlisted kinds give rc::kIllegalArgument. Kind 4 passes the saveAs flag on, and kind 7
    // passes whether a live line is used.
    switch (collection.Kind()) {
        case 0:
            return targetdoc::WriteAs<typename Convert::CPgms>(
                collection, [&](const auto* g) { return convert.WritePgm(g, text, 0); });
        case 1:
            return targetdoc::WriteAs<typename Convert::CPnts>(
                collection, [&](const auto* g) { return convert.WritePnt(g, text); });
        case 2:
            return targetdoc::WriteAs<typename Convert::CPnms>(
                collection, [&](const auto* g) { return convert.WritePnm(g, text); });
        case 3:
            return targetdoc::WriteAs<typename Convert::CPcms>(
                collection, [&](const auto* g) { return convert.WritePcm(g, text); });
        case 4:
            return targetdoc::WriteAs<typename Convert::CPrms>(
                collection, [&](const auto* g) { return convert.WritePrm(g, text, saveAs); });
        case 5:
            return targetdoc::WriteAs<typename Convert::CSfts>(
                collection, [&](const auto* g) { return convert.WriteSft(g, text); });
        case 6:
            return targetdoc::WriteAs<typename Convert::CHnds>(
                collection, [&](const auto* g) { return convert.WriteHnd(g, text); });
        case 7:
            return targetdoc::WriteAs<typename Convert::CPlts>(collection, [&](const auto* g) {
                return convert.WritePlt(g, text, !IsFileDocument());
            });
        case 8:
            return targetdoc::WriteAs<typename Convert::CGeps>(
                collection, [&](const auto* g) { return convert.WriteGep(g, text); });
        case 9:
            return targetdoc::WriteAs<typename Convert::CIons>(
                collection, [&](const auto* g) { return convert.WriteIon(g, text); });
        case 10:
            return targetdoc::WriteAs<typename Convert::CAcos>(
                collection, [&](const auto* g) { return convert.WriteAco(g, text); });
        case 11:
            return targetdoc::WriteAs<typename Convert::CClbs>(
                collection, [&](const auto* g) { return convert.WriteClb(g, text); });
        case 12:
            return targetdoc::WriteAs<typename Convert::CCnvs>(
                collection, [&](const auto* g) { return convert.WriteCnv(g, text); });
        case 16:
            return targetdoc::WriteAs<typename Convert::CDonms>(
                collection, [&](const auto* g) { return convert.WriteDonm(g, text); });
        case 18:
            return targetdoc::WriteAs<typename Convert::CDinms>(
                collection, [&](const auto* g) { return convert.WriteDinm(g, text); });
        case 20:
            return targetdoc::WriteAs<typename Convert::CSonms>(
                collection, [&](const auto* g) { return convert.WriteSonm(g, text); });
        case 22:
            return targetdoc::WriteAs<typename Convert::CSinms>(
                collection, [&](const auto* g) { return convert.WriteSinm(g, text); });
        case 26:
            return targetdoc::WriteAs<typename Convert::CSows>(
                collection, [&](const auto* g) { return convert.WriteSow(g, text); });
        case 36:
            return targetdoc::WriteAs<typename Convert::CVars>(
                collection, [&](const auto* g) { return convert.WriteVar(g, text); });
        case 37:
            return targetdoc::WriteAs<typename Convert::CSgis>(
                collection, [&](const auto* g) { return convert.WriteSgi(g, text); });
        case 38:
            return targetdoc::WriteAs<typename Convert::CSgrs>(
                collection, [&](const auto* g) { return convert.WriteSgr(g, text); });
        default:
            return rc::kIllegalArgument;
    }
}

template <class Gen>
rc::Result TargetDoc<Gen>::ReadData(DataMgrParam& collection, QString* reply) {
    // The command's wait pumps messages, which may release the last owner.
    const auto self = SharedFromThis();
    // A kind that has only a write command, such as kind 16, has read id 0 and is refused here.
    const std::uint32_t id = targetdoc::ReadCommandOf(collection.Kind());
    // Kind 4 differs between the generations: only our own class will do.
    if (id == 0 || (collection.Kind() == 4 && !dynamic_cast<typename Convert::CPrms*>(&collection)))
        return rc::kIllegalArgument;

    auto command = CreateCommand(id);
    if (!command)
        return rc::kBadAlloc;
    const rc::Result result = ExecuteCommand(command);
    // Only after a successful read is the store's collection of the caller's class copied into it.
    if (result == rc::kOk)
        GetStoredCollection(*m_dataManager, collection);
    if (reply)
        *reply = command->replyText;
    return result;
}

template <class Gen>
int TargetDoc<Gen>::DataFileKindOfSettings() const {
    auto info = ConnectionInfo();
    // A document without connection info has no data file kind.
    return info ? ParseDataKind(info->Get(conninfo::kFileExtension)) : kDataFileNone;
}

template <class Gen>
rc::Result TargetDoc<Gen>::ExportDataFile(const QString& path) {
    if (path.isEmpty())
        return rc::kDatafilePathEmpty;
    // The data file kind comes from the suffix of the given path, limited to 255 characters. Any
    // document can export, not only a file document.
    const int kind = ParseDataKind(QFileInfo(path).suffix().left(255));
    if (kind == kDataFileNone)
        return rc::kDatafileIllegalExt;
    QString text;
    const rc::Result written = Convert(Terminator(), TheStore()).WriteDataText(text, kind, false);
    if (written != rc::kOk)
        return written;
    // Empty text writes nothing and reports kDatafileEmpty. HandleReply relies on this code.
    if (text.isEmpty())
        return rc::kDatafileEmpty;
    return m_connection->SaveText(path, NormalizeCrLf(text));
}

template <class Gen>
rc::Result TargetDoc<Gen>::SaveFile() {
    // Only a file document has a file of its own to save.
    if (!IsFileDocument())
        return rc::kConnectionTypeError;
    auto info = ConnectionInfo();
    if (info->Get(conninfo::kFilePath).isEmpty())
        return rc::kDatafilePathEmpty;
    const int kind = DataFileKindOfSettings();
    if (kind == kDataFileNone)
        return rc::kDatafileIllegalExt;
    QString text;
    const rc::Result written = Convert(Terminator(), TheStore()).WriteDataText(text, kind, false);
    if (written != rc::kOk)
        return written;
    if (text.isEmpty())
        return rc::kDatafileEmpty;
    // The converted text is normalized to CR LF line ends, then replaces the file's whole content
    // through the connection.
    return m_connection->WriteAll(NormalizeCrLf(text));
}

template <class Gen>
rc::Result TargetDoc<Gen>::LoadFile() {
    if (!IsFileDocument())
        return rc::kConnectionTypeError;
    auto info = ConnectionInfo();
    // The path is checked before the kind, so a missing file reports its own code first.
    if (const rc::Result found = conn::CheckDataFilePath(info->Get(conninfo::kFilePath));
        found != rc::kOk)
        return found;
    const int kind = DataFileKindOfSettings();
    if (kind == kDataFileNone)
        return rc::kDatafileIllegalExt;
    QString text;
    const rc::Result read = m_connection->ReadAll(text);
    // The file is there but cannot be read (no permission).
    if (read == rc::kError)
        return rc::kDatafileLoadFailed;
    if (read != rc::kOk)
        return read;
    // Program data is cleared only after the file was read, so a failed read leaves the store
    // untouched. After a failed parse, the program data cleared here stays empty.
    m_dataManager->ClearProgramData();
    return Convert(Terminator(), TheStore()).ParseDataText(text, kind);
}

template <class Gen>
rc::Result TargetDoc<Gen>::ClearData(int selector) {
    // Forwards to ClearStoreData, which does the selector checks.
    return ClearStoreData(*m_dataManager, selector);
}

template <class Gen>
rc::Result TargetDoc<Gen>::LoadTransferList() {
    // The transfer steps live in the transfer functions, which receive this document.
    return transfer::LoadTransferList(*this);
}

template <class Gen>
rc::Result TargetDoc<Gen>::ComposeTransferData(const std::shared_ptr<IFTargetDoc>& destination) {
    return transfer::ComposeTransferData(*this, destination);
}

template <class Gen>
rc::Result TargetDoc<Gen>::ReadTransferData(bool skip) {
    return transfer::ReadTransferData(*this, skip);
}

template <class Gen>
rc::Result TargetDoc<Gen>::WriteTransferData(QString& text) {
    return transfer::WriteTransferData(*this, text);
}

}  // namespace core
