#pragma once

// The "Find and Replace" pane: hosts the program editor's find form under
// a toolbar that switches between finding and replacing. Floating on its
// own, the pane takes the height of its content, so the replace mode is
// taller by the replace controls.

#include "gui/common/frame/dataviewops.h"
#include "gui/common/panel/qvndockablepane.h"

#include <QPointer>

#include <algorithm>

namespace gui::common::frame {
class IFWindowPanes;
}

namespace gui::common::panel {

// What the find pane needs of the form it hosts. The base is an empty form.
class CFindPaneForm : public QWidget {
    Q_OBJECT

public:
    enum Mode { kFindMode = 0, kReplaceMode = 1 };

    using QWidget::QWidget;

    enum Target { kNoTarget = 0, kPointTarget = 1, kProgramTarget = 2 };

    virtual void SetFindMode(int mode) { m_mode = mode; }
    int FindMode() const { return m_mode; }
    // What is searched: the points of a point view, a program view, or
    // nothing; `view` is the view searched.
    virtual void SetTarget(int target, QWidget* view) {
        m_target = target;
        m_view = view;
    }
    int TargetKind() const { return m_target; }
    QWidget* TargetView() const { return m_view; }
    // Shows or hides the replace text and the two replace buttons with
    // their label.
    virtual void ShowReplaceControls(bool /*show*/) {}
    virtual void LayoutControls() {}
    // The height the form's controls need.
    virtual int GetContentHeight() const { return std::max(0, sizeHint().height()); }
    // Takes the keyboard for the text to find; the empty form takes it
    // itself.
    virtual void FocusFindText() { setFocus(Qt::ShortcutFocusReason); }

private:
    int m_mode = kFindMode;
    int m_target = kNoTarget;
    QPointer<QWidget> m_view;
};

class CFindPane : public CQvnDockablePane, public frame::CFindPaneOps {
    Q_OBJECT

public:
    static constexpr int kToolBarId = 264;
    static constexpr int kFindCommand = 32872;
    static constexpr int kReplaceCommand = 32873;

    explicit CFindPane(const QString& title, QWidget* parent = nullptr);

    // Hosts `form` (owned by the pane) in place of the current one.
    void SetForm(CFindPaneForm* form);
    CFindPaneForm* Form() const { return m_form; }

    void AdjustLayout();
    // The controller window's active data window changed: the form
    // searches `view` as a point view (1), a program view (2) or nothing (0).
    void SetMode(int mode, QWidget* view) override;
    // Floating on its own: toolbar plus the form's content height.
    void FitToContent() override;

protected:
    void OnToolCommand(int command) override;
    void UpdateToolCommand(int command, QAction& action) override;
    void OnToolBarLookChanged() override;

private:
    void SwitchMode(int mode);

    QPointer<CFindPaneForm> m_form;
};

// Find of a data window: the controller window's find pane shown in front
// with the keyboard in its find text, so that the word typed next is the
// word looked for. Nothing without a window or a find pane.
void ShowFindPane(frame::IFWindowPanes* window);

}  // namespace gui::common::panel
