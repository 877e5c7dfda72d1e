#pragma once

// The layout check of the journeys: what a user would see cut off in a
// window at its present size.
//
//   EXPECT_EQ(testsupport::LayoutFaults(window), QStringList{});
//
// A fault is a visible label, button, check box, radio button, combo box,
// spin box, line edit, tab, header section, group box title or dock title
// whose text does not fit its place (cut off or elided; a path in a line
// edit, which scrolls, by its file's name); a line of a word-wrapped label
// that it cannot break within its width; a cell of a table, tree or
// list whose text does not fit its column; a name in a tree that does not
// fit the width its view shows (cut by the view's edge, or seen only by
// scrolling across); a visible child widget that reaches outside its
// visible parent (except inside a scroll area, whose viewport scrolls); two
// visible siblings over each other (but for a stack's pages and a widget
// over its own frame); a scroll area whose page needs a scroll bar; and a
// window that is larger than its screen or off it.

#include <QStringList>

class QWidget;

namespace testsupport {

// The faults of `window` and everything visible in it, one line each: the
// widget's path of object names (or class names), its text, and the width it
// needs against the width it has.
QStringList LayoutFaults(const QWidget* window);

// A widget's text as drawn: mnemonic marks gone, "&&" one "&".
QString ShownText(QString text);

}  // namespace testsupport
