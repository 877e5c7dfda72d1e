/*
 * Builds the variable pane: a variable list under four toolbar buttons (reload, set, auto update,
 * available), set up through the same SetUpListPane call as the task pane. Its constructor starts
 * no update timer.
 */
#include "gui/common/panel/variablepane.h"

#include "gui/common/list/variablelistctrl.h"

namespace gui::common::panel {

namespace {

constexpr CQvnDockablePane::ToolButton kButtons[] = {
    {CVariablePane::kReloadCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Reload"), "view-refresh",
     nullptr},
    {CVariablePane::kSetCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Set"), "document-send",
     nullptr},
    {CVariablePane::kAutoUpdateCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Auto Update"),
     "media-playlist-repeat", nullptr},
    {CVariablePane::kAvailableCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Available"),
     "view-list-details", nullptr},
};

}  // namespace

CVariablePane::CVariablePane(const QString& title, QWidget* parent)
    : CRefreshPane(title, msg::kUpdateContents, parent), m_list(new list::CVariableListCtrl) {
    SetUpListPane(kToolBarId, kButtons, tr("Variable"), m_list);
}

}  // namespace gui::common::panel
