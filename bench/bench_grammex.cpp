// The syntax check of a whole program, as the program editor runs it before
// every transfer: a 9 999-line program with COMMON, 5 000 point names and a
// name on every I/O bit, through the library's exported entry point.
// Reported: program and COMMON lines checked per second (items_per_second),
// counting only the lines the module store holds.
#include "datastore.h"
#include "grammex.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr int kProgramLines = 9999;
constexpr int kPointNames = 5000;

std::string Line(const std::string& text) {
    return text + "\r\n";
}

std::string PointNames() {
    std::string text;
    for (int i = 0; i < kPointNames; ++i)
        text += Line("PN" + std::to_string(i) + "=Pt" + std::to_string(i));
    return text;
}

// A name on every bit the table holds: DO 2-8, SO 2-13, DI 2-12, SI 2-13.
std::string IONames() {
    struct Range {
        const char* prefix;
        const char* stem;
        int lastPort;
    };
    const Range ranges[] = {
        {"DONM", "Out", 8}, {"SONM", "Sout", 13}, {"DINM", "In", 12}, {"SINM", "Sin", 13}};
    std::string text;
    for (const Range& r : ranges) {
        for (int port = 2; port <= r.lastPort; ++port) {
            for (int bit = 0; bit < 8; ++bit) {
                char octal[8];
                std::snprintf(octal, sizeof octal, "%o", port);
                text += Line(std::string(r.prefix) + octal + "(" + std::to_string(bit) +
                             ")=" + r.stem + std::to_string(port) + "_" + std::to_string(bit));
            }
        }
    }
    return text;
}

std::string Common() {
    return Line("COMMON") + Line("*INIT:") + Line("SPEED 50") + Line("RETURN") +
           Line("SUB *PICK(N%)") + Line("  MOVE P,Pt1,S=50,Out2_0=1@10") + Line("END SUB") +
           Line("DEF FNDIST(A,B)=SQR(A*A+B*B)") + Line("DIM TABLE(20)");
}

// A pick-and-place program: blocks of motion, I/O, loops, decisions and
// arithmetic, with a label every ten blocks.
std::string Program() {
    std::string text = Line("PICKPLACE");
    int lines = 0;
    const auto add = [&](const std::string& line) {
        if (lines < kProgramLines) {
            text += Line(line);
            ++lines;
        }
    };
    constexpr int kBlockLines = 21;  // at most, with its label
    for (int k = 0; lines + kBlockLines <= kProgramLines; ++k) {
        const std::string pick = "Pt" + std::to_string(k % kPointNames);
        const std::string place = "Pt" + std::to_string((k * 7 + 3) % kPointNames);
        const std::string in = "In" + std::to_string(2 + k % 11) + "_" + std::to_string(k % 8);
        const std::string out = "Out" + std::to_string(2 + k % 7) + "_" + std::to_string(k % 8);
        if (k % 10 == 0)
            add("*BLOCK" + std::to_string(k) + ":");
        add("' cycle " + std::to_string(k));
        add("FOR I%=1 TO 10");
        add("  MOVE P," + pick + ",S=50,STOPON " + in + "=1");
        add("  IF DI(21)=1 THEN GOSUB *INIT ELSE " + out + "=1");
        add("  X=X+FNDIST(1.5,I%)*2");
        add("  P" + std::to_string(100 + k % 900) + "=" + place + "+S1");
        add("NEXT I%");
        add("WHILE T<3");
        add("  T=T+1 ' count");
        add("  PRINT \"T=\";T;TABLE(T)");
        add("WEND");
        add("SELECT CASE K");
        add("CASE 1,2");
        add("  CALL *PICK(K)");
        add("CASE ELSE");
        add("  DO(20)=1");
        add("END SELECT");
        add("MOVE L," + place + ",VEL=100,DO2(1)=0@5");
        add("A$=MID$(\"ABCDEF\",2,3)+STR$(K)");
        add("DELAY 100");
    }
    while (lines < kProgramLines)
        add("HALT \"done\"");
    return text;
}

// The lines the store holds of a module text, its name line excluded.
int StoredLines(const std::string& module) {
    auto store = std::make_unique<grammex::DataStore>();
    store->Reset();
    // Point records take room from the same text area.
    for (int i = 0; i < kPointNames; ++i)
        store->SetPointName(i, "Pt" + std::to_string(i));
    store->LoadModule(grammex::DataStore::kProgramModule, module.c_str());
    return store->ModuleLineCount(grammex::DataStore::kProgramModule) - 1;
}

void BM_CheckProgram(benchmark::State& state) {
    const std::string points = PointNames();
    const std::string io = IONames();
    const std::string common = Common();
    const std::string program = Program();
    const GrammexRequest request{program.c_str(), common.c_str(), points.c_str(), io.c_str()};
    const int lines = StoredLines(program) + StoredLines(common);

    GrammexResult results[100];
    const int findings = Grammex(&request, results, 100);
    if (findings != 0) {
        state.SkipWithError(
            ("the sample program has findings, first at line " + std::to_string(results[0].number) +
             ": " + std::to_string(results[0].group) + "." + std::to_string(results[0].code))
                .c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(Grammex(&request, results, 100));
    state.SetItemsProcessed(state.iterations() * lines);
    state.counters["lines"] = lines;
}
BENCHMARK(BM_CheckProgram)->Unit(benchmark::kMillisecond);

}  // namespace
