// Faults planted in functions of ours, each run by a Qt timer on the
// application's thread (so that Qt's frames are on its stack):
//   plantedfaults use-after-free   ReadAfterFree reads a block it freed
//   plantedfaults overflow         AddPastTheTop overflows a signed int
//   plantedfaults leak             LeakFromTimer drops its only pointer
//   plantedfaults downcast         DowncastToWhatItIsNot casts an object to a
//                                  derived class it is not
// Run under AddressSanitizer and UndefinedBehaviorSanitizer with the
// project's options and suppressions, each must be reported, and its stack
// must name the function with its file and line.

#include <QCoreApplication>
#include <QTimer>

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

[[gnu::noinline]] int ReadAfterFree() {
    int* block = new int[4]{1, 2, 3, 4};
    int* volatile kept = block;
    delete[] block;
    return kept[1];
}

[[gnu::noinline]] int AddPastTheTop(int value) {
    return value + 1;
}

int* volatile leaked = nullptr;
volatile int top = INT_MAX;

[[gnu::noinline]] int LeakFromTimer() {
    leaked = new int[4]{1, 2, 3, 4};
    const int first = leaked[0];
    leaked = nullptr;
    return first;
}

struct Shape {
    virtual ~Shape() = default;
    int sides = 0;
};
struct Square : Shape {};
struct Circle : Shape {};

[[gnu::noinline]] int DowncastToWhatItIsNot() {
    Circle circle;
    Shape* volatile shape = &circle;
    // A Circle, not a Square: the check of the dynamic type reports the cast.
    const auto* square = static_cast<const Square*>(shape);
    return square->sides;
}

}  // namespace

int main(int argc, char* argv[]) {
    const char* fault = argc > 1 ? argv[1] : "";
    int (*planted)() = nullptr;
    if (std::strcmp(fault, "use-after-free") == 0)
        planted = ReadAfterFree;
    else if (std::strcmp(fault, "overflow") == 0)
        planted = [] { return AddPastTheTop(top); };
    else if (std::strcmp(fault, "leak") == 0)
        planted = LeakFromTimer;
    else if (std::strcmp(fault, "downcast") == 0)
        planted = DowncastToWhatItIsNot;
    if (!planted) {
        std::fprintf(stderr, "usage: plantedfaults use-after-free|overflow|leak|downcast\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    QTimer::singleShot(0, &app, [planted] {
        std::printf("%d\n", planted());
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
