#pragma once

// The form of the "Find and Replace" pane. It collects a find text, a
// replace text, what to search and how, and hands one request per button
// to the receiver of its mode: the active point view (mode 1, which names
// the point columns to search) or the controller window's find-result pane
// (mode 2, which searches the programs in a scope). The form itself
// searches nothing; the request (0xA000, FindRequest) lives for the call.
//
// The controls are laid out by hand, stacked from the top, so that the
// pane can take exactly the form's height when it floats.

#include "gui/common/panel/find/findpane.h"
#include "gui/common/panel/find/findresultpane.h"

#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace gui::common::view {

class CFindFormView : public panel::CFindPaneForm {
    Q_OBJECT

public:
    // The mode: which receiver the requests go to.
    enum Mode { kPointMode = 1, kProgramMode = 2 };

    // The controls, by the roles the form gives them.
    struct Controls {
        QLabel* findLabel;
        QComboBox* findBox;
        QLabel* replaceLabel;
        QComboBox* replaceBox;
        QLabel* scopeLabel;
        QComboBox* scopeList;
        QGroupBox* targetGroup;
        QCheckBox* pointName;
        QCheckBox* pointData;
        QCheckBox* pointComment;
        QGroupBox* optionGroup;
        QCheckBox* matchCase;
        QCheckBox* wholeWord;
        QPushButton* find;
        QPushButton* findAll;
        QPushButton* replace;
        QPushButton* replaceAll;
    };

    explicit CFindFormView(QWidget* parent = nullptr);

    const Controls& Ui() const { return m_ui; }
    int Mode() const { return m_mode; }
    QWidget* PointView() const { return m_pointView; }

    // Kind 1 with the active point view, anything else for programs (the
    // view is then not kept): shows the controls of that mode.
    void SetMode(int kind, QWidget* view);
    // The receiver of the program requests; when none is set the form asks
    // the controller window above it for its find-result pane.
    void SetResultPane(panel::CFindResultPane* pane) { m_resultPane = pane; }

    // Runs the button of a request kind (FindRequest::Kind), as a click does.
    void Request(int kind);

    // panel::CFindPaneForm
    // The find box takes the keyboard with its text selected: the word
    // typed replaces the one looked for before.
    void FocusFindText() override;
    void SetTarget(int target, QWidget* view) override;
    void ShowReplaceControls(bool show) override;
    void LayoutControls() override;
    // The bottom of the lowest button plus 8.
    int GetContentHeight() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateControls();
    void RetranslateUi();
    void EnableButtons(const QString& findText);
    void EnableButtons();
    panel::CFindResultPane* ResultPane() const;
    QObject* Receiver() const;
    int Targets() const;
    int Options() const;
    bool RequestReplaces(int kind) const;

    Controls m_ui{};
    int m_mode = kProgramMode;
    bool m_replaceShown = false;
    QPointer<QWidget> m_pointView;
    QPointer<panel::CFindResultPane> m_resultPane;
};

// Moves `text` to the top of an editable history box: an entry equal to it
// without regard to case goes first; the box then shows it.
void PushHistory(QComboBox& box, const QString& text);

}  // namespace gui::common::view
