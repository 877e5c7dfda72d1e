#pragma once

// One bound member call run on one worker thread, with a stop request the
// call is expected to watch (StopSignal().IsSet()).

#include "util/signal.h"

#include <cstdint>
#include <memory>

namespace util {

// A bound call. The overloads a kind does not take do nothing.
class CCaller {
public:
    virtual ~CCaller() = default;
    virtual int Invoke(std::uintptr_t, std::uintptr_t) { return 0; }
    virtual int Invoke(std::uintptr_t) { return 0; }
    virtual int Invoke() { return 0; }
};

template <class T>
class func_caller : public CCaller {
public:
    using Member = int (T::*)();
    func_caller(T* object, Member member) : m_object(object), m_member(member) {}
    int Invoke() override { return (m_object->*m_member)(); }

private:
    T* m_object;
    Member m_member;
};

template <class T>
class func_caller_prm : public CCaller {
public:
    using Member = int (T::*)(std::uintptr_t);
    func_caller_prm(T* object, Member member) : m_object(object), m_member(member) {}
    int Invoke(std::uintptr_t a) override { return (m_object->*m_member)(a); }

private:
    T* m_object;
    Member m_member;
};

template <class T>
class func_caller_2prm : public CCaller {
public:
    using Member = int (T::*)(std::uintptr_t, std::uintptr_t);
    func_caller_2prm(T* object, Member member) : m_object(object), m_member(member) {}
    int Invoke(std::uintptr_t a, std::uintptr_t b) override { return (m_object->*m_member)(a, b); }

private:
    T* m_object;
    Member m_member;
};

class CThreadHelper {
public:
    enum class CallerKind { None, NoArgument, OneArgument, TwoArguments };
    static constexpr int kAlreadyRunning = 2;
    static constexpr std::uint32_t kInfinite = 0xFFFFFFFF;

    CThreadHelper();
    virtual ~CThreadHelper();
    CThreadHelper(const CThreadHelper&) = delete;
    CThreadHelper& operator=(const CThreadHelper&) = delete;

    // Binding is ignored while the worker runs.
    template <class T>
    void Bind(T* object, int (T::*member)()) {
        SetCaller(std::make_unique<func_caller<T>>(object, member), CallerKind::NoArgument, 0, 0);
    }
    template <class T>
    void Bind(T* object, int (T::*member)(std::uintptr_t), std::uintptr_t a) {
        SetCaller(std::make_unique<func_caller_prm<T>>(object, member), CallerKind::OneArgument, a,
                  0);
    }
    template <class T>
    void Bind(T* object, int (T::*member)(std::uintptr_t, std::uintptr_t), std::uintptr_t a,
              std::uintptr_t b) {
        SetCaller(std::make_unique<func_caller_2prm<T>>(object, member), CallerKind::TwoArguments,
                  a, b);
    }

    // 1 when a worker was started, kAlreadyRunning when one still runs (no
    // second one is started), -1 when no thread could be made. The priority
    // is accepted for the callers' sake; workers run at the normal one.
    virtual int Start(int priority = 0);
    // Asks the worker to stop and waits for it in steps of 100 ms, giving up
    // once more than `timeoutMs` went by. Returns the worker's exit code, 0
    // without a worker, -1 when it did not end. A worker that did not end
    // stays owned (and joined by the destructor), so nothing it uses is
    // freed under it and no second worker can start beside it.
    virtual int Stop(int unused, std::uint32_t timeoutMs);
    virtual void SignalStop();
    virtual void Reset();
    // The body when no call is bound.
    virtual int Run() { return -1; }
    virtual void OnStopRequest() {}

    bool IsRunning() const;
    CSignal& StopSignal() { return m_stop; }
    CallerKind Kind() const { return m_kind; }

private:
    struct Worker;

    void SetCaller(std::unique_ptr<CCaller> caller, CallerKind kind, std::uintptr_t a,
                   std::uintptr_t b);
    int Body();

    std::unique_ptr<Worker> m_worker;
    CSignal m_stop;
    std::unique_ptr<CCaller> m_caller;
    CallerKind m_kind = CallerKind::None;
    std::uintptr_t m_arg1 = 0;
    std::uintptr_t m_arg2 = 0;
};

}  // namespace util
