#pragma once

// A window's first read. While a FirstReadScope lives on a thread, a
// command that thread runs waits for the line when another command holds it
// (begun further down the same thread's stack, its wait pumping messages),
// instead of being refused as busy: a window opened while another reads
// still reads what it opens with. A command the user gives keeps the busy
// rule.
//
// The wait belongs to the read that waits. Cancelling a read whose command
// still waits ends that wait alone: the command holding the line runs on,
// untouched. A cancelled read sends nothing more: each of its commands ends
// unsent, with the result of a cancelled reply (rc::kCommCommandError).
// Scopes nest (a window opened from within another's wait) and live on one
// thread, the user-interface thread.

namespace core {

class FirstReadScope {
public:
    // Begins cancelled while the thread's first reads are ended
    // (EndFirstReads).
    FirstReadScope();
    ~FirstReadScope();
    FirstReadScope(const FirstReadScope&) = delete;
    FirstReadScope& operator=(const FirstReadScope&) = delete;

    // Nothing more of this read goes out. A command of it already on the
    // line is the caller's to cut (IFTargetDoc::CancelCommand), unless the
    // read is Waiting(): then the line is another's.
    void Cancel() { m_cancelled = true; }
    bool Cancelled() const { return m_cancelled; }
    // A command of this read waits for another command to leave the line.
    bool Waiting() const { return m_waiting > 0; }

    // Counts the read as waiting for as long as it lives.
    class Wait {
    public:
        explicit Wait(FirstReadScope& read) : m_read(read) { ++m_read.m_waiting; }
        ~Wait() { --m_read.m_waiting; }
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

    private:
        FirstReadScope& m_read;
    };

    // Around a command's wait that handles messages: what they begin (a
    // command the user gives, say) is no part of the read that waits, so it
    // keeps the busy rule; a window they open begins a read of its own.
    class Outside {
    public:
        Outside();
        ~Outside();
        Outside(const Outside&) = delete;
        Outside& operator=(const Outside&) = delete;

    private:
        FirstReadScope* m_hidden;
    };

private:
    FirstReadScope* m_outer;  // the scope innermost before, as seen here
    FirstReadScope* m_below;  // the scope begun before, seen or not
    bool m_cancelled = false;
    int m_waiting = 0;

    friend void EndFirstReads();
};

// The innermost FirstReadScope on the calling thread; null without one.
FirstReadScope* CurrentFirstRead();

// The program ends: every first read on the calling thread is cancelled,
// and so is every one begun there until ResumeFirstReads().
void EndFirstReads();
// The end did not come (the user kept the program): first reads go out
// again.
void ResumeFirstReads();
bool FirstReadsEnded();

}  // namespace core
