// Shows the point, axis parameter and option-board windows of a controller
// window with sample data, in the language given ("en", "ja", "zh"), for a
// look on a real display:  pointshot ja 20   (then take a screenshot).

#include "core/storeaccess.h"
#include "core/zan/zandatakinds.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/grid/gridtable.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/frame/zantargetpntgridframe.h"
#include "gui/zan/view/grid/zanoptenablegridview.h"
#include "gui/zan/view/grid/zanpntgridview.h"
#include "gui/zan/view/grid/zanprmgridview.h"
#include "tests/gui/grids/opentableview.h"
#include "tests/support/fakedocument.h"
#include "tests/support/lookondisplay.h"

#include <QApplication>
#include <QMdiArea>

namespace cf = gui::common::frame;
namespace zv = gui::zan::view;

namespace {

// Builds one parameter item: the name goes through SetName, and each value pair maps a group label
// to comma-separated text, such as "R1" to "0,1,2,3".
core::zan::CPrmsItem Item(const QString& name, const core::PrmValues& values) {
    core::zan::CPrmsItem item;
    item.SetName(name);
    item.values = values;
    return item;
}

// Fills the fake document's store so each window has rows to show, and registers the steps that
// answer the reads the windows make later.
void FillStore(testsupport::FakeDocument& document) {
    core::IFDataManager& store = *document.DataManager();
    core::zan::CPnms names;
    core::zan::CPnts points;
    core::zan::CPcms comments;
    // Runs i = 0, 3, …, 39, which gives 14 points. Each point's name, data and comment share the
    // number i.
    for (int i = 0; i < 40; i += 3) {
        names.Add({i, false, QStringLiteral("PNT_%1").arg(i)});
        core::CPnt point;
        point.number = i;
        // Even numbers are flagged mm, so the points alternate: 0 is mm, 3 is not, 6 is.
        point.mm = i % 2 == 0;
        // Only the first axis value follows the number: point 3 gets 103.5 and point 39 gets
        // 139.5.
        point.axis = {100.5 + i, 20, 30.25, 0, 0, 90};
        point.armType = 1;
        points.Add(point);
        comments.Add({i, false, QStringLiteral("comment %1").arg(i)});
    }
    core::SetStoredCollection(store, names);
    core::SetStoredCollection(store, points);
    core::SetStoredCollection(store, comments);

    core::zan::CPrms parameters;
    // operator[] creates the category 3 entry. Its category field is also set to 3 on the next
    // line, so the entry and its key agree.
    auto& axes = parameters[3];
    axes.category = 3;
    // The three names use three different enclosing marks (slash, hash and backslash). Each item
    // carries four values for both groups R1 and R2.
    axes.items = {Item("/ORGMTD/", {{"R1", "0,1,2,3"}, {"R2", "1,1,1,1"}}),
                  Item("#ACCEL#", {{"R1", "100,100,80,60"}, {"R2", "50,50,50,50"}}),
                  Item("\\AXSTYP\\", {{"R1", "1,1,2,2"}, {"R2", "1,1,1,1"}})};
    core::SetStoredCollection(store, parameters);
    testsupport::FakeDocument::Step step;
    // The lambda captures the parameter set by value, so every run of this step starts from the
    // same set. When the command carries a "name" argument, it adds a category -1 entry, then
    // stores the whole set into the target.
    step.action = [parameters](core::IFCommand& command, core::IFDataManager& target) {
        core::zan::CPrms stored = parameters;
        const auto name = command.arguments.find("name");
        if (name != command.arguments.end()) {
            // For a name other than /CNTTYP/ or /OPTENBL/, this category -1 entry stays with no
            // items.
            auto& byName = stored[-1];
            byName.category = -1;
            if (name->second == "/CNTTYP/")
                byName.items = {Item("/CNTTYP/", {{"U1", "1"}, {"U2", "1"}})};
            else if (name->second == "/OPTENBL/")
                byName.items = {Item("/OPTENBL/", {{"C1O", "1,0,0,0"}, {"C2O", "0,1,0,0"}})};
        }
        core::SetStoredCollection(target, stored);
    };
    // This becomes the default step for command 0x4004. The option lines get their own default
    // step under 0x4021 below.
    document.SetDefault(0x4004, step);
    testsupport::FakeDocument::Step options;
    // Stores two numbered option lines, 1 and 2, whatever the command holds.
    options.action = [](core::IFCommand&, core::IFDataManager& target) {
        core::zan::COpts lines;
        lines.Add({1, "C1O1:DIO001,V1.02"});
        lines.Add({2, "C2O2:CCL002,V2.00"});
        core::SetStoredCollection(target, lines);
    };
    document.SetDefault(0x4021, options);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Takes the language from the command line ("en", "ja" or "zh") and loads it relative to the
    // program directory.
    testsupport::LoadLookLanguage(argc, argv, QStringLiteral(ARMDECK_PROGRAM_DIR));

    auto document = testsupport::FakeDocument::Create();
    FillStore(*document);
    auto info = document->GetConnectionInfo();
    // Sets connection entry 0x101 and writes the info back before the frame is built from the
    // document.
    info->Set(0x101, "Robot cell 1");
    document->SetConnectionInfo(info);

    gui::zan::frame::CZanTargetFrame window(document);
    window.resize(1260, 1000);
    window.show();
    // Each view opens inside its own frame, found through the window tree caption.
    auto* points =
        testgui::OpenTableView<zv::CZanPntGridView, gui::zan::frame::CZanTargetPntGridFrame>(
            window, cf::WindowTreeCaption(cf::caption::kPoint));
    // Selects row 3, column 1, then edits that cell with "7" through the model's EditRole, so the
    // shot shows an edited cell.
    points->Table().setCurrentIndex(points->Grid().index(3, 1));
    points->Grid().setData(points->Grid().index(3, 1), "7", Qt::EditRole);
    auto* axes = testgui::OpenTableView<zv::CZanPrmGridView, cf::CTargetPrmFrame>(
        window, cf::WindowTreeCaption(cf::caption::kAxis));
    axes->Table().setCurrentIndex(axes->Grid().index(1, 0));
    // The option-board window is opened by a literal caption, not a WindowTreeCaption constant.
    testgui::OpenTableView<zv::CZanOptEnableGridView, cf::CTargetPrmFrame>(
        window, QStringLiteral("Parameter - Option Board Enable"));
    // Tiles the three open sub-windows in the MDI area so they all show at once.
    window.MdiArea().tileSubWindows();

    // RunLook receives the same arguments again, and its result becomes the exit code.
    return testsupport::RunLook(app, argc, argv);
}
