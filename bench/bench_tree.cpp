// The tree base over a tree view: 400 items inserted in groups of 10 under
// one root, then cleared, each row expanded as it comes and the view laid out
// after each step; beside it the same work on a QStandardItemModel over a
// plain QTreeView. Runs under the offscreen platform unless told otherwise.

#include "gui/common/tree/qvtreectrl.h"
#include "gui/common/tree/treeitemmodel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItemModel>
#include <QTreeView>

namespace {

using gui::common::tree::CQvTreeCtrl;
using gui::common::tree::TreeItem;
using gui::common::tree::TreeItemModel;

// 40 groups of 10 make 400 leaf rows per pass, plus one root and 40 group rows.
constexpr int kGroups = 40;
constexpr int kGroupSize = 10;

void BM_TreeItemModel(benchmark::State& state) {
    TreeItemModel model;
    CQvTreeCtrl view;
    view.SetModel(&model);
    view.resize(300, 400);
    view.show();
    for (auto _ : state) {
        TreeItem* root = model.InsertRoot(QStringLiteral("Root"), 0, 0, nullptr);
        for (int g = 0; g < kGroups; ++g) {
            TreeItem* group =
                model.InsertChild(QStringLiteral("Group %1").arg(g), root, 1, 1, nullptr);
            for (int i = 0; i < kGroupSize; ++i)
                model.InsertChild(QStringLiteral("Item %1").arg(i), group, 2, 2, nullptr);
        }
        // Events are processed after the inserts and again after the clear, so the shown view's
        // layout and painting of each step fall inside the timed loop.
        QApplication::processEvents();
        model.ClearTree();
        QApplication::processEvents();
    }
    // Only the 400 leaves are counted (40 × 10); the root and group rows are left out, the same in
    // both benchmarks.
    state.SetItemsProcessed(state.iterations() * kGroups * kGroupSize);
}
BENCHMARK(BM_TreeItemModel)->Unit(benchmark::kMillisecond);

void BM_StandardItemModel(benchmark::State& state) {
    QStandardItemModel model;
    QTreeView view;
    view.setHeaderHidden(true);
    // Uniform row heights let the view skip measuring each row.
    view.setUniformRowHeights(true);
    view.setModel(&model);
    // Each row is expanded as soon as it is inserted, so the plain view also shows the whole tree
    // open.
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &view,
                     [&](const QModelIndex& parent, int first, int last) {
                         for (int row = first; row <= last; ++row)
                             view.expand(model.index(row, 0, parent));
                     });
    view.resize(300, 400);
    view.show();
    for (auto _ : state) {
        auto* root = new QStandardItem(QStringLiteral("Root"));
        model.appendRow(root);
        for (int g = 0; g < kGroups; ++g) {
            auto* group = new QStandardItem(QStringLiteral("Group %1").arg(g));
            root->appendRow(group);
            for (int i = 0; i < kGroupSize; ++i)
                group->appendRow(new QStandardItem(QStringLiteral("Item %1").arg(i)));
        }
        QApplication::processEvents();
        // Removing the root row deletes it and its whole subtree, so each pass starts from an
        // empty model.
        model.removeRow(0);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * kGroups * kGroupSize);
}
BENCHMARK(BM_StandardItemModel)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The platform must be chosen before QApplication is built; a value already in the environment
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already taken its own arguments out of argc and argv, leaving the rest for
    // the benchmark library.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
