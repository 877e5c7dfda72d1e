/*
 * Builds the variable pane: a variable list control under a four-button toolbar for reload, set,
 * auto update and available.
 */
#include "gui/common/panel/live/variablepane.h"

#include "gui/common/list/variablelistctrl.h"

namespace gui::common::panel {

namespace {

constexpr CQvnDockablePane::ToolButton kButtons[] = {
    {CVariablePane::kReloadCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Reload"), "view-refresh",
     QStyle::SP_BrowserReload},
    {CVariablePane::kSetCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Set"), "document-send",
     QStyle::SP_DialogApplyButton},
    {CVariablePane::kAutoUpdateCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Auto Update"),
     "media-playlist-repeat", QStyle::SP_BrowserReload, true},
    {CVariablePane::kAvailableCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Available"),
     "view-list-details", QStyle::SP_FileDialogDetailedView},
};

}  // namespace

// Unlike the other list panes, no timer is started here, so nothing refreshes until
// StartUpdateTimer is called.
CVariablePane::CVariablePane(const QString& title, QWidget* parent)
    : CRefreshPane(title, msg::kUpdateContents, parent), m_list(new list::CVariableListCtrl) {
    SetUpListPane(kToolBarId, kButtons, tr("Variable"), m_list);
}

}  // namespace gui::common::panel
