#pragma once

// The journeys' eyes on a lamp: what its widget paints, judged from its
// picture as drawn on the screen (the widget grabbed), as the user sees it,
// not from what the program recorded about it.
//
//   EXPECT_EQ(testsupport::PaintedLamp(lamp), "green lit");

#include <string>

class QWidget;

namespace testsupport {

// The lamp a widget paints: its colour ("red", "orange", "yellow",
// "green", "blue" or "purple") and "lit" or "dark", e.g. "green lit"; or
// "none" when it paints nothing coloured. The lamp is the colour painted
// over the most pixels; lit when its bright part is bright.
std::string PaintedLamp(QWidget* widget);
// The widget paints a lamp that is lit, whatever its colour.
bool PaintedLit(QWidget* widget);

}  // namespace testsupport
