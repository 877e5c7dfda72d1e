#pragma once

// The view settings a controller keeps in its connection settings (keys
// 0x500 to 0x51A): the controller window's placement and the choices its
// dialogs and panes remember. The project file stores each under its name;
// a key missing there, or in a controller new to the project, takes its
// default.

#include <span>

namespace gui::common {

namespace viewkey {
// The controller window's normal rectangle (right and bottom exclusive) and
// its show state when it was closed (a ShowState).
constexpr int kWndLeft = 0x500;
constexpr int kWndTop = 0x501;
constexpr int kWndRight = 0x502;
constexpr int kWndBottom = 0x503;
constexpr int kWndShowCmd = 0x504;
// The controller's MAC address kept at first connection: a connection
// setting, not stored with the view.
constexpr int kMacAddress = 0x505;
constexpr int kDiIonEnabled = 0x506;
constexpr int kDoIonEnabled = 0x507;
constexpr int kSiIonEnabled = 0x508;
constexpr int kSoIonEnabled = 0x509;
constexpr int kPointTraceTraceType = 0x50A;
constexpr int kPointTraceMotionType = 0x50B;
constexpr int kPointTraceCheckAxis = 0x50C;
constexpr int kPointTraceEnableMultiSel = 0x50D;
constexpr int kPointTraceMultiSelList = 0x50E;
constexpr int kPointTraceMoveJ = 0x50F;
constexpr int kPointTraceCont = 0x510;
constexpr int kPointTraceEnableArch = 0x511;
constexpr int kPointTraceArchPosition = 0x512;
constexpr int kPointTrace1stDistance = 0x513;
constexpr int kPointTrace3rdDistance = 0x514;
constexpr int kPointTraceCheckArchPosition = 0x515;
constexpr int kPointTraceCheckDistance = 0x516;
constexpr int kPointTraceEnableOptSpeed = 0x517;
constexpr int kPointTraceOptSpeedValue = 0x518;
constexpr int kJogUnit = 0x519;
constexpr int kPointViewShowOnlyPointInUse = 0x51A;
}  // namespace viewkey

// Show states of a window's placement, as the settings store them.
enum ShowState : int {
    kShowNormal = 1,
    kShowMinimized = 2,
    kShowMaximized = 3,
};

struct ViewSettingKey {
    int key;
    const char* iniName;       // the project file's name of the key
    const char* defaultValue;  // what a missing key reads as
};

// Every view setting, in the project file's order.
std::span<const ViewSettingKey> ViewSettingKeys();

}  // namespace gui::common
