#pragma once

// A window's first read. While a FirstReadScope lives on a thread, a
// command that thread runs waits for the line when another command holds it
// (begun further down the same thread's stack, its wait pumping messages),
// instead of being refused as busy: a window opened while another reads
// still reads what it opens with. A command the user gives keeps the busy
// rule.

namespace core {

class FirstReadScope {
public:
    FirstReadScope();
    ~FirstReadScope();
    FirstReadScope(const FirstReadScope&) = delete;
    FirstReadScope& operator=(const FirstReadScope&) = delete;
};

// A FirstReadScope lives on the calling thread.
bool InFirstRead();

}  // namespace core
