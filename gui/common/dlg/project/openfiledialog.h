#pragma once

// "Open File": the path and controller type of an existing data file to add
// to the project. OK makes the file's document and loads the file into it;
// the opener takes it with Document(). While the file loads, the cyclic
// monitoring of every controller is paused through the project window.

#include <QDialog>
#include <QPointer>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace core {
class IFTargetDoc;
}

namespace gui::common::dlg {

class COpenFileDialog : public QDialog {
    Q_OBJECT
public:
    // `projectWindow` receives the pause and resume of the cyclic
    // monitoring (msg::kPauseCyclic); none: nothing is paused.
    explicit COpenFileDialog(QWidget* parent = nullptr, QObject* projectWindow = nullptr);
    ~COpenFileDialog() override;

    // The path shown when the dialog opens (a file dropped on the window).
    void SetInitialPath(const QString& path);
    // The document made and loaded by OK; empty until then.
    std::shared_ptr<core::IFTargetDoc> Document() const { return m_document; }

    // The file dialog's filter of the ten data-file types.
    static QString DataFileFilter();

    void OnBrowse();
    // Makes the document of the path and loads the file; a failure is shown
    // and gives false.
    virtual bool LoadFile();

    void accept() override;

    QComboBox* TypeCombo() const { return m_type; }
    QLineEdit* LocationEdit() const { return m_location; }
    QPushButton* BrowseButton() const { return m_browse; }

private:
    QComboBox* m_type;
    QLineEdit* m_location;
    QPushButton* m_browse;
    QPointer<QObject> m_projectWindow;
    std::shared_ptr<core::IFTargetDoc> m_document;
};

}  // namespace gui::common::dlg
