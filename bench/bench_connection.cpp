// Recognising the end of a long read reply line by line: each line is matched
// against the new text only, so the cost grows with the reply's length, not
// with its square. Measured cold (the first reply of a fresh recognizer, in a
// fresh process) and warm (the same recognizer again), each with the fresh
// memory it touched per byte of reply ("fresh_B/B").
#include "core/conn/replyrecognizer.h"
#include "core/ifcommand.h"

#include "bench/coldrun.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <cstdlib>
#include <string>

namespace {

QStringList ReplyLines(std::int64_t points) {
    QStringList lines{QStringLiteral("BEGIN\r")};
    for (int i = 1; i <= points; ++i)
        lines << QStringLiteral("P%1=100.000 200.000 300.000 0.000 0.000 0.000 0 0 0\r").arg(i);
    lines << QStringLiteral("\r") << QStringLiteral("END\r");
    return lines;
}

std::int64_t ReplyBytes(const QStringList& lines) {
    std::int64_t bytes = 0;
    for (const QString& line : lines)
        bytes += line.size();
    return bytes;
}

void Recognize(core::conn::ReplyRecognizer& recognizer, const QStringList& lines) {
    auto command = core::CreateCommand(0x4001);
    command->replyType = core::reply::kRead;
    recognizer.Begin(command, 0);
    for (const QString& line : lines)
        recognizer.AddLine(line, 1);
    benchmark::DoNotOptimize(command->replyText.size());
}

// One cold sample, in its fresh process: the number of points.
std::optional<benchsupport::Sample> ColdSample(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return std::nullopt;
    const QStringList lines = ReplyLines(std::stoll(arguments[0]));
    benchsupport::EmptyAllocatorCache();
    return benchsupport::Measure([&] {
        core::conn::ReplyRecognizer recognizer;
        Recognize(recognizer, lines);
    });
}

void BM_LongReadReplyCold(benchmark::State& state) {
    benchsupport::ColdLoop(state, {std::to_string(state.range(0))},
                           ReplyBytes(ReplyLines(state.range(0))));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongReadReplyCold)
    ->RangeMultiplier(4)
    ->Range(1000, 64000)
    ->Iterations(5)
    ->UseManualTime()
    ->Complexity();

void BM_LongReadReplyWarm(benchmark::State& state) {
    const QStringList lines = ReplyLines(state.range(0));
    core::conn::ReplyRecognizer recognizer;
    Recognize(recognizer, lines);
    const benchsupport::WarmFaults faults;
    for (auto _ : state)
        Recognize(recognizer, lines);
    faults.Report(state, ReplyBytes(lines));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongReadReplyWarm)->RangeMultiplier(4)->Range(1000, 64000)->Complexity();

}  // namespace

int main(int argc, char** argv) {
    if (const auto arguments = benchsupport::ColdSampleArguments(argc, argv))
        std::_Exit(benchsupport::PrintSample(ColdSample(*arguments)));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
