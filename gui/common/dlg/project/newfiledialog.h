#pragma once

// "New File": the name, controller type and file type of a new data file of
// the project. OK makes the file's document (no file is written yet); the
// opener takes it with Document() and adds it to the project.

#include "gui/common/dlg/qvdialog.h"

#include <memory>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace core {
class IFTargetDoc;
}

namespace gui::common::dlg {

class CNewFileDialog : public CQvDialog {
    Q_OBJECT
public:
    // Indexes of the file-type choices. Point, point name and point comment
    // files keep their places but are not offered.
    enum FileType : int {
        kAllFile = 0,
        kProgramFile = 1,
        kPointSetFile = 2,
        kPointFile = 3,
        kPointNameFile = 4,
        kPointCommentFile = 5,
        kShiftFile = 6,
        kHandFile = 7,
        kPalletFile = 8,
        kFileTypeCount = 9,
    };
    // A typed name is cut to this many characters before anything else.
    static constexpr qsizetype kMaxNameLength = 255;
    // A file name on Linux holds at most this many bytes.
    static constexpr qsizetype kMaxFileNameBytes = 255;

    explicit CNewFileDialog(QWidget* parent = nullptr);
    ~CNewFileDialog() override;

    // The document made by OK; empty until then.
    std::shared_ptr<core::IFTargetDoc> Document() const { return m_document; }
    // The checked file type.
    int SelectedFileType() const;

    // The file name of a typed name: cut to kMaxNameLength characters; a name
    // without an extension gets the file type's one, a name with one keeps
    // it. The part before the extension is shortened further until the whole
    // name fits in kMaxFileNameBytes bytes.
    static QString BuildFileName(const QString& name, int fileType);
    // Puts the controller types into a combo (sorted; item data: the
    // generation) and selects the first.
    static void FillControllerTypes(QComboBox& combo);

    // Makes the document of the chosen controller type named `fileName`;
    // false for an unknown controller type or a refused name.
    bool CreateDocument(const QString& fileName);

    void accept() override;

    QLineEdit* NameEdit() const { return m_name; }
    QComboBox* TypeCombo() const { return m_type; }
    QRadioButton* FileTypeButton(int fileType) const;

protected:
    // Enter presses OK and Esc cancels, as in any dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* m_name;
    QComboBox* m_type;
    QButtonGroup* m_fileTypes;
    std::shared_ptr<core::IFTargetDoc> m_document;
};

}  // namespace gui::common::dlg
