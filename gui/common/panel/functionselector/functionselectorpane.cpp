/*
 * Builds the function selector pane with a two-button tool bar and an empty base form, which
 * SetForm can later replace with a real form. A tool command sets the form's select mode, enables
 * or disables its category filter, refreshes its view and refits the floating height. Each
 * button's check mark follows the form's current mode.
 */
#include "gui/common/panel/functionselector/functionselectorpane.h"

#include "gui/common/appicons.h"
#include "gui/common/commandtable.h"

#include <QAction>

namespace gui::common::panel {

namespace {

// The two buttons choose the view mode, and UpdateToolCommand checks the one that matches the
// form's mode.
constexpr CQvnDockablePane::ToolButton kButtons[] = {
    {CFunctionSelectorPane::kCategoryCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Category"),
     "view-list-tree", QStyle::SP_FileDialogDetailedView, true},
    {CFunctionSelectorPane::kAlphabeticalCommand,
     QT_TRANSLATE_NOOP("CQvnDockablePane", "Alphabetical"), "view-sort-ascending",
     QStyle::SP_FileDialogListView, true},
};

}  // namespace

CFunctionSelectorPane::CFunctionSelectorPane(const QString& title, QWidget* parent)
    : CQvnDockablePane(title, parent) {
    setWindowIcon(OwnIcon("function-selector"));
    CreatePaneToolBar(kToolBarId, kButtons, title, true);
    // The empty base form keeps m_form set until a real form is hosted.
    SetForm(new CFunctionSelectorPaneForm);
}

void CFunctionSelectorPane::SetForm(CFunctionSelectorPaneForm* form) {
    // The previous form goes to HostForm together with the new one.
    QWidget* current = m_form;
    m_form = form;
    HostForm(form, current);
    // Its tool bar's commands follow at once, not at the next idle update.
    Commands().UpdateAll();
}

void CFunctionSelectorPane::AdjustLayout() {
    SetPaneContent(m_form);
}

void CFunctionSelectorPane::FitToContent() {
    // kFitMargin adds room below the form's own content height.
    if (m_form)
        FitFloatingHeight(m_form->GetContentHeight() + kFitMargin);
}

void CFunctionSelectorPane::OnToolCommand(int command) {
    // Other command ids are ignored, and so is any command while no form is hosted.
    if (!m_form || (command != kCategoryCommand && command != kAlphabeticalCommand))
        return;
    const bool byCategory = command == kCategoryCommand;
    m_form->SetSelectMode(byCategory ? CFunctionSelectorPaneForm::kByCategory
                                     : CFunctionSelectorPaneForm::kAlphabetical);
    // The category filter narrows the alphabetical list only.
    m_form->EnableCategory(!byCategory);
    m_form->UpdateListView();
    FitToContent();
}

void CFunctionSelectorPane::UpdateToolCommand(int command, QAction& action) {
    // Any command other than Category is treated as Alphabetical.
    const int mode = command == kCategoryCommand ? CFunctionSelectorPaneForm::kByCategory
                                                 : CFunctionSelectorPaneForm::kAlphabetical;
    // Disabled while no form is hosted. Being a QPointer, m_form also turns null if the form is
    // deleted.
    action.setEnabled(m_form != nullptr);
    action.setChecked(m_form && m_form->SelectMode() == mode);
}

}  // namespace gui::common::panel
