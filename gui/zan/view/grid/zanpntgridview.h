#pragma once

// The point window of the newer generation: reads the point names, points
// and point comments into the point grid, writes the changed kinds back
// (points, then comments, then names), teaches the robot's or the
// gripper's current position into a point, opens the point trace and checks
// the point names with the syntax-check library.
//
// Reading and writing run through the document under the wait dialog,
// which keeps window messages flowing: the view and its owner are held
// weakly across every wait and tested afterwards.

#include "core/ifcommand.h"
#include "core/zan/zandatakinds.h"
#include "gui/common/view/datawindowcommands.h"
#include "gui/common/view/pntgridview.h"
#include "gui/zan/view/grid/zangridviewfuncs.h"
#include "util/resultcodes.h"

#include <utility>

namespace gui::zan::view {

class CZanPntGridView : public ZanGridViewFuncs<common::view::CPntGridView> {
    Q_OBJECT
public:
    // The point window's toolbar commands.
    enum Command {
        kFindCommand = common::view::kFind,
        kTeachPulseCommand = 32870,
        kTeachMmCommand = 32871,
        kTraceCommand = 32967,
        kNameCheckCommand = 32981,
        kGripperTeachMmCommand = 33015,
        kGripperTeachPulseCommand = 33016,
    };
    // The refusals a teach shows when the origin is not established.
    static constexpr rc::Result kRobotOriginIncomplete = 0xF006012E;
    static constexpr rc::Result kGripperOriginIncomplete = 0xF01A01B3;

    explicit CZanPntGridView(QWidget* parent = nullptr);
    ~CZanPntGridView() override;

    void OnInitialUpdate() override;
    bool ReadTable(bool force) override;
    // Without `force` the written kinds become the baseline and everything
    // is read back, also after a refused write (which first asks whether to
    // drop the rows still changed); with it the document only stores the
    // changes.
    bool WriteData(bool force) override;
    // The read collections into the working table; the new baseline.
    void FillFromData(const core::zan::CPcms& comments, const core::zan::CPnms& names,
                      const core::zan::CPnts& points);

    void OnTeachPosition(bool mm);
    void OnTeachGripperPosition(bool mm);
    void OnPointTrace();
    void OnUpdateFind(QAction& action) override {
        action.setEnabled(IsCommandEnabled(kFindCommand));
    }
    void OnFind() override;
    void OnPointNameCheck();
    // "PN<n>=<name>" lines, CR LF ended, of every shown named point; changed
    // names last. In the system code page.
    QByteArray GetPointNameText() const;
    bool NamesChecked() const { return m_namesChecked; }
    bool IsCommandEnabled(int command) const;

    bool FindText(const QString& text, int targets, int options, const common::grid::GridCell& stop,
                  common::grid::GridCell& position) override;
    bool ReplaceText(const QString& text, const QString& replacement, int targets, int options,
                     const common::grid::GridCell& cell) override;

private:
    // kNotSent: nothing went to the controller (busy, declined, cancelled).
    enum class WriteOutcome { kNotSent, kWritten, kFailed };
    WriteOutcome WriteChanges(bool force);
    void WireToolBar();
    void UpdateToolBar();
    // The robot of the controller window's robot selector; -1 when none.
    int GetSelectedRobot() const;
    // Runs an origin query; true when the reply says the origin is set,
    // else the failure or `refusal` is shown.
    bool CheckOrigin(std::uint32_t id, const core::IFCommand::Arguments& arguments,
                     rc::Result refusal);
    void SetRowTexts(int row, const QStringList& texts);
    // Asks whether to teach the current row's point; its row, -1 for no.
    int AskTeach(int command, const QString& title);
    // Runs a position query; false (the failure shown) when it failed.
    bool RunPositionQuery(std::uint32_t id, const core::IFCommand::Arguments& arguments);
    // Tells that a position read went through without giving a position.
    void ShowNoPosition();

    bool m_namesChecked = false;
    QList<std::pair<int, QAction*>> m_actions;
};

}  // namespace gui::zan::view
