#pragma once

// Everything that asks the user something and waits for the answer: message
// boxes (captioned "Armdeck"), file dialogs and the questions that may be
// silenced. Windows call Ui(); tests install a scripted implementation, so
// that no modal box ever blocks a test.

#include <QMessageBox>
#include <QString>

class QWidget;

namespace gui::common {

class UiServices {
public:
    using Button = QMessageBox::StandardButton;
    using Buttons = QMessageBox::StandardButtons;

    virtual ~UiServices() = default;

    // A message box captioned `caption` (empty: "Armdeck"); returns the button
    // pressed (Cancel or the escape button when the box is closed).
    virtual Button ShowMessage(QWidget* parent, const QString& text, Buttons buttons,
                               QMessageBox::Icon icon, Button defaultButton,
                               const QString& caption) = 0;
    // As ShowMessage, with a "don't show again" check box; `checked` is the
    // box's state when the dialog ended.
    virtual Button ShowMessageWithCheck(QWidget* parent, const QString& text, Buttons buttons,
                                        QMessageBox::Icon icon, Button defaultButton,
                                        const QString& caption, bool& checked) = 0;
    // Empty when the user cancelled.
    virtual QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    // When a save dialog puts the extension of its selected filter (the one
    // pattern "*.prj" of "Project File(*.prj)") on the name typed. A filter
    // of all files, or of several patterns, puts none.
    enum class Extension {
        // Unless the name ends in it, or in the extension of another of the
        // dialog's filters, in any case: "line.v2" is saved as "line.v2.prj".
        kUnlessNameEnds,
        // Unless the path holds it anywhere, with its dot and in its case:
        // "history.alr.old" is saved as typed, "history.ALR" gets ".alr".
        kUnlessPathHolds,
    };

    // The name of a file to write. The dialog itself adds the extension, as
    // `extension` says, before it asks whether to replace an existing file:
    // the name it asks about is the name returned, and the caller writes
    // that name unchanged.
    virtual QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter, Extension extension) = 0;
};

// The process's services: the installed ones, else the real dialogs.
UiServices& Ui();
// Installs `services` (not owned); nullptr goes back to the real dialogs.
void SetUiServices(UiServices* services);

// The program's name, the caption of every message box.
QString AppCaption();

// Shorthands over Ui().ShowMessage with the caption "Armdeck".
UiServices::Button Message(QWidget* parent, const QString& text,
                           UiServices::Buttons buttons = QMessageBox::Ok,
                           QMessageBox::Icon icon = QMessageBox::Information,
                           UiServices::Button defaultButton = QMessageBox::NoButton);
UiServices::Button ErrorMessage(QWidget* parent, const QString& text);

}  // namespace gui::common
