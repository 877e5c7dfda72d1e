// A check allocates nothing on the heap. This test program replaces the
// global operator new, which the dlopen'ed library would bind to as well.

#include "grammexlibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {
// Counting is switched on only around the calls being measured, so allocations made by the test
// framework, by building the request strings and by looking up the entry points are not counted.
std::atomic<bool> g_counting{false};
std::atomic<int> g_allocations{0};
}  // namespace

// Each call is counted while counting is on; a zero size asks malloc for one byte, and a failed
// malloc throws std::bad_alloc, which is what a replaced operator new is required to do.
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed))
        g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// The array form goes through the scalar one, so array allocations inside a check are counted too.
void* operator new[](std::size_t size) {
    return operator new(size);
}
// The plain, array and sized delete forms all release with free, matching the malloc in operator
// new above.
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
    // Two thousand point names on points 0, 7, 14 and so on, which makes a large table for the
    // point-name check to search.
    for (int i = 0; i < 2000; ++i)
        points += "PN" + std::to_string(i * 7 % 30000) + "=N" + std::to_string(i) + "\r\n";
    points += "PN1=N7\r\nPN30000=X\r\n";  // a moved name and a bad number
    const std::string io = "DONM2(0)=A\r\nSONM3(7)=START\r\nXONM\r\nDINM9(0)=B\r\n";
    const std::string program = "PROG\r\n" + std::string(600, 'X') + "\r\nA=1\r\n";
    const GrammexRequest request{program.c_str(), "COMMON\r\nB=2\r\n", points.c_str(), io.c_str()};
    // The capacity of 100 passed with this array is well above the 8 findings expected, so no
    // check stops early for lack of room.
    GrammexResult results[100];

    // The counter itself works.
    g_counting = true;
    ::operator delete(::operator new(4));
    g_counting = false;
    // exchange reads the count and resets it to zero, so each measurement starts clean.
    ASSERT_EQ(g_allocations.exchange(0), 1);

    for (const char* name : {"Grammex", "IONChk", "PNmChk"}) {
        const GrammexEntry entry = library.Entry(name);
        ASSERT_NE(entry, nullptr);
        g_counting = true;
        // Only this call runs with counting on.
        const int count = entry(&request, results, 100);
        g_counting = false;
        // Five name findings; Grammex also refuses the three pieces of the
        // 600-character line.
        EXPECT_EQ(count, entry == library.Entry("Grammex") ? 8 : 5)
            << name << ": every check ran to its end";
        EXPECT_EQ(g_allocations.exchange(0), 0) << name;
    }
}

TEST(EntryPoints, ProgramCheckAllocatesNothing) {
    auto& library = grammextest::GrammexLibrary::Instance();
    ASSERT_TRUE(library.IsLoaded()) << library.Error();
    // Every statement family, deferred lines, procedures, user functions and
    // faulty lines.
    const char* program =
        "PROG\r\n"
        "GOTO *L\r\nDIM A(3),B$(2,2)\r\nDEF FNA(X,Y$)=X+LEN(Y$)\r\nC=FNA(1,\"x\")+FNZ(2)\r\n"
        "FOR I=1 TO 10\r\nIF A(I)>2 THEN EXIT FOR ELSE PRINT I;B$(1,1)\r\nNEXT I\r\n"
        "SELECT CASE C\r\nCASE 1,2\r\nCALL *S(C,REF D$,A())\r\nEND SELECT\r\n"
        "MOVE P,HOME,P2,S=50,DO2(0)=1@5,STOPON DI(21)=1\r\nP3=100.0 0.0 0.0 0.0 0.0 0.0\r\n"
        "DRIVE (1,P1),(2,5),XY\r\nPATH L,P1,P2,VEL=5\r\nSEND PNT TO CMU\r\nSTART <X>,T2\r\n"
        "WAIT ARM[2]\r\nE=SIN(1)+DIST(P1,P2)+LOC1(P1)+SGI(1)+ATN2(1,2)\r\nF$=MID$(\"ab\",1)\r\n"
        "*L:\r\nSUB *S(X,Y$,Z())\r\nSHARED G\r\nZ(1)=X+G\r\nEND SUB\r\nWHILE 1\r\n"
        "ENDIF\r\nA=B+\r\nMOVE J,P1\r\nDEF FNZ(X)=X\r\n";
    const char* common = "COMMON\r\n*CL:\r\nDIM G(2)\r\n";
    const char* sequence = "SEQUENCE\r\nDO(20)=DI(21)&~DI(22)\r\nTIM1=100\r\nFOO=1\r\n";
    GrammexResult results[100];
    // The same common module, point name and I/O name go with a program module and with a sequence
    // module, so both kinds of module are checked.
    for (const char* text : {program, sequence}) {
        const GrammexRequest request{text, common, "PN1=HOME\r\n", "DONM2(0)=Lamp\r\n"};
        g_counting = true;
        const int count = library.Entry("Grammex")(&request, results, 100);
        g_counting = false;
        EXPECT_GT(count, 0);
        EXPECT_EQ(g_allocations.exchange(0), 0);
    }
}

}  // namespace
