// The point grid of 30000 points: opening (fill the names and comments,
// show the grid's table at 1024x768, paint once) beside the same model in a
// plain QTableView, a paste into every row with the rows validated, and a
// scroll to the last point. Runs under the offscreen platform unless told
// otherwise. Goals: open under 0.1 s, at most 1.5 times the plain view.

#include "bench/ratios.h"
#include "gui/common/grid/gridtable.h"
#include "gui/common/grid/pntgridctrl.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

namespace {

using gui::common::grid::CPntGridCtrl;
using gui::common::grid::GridTable;

void Fill(CPntGridCtrl& grid) {
    grid.ClearTable();
    for (int point = 0; point < CPntGridCtrl::kPoints; ++point) {
        grid.StoreField(point, CPntGridCtrl::kNameColumn, QStringLiteral("PNT%1").arg(point));
        grid.StoreField(point, CPntGridCtrl::kCommentColumn,
                        QStringLiteral("comment %1").arg(point));
    }
    grid.SaveBaseline();
}

template <class Table>
void Show(Table& table) {
    table.resize(1024, 768);
    table.show();
    QApplication::processEvents();
    table.grab();
}

void BM_OpenPointGrid(benchmark::State& state) {
    for (auto _ : state) {
        CPntGridCtrl grid;
        Fill(grid);
        GridTable table;
        table.SetGrid(&grid);
        Show(table);
    }
}
BENCHMARK(BM_OpenPointGrid)->Unit(benchmark::kMillisecond);

void BM_OpenPlainTableView(benchmark::State& state) {
    for (auto _ : state) {
        CPntGridCtrl grid;
        Fill(grid);
        QTableView table;
        table.setModel(&grid);
        Show(table);
    }
}
BENCHMARK(BM_OpenPlainTableView)->Unit(benchmark::kMillisecond);

void BM_PasteAllRowsAndValidate(benchmark::State& state) {
    CPntGridCtrl grid;
    GridTable table;
    table.SetGrid(&grid);
    Show(table);
    QString text;
    for (int point = 0; point < CPntGridCtrl::kPoints; ++point)
        text += QStringLiteral("N%1\t%1.5\t2\t3\n").arg(point);
    for (auto _ : state) {
        grid.ClearTable();
        grid.ClearRowFlags();
        grid.PasteText(0, 0, text);
        grid.OnSelectionChanged({0, 0, 3, CPntGridCtrl::kPoints - 1});
        grid.ValidateSelection();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PasteAllRowsAndValidate)->Unit(benchmark::kMillisecond);

void BM_ScrollToEnd(benchmark::State& state) {
    CPntGridCtrl grid;
    Fill(grid);
    GridTable table;
    table.SetGrid(&grid);
    Show(table);
    QScrollBar* bar = table.verticalScrollBar();
    for (auto _ : state) {
        bar->setValue(bar->maximum());
        table.grab();
        bar->setValue(0);
        table.grab();
    }
}
BENCHMARK(BM_ScrollToEnd)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchsupport::RunWithRatios(argc, argv,
                                       {{"point grid open / plain QTableView open",
                                         "BM_OpenPointGrid", "BM_OpenPlainTableView", 1.5}});
}
