/*
 * Connects a target document to the transfer routines, which know nothing of documents. Each
 * operation takes the document's TransferSet, data store, settings and command path and passes
 * them on. TerminatorOf supplies the line terminator and RunnerOf supplies the command runner. The
 * read and write operations hold a shared reference to the document until they return.
 */
#include "core/targetdoctransfer.h"

#include "core/conn/ifconnection.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "core/transfer.h"

namespace core::transfer {
namespace {

QString TerminatorOf(const IFTargetDoc& document) {
    const auto& settings = document.ConnectionInfo();
    // A document without settings uses "\r\n", the same default LineTerminator gives for an empty
    // line-end setting.
    return settings ? LineTerminator(*settings) : QStringLiteral("\r\n");
}

CommandRunner RunnerOf(IFTargetDoc& document) {
    // The runner captures the document by reference; it is used only inside the transfer call that
    // receives it.
    return [&document](const std::shared_ptr<IFCommand>& command) {
        return document.ExecuteCommand(command);
    };
}

}  // namespace

rc::Result LoadTransferList(IFTargetDoc& document) {
    // Cleared before the settings check, so a document without settings still ends with an empty
    // TransferSet.
    document.Transfer().Clear();
    const auto settings = document.GetConnectionInfo();
    if (!settings)
        return rc::kDatafileMissing;
    return LoadTransferList(*settings, *document.DataManager(),
                            [&document] { return document.LoadFile(); });
}

rc::Result ComposeTransferData(IFTargetDoc& source,
                               const std::shared_ptr<IFTargetDoc>& destination) {
    TransferSet& set = source.Transfer();
    // Emptied before the destination check, so a failed compose leaves no text from an earlier
    // transfer.
    set.text.clear();
    if (!destination)
        return rc::kIllegalArgument;
    set.text = ComposeFromStores(set.sections, set.programs, *source.DataManager(),
                                 *destination->DataManager(), TerminatorOf(source));
    return rc::kOk;
}

rc::Result ReadTransferData(IFTargetDoc& document, bool skip) {
    // The commands' waits pump messages, which may release the last owner.
    const auto self = document.SharedFromThis();
    TransferSet& set = document.Transfer();
    if (IsControllerConnection(document.ConnectionKind()))
        return ReadFromController(set.sections, set.programs, TerminatorOf(document), skip,
                                  RunnerOf(document), set.text);
    // A data-file source writes the text from its own store, so this path always returns kOk.
    set.text = ReadFromStore(set.sections, set.programs, *document.DataManager(),
                             TerminatorOf(document), skip);
    return rc::kOk;
}

rc::Result WriteTransferData(IFTargetDoc& document, QString& text) {
    // Held for the same reason as in ReadTransferData: the command waits may release the last
    // owner.
    const auto self = document.SharedFromThis();
    if (IsControllerConnection(document.ConnectionKind())) {
        QStringList& written = document.Transfer().written;
        // Cleared first, so the list names only the sections that this write delivered.
        written.clear();
        return WriteToController(text, TerminatorOf(document), *document.DataManager(),
                                 RunnerOf(document), &written);
    }
    const auto& settings = document.ConnectionInfo();
    // A file-side write needs both settings and a connection; if either is missing the result is
    // kDatafilePathEmpty.
    if (!settings || !document.Connection())
        return rc::kDatafilePathEmpty;
    return WriteToFile(text, *settings, *document.Connection());
}

}  // namespace core::transfer
