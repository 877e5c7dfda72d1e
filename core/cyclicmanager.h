#pragma once

// The cyclic monitor of one target document: its 40 items, their subscriber
// counts, and the one worker thread that walks the subscribed items in
// passes, a period apart, while the document can be polled. A new manager is
// paused: it sends nothing until the pause is lifted.
//
// Every operation but Run and SubmitCyclic runs on the user-interface thread;
// those two run on the monitor thread.

#include "core/utility/ifthread.h"
#include "util/resultcodes.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace core {

class DocumentCommandLock;
class IFCommand;
class IFCyclicOpt;
class IFCyclicProc;
class IFTargetDoc;

class CyclicManager : public utility::ThreadDerivation {
public:
    static constexpr int kItemCount = 40;
    static constexpr int kDefaultPeriodMs = 100;

    // Makes item `kind` of a generation for a document and its manager.
    using ItemFactory =
        std::function<std::shared_ptr<IFCyclicProc>(int kind, IFTargetDoc*, CyclicManager*)>;

    CyclicManager(IFTargetDoc* document, const ItemFactory& factory);
    // Clears every subscription and waits for the thread to end.
    ~CyclicManager() override;

    // One subscriber more; starts the thread when none runs. 0, or
    // rc::kParameterError for a number that names no item.
    rc::Result StartCyclic(int item);
    // One subscriber fewer; stops the thread when no item has any left.
    rc::Result StopCyclic(int item);
    std::shared_ptr<IFCyclicOpt> GetCyclicOption(int item) const;
    rc::Result SetCyclicOption(int item, std::shared_ptr<IFCyclicOpt> option);
    std::shared_ptr<IFCyclicProc> FindProc(int item) const;
    bool HasCyclicSubscribers() const;
    void StopAllCyclic();
    // Asks the thread to end and waits for it, keeping this thread's window
    // messages flowing. Subscriptions made meanwhile restart it afterwards.
    void StopCyclicThread();

    // The one road by which an item sends a query: nothing while paused or
    // stopping; otherwise retried while a user command holds the document
    // command lock. True when the command ran (its outcome is in it).
    bool SubmitCyclic(IFCyclicProc* item, const std::shared_ptr<IFCommand>& command);

    void SetPeriod(int periodMs) { m_period.store(periodMs); }
    int Period() const { return m_period.load(); }
    void SetPause(bool pause) { m_pause.store(pause); }
    bool IsPaused() const { return m_pause.load(); }
    bool IsThreadRunning() const { return IsRunning(); }
    // A stop was asked for: items that wait for the document command lock
    // themselves give up.
    bool IsStopping() const { return m_stop.load(); }
    // Passes walked so far, whole or cut short.
    std::uint64_t PassCount() const { return m_passes.load(); }

protected:
    void Run() override;

private:
    void RunPasses();
    // Sleeps up to 1 ms; returns early when a stop is asked for.
    void Nap();
    bool Stopping() const { return m_stop.load(); }
    // A pass of `item` that holds the document command lock between its
    // queries, with a user command waiting for it: true once the pass has
    // the lock back after the user command; false when the pass ends (the
    // message pass at once, the task pass on a stop or pause, without the
    // lock).
    bool YieldToUser(IFCyclicProc* item, DocumentCommandLock& lock);
    // Sleeps while paused; false when a stop was asked for meanwhile.
    bool WaitWhilePaused();
    // The wait between passes; false when a stop was asked for.
    bool WaitPeriod();
    void StartThread();
    void ThreadEnded();

    IFTargetDoc* const m_document;
    std::array<std::shared_ptr<IFCyclicProc>, kItemCount> m_items;
    std::atomic<int> m_period{kDefaultPeriodMs};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_pause{true};
    std::atomic<std::uint64_t> m_passes{0};

    // Signals the end of the thread and wakes naps early on a stop.
    std::mutex m_wakeMutex;
    std::condition_variable m_wake;
    bool m_ended = true;

    // User-interface thread only.
    bool m_stoppingThread = false;
    bool m_closing = false;
};

}  // namespace core
