#pragma once

// The transfer operations of a target document (IFTargetDoc), the same for
// both generations: what the documents' LoadTransferList,
// ComposeTransferData, ReadTransferData and WriteTransferData do, on the
// document's TransferSet, data store, settings and command path.

#include "util/resultcodes.h"

#include <QString>

#include <memory>

namespace core {

class IFTargetDoc;

namespace transfer {

// Empties the document's TransferSet, loads its data file and lists it in the
// stored tag list.
rc::Result LoadTransferList(IFTargetDoc& document);
// Composes the source's TransferSet::text from both documents' stores; 0, or
// rc::kIllegalArgument without a destination.
rc::Result ComposeTransferData(IFTargetDoc& source,
                               const std::shared_ptr<IFTargetDoc>& destination);
// Composes the document's TransferSet::text from its controller, or from its
// store when it is a data file.
rc::Result ReadTransferData(IFTargetDoc& document, bool skip);
// Writes a transfer text to the document's controller or data file.
rc::Result WriteTransferData(IFTargetDoc& document, QString& text);

}  // namespace transfer
}  // namespace core
