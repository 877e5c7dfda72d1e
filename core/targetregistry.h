#pragma once

// The process-wide list of live target documents, in order of construction.
// It holds addresses only and owns nothing; FindTargetDoc and
// UnregisterTargetDoc are declared with IFTargetDoc. Documents are looked up
// from messages that other threads post, so the list has its own lock.

namespace core {

class IFTargetDoc;

// Appends the document unless the list holds it already. The base
// constructor calls it.
void RegisterTargetDoc(const IFTargetDoc* document);

}  // namespace core
