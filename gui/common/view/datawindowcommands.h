#pragma once

// Command ids of the data windows' views and of their windows' tool bars:
// the window makes the buttons, the view acts on them.

namespace gui::common::view {

// Find of the program and point windows' tool bars; the controller window's
// Ctrl+F runs it on the active data window.
constexpr int kFind = 32869;

// Command ids of the program view.
namespace pgmcmd {
constexpr int kStart = 32804;
constexpr int kStop = 32805;
constexpr int kReset = 32806;
constexpr int kReload = 32807;
constexpr int kSave = 32808;
constexpr int kCommon = 32809;
constexpr int kToggleBreakpoint = 32815;
constexpr int kToggleBookmark = 32816;
constexpr int kRemoveAllBreakpoints = 32817;
constexpr int kNextBookmark = 32818;
constexpr int kPreviousBookmark = 32819;
constexpr int kGoToLine = 32822;
constexpr int kStep = 32823;
constexpr int kNext = 32824;
constexpr int kSkip = 32825;
constexpr int kRunTo = 32826;
constexpr int kBreakpoint = 32827;
constexpr int kBookmark = 32828;
constexpr int kSyntaxCheck = 32886;
constexpr int kExecLine = 32937;
constexpr int kSequenceCompile = 32966;
constexpr int kFunctionSelector = 32971;
}  // namespace pgmcmd

// The pallet window's "Edit Point": the point window opens at the pallet's
// point number.
constexpr int kPalletEditPoint = 32929;

}  // namespace gui::common::view
