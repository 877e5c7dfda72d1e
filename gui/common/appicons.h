#pragma once

// The application's icon table and the program's own SVG icons.
//
// The table holds every icon of the toolbars, trees and panes that is
// addressed by position; it is filled once at start-up. Each entry is one
// scalable icon that draws itself at 16, 24 and 32 pixels (and at any device
// pixel ratio), where a bitmap program would keep three images side by side.
//
// Our SVG icons are drawn by Qt's SVG icon engine, a plugin. Without it an
// SVG icon comes out null, and the callers fall back to the icon theme or to
// the style's standard pixmaps, so a window never shows an empty button.

#include <QIcon>

namespace gui::common {

constexpr int kAppIconCount = 68;
// The sizes every entry is drawn at.
constexpr int kAppIconSizes[] = {16, 24, 32};

// Positions in the icon table.
namespace icon {
constexpr int kConnect = 0;
constexpr int kNewFile = 1;
constexpr int kOpenFile = 2;
}  // namespace icon

// Fills the icon table; later calls do nothing.
void LoadAppIcons();
// The entry at `index`; a null icon for an empty entry, an index outside the
// table, or before LoadAppIcons.
const QIcon& AppIcon(int index);

// The icon of the image at `path` (a resource or a file), one for the
// program's life, so that whatever draws it again finds its pixmaps cached.
// Every icon of an image file is made here; an empty path gives a null icon.
QIcon ImageIcon(const QString& path);
// Our own icon ":/icons/<name>.svg"; null when it is missing or cannot be
// drawn.
QIcon OwnIcon(const char* name);
// The icon theme's `themeName` when the theme has it (none when null), else
// our own icon `name`, else `lastResort`.
QIcon ThemedIcon(const char* themeName, const char* name, const QIcon& lastResort = {});
// The icon of the program's windows.
QIcon ApplicationIcon();

}  // namespace gui::common
