/*
 * Joins a cyclic item of one kind to the shared pass logic. SetOption checks the option for the
 * kind and generation under the item's lock before the base stores it. Execute runs one pass,
 * which calls back through Submit, Store and the command lock methods.
 */
#include "core/cyclickindproc.h"

#include "core/cyclicmanager.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"

#include <type_traits>

namespace core {

static_assert(std::is_same_v<CyclicState, IFCyclicProc::State>,
              "the kinds keep their state in the item's state words");

rc::Result CyclicKindProcBase::SetOption(std::shared_ptr<IFCyclicOpt> option) {
    if (!option)
        return rc::kParameterError;
    {
        std::scoped_lock lock(Lock());
        // A refused option returns its code, and the base never sees it.
        const rc::Result accepted = AcceptCyclicOption(Kind(), m_generation, *option, WorkState());
        if (accepted != rc::kOk)
            return accepted;
    }
    return IFCyclicProc::SetOption(std::move(option));
}

rc::Result CyclicKindProcBase::Execute() {
    ExecuteCyclicPass(Kind(), m_generation, Lock(), Option(), WorkState(), *this);
    return rc::kOk;
}

bool CyclicKindProcBase::Submit(const CyclicQuery& query, std::uint32_t timeoutMs) {
    // An id with no command makes the query fail without submitting anything.
    const std::shared_ptr<IFCommand> command = CreateCommand(query.id);
    if (!command)
        return false;
    command->arguments = query.arguments;
    command->timeout = timeoutMs;
    return IFCyclicProc::Submit(command);
}

IFDataManager& CyclicKindProcBase::Store() {
    return *Document()->DataManager();
}

bool CyclicKindProcBase::TakeCommandLock() {
    // Waits for the lock only while the manager is not stopping.
    return Document()->CommandLock().LockForMonitor([this] { return !Manager()->IsStopping(); });
}

void CyclicKindProcBase::ReleaseCommandLock() {
    // A task pass that let a user command go may have ended, paused or
    // stopped, before it had the lock back.
    DocumentCommandLock& lock = Document()->CommandLock();
    if (lock.HeldByThisThread())
        lock.unlock();
}

}  // namespace core
