#pragma once

// Goals stated as ratios between two benchmarks of one run: the console
// output as usual, then one line per ratio from the medians of the
// repetitions (or the single run without repetitions), ratios of figures the
// runs report as counters, and rates in MB/s.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

struct Ratio {
    std::string label;
    std::string numerator;    // run names, as the console prints them
    std::string denominator;  // without the aggregate's suffix
    double goal;              // the ratio must stay below it
};

// A ratio of two figures in seconds that runs report as counters of their
// own, such as the median and the slowest of the samples they took.
struct CounterRatio {
    std::string label;
    std::string numerator;  // run name
    std::string numeratorCounter;
    std::string denominator;
    std::string denominatorCounter;
    double goal;
};

struct Rate {
    std::string label;
    std::string run;
    double goalMBs;  // the rate must reach it
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter(std::vector<Ratio> ratios, std::vector<Rate> rates = {},
                  std::vector<CounterRatio> counterRatios = {})
        // Colours and counters in columns on a terminal only; elsewhere
        // plain lines with "name=value" counters, for scripts to read.
        : ConsoleReporter(::isatty(::fileno(stdout)) ? OO_Defaults : OO_None),
          m_ratios(std::move(ratios)),
          m_rates(std::move(rates)),
          m_counterRatios(std::move(counterRatios)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.iterations == 0)
                continue;
            const std::string name = run.run_name.str();
            const double seconds = run.real_accumulated_time / double(run.iterations);
            const auto rate = run.counters.find("bytes_per_second");
            const double bytesPerSecond = rate == run.counters.end() ? 0.0 : double(rate->second);
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    m_medians[name] = {seconds, bytesPerSecond};
            } else {
                m_samples[name].push_back({seconds, bytesPerSecond});
                for (const auto& [counter, value] : run.counters)
                    m_counters[name][counter] = double(value);
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n");
        for (const Ratio& ratio : m_ratios) {
            const auto a = Value(ratio.numerator);
            const auto b = Value(ratio.denominator);
            if (a.first <= 0 || b.first <= 0) {
                std::printf("%-58s not measured\n", ratio.label.c_str());
                continue;
            }
            PrintRatio(ratio.label, a.first, b.first, ratio.goal);
        }
        for (const CounterRatio& ratio : m_counterRatios) {
            const double a = Counter(ratio.numerator, ratio.numeratorCounter);
            const double b = Counter(ratio.denominator, ratio.denominatorCounter);
            if (a <= 0 || b <= 0) {
                std::printf("%-58s not measured\n", ratio.label.c_str());
                continue;
            }
            PrintRatio(ratio.label, a, b, ratio.goal);
        }
        for (const Rate& rate : m_rates) {
            const double mbs = Value(rate.run).second / 1e6;
            if (mbs <= 0) {
                std::printf("%-58s not measured\n", rate.label.c_str());
                continue;
            }
            std::printf("%-58s %8.1f MB/s (goal > %.0f: %s)\n", rate.label.c_str(), mbs,
                        rate.goalMBs, mbs > rate.goalMBs ? "met" : "missed");
        }
        std::fflush(stdout);
    }

private:
    static void PrintRatio(const std::string& label, double a, double b, double goal) {
        const double r = a / b;
        std::printf("%-58s %8.2f ms / %8.2f ms = %6.2f (goal < %.1f: %s)\n", label.c_str(), a * 1e3,
                    b * 1e3, r, goal, r < goal ? "met" : "missed");
    }

    // A counter of a run's last repetition; 0 when not reported.
    double Counter(const std::string& run, const std::string& counter) const {
        const auto it = m_counters.find(run);
        if (it == m_counters.end())
            return 0.0;
        const auto value = it->second.find(counter);
        return value == it->second.end() ? 0.0 : value->second;
    }

    // Seconds per iteration and bytes per second of a run: the median of its
    // repetitions.
    std::pair<double, double> Value(const std::string& name) const {
        if (const auto it = m_medians.find(name); it != m_medians.end())
            return it->second;
        const auto it = m_samples.find(name);
        if (it == m_samples.end() || it->second.empty())
            return {0.0, 0.0};
        std::vector<std::pair<double, double>> samples = it->second;
        std::sort(samples.begin(), samples.end());
        return samples[samples.size() / 2];
    }

    std::vector<Ratio> m_ratios;
    std::vector<Rate> m_rates;
    std::vector<CounterRatio> m_counterRatios;
    std::map<std::string, std::pair<double, double>> m_medians;
    std::map<std::string, std::map<std::string, double>> m_counters;
    std::map<std::string, std::vector<std::pair<double, double>>> m_samples;
};

// The main of a benchmark program with ratios.
inline int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios,
                         std::vector<Rate> rates = {},
                         std::vector<CounterRatio> counterRatios = {}) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(std::move(ratios), std::move(rates), std::move(counterRatios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

}  // namespace benchsupport
