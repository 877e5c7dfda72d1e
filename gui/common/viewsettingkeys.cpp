/*
 * Lists each stored view setting with its project-file name and its default text, and
 * ViewSettingKeys hands out the list in the order written here.
 */
#include "gui/common/viewsettingkeys.h"

namespace gui::common {

namespace {

using namespace viewkey;

// These 26 entries cover 0x500 to 0x51A except kMacAddress, which is kept with the connection
// rather than the view. The window rectangle's defaults, 0, 0, 1024 and 768 with right and bottom
// exclusive, give a 1024 by 768 window, and show state "1" is kShowNormal.
constexpr ViewSettingKey kKeys[] = {
    {kWndLeft, "KEY_WND_LEFT", "0"},
    {kWndTop, "KEY_WND_TOP", "0"},
    {kWndRight, "KEY_WND_RIGHT", "1024"},
    {kWndBottom, "KEY_WND_BOTTOM", "768"},
    {kWndShowCmd, "KEY_WND_SHOWCMD", "1"},
    {kDiIonEnabled, "KEY_GUI_DI_ION_ENABLED", "1"},
    {kDoIonEnabled, "KEY_GUI_DO_ION_ENABLED", "1"},
    {kSiIonEnabled, "KEY_GUI_SI_ION_ENABLED", "1"},
    {kSoIonEnabled, "KEY_GUI_SO_ION_ENABLED", "1"},
    {kPointTraceTraceType, "KEY_GUI_POINT_TRACE_TRACE_TYPE", "0"},
    {kPointTraceMotionType, "KEY_GUI_POINT_TRACE_MOTION_TYPE", "0"},
    {kPointTraceCheckAxis, "KEY_GUI_POINT_TRACE_CHECK_AXIS", "-1"},
    {kPointTraceEnableMultiSel, "KEY_GUI_POINT_TRACE_ENABLE_MULTISEL", "0"},
    {kPointTraceMultiSelList, "KEY_GUI_POINT_TRACE_MULTISEL_LIST", "-1"},
    {kPointTraceMoveJ, "KEY_GUI_POINT_TRACE_MOVEJ", "0"},
    {kPointTraceCont, "KEY_GUI_POINT_TRACE_CONT", "0"},
    {kPointTraceEnableArch, "KEY_GUI_POINT_TRACE_ENABLE_ARCH", "0"},
    {kPointTraceArchPosition, "KEY_GUI_POINT_TRACE_ARCH_POSITION", "-1"},
    {kPointTrace1stDistance, "KEY_GUI_POINT_TRACE_1ST_DISTANCE", "-1"},
    {kPointTrace3rdDistance, "KEY_GUI_POINT_TRACE_3RD_DISTANCE", "-1"},
    {kPointTraceCheckArchPosition, "KEY_GUI_POINT_TRACE_CHECK_ARCH_POSITION", "-1"},
    {kPointTraceCheckDistance, "KEY_GUI_POINT_TRACE_CHECK_DISTANCE", "-1"},
    {kPointTraceEnableOptSpeed, "KEY_GUI_POINT_TRACE_ENABLE_OPT_SPEED", "0"},
    {kPointTraceOptSpeedValue, "KEY_GUI_POINT_TRACE_OPT_SPEED_VALUE", "20"},
    {kJogUnit, "KEY_GUI_JOG_UNIT", "0"},
    {kPointViewShowOnlyPointInUse, "KEY_GUI_POINT_VIEW_SHOW_ONLY_POINT_IN_USE", "0"},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const ViewSettingKey> ViewSettingKeys() {
    return kKeys;
}

}  // namespace gui::common
