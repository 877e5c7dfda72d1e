// What the save dialog puts on a name before it asks whether to replace a
// file: the selected filter's extension, unless the name has it or the
// filter names none.

#include "gui/common/dlg/savefiledialog.h"

#include <gtest/gtest.h>

namespace {

using gui::common::UiServices;
using gui::common::dlg::MissingExtension;

TEST(SaveFileDialog, AddsTheSelectedFiltersExtensionUnlessTheNameHasIt) {
    constexpr auto kEnds = UiServices::Extension::kUnlessNameEnds;
    constexpr auto kHolds = UiServices::Extension::kUnlessPathHolds;
    const QString project = QStringLiteral("Project File(*.prj)");
    const QStringList kinds = {QStringLiteral("All File(*.all)"),
                               QStringLiteral("Point File(*.pnt)")};
    const QString alarms = QStringLiteral("Alarm History File (*.alr)");
    const struct {
        const char* path;
        QStringList filters;
        QString selected;
        UiServices::Extension rule;
        const char* added;
    } cases[] = {
        {"/p/line", {project}, project, kEnds, ".prj"},
        {"/p/line.v2", {project}, project, kEnds, ".prj"},
        {"/p/line.prj", {project}, project, kEnds, ""},
        {"/p/LINE.PRJ", {project}, project, kEnds, ""},
        {"/p/line.prj.old", {project}, project, kEnds, ".prj"},
        // A name in a kind the dialog offers keeps it.
        {"/p/points.rev2", kinds, kinds[0], kEnds, ".all"},
        {"/p/points.pnt", kinds, kinds[0], kEnds, ""},
        {"/p/points.rev2", kinds, kinds[1], kEnds, ".pnt"},
        // A filter without a label.
        {"/p/out.v2", {"*.txt"}, "*.txt", kEnds, ".txt"},
        // No one extension: the name as typed.
        {"/p/out", {"All Files (*)"}, "All Files (*)", kEnds, ""},
        {"/p/out", {"*.*"}, "*.*", kEnds, ""},
        {"/p/out", {"Texts (*.txt *.log)"}, "Texts (*.txt *.log)", kEnds, ""},
        {"/p/out", {}, "", kEnds, ""},
        // The alarm history's rule: ".alr" anywhere, in its case.
        {"/p/history.v2", {alarms}, alarms, kHolds, ".alr"},
        {"/p/history.alr.old", {alarms}, alarms, kHolds, ""},
        {"/p/history.ALR", {alarms}, alarms, kHolds, ".alr"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MissingExtension(QString::fromLatin1(c.path), c.filters, c.selected, c.rule),
                  QString::fromLatin1(c.added))
            << c.path << " in " << c.selected.toStdString();
    }
}

}  // namespace
