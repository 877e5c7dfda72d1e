#pragma once

// The window of one parameter category: a description box over the
// parameter grid and, for axis and driver parameters, one tab per robot.
// The category follows from the window's title (the window tree's item);
// the view loads the category's definitions, reads the category from the
// controller and writes the changed values back. A tab change is refused
// while anything is changed.

#include "core/zan/zandatakinds.h"
#include "gui/common/grid/prmgridctrl.h"
#include "gui/common/view/customgridview.h"
#include "gui/zan/view/grid/zangridviewfuncs.h"

class QTabBar;
class QTextEdit;

namespace gui::zan::view {

class CZanPrmGridView : public ZanGridViewFuncs<common::view::CCustomGridView> {
    Q_OBJECT
public:
    // Parameter categories of the controller.
    enum Category {
        kNoCategory = 0,
        kController = 1,
        kRobot = 2,
        kAxis = 3,
        kDriver = 4,
        kIO = 5,
        kBoard = 6,
        kGripper = 8,
        kCamera = 9,
        kLight = 10,
    };

    explicit CZanPrmGridView(QWidget* parent = nullptr);
    ~CZanPrmGridView() override;

    common::grid::CZanPrmGridCtrl& PrmGrid() const {
        return static_cast<common::grid::CZanPrmGridCtrl&>(Grid());
    }
    int GetCategory() const { return m_category; }
    QTextEdit& DescriptionBox() const { return *m_description; }
    // Null unless the category has one tab per robot.
    QTabBar* Tabs() const { return m_tabs; }

    void OnInitialUpdate() override;
    bool LoadDefinitionResource();
    bool ReadTable(bool force) override;
    // Without `saveAs` the category is read again after the write.
    bool WriteData(bool saveAs) override;
    void FillGrid(const core::zan::CPrms& parameters);
    // The unit table of axis and driver views (ENCPLS, GEAR, LEAD); with
    // `force` read from the controller, else from the stored parameters.
    void UpdateUnitColumns(platform::LPARAM force) override;
    void ReadUnitParameter(int unit, bool force);
    bool IsServoOn();

private:
    enum class Written { kNothing, kFailed, kWritten };
    void InitCategory();
    void UpdateTitle();
    void ShowDescription(int row);
    void OnTabChanged(int index);
    Written WriteChanges(bool saveAs, bool& cordat, bool& origin, bool& gripperOrigin);
    QString ColumnHeader(const QString& key, int element) const;

    QTextEdit* m_description;
    QTabBar* m_tabs = nullptr;
    int m_category = kNoCategory;
    int m_tab = 0;
    QString m_frameTitle;
};

}  // namespace gui::zan::view
