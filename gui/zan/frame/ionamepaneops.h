#pragma once

// What the controller window asks of its DI, DO, SI and SO panes. The I/O
// panes implement it; a pane without it counts as one that has not loaded
// its names.

#include <QString>

namespace gui::zan::frame {

class CIONamePaneOps {
public:
    virtual ~CIONamePaneOps() = default;

    // The pane has read its names (the first time it was visible while
    // connected).
    virtual bool NamesLoaded() const = 0;
    // The names text and the changed-names text of the pane.
    virtual void GetIONameText(QString& names, QString& changedNames) const = 0;
    // Brings the entry at `index` into view and focuses it.
    virtual void ShowEntry(int index) = 0;
};

}  // namespace gui::zan::frame
