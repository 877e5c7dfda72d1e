#pragma once

// The option-board window: the boards fitted in the controller's units and
// their enable switches (the controller parameter OPTENBL). A read asks the
// unit list (CNTTYP), the boards (READ OPT) and the enables; a write sends
// the four enables of each changed unit, keyed by that unit's number.

#include "gui/common/grid/optenablegridctrl.h"
#include "gui/common/view/customgridview.h"
#include "gui/zan/view/grid/zangridviewfuncs.h"
#include "util/resultcodes.h"

namespace gui::zan::view {

class CZanOptEnableGridView : public ZanGridViewFuncs<common::view::CCustomGridView> {
    Q_OBJECT
public:
    explicit CZanOptEnableGridView(QWidget* parent = nullptr);
    ~CZanOptEnableGridView() override;

    common::grid::COptEnableGridCtrl& BoardGrid() const {
        return static_cast<common::grid::COptEnableGridCtrl&>(Grid());
    }

    void OnInitialUpdate() override;
    bool ReadTable(bool force) override;
    bool WriteData(bool saveAs) override;

private:
    // The unit numbers; 1 to 4 when the controller does not tell.
    std::vector<int> ReadUnits();
    void ReadBoards();
    rc::Result ReadEnables();
};

}  // namespace gui::zan::view
