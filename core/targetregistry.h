#pragma once

// The process-wide list of live target documents, in order of construction.
// It holds addresses only and owns nothing; FindTargetDoc and
// UnregisterTargetDoc are declared with IFTargetDoc. Documents are looked up
// from messages that other threads post, so the list has its own lock.

namespace core {

class IFTargetDoc;

// Appends the document unless the list holds it already. MakeTargetDoc calls
// it once the document is complete.
void RegisterTargetDoc(const IFTargetDoc* document);
// Whether the list holds the address.
bool IsTargetDocRegistered(const IFTargetDoc* document);

}  // namespace core
