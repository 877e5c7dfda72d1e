/*
 * Supplies the default update handlers of CToolBarFuncBase. Each one disables its command's
 * action, so a view that overrides no handler leaves all eight commands greyed out. A subclass
 * overrides the update handler together with its matching action handler.
 */
#include "gui/common/frame/toolbarfuncbase.h"

#include <QAction>

namespace gui::common::frame {

void CToolBarFuncBase::OnUpdateReload(QAction& action) {
    action.setEnabled(false);
}
void CToolBarFuncBase::OnUpdateSave(QAction& action) {
    action.setEnabled(false);
}
void CToolBarFuncBase::OnUpdateUndo(QAction& action) {
    action.setEnabled(false);
}
void CToolBarFuncBase::OnUpdateRedo(QAction& action) {
    action.setEnabled(false);
}
void CToolBarFuncBase::OnUpdateCut(QAction& action) {
    action.setEnabled(false);
}
void CToolBarFuncBase::OnUpdateCopy(QAction& action) {
    action.setEnabled(false);
}
void CToolBarFuncBase::OnUpdatePaste(QAction& action) {
    action.setEnabled(false);
}
void CToolBarFuncBase::OnUpdateFind(QAction& action) {
    action.setEnabled(false);
}

}  // namespace gui::common::frame
