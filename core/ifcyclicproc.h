#pragma once

// One cyclic monitor item: the status queries of one kind of controller
// state (tasks, positions, I/O ports, ...), sent once per pass of the cyclic
// monitor thread while the item has subscribers. The manager owns the items;
// an item sends only through CyclicManager::SubmitCyclic.

#include "util/resultcodes.h"

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

namespace core {

class CyclicManager;
class IFCommand;
class IFCyclicOpt;
class IFTargetDoc;

class IFCyclicProc {
public:
    // Working state an item keeps between passes; cleared when its last
    // subscriber leaves.
    static constexpr int kStateWords = 5;
    using State = std::array<int, kStateWords>;

    IFCyclicProc(IFTargetDoc* document, CyclicManager* manager);
    IFCyclicProc(const IFCyclicProc&) = delete;
    IFCyclicProc& operator=(const IFCyclicProc&) = delete;
    virtual ~IFCyclicProc();

    // The item number, 0 to 39.
    virtual int Kind() const = 0;
    // Keeps the given object (no copy). Items that need option keys check
    // them first and give rc::kParameterError, keeping the old object.
    virtual rc::Result SetOption(std::shared_ptr<IFCyclicOpt> option);
    // One pass: builds and submits the item's queries. Monitor thread only.
    virtual rc::Result Execute() = 0;

    // A copy of the options.
    std::shared_ptr<IFCyclicOpt> GetOption() const;

    int Subscribers() const { return m_subscribers.load(); }

protected:
    IFTargetDoc* Document() const { return m_document; }
    CyclicManager* Manager() const { return m_manager; }
    // Guards the option reference and the state.
    std::mutex& Lock() const { return m_lock; }
    // The options and the state, read under Lock().
    const std::shared_ptr<IFCyclicOpt>& Option() const { return m_option; }
    State& WorkState() { return m_state; }

    // Sends one query through the manager; false when nothing was sent
    // (paused or stopping).
    bool Submit(const std::shared_ptr<IFCommand>& command);

private:
    friend class CyclicManager;
    void AddSubscriber() { ++m_subscribers; }
    // One subscriber fewer, never below 0; at 0 the state is cleared.
    void RemoveSubscriber();
    void ClearSubscribers();

    IFTargetDoc* const m_document;
    CyclicManager* const m_manager;
    mutable std::mutex m_lock;
    std::shared_ptr<IFCyclicOpt> m_option;
    std::atomic<int> m_subscribers{0};
    State m_state{};
};

}  // namespace core
