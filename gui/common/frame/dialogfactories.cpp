/*
 * Returns the single process-wide factory table, built on first use.
 */
#include "gui/common/frame/dialogfactories.h"

namespace gui::common::frame {

TargetDialogFactories& DialogFactories() {
    static TargetDialogFactories factories;
    return factories;
}

}  // namespace gui::common::frame
