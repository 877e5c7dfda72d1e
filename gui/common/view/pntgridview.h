#pragma once

// The view of a point window: the point grid under a "Hide Unused Points."
// check box, with find, replace and replace-all driven by the find form
// (message 0xA000 with a FindRequest whose scope holds the find targets).
// The cell search and replacement are the generations' (FindText,
// ReplaceText); this base finds nothing.

#include "gui/common/grid/pntgridctrl.h"
#include "gui/common/view/customgridview.h"

class QCheckBox;

namespace gui::common::panel {
struct FindRequest;
}

namespace gui::common::view {

class CPntGridView : public CCustomGridView {
    Q_OBJECT
public:
    explicit CPntGridView(QWidget* parent = nullptr);
    ~CPntGridView() override;

    grid::CPntGridCtrl& PointGrid() const { return static_cast<grid::CPntGridCtrl&>(Grid()); }
    QCheckBox& HideUnusedBox() const { return *m_hideUnused; }

    // Shows only the points in use when the controller's setting says so.
    void OnInitialUpdate() override;
    void OnHideUnusedPoints();
    bool ShowsOnlyPointsInUse() const override;

    // A request of the find form; "Not Found" when nothing matched.
    void OnFindRequest(const panel::FindRequest& request);
    bool Find(const panel::FindRequest& request);
    bool Replace(const panel::FindRequest& request);
    bool ReplaceAll(const panel::FindRequest& request);

    virtual bool FindText(const QString& /*text*/, int /*targets*/, int /*options*/,
                          const grid::GridCell& /*stop*/, grid::GridCell& /*position*/) {
        return false;
    }
    virtual bool ReplaceText(const QString& /*text*/, const QString& /*replacement*/,
                             int /*targets*/, int /*options*/, const grid::GridCell& /*cell*/) {
        return false;
    }

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;

private:
    // The current cell, negatives as 0.
    grid::GridCell StartCell() const;
    void ShowFound(const grid::GridCell& cell);

    QCheckBox* m_hideUnused;
};

}  // namespace gui::common::view
