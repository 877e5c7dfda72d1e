#pragma once

// Customize...: the buttons of one toolbar of the window at a time, each
// with a check box (shown or not), moved up and down, and Reset to the
// toolbar's own buttons. Every change shows on the toolbar at once and is
// handed to `changed` (the window keeps it with its layout).

#include <QDialog>

#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;
class QToolBar;

namespace gui::common::frame {

class CToolBarLayout;

class CToolBarCustomizeDlg : public QDialog {
    Q_OBJECT
public:
    CToolBarCustomizeDlg(CToolBarLayout& layout, std::function<void()> changed,
                         QWidget* parent = nullptr);

    // Shows the buttons of `bar`.
    void SelectToolBar(QToolBar* bar);
    QToolBar* CurrentToolBar() const;

private:
    void FillList(int row);
    void Store();
    void Move(int step);
    void UpdateButtons();

    CToolBarLayout& m_layout;
    std::function<void()> m_changed;
    QComboBox* m_toolBars;
    QListWidget* m_buttons;
    QPushButton* m_up;
    QPushButton* m_down;
    bool m_filling = false;
};

}  // namespace gui::common::frame
