#pragma once

// The newer generation's task pane: the controller's 16 program tasks kept
// current from the cyclic task monitor, a stopped task's new error reported
// to the controller window (0x9005), and the task commands of the toolbar.
// The rules live in TaskRows; the pane runs the commands and writes the
// changed rows into its list.

#include "core/ifcommand.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/panel/live/taskpane.h"
#include "gui/zan/pane/panehooks.h"
#include "gui/zan/pane/taskrows.h"
#include "util/resultcodes.h"

#include <array>
#include <memory>

namespace gui::zan::pane {

namespace msg {
// To the controller window: a stopped task's error changed.
constexpr std::uint32_t kTaskErrorChanged = common::frame::msg::kTaskError;
}  // namespace msg

class CZanTaskPane : public common::panel::CTaskPane, private IFTaskErrorHost {
    Q_OBJECT

public:
    // Cyclic item of the task monitor.
    static constexpr int kCyclicTask = 0;

    explicit CZanTaskPane(const QString& title, QWidget* parent = nullptr);
    ~CZanTaskPane() override;

    int UpdateContents() override;
    void Subscribe();
    void Unsubscribe();
    bool IsSubscribed() const { return m_subscribed; }
    // After a start or stop: queries the affected tasks at once (program
    // number -1: every task).
    void RefreshTaskStates(bool start, int programNumber);

    // What the load-program and priority dialogs read and write.
    int ChosenProgramNumber() const { return m_chosenProgram; }
    void SetChosenProgramNumber(int number) { m_chosenProgram = number; }
    int PriorityValue() const { return m_priority; }
    void SetPriorityValue(int priority) { m_priority = priority; }

protected:
    void OnToolCommand(int command) override;
    void UpdateToolCommand(int command, QAction& action) override;

private:
    // The window's task errors, or the pane's own without such a window.
    IFTaskErrorHost& TaskErrors();
    bool IsTaskErrorReportEnabled() const override { return m_reportErrors; }
    void SetTaskErrorReportEnabled(bool enabled) override { m_reportErrors = enabled; }
    QString LastTaskError(int task) const override { return m_lastErrors[task - 1]; }
    void SetLastTaskError(int task, const QString& code) override { m_lastErrors[task - 1] = code; }

    QString Cell(int row, int column) const;
    // The start command with its offer to load a program first.
    void Start(int row);
    // Stop, StartALL and StopALL: paused monitor, no task-error reports.
    void RunPaused(std::uint32_t id, const core::IFCommand::Arguments& arguments, bool start,
                   int programNumber);
    void LoadProgram(int row);
    void ChangePriority(int row);

    TaskRows m_rows;
    int m_chosenProgram = -1;
    int m_priority = 0;
    bool m_busy = false;
    bool m_subscribed = false;
    std::weak_ptr<core::IFTargetDoc> m_subscription;
    bool m_reportErrors = true;
    std::array<QString, TaskRows::kTaskCount> m_lastErrors;
};

}  // namespace gui::zan::pane
