/*
 * Keeps an item's options and working state under a mutex and its subscriber count in an atomic,
 * passes queries to the manager, and resets the state when subscribers run out.
 */
#include "core/ifcyclicproc.h"

#include "core/cyclicmanager.h"
#include "core/ifcyclicopt.h"

namespace core {

IFCyclicProc::IFCyclicProc(IFTargetDoc* document, CyclicManager* manager)
    : m_document(document), m_manager(manager), m_option(CreateCyclicOpt()) {}

IFCyclicProc::~IFCyclicProc() = default;

rc::Result IFCyclicProc::SetOption(std::shared_ptr<IFCyclicOpt> option) {
    std::scoped_lock lock(m_lock);
    m_option = std::move(option);
    return rc::kOk;
}

std::shared_ptr<IFCyclicOpt> IFCyclicProc::GetOption() const {
    std::scoped_lock lock(m_lock);
    // Callers get a copy, never the object the item reads; without options, a fresh empty set.
    return m_option ? m_option->Clone() : CreateCyclicOpt();
}

bool IFCyclicProc::Submit(const std::shared_ptr<IFCommand>& command) {
    return m_manager->SubmitCyclic(this, command);
}

void IFCyclicProc::RemoveSubscriber() {
    // Above one, only decrement; at one or zero, reset to zero and clear the state.
    if (m_subscribers.load() > 1) {
        --m_subscribers;
        return;
    }
    ClearSubscribers();
}

void IFCyclicProc::ClearSubscribers() {
    m_subscribers.store(0);
    std::scoped_lock lock(m_lock);
    m_state = {};
}

}  // namespace core
