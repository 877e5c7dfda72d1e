#pragma once

// A value field of the point trace dialog: digits and the minus sign as in
// every number field, and "." as the decimal point whatever the user's
// locale; a typed locale separator enters "." too, since the values go to
// the controller as they stand.

#include "gui/common/widget/numberedits.h"

namespace gui::zan::dlg {

class CTraceValueEdit : public common::widget::CNumberEdit {
    Q_OBJECT
public:
    using CNumberEdit::CNumberEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace gui::zan::dlg
