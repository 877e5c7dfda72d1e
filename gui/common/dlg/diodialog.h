#pragma once

// The form that fills the DI/DO pane: two columns of eight lamp buttons,
// DI2(0) to DI2(7) and DO2(0) to DO2(7), each with a name field beside it.
// It shows fixed lamp states and sample names; nothing in it acts on the
// controller.

#include <QWidget>

namespace gui::common::dlg {

class CDIODialog : public QWidget {
    Q_OBJECT
public:
    explicit CDIODialog(QWidget* parent = nullptr);
};

}  // namespace gui::common::dlg
