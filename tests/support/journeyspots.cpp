#include "tests/support/journeyspots.h"

#include "tests/support/journeyinput.h"

#include <QAbstractButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace testsupport {

void ClickAt(QWidget* widget, QPoint at) {
    // As every click of the journeys: through the window at the pointer.
    if (widget)
        Click(widget, at);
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
    ClickAt(button,
            box.isValid() ? box.center() : QPoint(button->height() / 2, button->height() / 2));
}

}  // namespace testsupport
