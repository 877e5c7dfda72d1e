// Reading numbers is on the path of every reply and data file line.
#include "util/numbers.h"

#include <benchmark/benchmark.h>

static void BM_ParseReal(benchmark::State& state) {
    const std::string_view text = "  -1234.567";
    for (auto _ : state)
        benchmark::DoNotOptimize(util::ParseReal(text));
}
BENCHMARK(BM_ParseReal);

static void BM_ParseIntWide(benchmark::State& state) {
    const QString text = QStringLiteral("  65535,");
    for (auto _ : state)
        benchmark::DoNotOptimize(util::ParseInt(QStringView(text)));
}
BENCHMARK(BM_ParseIntWide);
