#pragma once

// The start dialog, before the project window opens: a new project, a
// project file, or one of the recent projects. OK sets the project file's
// path and loads it; closing it otherwise ends the program.

#include "gui/common/dlg/qvdialog.h"

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace gui::common::dlg {

class CStartDlg : public CQvDialog {
    Q_OBJECT

public:
    enum Choice { kNewProject = 0, kOpenProject = 1, kRecentProject = 2 };

    explicit CStartDlg(QWidget* parent);

    int ChoiceValue() const;
    void SetChoice(Choice choice);
    QLineEdit* LocationEdit() const { return m_location; }
    QTreeWidget* RecentList() const { return m_recent; }
    QRadioButton* RecentButton() const { return m_recentButton; }

public slots:
    void OnOK();
    void OnBrowse();

private:
    void UpdateControls();
    void FillRecentList();

    QButtonGroup* m_choice;
    QRadioButton* m_recentButton;
    QLineEdit* m_name;
    QPushButton* m_nameBrowse;
    QLineEdit* m_location;
    QPushButton* m_locationBrowse;
    QTreeWidget* m_recent;
};

}  // namespace gui::common::dlg
