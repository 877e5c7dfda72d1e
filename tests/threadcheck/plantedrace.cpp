// A data race between two functions of ours: a worker thread writes a plain
// int, and a Qt timer's slot on the application's thread reads it, ordered
// only by a relaxed flag, which orders nothing for the thread checker. Run
// under ThreadSanitizer with the project's suppressions, the race must be
// reported, naming both functions (WriteFromWorker, ReadFromTimer).

#include <QCoreApplication>
#include <QTimer>

#include <atomic>
#include <thread>

namespace {

int shared = 0;
std::atomic<bool> written{false};

[[gnu::noinline]] void WriteFromWorker() {
    shared = 1;
    written.store(true, std::memory_order_relaxed);
}

[[gnu::noinline]] int ReadFromTimer() {
    while (!written.load(std::memory_order_relaxed))
        std::this_thread::yield();
    return shared;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    int seen = 0;
    QTimer::singleShot(0, &app, [&] {
        std::thread worker(WriteFromWorker);
        seen = ReadFromTimer();
        worker.join();
        QCoreApplication::quit();
    });
    QCoreApplication::exec();
    return seen == 1 ? 0 : 1;
}
