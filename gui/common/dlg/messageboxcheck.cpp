/*
 * Shows a message box with a don't-show-again tick and keeps positive answers in a settings store
 * under one shared key, one value per question; a stored value returns at once without showing the
 * box. The short form builds the value name from the program name and the question's key and uses
 * the application caption.
 */
#include "gui/common/dlg/messageboxcheck.h"

#include "util/paths.h"
#include "util/settingsstoreinfile.h"

namespace gui::common::dlg {
namespace {

const QString kSilencedKey = QStringLiteral("DontShowAgain");

// Returns false when the key or value is missing, leaving answer as it was; a stored number is
// turned back into a button without any range check.
bool ReadSilenced(const QString& valueName, UiServices::Button& answer) {
    util::CSettingsStoreInFile store;
    std::uint32_t value = 0;
    if (!store.Open(kSilencedKey) || !store.Read(valueName, value))
        return false;
    answer = UiServices::Button(value);
    return true;
}

void WriteSilenced(const QString& valueName, UiServices::Button answer) {
    util::CSettingsStoreInFile store;
    // If CreateKey fails the answer is not kept, and the box shows again next time.
    if (store.CreateKey(kSilencedKey))
        store.Write(valueName, std::uint32_t(answer));
}

}  // namespace

QString GetMessageCheckValueName(const QString& key) {
    return QLatin1String(util::kProgramName) + u'\\' + key;
}

UiServices::Button MessageBoxCheck(QWidget* parent, const QString& caption, const QString& text,
                                   const QString& valueName, UiServices::Buttons buttons,
                                   UiServices::Button defaultAnswer, QMessageBox::Icon icon) {
    UiServices::Button answer = QMessageBox::NoButton;
    if (ReadSilenced(valueName, answer))
        return answer;
    bool checked = false;
    if (icon == QMessageBox::NoIcon)
        icon = (buttons & (QMessageBox::Yes | QMessageBox::No)) ? QMessageBox::Question
                                                                : QMessageBox::Information;
    answer =
        Ui().ShowMessageWithCheck(parent, text, buttons, icon, defaultAnswer, caption, checked);
    if (checked && (answer == QMessageBox::Yes || answer == QMessageBox::Ok))
        WriteSilenced(valueName, answer);
    return answer;
}

UiServices::Button MessageBoxCheck(QWidget* parent, const QString& text, const QString& key,
                                   UiServices::Buttons buttons, UiServices::Button defaultAnswer) {
    return MessageBoxCheck(parent, AppCaption(), text, GetMessageCheckValueName(key), buttons,
                           defaultAnswer);
}

// Deleting the shared key drops every stored answer at once, so each question shows again.
void ResetSilencedQuestions() {
    util::CSettingsStoreInFile store;
    store.DeleteKey(kSilencedKey);
}

}  // namespace gui::common::dlg
