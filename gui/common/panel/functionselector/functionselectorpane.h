#pragma once

// The function selector pane: hosts the program editor's function
// selector under a toolbar that lists the functions by category or
// alphabetically. Floating on its own, the pane takes the height of its
// content.

#include "gui/common/panel/qvndockablepane.h"

#include <QPointer>

#include <algorithm>

namespace gui::common::panel {

// What the pane needs of the form it hosts. The base is an empty form.
class CFunctionSelectorPaneForm : public QWidget {
    Q_OBJECT

public:
    enum Mode { kByCategory = 0, kAlphabetical = 1 };

    using QWidget::QWidget;

    virtual void SetSelectMode(int mode) { m_mode = mode; }
    int SelectMode() const { return m_mode; }
    // Enables the category label and selector.
    virtual void EnableCategory(bool /*enable*/) {}
    // Fills the function list again for the mode and category.
    virtual void UpdateListView() {}
    virtual int GetContentHeight() const { return std::max(0, sizeHint().height()); }

private:
    int m_mode = kByCategory;
};

class CFunctionSelectorPane : public CQvnDockablePane {
    Q_OBJECT

public:
    static constexpr int kToolBarId = 710;
    static constexpr int kCategoryCommand = 1684;
    static constexpr int kAlphabeticalCommand = 1685;
    // Below the form when the floating pane fits its content.
    static constexpr int kFitMargin = 8;

    explicit CFunctionSelectorPane(const QString& title, QWidget* parent = nullptr);

    // Hosts `form` (owned by the pane) in place of the current one.
    void SetForm(CFunctionSelectorPaneForm* form);
    CFunctionSelectorPaneForm* Form() const { return m_form; }

    void AdjustLayout();
    void FitToContent() override;

protected:
    void OnToolCommand(int command) override;
    void UpdateToolCommand(int command, QAction& action) override;

private:
    QPointer<CFunctionSelectorPaneForm> m_form;
};

}  // namespace gui::common::panel
