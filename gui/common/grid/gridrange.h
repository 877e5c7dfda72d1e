#pragma once

// A rectangle of grid cells, inclusive on every side; -1 everywhere when
// there is none.

namespace gui::common::grid {

struct GridRange {
    int left = -1;
    int top = -1;
    int right = -1;
    int bottom = -1;

    bool IsValid() const { return top >= 0 && left >= 0 && bottom >= top && right >= left; }
    int RowCount() const { return IsValid() ? bottom - top + 1 : 0; }
    bool operator==(const GridRange&) const = default;
};

}  // namespace gui::common::grid
