#include "core/cyclickindproc.h"

#include "core/cyclicmanager.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"

#include <chrono>
#include <thread>
#include <type_traits>

namespace core {

static_assert(std::is_same_v<CyclicState, IFCyclicProc::State>,
              "the kinds keep their state in the item's state words");

namespace {
// Between two tries of a command lock that a user command holds: long enough
// to leave the processor to others, short against a command's reply time.
constexpr auto kLockRetryPause = std::chrono::microseconds(200);
}  // namespace

rc::Result CyclicKindProcBase::SetOption(std::shared_ptr<IFCyclicOpt> option) {
    if (!option)
        return rc::kParameterError;
    {
        std::scoped_lock lock(Lock());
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
    std::recursive_mutex& lock = Document()->CommandLock();
    for (;;) {
        if (Manager()->IsStopping())
            return false;
        if (lock.try_lock())
            return true;
        std::this_thread::sleep_for(kLockRetryPause);
    }
}

void CyclicKindProcBase::ReleaseCommandLock() {
    Document()->CommandLock().unlock();
}

}  // namespace core
