/*
 * Keeps a process-wide vector of target-document addresses guarded by one mutex. Registering skips
 * an address already held, unregistering erases it, and each lookup is a linear search under the
 * lock. FindTargetDoc turns a registered address into a shared owner only while the lock is held.
 */
#include "core/targetregistry.h"

#include "core/iftargetdoc.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace core {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<const IFTargetDoc*> documents;
};

Registry& TheRegistry() {
    // A function-local static, so it is built on first use even when that first use comes from
    // another thread.
    static Registry registry;
    return registry;
}

}  // namespace

void RegisterTargetDoc(const IFTargetDoc* document) {
    Registry& registry = TheRegistry();
    std::scoped_lock lock(registry.mutex);
    // The duplicate check keeps each address at most once, so a single unregister fully removes
    // it.
    if (std::find(registry.documents.begin(), registry.documents.end(), document) ==
        registry.documents.end())
        registry.documents.push_back(document);
}

void UnregisterTargetDoc(const IFTargetDoc* document) {
    Registry& registry = TheRegistry();
    std::scoped_lock lock(registry.mutex);
    auto it = std::find(registry.documents.begin(), registry.documents.end(), document);
    if (it != registry.documents.end())
        registry.documents.erase(it);
}

bool IsTargetDocRegistered(const IFTargetDoc* document) {
    Registry& registry = TheRegistry();
    std::scoped_lock lock(registry.mutex);
    return std::find(registry.documents.begin(), registry.documents.end(), document) !=
           registry.documents.end();
}

std::shared_ptr<IFTargetDoc> FindTargetDoc(const IFTargetDoc* document) {
    Registry& registry = TheRegistry();
    // Held while the weak reference is read, so that the destructor, which
    // unregisters first, cannot run past us on a document we found.
    std::scoped_lock lock(registry.mutex);
    if (std::find(registry.documents.begin(), registry.documents.end(), document) ==
        registry.documents.end())
        return {};
    return document->SharedFromThis();
}

}  // namespace core
