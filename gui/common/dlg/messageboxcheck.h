#pragma once

// Questions the user may silence for good. A question is silenced only when
// the box was ticked and the answer was positive (Yes or OK); from then on it
// returns that answer at once without showing anything. A ticked box with
// any other answer silences nothing. Silenced answers live in
// "Settings.bin", under the value name of the question.

#include "gui/common/uiservices.h"

namespace gui::common::dlg {

// "Armdeck\<key>": the value name under which a question is silenced.
QString GetMessageCheckValueName(const QString& key);

// `icon` NoIcon: the question icon with Yes or No, the information icon
// otherwise.
UiServices::Button MessageBoxCheck(QWidget* parent, const QString& caption, const QString& text,
                                   const QString& valueName, UiServices::Buttons buttons,
                                   UiServices::Button defaultAnswer,
                                   QMessageBox::Icon icon = QMessageBox::NoIcon);
// MessageBoxCheck captioned "Armdeck".
UiServices::Button MessageBoxCheck(QWidget* parent, const QString& text, const QString& key,
                                   UiServices::Buttons buttons, UiServices::Button defaultAnswer);

// Forgets every silenced answer.
void ResetSilencedQuestions();

}  // namespace gui::common::dlg
