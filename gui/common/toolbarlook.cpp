/*
 * Gives the toolbars' icon size and labels from the settings, unless SetRunIconSize set a nonzero
 * size for this run.
 */
#include "gui/common/toolbarlook.h"

#include "util/appinifile.h"

namespace gui::common {

namespace {

int g_runIconSize = 0;

int Valid(int size) {
    // Any other size, e.g. 20, becomes 16.
    return size == 16 || size == 24 || size == 32 ? size : 16;
}

}  // namespace

int ToolBarIconSize() {
    if (g_runIconSize != 0)
        return Valid(g_runIconSize);
    return Valid(util::CAppIniFile::GetInstance().GetIconSize());
}

bool ToolBarTextLabels() {
    return util::CAppIniFile::GetInstance().GetShowTextLabels() != 0;
}

void SetRunIconSize(int size) {
    g_runIconSize = size;
}

}  // namespace gui::common
