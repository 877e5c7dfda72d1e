#pragma once

// The small dialogs of program handling: a task's priority, the program to
// load into a task, the name and number of a program to save with its number
// chooser, the line to go to and a program's attribute. The dialogs that
// read the program directory find the controller document through the
// newer-generation controller window holding their owner; under any other
// window they leave the controller alone.

#include "core/datakinds.h"
#include "gui/common/dlg/qvdialog.h"

#include <QString>

#include <memory>
#include <vector>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace core {
class IFTargetDoc;
}

namespace gui::common::dlg {

// Rules of the dialogs, apart from their widgets.
namespace program {

inline constexpr int kMinPriority = 1;
inline constexpr int kMaxPriority = 64;
inline constexpr int kMaxNameLength = 32;
inline constexpr int kSelectableNumbers = 100;

// Whether a priority text is a whole number from 1 to 64.
bool IsValidPriority(const QString& text);
// A program name as it may be typed: ASCII letters, digits and "_" only,
// upper-cased, at most 32 characters.
QString FilterName(const QString& text);
// Whether a name is non-empty and needs no filtering.
bool IsValidName(const QString& text);
// The programs a task may load, in number order: the directory without the
// current program of any listed task.
std::vector<core::CDir> LoadablePrograms(const core::CDirs& directory, const core::CTsks& tasks,
                                         const core::CTskMons& monitors);
// The first free program number: the first gap in the ascending numbers of
// the directory, else one past their count.
int AutomaticNumber(const core::CDirs& directory);

}  // namespace program

// The newer-generation controller document behind `owner` or one of its
// ancestors; null under any other window.
std::shared_ptr<core::IFTargetDoc> ProgramDialogDocument(const QObject* owner);

class CChgpriDlg : public CQvDialog {
    Q_OBJECT
public:
    CChgpriDlg(QWidget* owner, int priority);

    int Priority() const { return m_priority; }
    QLineEdit* Edit() const { return m_edit; }
    QPushButton* OkButton() const { return m_ok; }

    void accept() override;

private:
    QLineEdit* m_edit;
    QPushButton* m_ok;
    int m_priority;
};

class CGotoLineDlg : public CQvDialog {
    Q_OBJECT
public:
    explicit CGotoLineDlg(QWidget* owner, int line = 1);

    int Line() const { return m_line; }
    QLineEdit* Edit() const { return m_edit; }

    void accept() override;

private:
    QLineEdit* m_edit;
    int m_line;
};

// A two-column list of programs ("No.", "Name") with one selectable row.
QTableWidget* NewProgramList(QWidget* parent);

class CLoadPgmDlg : public CQvDialog {
    Q_OBJECT
public:
    explicit CLoadPgmDlg(QWidget* owner);

    int ProgramNumber() const { return m_number; }
    QTableWidget* List() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }

    void accept() override;

private:
    void Fill();

    QTableWidget* m_list;
    QPushButton* m_ok;
    int m_number = -1;
};

class CSavePgmDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSavePgmDlg(QWidget* owner);

    QString Name() const { return m_name; }
    int Number() const { return m_number; }
    QLineEdit* NameEdit() const { return m_nameEdit; }
    QLineEdit* NumberEdit() const { return m_numberEdit; }
    QCheckBox* AutoNumber() const { return m_auto; }
    QPushButton* SelectButton() const { return m_select; }
    // Runs the number chooser over this dialog.
    void SelectNumber();

    void accept() override;

private:
    void UpdateControls();

    QLineEdit* m_nameEdit;
    QLineEdit* m_numberEdit;
    QCheckBox* m_auto;
    QPushButton* m_select;
    QString m_name;
    int m_number = -1;
};

class CSelectPgmNoDlg : public CQvDialog {
    Q_OBJECT
public:
    explicit CSelectPgmNoDlg(QWidget* owner);

    // The chosen number text; empty until OK.
    QString NumberText() const { return m_numberText; }
    QTableWidget* List() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }

    void accept() override;

private:
    QTableWidget* m_list;
    QPushButton* m_ok;
    QString m_numberText;
};

class CSelectPgmAttribDlg : public QDialog {
    Q_OBJECT
public:
    CSelectPgmAttribDlg(QWidget* owner, const QString& attribute);

    QString Attribute() const { return m_attribute; }
    QRadioButton* Button(int index) const { return m_buttons[index]; }

    void accept() override;

private:
    QRadioButton* m_buttons[3];
    QString m_attribute;
};

}  // namespace gui::common::dlg
