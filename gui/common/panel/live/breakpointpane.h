#pragma once

// The breakpoint pane: the program lines where the controller stops, one
// row per breakpoint with an image of its state. The newer generation fills
// the rows (UpdateContents) and handles the toolbar's commands.

#include "gui/common/panel/live/refreshpane.h"

#include <QIcon>

namespace gui::common::list {
class CBreakpointListCtrl;
}

namespace gui::common::panel {

class CBreakpointPane : public CRefreshPane {
    Q_OBJECT

public:
    static constexpr int kToolBarId = 265;
    static constexpr int kDeleteCommand = 32874;
    static constexpr int kDeleteAllCommand = 32875;
    // Images of the rows, by state: set on the controller, set but the
    // program changed since, added and removed while the program was
    // changed and not yet sent.
    enum StateImage { kImageSet = 0, kImageChanged = 1, kImageAdded = 2, kImageRemoved = 3 };

    explicit CBreakpointPane(const QString& title, QWidget* parent = nullptr);

    list::CBreakpointListCtrl* List() const { return m_list; }
    static QList<QIcon> StateImages();

private:
    list::CBreakpointListCtrl* m_list;
};

}  // namespace gui::common::panel
