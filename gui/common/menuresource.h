#pragma once

// Menus that several windows share, built by number in the language in
// effect. The grid views pop up the first submenu of the edit menu as their
// context menu.

class QMenu;

namespace gui::common {

namespace menu {
// "Edit": one submenu with Cut, Copy and Paste.
constexpr int kEdit = 166;
}  // namespace menu

namespace cmd {
constexpr int kEditCopy = 57634;
constexpr int kEditCut = 57635;
constexpr int kEditPaste = 57637;
}  // namespace cmd

// Replaces the contents of `target` with the menu `id`. Every action carries
// its command id as data. False, with `target` unchanged, for an unknown id.
bool LoadMenuFromResource(QMenu& target, int id);

}  // namespace gui::common
