/*
 * ThreadProc runs on a std::thread that Start creates and Join waits for, and the destructor joins
 * any thread still held.
 */
#include "core/utility/ifthread.h"

#include <system_error>

namespace core::utility {

IFThread::~IFThread() {
    Join();
}

bool IFThread::Start() {
    if (m_thread.joinable())
        return true;
    try {
        m_thread = std::thread([this] { ThreadProc(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void IFThread::Join() {
    // A thread cannot join itself, so a Join called from inside ThreadProc does nothing.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void ThreadFunction::ThreadProc() {
    if (m_function)
        m_function();
}

}  // namespace core::utility
