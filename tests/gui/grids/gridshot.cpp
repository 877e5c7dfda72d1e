// Shows the six table windows of a controller window with sample tables, in
// the language given ("en", "ja", "zh"), for a look at the grids on a real
// display:  gridshot ja   (then take a screenshot; the window stays up
// until it is closed or for the seconds given as a second argument).

#include "core/storeaccess.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/grid/gridtable.h"
#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/view/grid/zantableviews.h"
#include "tests/gui/grids/opentableview.h"
#include "tests/support/fakedocument.h"
#include "tests/support/lookondisplay.h"

#include <QApplication>
#include <QMdiArea>

namespace cf = gui::common::frame;
namespace zv = gui::zan::view;

namespace {

// Stores one collection per table kind. The four ACO rows cycle their fields by index, so i = 3
// gives robot 0, port type 3 and logic 1. Each of the other five kinds gets a single row, which is
// enough to show its columns filled.
void FillStore(core::IFDataManager& store) {
    core::zan::CAcos acos;
    for (int i = 0; i < 4; ++i) {
        core::CAco aco;
        aco.number = i;
        aco.robot = i % 3;
        aco.point1 = 100 + i;
        aco.point2 = 200 + i;
        aco.portType = i % 4;
        aco.portNo = 20 + i;
        aco.logic = i % 2;
        acos.Add(aco);
    }
    core::SetStoredCollection(store, acos);
    core::zan::CClbs clbs;
    core::CClb clb;
    clb.number = 0;
    clb.robot = 1;
    clb.cameraSettingAxis = 1;
    clb.cameraDirection = 0;
    clb.scale = 0.125;
    clb.cameraAngle = 90;
    clb.parameter1 = 150;
    clb.parameter2 = -2.5;
    clb.hPixel = 640;
    clb.vPixel = 480;
    clbs.Add(clb);
    core::SetStoredCollection(store, clbs);
    core::zan::CGeps geps;
    core::CGep gep;
    gep.number = 0;
    gep.mode = 1;
    gep.ipadrs = "192.168.0.20";
    gep.ipadrsSet = true;
    gep.port = 5000;
    gep.eol = 0;
    gep.type = 0;
    geps.Add(gep);
    core::SetStoredCollection(store, geps);
    core::zan::CHnds hands;
    core::CHnd hand;
    hand.number = 0;
    hand.robot = 1;
    hand.param = {1500, 12.5, 0};
    hand.r = "R";
    hand.mm = true;
    hands.Add(hand);
    core::SetStoredCollection(store, hands);
    core::zan::CPlts pallets;
    core::CPlt pallet;
    pallet.number = 1;
    pallet.pln = "XY";
    pallet.nx = 3;
    pallet.ny = 4;
    pallet.nz = 1;
    pallet.plp = 1000;
    pallets.Add(pallet);
    core::SetStoredCollection(store, pallets);
    core::zan::CSfts shifts;
    core::CSft shift;
    shift.number = 0;
    shift.s = {10, 20, 30, 0};
    shift.sp = {100, 0, 0, 0};
    shift.sm = {-100, 0, 0, 0};
    shifts.Add(shift);
    core::SetStoredCollection(store, shifts);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testsupport::LoadLookLanguage(argc, argv, QStringLiteral(ARMDECK_PROGRAM_DIR));

    auto document = testsupport::FakeDocument::Create();
    // The store is filled before any window exists, so each view finds these rows on the first
    // read that OpenTableView runs.
    FillStore(*document->DataManager());
    auto info = document->GetConnectionInfo();
    info->Set(0x101, "Robot cell 1");
    document->SetConnectionInfo(info);

    // The frame shares the fake document, so every table view opened in it reads the store filled
    // above.
    gui::zan::frame::CZanTargetFrame window(document);
    window.resize(1260, 1000);
    window.show();
    // Each call creates a child frame and its view, adds the frame to the window and runs the
    // view's first read. The order of the calls fixes the order of the sub-windows: ACO, CLB, GEP,
    // Hand, Pallet, Shift.
    testgui::OpenTableView<zv::CZanACOGridView, cf::CTargetAcoFrame>(window,
                                                                     zv::ZanTableCaptions::Aco());
    testgui::OpenTableView<zv::CZanClbGridView, cf::CTargetClbFrame>(window,
                                                                     zv::ZanTableCaptions::Clb());
    testgui::OpenTableView<zv::CZanGepGridView, cf::CTargetGepFrame>(window,
                                                                     zv::ZanTableCaptions::Gep());
    // The hand and shift views are kept so that cells can be edited in them after opening.
    auto* hands = testgui::OpenTableView<zv::CZanHandGridView, cf::CTargetHandFrame>(
        window, zv::ZanTableCaptions::Hand());
    testgui::OpenTableView<zv::CZanPalletGridView, cf::CTargetPalletFrame>(
        window, zv::ZanTableCaptions::Pallet());
    auto* shifts = testgui::OpenTableView<zv::CZanShiftGridView, cf::CTargetShiftFrame>(
        window, zv::ZanTableCaptions::Shift());
    // A changed cell and a completed shift, as a user leaves them.
    shifts->Table().setCurrentIndex(shifts->Grid().index(4, 1));
    shifts->Grid().setData(shifts->Grid().index(4, 1), "2.5", Qt::EditRole);
    shifts->Table().setCurrentIndex(shifts->Grid().index(7, 1));
    // Column 4 of the hand table is a check cell, and "R" is its ticked text.
    hands->Grid().setData(hands->Grid().index(1, 4), "R", Qt::EditRole);
    // Tiling comes after every window is open and edited, so all six share the area, and a
    // maximized hand window below can cover them.
    window.MdiArea().tileSubWindows();
    // A third argument shows the hand window alone, with its check boxes.
    if (argc > 3) {
        hands->Table().setCurrentIndex(hands->Grid().index(1, 4));
        // subWindowList returns windows in creation order by default, so index 3 is the hand
        // window, the fourth one opened.
        window.MdiArea().subWindowList()[3]->showMaximized();
    }

    // The arguments are passed on so that RunLook can take the seconds from them.
    return testsupport::RunLook(app, argc, argv);
}
