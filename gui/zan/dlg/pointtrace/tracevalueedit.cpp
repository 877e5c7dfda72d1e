/*
 * Gives the trace value fields a decimal point that is always ".", and decides which unit a set of
 * values takes. `CTraceValueEdit` turns a typed "." or locale separator into one "." and hands
 * every other key to `CNumberEdit`. `ChooseUnit` asks the user only when the set already has a
 * unit that differs from the typed one.
 */
#include "gui/zan/dlg/pointtrace/tracevalueedit.h"

#include "gui/common/localenumberformat.h"
#include "gui/common/uiservices.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>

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
    // A second point is refused unless the selection holds the existing one, which `insert` then
    // replaces.
    if (text().contains(u'.') && !selectedText().contains(u'.'))
        return;
    insert(QStringLiteral("."));
}

UnitChoice ChooseUnit(QWidget* dialog, TraceUnit state, TraceUnit typed) {
    if (state == typed || state == kUnitUndetermined)
        return UnitChoice::kTyped;
    QPointer<QWidget> self(dialog);
    // The strings are marked under the `CPointTraceDlg` context and translated in that same
    // context below, so both use the dialog's translations.
    const char* const question = typed == kUnitPulse
                                     ? QT_TRANSLATE_NOOP("gui::zan::dlg::CPointTraceDlg",
                                                         "Change the unit from mm to pulse?")
                                     : QT_TRANSLATE_NOOP("gui::zan::dlg::CPointTraceDlg",
                                                         "Change the unit from pulse to mm?");
    const auto answer = common::Ui().ShowMessage(
        dialog, QCoreApplication::translate("gui::zan::dlg::CPointTraceDlg", question),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::NoButton,
        QString());
    // `ShowMessage` is modal and the dialog can be destroyed meanwhile; `kGone` tells the caller
    // not to touch it.
    if (!self)
        return UnitChoice::kGone;
    return answer == QMessageBox::Yes ? UnitChoice::kTyped : UnitChoice::kKeep;
}

}  // namespace gui::zan::dlg
