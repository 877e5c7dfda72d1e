#pragma once

// The toolbar functions of a data view: Reload, Save, Undo, Redo, Cut, Copy,
// Paste and Find, each an update (enabled state of the command) and an
// action. The controller window's Edit menu, toolbar and keys run them on
// the view of the last activated data window. A view that offers none of
// them disables all eight and does nothing.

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
    // The data window's own Find: the view's find pane gets the keyboard.
    virtual void OnUpdateFind(QAction& action);
    virtual void OnFind() {}
};

}  // namespace gui::common::frame
