/*
 * Scripted UI services record each message box and each file dialog, then answer them from
 * first-in-first-out queues filled beforehand. Message boxes use the answer queue and file dialogs
 * use the path queue. Clear empties the queues, the records and the dialog counter.
 * ScopedUiServices installs its instance in its constructor and sets the services to null in its
 * destructor, so a nested scope leaves none installed when it ends.
 */
#include "tests/gui/harness/scripteduiservices.h"

namespace testgui {

void ScriptedUiServices::QueueAnswer(Button answer, bool checked) {
    m_answers.push_back({answer, checked});
}

void ScriptedUiServices::QueueFile(const QString& path) {
    m_files.push_back(path);
}

std::vector<QString> ScriptedUiServices::Texts() const {
    std::vector<QString> texts;
    for (const Shown& box : m_shown)
        texts.push_back(box.text);
    return texts;
}

void ScriptedUiServices::Clear() {
    m_answers.clear();
    m_files.clear();
    m_shown.clear();
    m_saveFilters.clear();
    m_fileDialogs = 0;
}

// The check state is reset to false first. With an empty queue, a box answers its default button,
// or Ok when the default is NoButton; for example, a default of Yes returns Yes.
ScriptedUiServices::Button ScriptedUiServices::Answer(Button defaultButton, bool& checked) {
    checked = false;
    if (m_answers.empty())
        return defaultButton != QMessageBox::NoButton ? defaultButton : QMessageBox::Ok;
    const Scripted next = m_answers.front();
    m_answers.pop_front();
    checked = next.checked;
    return next.answer;
}

ScriptedUiServices::Button ScriptedUiServices::ShowMessage(QWidget*, const QString& text,
                                                           Buttons buttons, QMessageBox::Icon icon,
                                                           Button defaultButton,
                                                           const QString& caption) {
    // Plain boxes are recorded without a check box, and any queued check state is dropped.
    m_shown.push_back({text, caption, buttons, icon, false});
    bool checked = false;
    return Answer(defaultButton, checked);
}

ScriptedUiServices::Button ScriptedUiServices::ShowMessageWithCheck(
    QWidget*, const QString& text, Buttons buttons, QMessageBox::Icon icon, Button defaultButton,
    const QString& caption, bool& checked) {
    m_shown.push_back({text, caption, buttons, icon, true});
    return Answer(defaultButton, checked);
}

QString ScriptedUiServices::GetOpenFileName(QWidget*, const QString&, const QString&,
                                            const QString&) {
    ++m_fileDialogs;
    if (m_files.empty())
        return {};
    const QString path = m_files.front();
    m_files.pop_front();
    return path;
}

QString ScriptedUiServices::GetSaveFileName(QWidget* parent, const QString& caption,
                                            const QString& dir, const QString& filter, Extension) {
    // After recording the filter, the save dialog uses the open dialog's queue and counter, so it
    // consumes a queued path and counts in FileDialogs.
    m_saveFilters.push_back(filter);
    return GetOpenFileName(parent, caption, dir, filter);
}

ScopedUiServices::ScopedUiServices() {
    gui::common::SetUiServices(&m_services);
}

ScopedUiServices::~ScopedUiServices() {
    gui::common::SetUiServices(nullptr);
}

}  // namespace testgui
