#pragma once

// The six table views of the newer generation: the tables' read and write
// conversions between controller elements and grid cells.

#include "core/zan/zandatakinds.h"
#include "gui/common/grid/acogridctrl.h"
#include "gui/common/grid/clbgridctrl.h"
#include "gui/common/grid/gepgridctrl.h"
#include "gui/common/grid/handgridctrl.h"
#include "gui/common/grid/palletgridctrl.h"
#include "gui/common/grid/shiftgridctrl.h"
#include "gui/common/view/datawindowcommands.h"
#include "gui/zan/view/grid/zantableview.h"

namespace gui::zan::view {

namespace grid = common::grid;

// Captions of the wait dialog, one per table.
struct ZanTableCaptions {
    Q_DECLARE_TR_FUNCTIONS(ZanTableView)
public:
    static QString Aco() { return tr("Area Check Output"); }
    static QString Clb() { return tr("Calibration"); }
    static QString Gep() { return tr("General Ethernet Port"); }
    static QString Hand() { return tr("Hand"); }
    static QString Pallet() { return tr("Pallet"); }
    static QString Shift() { return tr("Shift"); }
};

struct AcoViewTraits {
    using Grid = grid::CACOGridCtrl;
    using Collection = core::zan::CAcos;
    static constexpr bool kReadBackAfterWrite = false;
    static QString Caption() { return ZanTableCaptions::Aco(); }
    static void Fill(Grid& grid, const Collection& collection);
    static core::CAco Element(const Grid& grid, int record);
};

struct ClbViewTraits {
    using Grid = grid::CClbGridCtrl;
    using Collection = core::zan::CClbs;
    static constexpr bool kReadBackAfterWrite = false;
    static QString Caption() { return ZanTableCaptions::Clb(); }
    static void Fill(Grid& grid, const Collection& collection);
    static core::CClb Element(const Grid& grid, int record);
};

struct GepViewTraits {
    using Grid = grid::CGepGridCtrl;
    using Collection = core::zan::CGeps;
    static constexpr bool kReadBackAfterWrite = false;
    static QString Caption() { return ZanTableCaptions::Gep(); }
    // The port's type is not shown: it is kept from the read and written back.
    static void Fill(Grid& grid, const Collection& collection);
    static core::CGep Element(const Grid& grid, int record);
};

struct HandViewTraits {
    using Grid = grid::CHandGridCtrl;
    using Collection = core::zan::CHnds;
    // The controller may round what it got: the hands are read again.
    static constexpr bool kReadBackAfterWrite = true;
    static QString Caption() { return ZanTableCaptions::Hand(); }
    static void Fill(Grid& grid, const Collection& collection);
    static core::CHnd Element(const Grid& grid, int record);
};

struct PalletViewTraits {
    using Grid = grid::CPalletGridCtrl;
    using Collection = core::zan::CPlts;
    static constexpr bool kReadBackAfterWrite = false;
    static QString Caption() { return ZanTableCaptions::Pallet(); }
    static void Fill(Grid& grid, const Collection& collection);
    static core::CPlt Element(const Grid& grid, int record);
};

struct ShiftViewTraits {
    using Grid = grid::CShiftGridCtrl;
    using Collection = core::zan::CSfts;
    static constexpr bool kReadBackAfterWrite = false;
    static QString Caption() { return ZanTableCaptions::Shift(); }
    static void Fill(Grid& grid, const Collection& collection);
    static core::CSft Element(const Grid& grid, int record);
};

using CZanACOGridView = ZanTableView<AcoViewTraits>;
using CZanClbGridView = ZanTableView<ClbViewTraits>;
using CZanGepGridView = ZanTableView<GepViewTraits>;
using CZanHandGridView = ZanTableView<HandViewTraits>;
using CZanShiftGridView = ZanTableView<ShiftViewTraits>;

// The pallet view adds "Edit Point": the point window opens at the pallet's
// point number (the toolbar button of its data window).
class CZanPalletGridView : public ZanTableView<PalletViewTraits> {
    Q_OBJECT
public:
    static constexpr int kEditPointCommand = common::view::kPalletEditPoint;

    explicit CZanPalletGridView(QWidget* parent = nullptr);

    void OnInitialUpdate() override;
    void OnEditPoint();
    bool IsEditPointEnabled() const;
};

}  // namespace gui::zan::view
