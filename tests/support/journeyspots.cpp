/*
 * Clicks a widget at a computed point. ClickAt first activates the widget's window where a real
 * click would. ClickBox aims at the style's indicator rectangle of a check box or radio button.
 */
#include "tests/support/journeyspots.h"

#include "tests/support/journeyinput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace testsupport {

void ClickAt(QWidget* widget, QPoint at) {
    if (!widget)
        return;
    QWidget* window = widget->window();
    QWidget* modal = QApplication::activeModalWidget();
    // Activation is skipped when the window is already active, a popup is open, or a different
    // modal widget is active.
    if (window != QApplication::activeWindow() && !QApplication::activePopupWidget() &&
        (!modal || modal == window))
        Activate(window);
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}

void ClickBox(QAbstractButton* button) {
    if (!button)
        return;
    QStyleOptionButton option;
    option.initFrom(button);
    const QStyle::SubElement element = button->inherits("QRadioButton")
                                           ? QStyle::SE_RadioButtonIndicator
                                           : QStyle::SE_CheckBoxIndicator;
    const QRect box = button->style()->subElementRect(element, &option, button);
    // When the style gives no valid indicator rectangle, the click lands half the button's height
    // in from its top-left corner.
    ClickAt(button,
            box.isValid() ? box.center() : QPoint(button->height() / 2, button->height() / 2));
}

}  // namespace testsupport
