#pragma once

// User-interface services for widget tests: every box and file dialog is
// recorded and answered from a script, without showing anything.

#include "gui/common/uiservices.h"

#include <deque>
#include <vector>

namespace testgui {

class ScriptedUiServices : public gui::common::UiServices {
public:
    struct Shown {
        QString text;
        QString caption;
        Buttons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        bool withCheck = false;
    };

    // The answer of the next box (with the check box ticked or not). Without
    // a queued answer a box answers its default button, else Ok.
    void QueueAnswer(Button answer, bool checked = false);
    // The path the next file dialog returns (empty: cancelled), as the
    // dialog returns it: a save dialog's extension is not added here.
    void QueueFile(const QString& path);

    const std::vector<Shown>& Boxes() const { return m_shown; }
    std::vector<QString> Texts() const;
    int FileDialogs() const { return m_fileDialogs; }
    // The filter each save dialog was given, in order: the extension of
    // the entry it starts with is the one it adds.
    const std::vector<QString>& SaveFilters() const { return m_saveFilters; }
    void Clear();

    Button ShowMessage(QWidget* parent, const QString& text, Buttons buttons,
                       QMessageBox::Icon icon, Button defaultButton,
                       const QString& caption) override;
    Button ShowMessageWithCheck(QWidget* parent, const QString& text, Buttons buttons,
                                QMessageBox::Icon icon, Button defaultButton,
                                const QString& caption, bool& checked) override;
    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, Extension extension) override;

private:
    Button Answer(Button defaultButton, bool& checked);

    struct Scripted {
        Button answer;
        bool checked;
    };
    std::deque<Scripted> m_answers;
    std::deque<QString> m_files;
    std::vector<Shown> m_shown;
    std::vector<QString> m_saveFilters;
    int m_fileDialogs = 0;
};

// Installs a ScriptedUiServices for its lifetime.
class ScopedUiServices {
public:
    ScopedUiServices();
    ~ScopedUiServices();
    ScriptedUiServices& operator*() { return m_services; }
    ScriptedUiServices* operator->() { return &m_services; }

private:
    ScriptedUiServices m_services;
};

}  // namespace testgui
