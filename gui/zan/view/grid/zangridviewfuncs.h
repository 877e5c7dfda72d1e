#pragma once

// The data window's toolbar functions (Reload, Save, Undo, Redo, Cut, Copy,
// Paste) as the newer generation's grid views share them, over any grid
// view: Reload and Save while neither the view nor its grid is busy (Save
// only with changes), Undo and Redo on the grid's history, the clipboard
// commands of the view base.

#include "gui/common/grid/customgridctrl.h"

#include <QAction>

namespace gui::zan::view {

template <class View>
class ZanGridViewFuncs : public View {
public:
    using View::View;

    void OnUpdateReload(QAction& action) override { action.setEnabled(!Busy()); }
    void OnReload() override { this->ReadTable(false); }
    void OnUpdateSave(QAction& action) override {
        action.setEnabled(!Busy() && this->IsModified());
    }
    void OnSave() override { this->WriteData(false); }
    void OnUpdateUndo(QAction& action) override {
        action.setEnabled(!this->IsBusy() && this->Grid().CanUndo());
    }
    void OnUndo() override {
        if (!this->IsBusy())
            this->Grid().Undo();
    }
    void OnUpdateRedo(QAction& action) override {
        action.setEnabled(!this->IsBusy() && this->Grid().CanRedo());
    }
    void OnRedo() override {
        if (!this->IsBusy())
            this->Grid().Redo();
    }
    void OnUpdateCut(QAction& action) override { action.setEnabled(this->IsCutCopyEnabled()); }
    void OnCut() override { this->OnEditCut(); }
    void OnUpdateCopy(QAction& action) override { action.setEnabled(this->IsCutCopyEnabled()); }
    void OnCopy() override { this->OnEditCopy(); }
    void OnUpdatePaste(QAction& action) override { action.setEnabled(this->IsPasteEnabled()); }
    void OnPaste() override { this->OnEditPaste(); }

protected:
    bool Busy() const { return this->IsBusy() || this->Grid().IsBusy(); }
};

}  // namespace gui::zan::view
