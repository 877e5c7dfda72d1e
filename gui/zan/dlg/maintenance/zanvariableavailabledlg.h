#pragma once

// Chooses the variables the variable pane watches: every variable the
// controller knows (its program variables, then its global integer and
// real variables as "SGI<n>" and "SGR<n>"), each with a check box, checked
// where the pane watches it now. OK hands back the checked names in list
// order. After a failed read OK stays disabled until a Reload succeeds, so
// a partial list can never replace the pane's.

#include <QDialog>
#include <QPointer>
#include <QStringList>

#include <memory>

class QPushButton;
class QStandardItemModel;
class QToolBar;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::dlg {

class CZanVariableAvailableDlg : public QDialog {
    Q_OBJECT
public:
    // `watched`: the names the pane watches now. `window`: where failures
    // are shown. Reads the controller's variables at once.
    CZanVariableAvailableDlg(std::shared_ptr<core::IFTargetDoc> document, QWidget* window,
                             const QStringList& watched, QWidget* parent);

    // Reads the list again (without checks); false when a read failed.
    bool LoadVariables();
    void OnReload();
    void OnSelectAll();
    void OnClearAll();
    // The checked names, in list order.
    QStringList CheckedNames() const;
    QStringList Names() const;

private:
    void AddRow(const QString& name);
    void CheckAll(bool checked);

    std::shared_ptr<core::IFTargetDoc> m_document;
    QPointer<QWidget> m_window;
    QStandardItemModel* m_model = nullptr;
    QPushButton* m_ok = nullptr;
};

}  // namespace gui::zan::dlg
