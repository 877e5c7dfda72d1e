#include "gui/zan/dlg/pointtrace/tracevalueedit.h"

#include "gui/common/localenumberformat.h"

#include <QKeyEvent>

namespace gui::zan::dlg {

void CTraceValueEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool separator =
        typed == QLatin1String(".") ||
        (!typed.isEmpty() && typed == common::GetDecimalSeparator() && typed != QLatin1String("-"));
    if (!separator) {
        CNumberEdit::keyPressEvent(event);
        return;
    }
    if (text().contains(u'.') && !selectedText().contains(u'.'))
        return;
    insert(QStringLiteral("."));
}

}  // namespace gui::zan::dlg
