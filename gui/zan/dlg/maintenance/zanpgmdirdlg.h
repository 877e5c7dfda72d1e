#pragma once

// The program directory of a controller: every stored program with its
// lines, size, attribute and date, and the change of a program's attribute
// (writable, read-only, hidden). A modal dialog of a controller window.

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QItemSelectionModel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace core {
class IFTargetDoc;
struct CDir;
}  // namespace core

namespace gui::zan::dlg {

// Asks the user for a program's attribute, starting from `current`; gives
// "RW", "RO" or "H", or an empty text when cancelled. The program windows
// register their attribute dialog here.
using PgmAttributeChooser = std::function<QString(QWidget* owner, const QString& current)>;
PgmAttributeChooser& PgmAttributeChooserHook();

// The icon index of a directory row: main ("m" in the flags), current ("c"),
// COMMON, SEQUENCE, else plain.
int PgmDirIconIndex(const core::CDir& entry);

class CZanPgmDirDlg : public QDialog {
    Q_OBJECT
public:
    enum Column { kNumber, kName, kLines, kBytes, kAttribute, kDate, kTime, kColumnCount };

    // `window`: the controller window failures are shown over. Reads the
    // directory at once.
    CZanPgmDirDlg(std::shared_ptr<core::IFTargetDoc> document, QWidget* window);

    void LoadDirectory();
    void OnReload();
    void OnChangeAttribute();

    // Close and Escape read the directory once more, so that the store holds
    // the attributes as they are now.
    void reject() override;

private:
    void UpdateButtons();
    void FitColumns();

    std::shared_ptr<core::IFTargetDoc> m_document;
    QPointer<QWidget> m_window;
    QStandardItemModel* m_model = nullptr;
    QTreeView* m_list = nullptr;
    QLineEdit* m_count = nullptr;
    QPushButton* m_reload = nullptr;
    QPushButton* m_changeAttribute = nullptr;
    bool m_busy = false;
};

}  // namespace gui::zan::dlg
