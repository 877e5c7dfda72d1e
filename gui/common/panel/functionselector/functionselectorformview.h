#pragma once

// The function selector: the robot language's commands, variables and
// functions from the catalogue, as a tree by category or as one list that a
// category filter narrows. Choosing a form shows one box per placeholder;
// Insert hands the completed statement to the program view that is current
// in the controller window, or the topmost one, to put at its caret.

#include "gui/common/panel/functionselector/functionselectorpane.h"

class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace gui::common::panel {

class CAlphabeticDlg;
class CCategorizedDlg;
class CFunctionDataInputDlg;

class CFunctionSelectorFormView : public CFunctionSelectorPaneForm {
    Q_OBJECT

public:
    struct Controls {
        QLabel* filterLabel;
        QComboBox* filterList;
        QComboBox* findBox;
        QPushButton* findNext;
        QPushButton* insert;
    };

    explicit CFunctionSelectorFormView(QWidget* parent = nullptr);

    const Controls& Ui() const { return m_ui; }
    CAlphabeticDlg* ListDlg() const { return m_list; }
    CCategorizedDlg* TreeDlg() const { return m_tree; }
    CFunctionDataInputDlg* InputDlg() const { return m_input; }

    void FillFilterList();
    void OnFilterChange();
    void OnFindNext();
    void OnInsert();

    // CFunctionSelectorPaneForm
    void EnableCategory(bool enable) override;
    void UpdateListView() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RetranslateUi();
    void OnEntryChosen(const QString& form, bool insertable);
    // Hands `text` to the program view to put at its caret; false when
    // there is none.
    bool InsertIntoProgram(const QString& text);

    Controls m_ui{};
    QStackedWidget* m_views;
    CAlphabeticDlg* m_list = nullptr;
    CCategorizedDlg* m_tree = nullptr;
    CFunctionDataInputDlg* m_input;
};

}  // namespace gui::common::panel
