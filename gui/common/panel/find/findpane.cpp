/*
 * Drives the find pane. The constructor builds a two-button tool bar from a fixed table and hosts
 * an empty CFindPaneForm. The tool commands switch that form between find and replace mode, lay it
 * out again and fit a floating pane to its height. UpdateToolCommand keeps each button's checked
 * state in step with the form's mode. SetMode passes a new search target to the form, and
 * ShowFindPane brings the pane forward with the keyboard in the form.
 */
#include "gui/common/panel/find/findpane.h"

#include "gui/common/commandtable.h"
#include "gui/common/frame/windowports.h"

#include <QAction>

namespace gui::common::panel {

namespace {

// Both buttons' commands are answered by OnToolCommand and UpdateToolCommand below.
constexpr CQvnDockablePane::ToolButton kButtons[] = {
    {CFindPane::kFindCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Find"), "edit-find",
     QStyle::SP_FileDialogContentsView, true},
    {CFindPane::kReplaceCommand, QT_TRANSLATE_NOOP("CQvnDockablePane", "Replace"),
     "edit-find-replace", QStyle::SP_FileDialogInfoView, true},
};

}  // namespace

CFindPane::CFindPane(const QString& title, QWidget* parent) : CQvnDockablePane(title, parent) {
    CreatePaneToolBar(kToolBarId, kButtons, title);
    SetForm(new CFindPaneForm);
}

void CFindPane::SetForm(CFindPaneForm* form) {
    // The old form is read before m_form changes, so HostForm can put the new one in its place.
    QWidget* current = m_form;
    m_form = form;
    HostForm(form, current);
    // Its tool bar's commands follow at once, not at the next idle update.
    Commands().UpdateAll();
}

void CFindPane::AdjustLayout() {
    SetPaneContent(m_form);
}

void CFindPane::SetMode(int mode, QWidget* view) {
    // m_form is a QPointer and reads null once the form is deleted, so each method that uses it
    // checks it first.
    if (!m_form)
        return;
    m_form->SetTarget(mode, view);
    m_form->LayoutControls();
}

void CFindPane::FitToContent() {
    if (m_form)
        FitFloatingHeight(m_form->GetContentHeight());
}

void CFindPane::SwitchMode(int mode) {
    if (!m_form)
        return;
    m_form->SetFindMode(mode);
    m_form->ShowReplaceControls(mode == CFindPaneForm::kReplaceMode);
    m_form->LayoutControls();
    // Fitting comes after LayoutControls, so the height counts the replace controls just shown or
    // hidden.
    FitToContent();
}

void CFindPane::OnToolCommand(int command) {
    if (command == kFindCommand)
        SwitchMode(CFindPaneForm::kFindMode);
    else if (command == kReplaceCommand)
        SwitchMode(CFindPaneForm::kReplaceMode);
}

void CFindPane::UpdateToolCommand(int command, QAction& action) {
    // Any command other than kFindCommand counts as replace here.
    const int mode =
        command == kFindCommand ? CFindPaneForm::kFindMode : CFindPaneForm::kReplaceMode;
    action.setEnabled(m_form != nullptr);
    // Both buttons are checked from the same mode, so at most one of them is checked.
    action.setChecked(m_form && m_form->FindMode() == mode);
}

void ShowFindPane(frame::IFWindowPanes* window) {
    auto* pane = qobject_cast<CFindPane*>(window ? window->PaneOf(frame::IFWindowPanes::kFindPane)
                                                 : nullptr);
    if (!pane)
        return;
    pane->show();
    pane->raise();
    // A floating pane is a window of its own: the keyboard goes there.
    if (pane->isFloating())
        pane->activateWindow();
    // The pane itself takes no keys: they go to its form's find text.
    if (CFindPaneForm* form = pane->Form())
        form->FocusFindText();
}

void CFindPane::OnToolBarLookChanged() {
    AdjustLayout();
    FitToContent();
    if (m_form)
        m_form->update();
}

}  // namespace gui::common::panel
