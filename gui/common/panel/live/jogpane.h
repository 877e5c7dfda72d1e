#pragma once

// The older generation's jog pane: a "-" and a "+" button per axis, axis n
// in row n, in two columns of equal width. Axes 1 to 4 have images; the
// pane has no click handler for any button.

#include "gui/common/panel/qvndockablepane.h"

#include <array>

class QPushButton;

namespace gui::common::panel {

class CJogPane : public CQvnDockablePane {
    Q_OBJECT

public:
    static constexpr int kAxes = 6;
    static constexpr int kAxesWithImage = 4;
    // Control ids: "A1-" to "A6-", then "A1+" to "A6+".
    static constexpr int kFirstMinusId = 1030;
    static constexpr int kFirstPlusId = 1036;

    explicit CJogPane(const QString& title, QWidget* parent = nullptr);

    // The button of an axis (1 to 6) and direction; null outside.
    QPushButton* Button(int axis, bool plus) const;

private:
    std::array<QPushButton*, 2 * kAxes> m_buttons{};
};

}  // namespace gui::common::panel
