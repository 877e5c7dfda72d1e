// Recognising the end of a long read reply line by line: each line is matched
// against the new text only, so the cost grows with the reply's length, not
// with its square.
#include "core/conn/replyrecognizer.h"
#include "core/ifcommand.h"

#include <benchmark/benchmark.h>

#include <QStringList>

static void BM_LongReadReply(benchmark::State& state) {
    QStringList lines{QStringLiteral("BEGIN\r")};
    for (int i = 1; i <= state.range(0); ++i)
        lines << QStringLiteral("P%1=100.000 200.000 300.000 0.000 0.000 0.000 0 0 0\r").arg(i);
    lines << QStringLiteral("\r") << QStringLiteral("END\r");
    for (auto _ : state) {
        core::conn::ReplyRecognizer recognizer;
        auto command = core::CreateCommand(0x4001);
        command->replyType = core::reply::kRead;
        recognizer.Begin(command, 0);
        for (const QString& line : lines)
            recognizer.AddLine(line, 1);
        benchmark::DoNotOptimize(command->replyText.size());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongReadReply)->RangeMultiplier(4)->Range(1000, 64000)->Complexity();
