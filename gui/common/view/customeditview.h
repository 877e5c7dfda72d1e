#pragma once

// The base of the program edit view: the save operations that the controller
// window drives. A data window asks ConfirmDiscard before it closes; Save
// (command 32921) writes the view's data; before an export of the loaded data
// (0x8009) the view stores its text in the document without a controller
// command (WriteProgram with flag 1).

#include "gui/common/frame/dataviewops.h"
#include "gui/common/messagewindow.h"

#include <QWidget>

namespace gui::common::view {

class CCustomEditView : public MessageWindow<QWidget>, public frame::CEditViewOps {
    Q_OBJECT
public:
    static constexpr int kSaveCommand = 32921;

    using MessageWindow::MessageWindow;

    // May the view's window close; this class keeps it open.
    bool ConfirmDiscard() override { return false; }
    void ApplyEditorOptions() override {}
    // Writes with flag 0.
    virtual bool Save() { return WriteProgram(0); }
    // Writes the view's data; a non-zero flag only stores it in the
    // document. This class has nothing to write.
    virtual bool WriteProgram(int /*flag*/) { return true; }

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;
};

}  // namespace gui::common::view
