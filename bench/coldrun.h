#pragma once

// Cold and warm runs apart. A cold sample is the first run of a piece of
// work in a fresh process of the benchmark program itself, started with
// `--cold-sample` and the sample's arguments, its allocator's cache emptied
// after its set-up: everything the work touches is memory the process never
// had. It prints its seconds and its minor page faults (getrusage) on one
// line, which the benchmark in the parent process takes as the iteration's
// time. A warm run repeats the work in one process after one run that is not
// measured. Both report the fresh memory they touched, in bytes per byte of
// input, as the counter "fresh_B/B".

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace benchsupport {

inline constexpr const char* kColdSampleFlag = "--cold-sample";

// Minor page faults of this process so far: each is a page touched for the
// first time.
inline std::int64_t MinorFaults() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

inline std::int64_t PageSize() {
    static const std::int64_t size = ::sysconf(_SC_PAGESIZE);
    return size;
}

struct Sample {
    double seconds = 0;
    std::int64_t faults = 0;
};

// Measures `work` once: wall time and minor page faults.
inline Sample Measure(const std::function<void()>& work) {
    const std::int64_t faults = MinorFaults();
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(end - start).count(), MinorFaults() - faults};
}

// Gives the memory that the set-up freed back to the system, so that the
// measured work cannot reuse it.
inline void EmptyAllocatorCache() {
    ::malloc_trim(0);
}

// In a cold sample's process: prints the sample for the parent. Returns the
// process's exit code.
inline int PrintSample(const std::optional<Sample>& sample) {
    if (!sample) {
        std::printf("failed\n");
        return 1;
    }
    std::printf("%.9f %lld\n", sample->seconds, static_cast<long long>(sample->faults));
    std::fflush(stdout);
    return 0;
}

// The arguments of a cold sample when this process is one (after the flag),
// else nothing.
inline std::optional<std::vector<std::string>> ColdSampleArguments(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], kColdSampleFlag) != 0)
        return std::nullopt;
    return std::vector<std::string>(argv + 2, argv + argc);
}

// Runs one cold sample in a fresh process of this program; nothing when it
// failed.
inline std::optional<Sample> RunColdSample(const std::vector<std::string>& arguments) {
    char self[4096] = {};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return std::nullopt;
    std::string command = "'" + std::string(self, std::size_t(length)) + "' " + kColdSampleFlag;
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    FILE* child = ::popen(command.c_str(), "r");
    if (!child)
        return std::nullopt;
    Sample sample;
    long long faults = 0;
    const bool read = std::fscanf(child, "%lf %lld", &sample.seconds, &faults) == 2;
    const int status = ::pclose(child);
    if (!read || status != 0)
        return std::nullopt;
    sample.faults = faults;
    return sample;
}

// The benchmark loop of cold samples: each iteration one fresh process,
// timed by what the process measured (the benchmark must use manual time).
// `bytes` is the input of one sample.
inline void ColdLoop(benchmark::State& state, const std::vector<std::string>& arguments,
                     std::int64_t bytes) {
    std::int64_t faults = 0;
    for (auto _ : state) {
        const auto sample = RunColdSample(arguments);
        if (!sample) {
            state.SkipWithError("a cold sample failed");
            return;
        }
        state.SetIterationTime(sample->seconds);
        faults += sample->faults;
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["fresh_B/B"] =
        double(faults * PageSize()) / double(std::max<std::int64_t>(1, state.iterations() * bytes));
}

// Counts the page faults of a warm loop; `Report` sets the counter.
class WarmFaults {
public:
    WarmFaults() : m_start(MinorFaults()) {}
    void Report(benchmark::State& state, std::int64_t bytes) const {
        const std::int64_t faults = MinorFaults() - m_start;
        state.counters["fresh_B/B"] = double(faults * PageSize()) /
                                      double(std::max<std::int64_t>(1, state.iterations() * bytes));
    }

private:
    std::int64_t m_start;
};

}  // namespace benchsupport
