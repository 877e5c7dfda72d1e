/*
 * Lays out a fixed DI/DO panel from two constant tables. Each row becomes a lamp button, whose
 * icon and "lit" property show the table's state, beside an editable field prefilled with the
 * table's name. Nothing is connected to signals, so the panel only displays.
 */
#include "gui/common/dlg/diodialog.h"

#include "gui/common/appicons.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace gui::common::dlg {
namespace {

// One table row holds the button caption, which is also its object name, whether its lamp is on,
// and the text of its name field.
struct Line {
    const char* button;
    bool lit;
    const char* name;
};

// Inputs in the first column, outputs in the second.
constexpr Line kInputs[] = {
    {"DI2(0)", true, ""},
    {"DI2(1)", true, "IIIIIIIIIIIIIIII"},
    {"DI2(2)", true, "WWWWWWWWWWWWWWWW"},
    {"DI2(3)", true, ""},
    {"DI2(4)", false, ""},
    {"DI2(5)", false, ""},
    {"DI2(6)", false, ""},
    {"DI2(7)", false, ""},
};
constexpr Line kOutputs[] = {
    {"DO2(0)", false, "AreaCheckOutput1"}, {"DO2(1)", true, "AreaCheckOutput2"},
    {"DO2(2)", false, "AreaCheckOutput3"}, {"DO2(3)", false, "AreaCheckOutput4"},
    {"DO2(4)", true, "AreaCheckOutput5"},  {"DO2(5)", false, "AreaCheckOutput6"},
    {"DO2(6)", true, "AreaCheckOutput7"},  {"DO2(7)", true, "AreaCheckOutput8"},
};

}  // namespace

CDIODialog::CDIODialog(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("dioDialog"));
    const QIcon lit = ThemedIcon(nullptr, "calib-lamp-on");
    const QIcon dark = ThemedIcon(nullptr, "calib-lamp-off");
    auto* grid = new QGridLayout(this);
    int column = 0;
    // Inputs fill grid columns 0 and 1 and outputs columns 2 and 3; the inner loop reads eight
    // rows from each table, so both must hold at least eight.
    for (const auto* lines : {kInputs, kOutputs}) {
        const bool outputs = lines == kOutputs;
        for (int row = 0; row < 8; ++row) {
            const Line& line = lines[row];
            auto* button = new QPushButton(QLatin1String(line.button), this);
            button->setObjectName(QLatin1String(line.button));
            button->setIcon(line.lit ? lit : dark);
            button->setIconSize(QSize(13, 13));
            button->setProperty("lit", line.lit);
            // Output buttons are flat and input buttons raised; no button takes focus.
            button->setFlat(outputs);
            button->setFocusPolicy(Qt::NoFocus);
            auto* name = new QLineEdit(QLatin1String(line.name), this);
            name->setObjectName(QLatin1String(line.button) + QStringLiteral("Name"));
            grid->addWidget(button, row, column);
            grid->addWidget(name, row, column + 1);
        }
        column += 2;
    }
    // The name columns take the spare width and an empty ninth row takes the spare height, keeping
    // the rows packed at the top.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(8, 1);
}

}  // namespace gui::common::dlg
