#pragma once

// Clicks at a chosen spot of a widget, where a click on its middle would
// miss: the box of a wide check box or radio button (only its box and text
// take a click), a point inside a text.

#include <QPoint>

class QAbstractButton;
class QWidget;

namespace testsupport {

// A left click at `at` of `widget`, its window made active first as a click
// on an inactive window does (unless a modal dialog blocks it).
void ClickAt(QWidget* widget, QPoint at);
// A left click on the box of a check box or radio button.
void ClickBox(QAbstractButton* button);

}  // namespace testsupport
