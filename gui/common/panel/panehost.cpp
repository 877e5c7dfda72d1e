/*
 * Finds the pane host by walking from the object itself up its QObject parents, testing each with
 * dynamic_cast.
 */
#include "gui/common/panel/panehost.h"

#include <QObject>

namespace gui::common::panel {

IFPaneHost* FindPaneHost(const QObject* object) {
    for (QObject* o = const_cast<QObject*>(object); o; o = o->parent()) {
        if (auto* host = dynamic_cast<IFPaneHost*>(o))
            return host;
    }
    return nullptr;
}

}  // namespace gui::common::panel
