#pragma once

// A value field of the point trace dialog: digits and the minus sign as in
// every number field, and "." as the decimal point whatever the user's
// locale; a typed locale separator enters "." too, since the values go to
// the controller as they stand.

#include "gui/common/widget/numberedits.h"
#include "gui/zan/dlg/pointtrace/pointtracetext.h"

namespace gui::zan::dlg {

class CTraceValueEdit : public common::widget::CNumberEdit {
    Q_OBJECT
public:
    using CNumberEdit::CNumberEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// What a set of value fields in unit `state` does after a value typed in
// `typed`: take the typed unit when the set agrees or has none yet, else
// ask the user (over `dialog`) whether to change; kGone when the dialog
// went while it asked.
enum class UnitChoice { kTyped, kKeep, kGone };
UnitChoice ChooseUnit(QWidget* dialog, TraceUnit state, TraceUnit typed);

}  // namespace gui::zan::dlg
