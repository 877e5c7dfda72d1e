#pragma once

// The variable pane's list: name and value of each watched variable. The
// value is edited in place. A row whose name carries " (Invalid)" is grey,
// names sit on light blue, values that cannot be edited on silver.

#include "gui/common/list/customlistctrl.h"

namespace gui::common::list {

class CVariableListCtrl : public CCustomListCtrl {
    Q_OBJECT

public:
    // Colour references of the cell backgrounds.
    static constexpr std::uint32_t kInvalidBackground = 0x808080;
    static constexpr std::uint32_t kNameBackground = 0xFFCC99;
    static constexpr std::uint32_t kReadOnlyBackground = 0xC0C0C0;
    static constexpr std::uint32_t kValueBackground = 0xFFFFFF;

    explicit CVariableListCtrl(QWidget* parent = nullptr);

    // The mark the variable pane appends to the name of a variable the
    // controller does not know.
    static QString InvalidMark();

    QColor CellBackground(int row, int column) const override;
};

}  // namespace gui::common::list
