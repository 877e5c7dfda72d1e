#include "core/firstread.h"

#include <utility>

namespace core {

namespace {

// The innermost scope the running code belongs to, and the last one begun.
thread_local FirstReadScope* t_innermost = nullptr;
thread_local FirstReadScope* t_last = nullptr;
thread_local bool t_ended = false;

}  // namespace

FirstReadScope::FirstReadScope() : m_outer(t_innermost), m_below(t_last), m_cancelled(t_ended) {
    t_innermost = this;
    t_last = this;
}

FirstReadScope::~FirstReadScope() {
    // Scopes live on the stack: the last begun goes first.
    t_innermost = m_outer;
    t_last = m_below;
}

FirstReadScope::Outside::Outside() : m_hidden(std::exchange(t_innermost, nullptr)) {}

FirstReadScope::Outside::~Outside() {
    t_innermost = m_hidden;
}

FirstReadScope* CurrentFirstRead() {
    return t_innermost;
}

void EndFirstReads() {
    t_ended = true;
    for (FirstReadScope* read = t_last; read; read = read->m_below)
        read->Cancel();
}

void ResumeFirstReads() {
    t_ended = false;
}

bool FirstReadsEnded() {
    return t_ended;
}

}  // namespace core
