#pragma once

// The toolbar functions of a data view: Reload, Save, Undo, Redo, Cut, Copy
// and Paste, each an update (enabled state of the command) and an action.
// The controller window's Edit menu and toolbar run them on the view of the
// last activated data window. A view that offers none of them disables all
// seven and does nothing.

class QAction;

namespace gui::common::frame {

class CToolBarFuncBase {
public:
    virtual ~CToolBarFuncBase() = default;

    virtual void OnUpdateReload(QAction& action);
    virtual void OnReload() {}
    virtual void OnUpdateSave(QAction& action);
    virtual void OnSave() {}
    virtual void OnUpdateUndo(QAction& action);
    virtual void OnUndo() {}
    virtual void OnUpdateRedo(QAction& action);
    virtual void OnRedo() {}
    virtual void OnUpdateCut(QAction& action);
    virtual void OnCut() {}
    virtual void OnUpdateCopy(QAction& action);
    virtual void OnCopy() {}
    virtual void OnUpdatePaste(QAction& action);
    virtual void OnPaste() {}
};

}  // namespace gui::common::frame
