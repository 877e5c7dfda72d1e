// A check allocates nothing on the heap. This test program replaces the
// global operator new, which the dlopen'ed library would bind to as well.

#include "grammexlibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

TEST(EntryPoints, AllocateNothingDuringACheck) {
    auto& library = grammextest::GrammexLibrary::Instance();
    ASSERT_TRUE(library.IsLoaded()) << library.Error();
    std::string points;
    for (int i = 0; i < 2000; ++i)
        points += "PN" + std::to_string(i * 7 % 30000) + "=N" + std::to_string(i) + "\r\n";
    points += "PN1=N7\r\nPN30000=X\r\n";  // a moved name and a bad number
    const std::string io = "DONM2(0)=A\r\nSONM3(7)=START\r\nXONM\r\nDINM9(0)=B\r\n";
    const std::string program = "PROG\r\n" + std::string(600, 'X') + "\r\nA=1\r\n";
    const GrammexRequest request{program.c_str(), "COMMON\r\nB=2\r\n", points.c_str(), io.c_str()};
    GrammexResult results[100];

    // The counter itself works.
    g_counting = true;
    ::operator delete(::operator new(4));
    g_counting = false;
    ASSERT_EQ(g_allocations.exchange(0), 1);

    for (const char* name : {"Grammex", "IONChk", "PNmChk"}) {
        const GrammexEntry entry = library.Entry(name);
        ASSERT_NE(entry, nullptr);
        g_counting = true;
        const int count = entry(&request, results, 100);
        g_counting = false;
        // Five name findings; Grammex also refuses the three pieces of the
        // 600-character line.
        EXPECT_EQ(count, entry == library.Entry("Grammex") ? 8 : 5)
            << name << ": every check ran to its end";
        EXPECT_EQ(g_allocations.exchange(0), 0) << name;
    }
}

}  // namespace
