/*
 * Builds the breakpoint pane. It is a breakpoint list control with four state images under a
 * two-button toolbar for delete and delete-all. The refresh timer starts at construction, so
 * kUpdateContents reaches UpdateContents on every tick.
 */
#include "gui/common/panel/live/breakpointpane.h"

#include "gui/common/appicons.h"
#include "gui/common/list/breakpointlistctrl.h"

namespace gui::common::panel {

namespace {

constexpr CQvnDockablePane::ToolButton kButtons[] = {
    {CBreakpointPane::kDeleteCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Delete"),
     "edit-delete", QStyle::SP_TrashIcon},
    {CBreakpointPane::kDeleteAllCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "DeleteALL"),
     "edit-clear-all", QStyle::SP_DialogDiscardButton},
};

}  // namespace

CBreakpointPane::CBreakpointPane(const QString& title, QWidget* parent)
    : CRefreshPane(title, msg::kUpdateContents, parent), m_list(new list::CBreakpointListCtrl) {
    m_list->SetImageList(StateImages());
    m_list->setIconSize(QSize(14, 14));
    SetUpListPane(kToolBarId, kButtons, tr("Breakpoint"), m_list);
    StartUpdateTimer();
}

QList<QIcon> CBreakpointPane::StateImages() {
    // The order follows StateImage: index 0 is set, 1 changed, 2 add pending and 3 remove pending,
    // so a row's state value picks its image.
    return {OwnIcon("breakpoint-set"), OwnIcon("breakpoint-changed"),
            OwnIcon("breakpoint-add-pending"), OwnIcon("breakpoint-remove-pending")};
}

}  // namespace gui::common::panel
