#pragma once

// Owners of one worker thread each. An owner starts its thread with Start()
// and joins it with Join() before the thread's data go away; the thread
// object outlives the thread until that join.

#include <functional>
#include <thread>

namespace core::utility {

class IFThread {
public:
    IFThread() = default;
    IFThread(const IFThread&) = delete;
    IFThread& operator=(const IFThread&) = delete;
    // An owner joins before it is destroyed; a thread still held here is
    // joined rather than left to end the program.
    virtual ~IFThread();

    // Starts the thread unless one is held already. Returns whether a thread
    // is held afterwards: false when the system could not start one.
    bool Start();
    // Waits for the held thread to end and releases it; nothing when idle.
    void Join();
    bool IsRunning() const { return m_thread.joinable(); }
    std::thread::id Id() const { return m_thread.get_id(); }

protected:
    // The thread's body.
    virtual void ThreadProc() = 0;

private:
    std::thread m_thread;
};

// Runs a bound function object on its thread.
class ThreadFunction : public IFThread {
public:
    // Replaces the function the next Start() runs.
    void Bind(std::function<void()> function) { m_function = std::move(function); }

protected:
    void ThreadProc() override;

private:
    std::function<void()> m_function;
};

// A thread owner whose body is its own Run().
class ThreadDerivation : public IFThread {
protected:
    virtual void Run() = 0;
    void ThreadProc() override { Run(); }
};

}  // namespace core::utility
