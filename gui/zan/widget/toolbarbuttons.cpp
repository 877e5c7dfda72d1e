/*
 * Builds the toolbar's drop-down and number-edit selectors, each named after its command id, and
 * turns the list gaining focus and the edit losing focus into signals. SetContents wraps its
 * setText in m_setting so that listeners can tell text set in code from typing.
 */
#include "gui/zan/widget/toolbarbuttons.h"

#include <QRegularExpressionValidator>

namespace gui::zan::widget {

CPLQToolBarComboBoxButton::CPLQToolBarComboBoxButton(int commandId, int width,
                                                     const QStringList& items, QWidget* parent)
    : QComboBox(parent), m_commandId(commandId) {
    // The name is built from the command id; for example, command 12 gives Selector12.
    setObjectName(QStringLiteral("Selector%1").arg(commandId));
    setEditable(false);
    setMinimumWidth(width);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    addItems(items);
    // The first item is selected from the start; with an empty list the index stays -1.
    setCurrentIndex(0);
}

void CPLQToolBarComboBoxButton::focusInEvent(QFocusEvent* event) {
    // The base handler runs before the signal.
    QComboBox::focusInEvent(event);
    emit focused();
}

CPLQToolBarEditBoxButton::CPLQToolBarEditBoxButton(int commandId, int width, QWidget* parent)
    : QLineEdit(parent), m_commandId(commandId) {
    setObjectName(QStringLiteral("Selector%1").arg(commandId));
    setFixedWidth(width);
    setAlignment(Qt::AlignCenter);
    // The pattern accepts only digits, and also the empty text.
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

void CPLQToolBarEditBoxButton::SetContents(const QString& text) {
    // textChanged handlers that run during setText see IsSettingContents as true and can skip the
    // change.
    m_setting = true;
    setText(text);
    m_setting = false;
}

void CPLQToolBarEditBoxButton::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit focusLost();
}

}  // namespace gui::zan::widget
