#include "core/cyclicmanager.h"

#include "core/cyclickinds.h"
#include "core/ifcyclicopt.h"
#include "core/ifcyclicproc.h"
#include "core/iftargetdoc.h"
#include "platform/message.h"

#include <chrono>
#include <thread>

namespace core {

namespace {

constexpr auto kNap = std::chrono::milliseconds(1);

}  // namespace

CyclicManager::CyclicManager(IFTargetDoc* document, const ItemFactory& factory)
    : m_document(document) {
    for (int kind = 0; kind < kItemCount; ++kind)
        m_items[kind] = factory(kind, document, this);
}

CyclicManager::~CyclicManager() {
    StopAllCyclic();
}

std::shared_ptr<IFCyclicProc> CyclicManager::FindProc(int item) const {
    for (const auto& proc : m_items)
        if (proc && proc->Kind() == item)
            return proc;
    return nullptr;
}

rc::Result CyclicManager::StartCyclic(int item) {
    auto proc = FindProc(item);
    if (!proc)
        return rc::kParameterError;
    proc->AddSubscriber();
    // A stop in progress further up this thread restarts the thread itself
    // once the old one has ended.
    if (m_stoppingThread || m_closing)
        return rc::kOk;
    m_stop.store(false);
    if (!IsRunning())
        StartThread();
    return rc::kOk;
}

rc::Result CyclicManager::StopCyclic(int item) {
    if (auto proc = FindProc(item))
        proc->RemoveSubscriber();
    if (!HasCyclicSubscribers())
        StopCyclicThread();
    return rc::kOk;
}

std::shared_ptr<IFCyclicOpt> CyclicManager::GetCyclicOption(int item) const {
    auto proc = FindProc(item);
    return proc ? proc->GetOption() : nullptr;
}

rc::Result CyclicManager::SetCyclicOption(int item, std::shared_ptr<IFCyclicOpt> option) {
    auto proc = FindProc(item);
    if (!proc)
        return rc::kParameterError;
    return proc->SetOption(std::move(option));
}

bool CyclicManager::HasCyclicSubscribers() const {
    for (const auto& proc : m_items)
        if (proc && proc->Subscribers() > 0)
            return true;
    return false;
}

void CyclicManager::StopAllCyclic() {
    m_closing = true;
    for (const auto& proc : m_items)
        if (proc)
            proc->ClearSubscribers();
    StopCyclicThread();
}

void CyclicManager::StartThread() {
    {
        std::scoped_lock lock(m_wakeMutex);
        m_ended = false;
    }
    if (!Start()) {
        std::scoped_lock lock(m_wakeMutex);
        m_ended = true;
    }
}

void CyclicManager::StopCyclicThread() {
    {
        std::scoped_lock lock(m_wakeMutex);
        m_stop.store(true);
    }
    m_wake.notify_all();
    // Called again from a message pumped below: the outer call finishes.
    if (m_stoppingThread || !IsRunning())
        return;
    if (std::this_thread::get_id() == Id())
        return;  // an item stopping its own thread: it ends after this item
    m_stoppingThread = true;
    for (;;) {
        {
            std::unique_lock lock(m_wakeMutex);
            if (m_wake.wait_for(lock, kNap, [this] { return m_ended; }))
                break;
        }
        // A query still running may need this thread's messages to finish.
        platform::PumpMessages();
    }
    Join();
    m_stoppingThread = false;
    // Subscriptions made while we waited.
    if (!m_closing && HasCyclicSubscribers()) {
        m_stop.store(false);
        StartThread();
    }
}

void CyclicManager::ThreadEnded() {
    {
        std::scoped_lock lock(m_wakeMutex);
        m_ended = true;
    }
    m_wake.notify_all();
}

void CyclicManager::Nap() {
    std::unique_lock lock(m_wakeMutex);
    m_wake.wait_for(lock, kNap, [this] { return m_stop.load(); });
}

bool CyclicManager::WaitWhilePaused() {
    while (m_pause.load()) {
        if (Stopping())
            return false;
        Nap();
    }
    return !Stopping();
}

bool CyclicManager::WaitPeriod() {
    if (!WaitWhilePaused())
        return false;
    const auto start = std::chrono::steady_clock::now();
    // The period is read afresh on every turn, so a shorter one set during a
    // long wait takes effect at once.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(m_period.load())) {
        if (Stopping())
            return false;
        Nap();
    }
    return !Stopping();
}

void CyclicManager::Run() {
    RunPasses();
    ThreadEnded();
}

void CyclicManager::RunPasses() {
    if (!WaitWhilePaused())
        return;
    for (;;) {
        for (const auto& proc : m_items) {
            if (proc && proc->Subscribers() > 0)
                proc->Execute();
            if (!WaitWhilePaused())
                return;
            if (!m_document->IsConnected())
                break;
        }
        ++m_passes;
        do {
            if (!WaitPeriod())
                return;
        } while (!m_document->IsConnected());
    }
}

bool CyclicManager::YieldToUser(IFCyclicProc* item, DocumentCommandLock& lock) {
    // The message pass decides on its one query from the stored message; a
    // user command in between could store a message that the query would
    // overwrite unseen. It ends instead, and its next pass asks again.
    if (!item || item->Kind() != cyclickind::kTasks)
        return false;
    // The task pass keeps what it compares (the task list and the task
    // states from before its queries) in copies of its own, and reads each
    // reply right after its query, so it may let a user command run between
    // two queries and then carry on; ending it would lose the end code of a
    // task that has just left the list.
    lock.unlock();
    return lock.LockForMonitor([this] { return !Stopping() && !m_pause.load(); });
}

bool CyclicManager::SubmitCyclic(IFCyclicProc* item, const std::shared_ptr<IFCommand>& command) {
    DocumentCommandLock& lock = m_document->CommandLock();
    for (;;) {
        // A pause set while the query waited for the lock stops it too.
        if (Stopping() || m_pause.load())
            return false;
        // A pass that holds the lock across its steps lets a waiting user
        // command go before its next query: the user waits for no more than
        // the query in flight.
        if (lock.IsUserWaiting() && lock.HeldOnceByThisThread() && !YieldToUser(item, lock))
            return false;
        const std::uint64_t seen = lock.Releases();
        if (m_document->TryExecuteCyclic(command) != rc::kCriticalSectionLock)
            return true;
        // A user command holds the lock or waits for it: try again once it
        // has let go, or after a nap to look at the stop flag.
        lock.WaitForRelease(seen, kNap);
    }
}

}  // namespace core
