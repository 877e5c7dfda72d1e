/*
 * Runs one bound call, or the overridable Run() when none is bound, on a worker thread kept in a
 * heap Worker record. The thread stores its exit code and a finished flag under the record's mutex
 * and then wakes the ended condition, which Stop() waits on in 100 ms steps after setting the stop
 * signal. Reset() joins and frees a worker only once it has finished and re-creates the stop
 * signal, and Start() calls it first, so each run begins with a fresh signal.
 */
#include "util/threadhelper.h"

#include "util/logmng.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace util {

// Shared by the owner and the thread: mutex guards finished and exitCode, and ended is notified
// only after both are set.
struct CThreadHelper::Worker {
    std::thread thread;
    mutable std::mutex mutex;
    std::condition_variable ended;
    bool finished = false;
    int exitCode = 0;

    bool Finished() const {
        std::scoped_lock lock(mutex);
        return finished;
    }
    void Join() {
        if (thread.joinable())
            thread.join();
    }
};

namespace {
constexpr std::uint64_t kStopStepMs = 100;
}

CThreadHelper::CThreadHelper() {
    m_stop.Create(true, false);
}

CThreadHelper::~CThreadHelper() {
    // The stop signal is set first; with kInfinite the 100 ms steps go on until the worker ends.
    Stop(0, kInfinite);
    if (m_worker)
        m_worker->Join();  // only a worker that never ends keeps us here
    m_worker.reset();
    m_caller.reset();
    m_kind = CallerKind::None;
    m_stop.Close();
}

bool CThreadHelper::IsRunning() const {
    return m_worker && !m_worker->Finished();
}

void CThreadHelper::SetCaller(std::unique_ptr<CCaller> caller, CallerKind kind, std::uintptr_t a,
                              std::uintptr_t b) {
    if (IsRunning())
        return;
    m_caller = std::move(caller);
    m_kind = kind;
    m_arg1 = a;
    m_arg2 = b;
}

// Runs on the worker thread; SetCaller refuses changes while it runs, so the bound call and its
// arguments stay fixed. A NoArgument call's own return value is dropped and 0 reported.
int CThreadHelper::Body() {
    if (!m_caller)
        return Run();
    switch (m_kind) {
        case CallerKind::NoArgument:
            m_caller->Invoke();
            return 0;
        case CallerKind::OneArgument:
            return m_caller->Invoke(m_arg1);
        case CallerKind::TwoArguments:
            return m_caller->Invoke(m_arg1, m_arg2);
        case CallerKind::None:
            break;
    }
    return -1;
}

int CThreadHelper::Start(int /*priority*/) {
    if (IsRunning())
        return kAlreadyRunning;
    Reset();
    auto worker = std::make_unique<Worker>();
    Worker* w = worker.get();
    try {
        // Captures the heap record rather than m_worker, so the thread may finish before the owner
        // stores the record.
        w->thread = std::thread([this, w] {
            const int code = Body();
            {
                std::scoped_lock lock(w->mutex);
                w->exitCode = code;
                w->finished = true;
            }
            w->ended.notify_all();
        });
    } catch (const std::system_error&) {
        return -1;
    }
    m_worker = std::move(worker);
    return 1;
}

int CThreadHelper::Stop(int /*unused*/, std::uint32_t timeoutMs) {
    int result = 0;
    if (IsRunning()) {
        SignalStop();
        OnStopRequest();
        std::uint64_t waited = 0;
        for (;;) {
            std::unique_lock lock(m_worker->mutex);
            m_worker->ended.wait_for(lock, std::chrono::milliseconds(kStopStepMs),
                                     [this] { return m_worker->finished; });
            if (m_worker->finished) {
                result = m_worker->exitCode;
                break;
            }
            // Checked after each wait: timeoutMs 250 gives up on the fourth step, about 400 ms;
            // timeoutMs 0 on the second.
            if (waited > timeoutMs) {
                LogUnexpected();
                return -1;
            }
            waited += kStopStepMs;
        }
    } else if (m_worker) {
        // Ended before the stop request: its exit code still counts.
        std::scoped_lock lock(m_worker->mutex);
        result = m_worker->exitCode;
    }
    Reset();
    return result;
}

void CThreadHelper::SignalStop() {
    m_stop.Set();
}

void CThreadHelper::Reset() {
    if (IsRunning())
        return;  // never pull the signal or the thread from under a live worker
    m_stop.Create(true, false);
    if (m_worker) {
        m_worker->Join();
        m_worker.reset();
    }
}

}  // namespace util
