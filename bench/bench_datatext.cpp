// Reading and writing a whole controller's data text: 100 programs of 1 000
// lines, 30 000 points with names and comments, and every parameter category.
// Beside them, in the same run, the floor of reading the same text (lines
// split, numbers read into vectors); the goals are printed at the end.
#include "core/ruz2/ruz2dataconvert.h"
#include "core/zan/zandataconvert.h"

#include "bench/floor.h"
#include "bench/ratios.h"
#include "util/codec.h"

#include <benchmark/benchmark.h>

namespace {

// 100 programs of 1000 lines, 30000 points each with a name and a comment, and 20 × 40 = 800
// parameter items.
constexpr int kPrograms = 100;
constexpr int kProgramLines = 1000;
constexpr int kPoints = 30000;
constexpr int kCategories = 20;
constexpr int kItemsPerCategory = 40;

// Fills one store through each section's Modify call; templated so both converters get the same
// content.
template <class Conv>
void Fill(typename Conv::Store& store) {
    store.ModifyPgms([](core::CPgms& pgms) {
        QString text;
        for (int line = 0; line < kProgramLines; ++line) {
            // Lines are joined with CR LF and no separator follows the last one, so each program
            // has exactly 1000 lines.
            if (line)
                text += QStringLiteral("\r\n");
            text += QStringLiteral("MOVE P,P%1,S=50,Z=0 ' step %1").arg(line);
        }
        // Every program shares the same text, numbered 1 to 100 and named PROGRAM1 to PROGRAM100.
        for (int n = 1; n <= kPrograms; ++n)
            pgms.Add({n, false, QStringLiteral("PROGRAM%1").arg(n), text});
    });
    store.ModifyPnts([](core::CPnts& pnts) {
        for (int n = 0; n < kPoints; ++n) {
            // For n = 8, v = 1.0 and the coordinates are {1, -1, 0.5, 179, 0.5, -0.5}; the flag
            // alternates with n and the last field cycles 0, 1, 2.
            const double v = n * 0.125;
            pnts.Add({n, n % 2 == 0, false, {v, -v, v / 2, 180 - v, 0.5, -0.5}, 1, 0, n % 3});
        }
    });
    store.ModifyPnms([](core::CPnms& pnms) {
        for (int n = 0; n < kPoints; ++n)
            pnms.Add({n, false, QStringLiteral("PNAME%1").arg(n)});
    });
    store.ModifyPcms([](core::CPcms& pcms) {
        for (int n = 0; n < kPoints; ++n)
            pcms.Add({n, false, QStringLiteral("comment of point %1").arg(n)});
    });
    using Prms = typename Conv::CPrms;
    store.ModifyPrms([](Prms& prms) {
        for (int c = 0; c < kCategories; ++c) {
            typename Prms::mapped_type cate;
            cate.category = c;
            for (int i = 0; i < kItemsPerCategory; ++i) {
                typename decltype(cate.items)::value_type item;
                // For c = 3 and i = 7 the name is "/ITEM3_7/".
                item.name = QStringLiteral("/ITEM%1_%2/").arg(c).arg(i);
                // Only item types that have a bareName get one, which lets this single Fill
                // compile for both generations.
                if constexpr (requires { item.bareName; })
                    item.bareName = QStringLiteral("ITEM%1_%2").arg(c).arg(i);
                // Values M1 to M4 are i × m, for i = 7: 7, 14, 21, 28; then R = 1 follows.
                for (int m = 1; m <= 4; ++m)
                    item.values.append({QStringLiteral("M%1").arg(m), QString::number(i * m)});
                item.values.append({QStringLiteral("R"), QStringLiteral("1")});
                cate.items.append(item);
            }
            prms.Add(cate);
        }
    });
    store.ModifySfts([](core::CSfts& sfts) {
        for (int n = 0; n < 40; ++n)
            sfts.Add({n, false, {1, 2, 3, 4}, {5, 6, 7, 8}, {-1, -2, -3, -4}});
    });
    store.ModifyHnds([](core::CHnds& hnds) {
        for (int n = 0; n < 32; ++n)
            hnds.Add({n, false, n % 2 == 0, 1, {10.5, 2, 3}, ""});
    });
}

// The text is written once before the loop; parsing reads it into a new store each iteration so
// nothing accumulates, and writing reuses the filled source.
template <class Conv>
void WholeText(benchmark::State& state, bool parse) {
    typename Conv::Store source;
    Fill<Conv>(source);
    QString text;
    Conv("\r\n", source).WriteDataText(text, core::kDataFileAll, false);
    for (auto _ : state) {
        if (parse) {
            typename Conv::Store store;
            benchmark::DoNotOptimize(Conv("\r\n", store).ParseDataText(text, core::kDataFileAll));
        } else {
            QString out;
            benchmark::DoNotOptimize(
                Conv("\r\n", source).WriteDataText(out, core::kDataFileAll, false));
        }
    }
    // Bytes as they travel: one byte a character in the 8-bit code page.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * text.size());
    // Millions of characters, which equal bytes at one byte a character.
    state.counters["text_MB"] = double(text.size()) / 1e6;
}

// The write as a data file's bytes: the text, then the code page.
template <class Conv>
void BM_WriteWholeTextBytes(benchmark::State& state) {
    typename Conv::Store source;
    Fill<Conv>(source);
    // Holds the byte count of the last iteration; every iteration writes the same store, so all
    // counts agree.
    qsizetype size = 0;
    for (auto _ : state) {
        QString out;
        Conv("\r\n", source).WriteDataText(out, core::kDataFileAll, false);
        // Inside the loop, so the code-page conversion is timed together with the write.
        const QByteArray bytes = util::ToLocal8Bit(out);
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * size);
}

template <class Conv>
void BM_ParseWholeText(benchmark::State& state) {
    WholeText<Conv>(state, true);
}
template <class Conv>
void BM_WriteWholeText(benchmark::State& state) {
    WholeText<Conv>(state, false);
}

// The floor over the text of the newer generation, as 8-bit bytes.
void BM_FloorWholeText(benchmark::State& state) {
    core::zan::ZanDataConvert::Store source;
    Fill<core::zan::ZanDataConvert>(source);
    QString text;
    core::zan::ZanDataConvert("\r\n", source).WriteDataText(text, core::kDataFileAll, false);
    // Latin-1 gives one byte per character, matching the byte count the other benchmarks report.
    const QByteArray bytes = text.toLatin1();
    benchsupport::FloorParse floor;
    for (auto _ : state) {
        // Cleared each iteration so the floor's vectors do not grow across iterations.
        floor.Clear();
        floor.Add(std::string_view(bytes.constData(), std::size_t(bytes.size())));
        benchmark::DoNotOptimize(floor.numbers.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * bytes.size());
}

// The point reply of a 1 MB transfer read (as bench_transfer's fake
// controller sends it, after the connection restored its CR LFs) read into
// a store: the share of the points in that read's parse.
void BM_ParsePointReply(benchmark::State& state) {
    QString reply;
    // 9000 point lines, each ending in CR LF, with the same padded columns every time.
    for (int n = 1; n <= 9000; ++n) {
        reply += QStringLiteral(
                     "P%1=  100.000   200.000   300.000     0.000     0.000     0.000 "
                     "1 0 0\r\n")
                     .arg(n);
    }
    for (auto _ : state) {
        core::zan::ZanDataConvert::Store store;
        // ParsePnt reads the point lines alone, so only the point section is timed.
        benchmark::DoNotOptimize(core::zan::ZanDataConvert("\r\n", store).ParsePnt(reply));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * reply.size());
}

BENCHMARK(BM_FloorWholeText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParsePointReply)->Unit(benchmark::kMillisecond);
// The template registration names, such as "BM_ParseWholeText<core::zan::ZanDataConvert>", are
// what main's lists must spell exactly.
BENCHMARK_TEMPLATE(BM_ParseWholeText, core::zan::ZanDataConvert)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_WriteWholeText, core::zan::ZanDataConvert)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_WriteWholeTextBytes, core::zan::ZanDataConvert)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_ParseWholeText, core::ruz2::Ruz2DataConvert)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_WriteWholeText, core::ruz2::Ruz2DataConvert)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string zan = "<core::zan::ZanDataConvert>";
    const std::string ruz2 = "<core::ruz2::Ruz2DataConvert>";
    // The first list pairs each generation's parse or write with the floor and the value 3.0; the
    // second names single benchmarks, each with its own number.
    return benchsupport::RunWithRatios(
        argc, argv,
        {
            {"parse, newer generation / floor", "BM_ParseWholeText" + zan, "BM_FloorWholeText",
             3.0},
            {"parse, older generation / floor", "BM_ParseWholeText" + ruz2, "BM_FloorWholeText",
             3.0},
            {"write, newer generation / floor", "BM_WriteWholeText" + zan, "BM_FloorWholeText",
             3.0},
            {"write, older generation / floor", "BM_WriteWholeText" + ruz2, "BM_FloorWholeText",
             3.0},
        },
        {
            {"parse, newer generation", "BM_ParseWholeText" + zan, 300},
            {"parse, older generation", "BM_ParseWholeText" + ruz2, 300},
            {"write, newer generation", "BM_WriteWholeText" + zan, 200},
            {"write, older generation", "BM_WriteWholeText" + ruz2, 200},
            {"write as 8-bit bytes, newer generation", "BM_WriteWholeTextBytes" + zan, 200},
            {"floor", "BM_FloorWholeText", 300},
        });
}
