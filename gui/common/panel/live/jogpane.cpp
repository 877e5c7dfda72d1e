/*
 * Lays out the jog pane's twelve buttons in a grid with no margins or spacing: one row per axis,
 * minus in column 0 and plus in column 1. The buttons are also kept in an array, so Button can
 * look them up without searching the layout.
 */
#include "gui/common/panel/live/jogpane.h"

#include "gui/common/appicons.h"

#include <QGridLayout>
#include <QPushButton>

namespace gui::common::panel {

CJogPane::CJogPane(const QString& title, QWidget* parent) : CQvnDockablePane(title, parent) {
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    for (int axis = 1; axis <= kAxes; ++axis) {
        for (const bool plus : {false, true}) {
            const QString label =
                QStringLiteral("A%1%2").arg(axis).arg(QLatin1Char(plus ? '+' : '-'));
            auto* button = new QPushButton(label, content);
            // The object name is the control id, for example axis 3 plus gives 1036 + 3 - 1 =
            // 1038, and axis 3 minus gives 1032.
            button->setObjectName(
                QString::number((plus ? kFirstPlusId : kFirstMinusId) + axis - 1));
            // Rows share the height the pane has; no button gets narrower than
            // its label.
            button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
            if (axis <= kAxesWithImage) {
                const QByteArray icon =
                    QStringLiteral("jog-a%1-%2").arg(axis).arg(plus ? "plus" : "minus").toLatin1();
                // The image stands left of the text on both columns.
                button->setIcon(OwnIcon(icon.constData()));
            }
            grid->addWidget(button, axis - 1, plus ? 1 : 0);
            // Minus buttons fill indices 0 to 5 and plus buttons 6 to 11; Button reads the array
            // with the same formula, so both must change together.
            m_buttons[(plus ? kAxes : 0) + axis - 1] = button;
        }
        grid->setRowStretch(axis - 1, 1);
    }
    // Equal stretch on both columns and on every row splits the pane evenly, whatever its size.
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    SetPaneContent(content);
}

QPushButton* CJogPane::Button(int axis, bool plus) const {
    if (axis < 1 || axis > kAxes)
        return nullptr;
    return m_buttons[(plus ? kAxes : 0) + axis - 1];
}

}  // namespace gui::common::panel
