/*
 * Builds the task pane: a task list control under a nine-button toolbar. The buttons cover start,
 * stop and reset, their all-task forms, load, cut and priority. The refresh timer starts at
 * construction, so the list is refreshed through kUpdateContents on every tick.
 */
#include "gui/common/panel/live/taskpane.h"

#include "gui/common/list/tasklistctrl.h"

namespace gui::common::panel {

namespace {

// Buttons appear in this order. Each entry pairs a command id from CTaskPane with a label marked
// for translation in the CQvnDockablePane context, an icon name and a standard style icon.
constexpr CQvnDockablePane::ToolButton kButtons[] = {
    {CTaskPane::kStartCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Start"),
     "media-playback-start", QStyle::SP_MediaPlay},
    {CTaskPane::kStopCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Stop"), "media-playback-stop",
     QStyle::SP_MediaStop},
    {CTaskPane::kResetCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Reset"),
     "media-skip-backward", QStyle::SP_MediaSkipBackward},
    {CTaskPane::kStartAllCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "StartALL"),
     "media-seek-forward", QStyle::SP_MediaSeekForward},
    {CTaskPane::kStopAllCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "StopALL"), "process-stop",
     QStyle::SP_BrowserStop},
    {CTaskPane::kResetAllCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "ResetALL"),
     "media-seek-backward", QStyle::SP_MediaSeekBackward},
    {CTaskPane::kLoadCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Load"), "document-open",
     QStyle::SP_DialogOpenButton},
    {CTaskPane::kCutCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Cut"), "edit-cut",
     QStyle::SP_DialogCancelButton},
    {CTaskPane::kPriorityCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Priority"),
     "view-sort-ascending", QStyle::SP_ArrowUp},
};

}  // namespace

CTaskPane::CTaskPane(const QString& title, QWidget* parent)
    : CRefreshPane(title, msg::kUpdateContents, parent), m_list(new list::CTaskListCtrl) {
    SetUpListPane(kToolBarId, kButtons, tr("Task"), m_list);
    StartUpdateTimer();
}

}  // namespace gui::common::panel
