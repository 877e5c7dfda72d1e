/*
 * Builds the task pane: a task list under a nine-button toolbar of start, stop and reset, their
 * all-task forms, load, cut and priority. The button texts are marked in context
 * "CQvnDockablePane", the context CreatePaneToolBar translates with. A text marked in another
 * context would not be found at translation time. Unlike the variable pane's, this constructor
 * also starts the update timer once the list pane is set up.
 */
#include "gui/common/panel/taskpane.h"

#include "gui/common/list/tasklistctrl.h"

namespace gui::common::panel {

namespace {

constexpr CQvnDockablePane::ToolButton kButtons[] = {
    {CTaskPane::kStartCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Start"),
     "media-playback-start", nullptr},
    {CTaskPane::kStopCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Stop"), "media-playback-stop",
     nullptr},
    {CTaskPane::kResetCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Reset"),
     "media-skip-backward", nullptr},
    {CTaskPane::kStartAllCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "StartALL"),
     "media-seek-forward", nullptr},
    {CTaskPane::kStopAllCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "StopALL"), "process-stop",
     nullptr},
    {CTaskPane::kResetAllCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "ResetALL"),
     "media-seek-backward", nullptr},
    {CTaskPane::kLoadCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Load"), "document-open",
     nullptr},
    {CTaskPane::kCutCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Cut"), "edit-cut", nullptr},
    {CTaskPane::kPriorityCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Priority"),
     "view-sort-ascending", nullptr},
};

}  // namespace

CTaskPane::CTaskPane(const QString& title, QWidget* parent)
    : CRefreshPane(title, msg::kUpdateContents, parent), m_list(new list::CTaskListCtrl) {
    SetUpListPane(kToolBarId, kButtons, tr("Task"), m_list);
    StartUpdateTimer();
}

}  // namespace gui::common::panel
