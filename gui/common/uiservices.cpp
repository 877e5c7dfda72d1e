/*
 * Gives the program one place to ask the user things: Ui() returns the services installed with
 * SetUiServices, else a function-local DialogUiServices that shows real Qt dialogs. Message boxes
 * go through GuardedBox, which wraps QMessageBox in GuardedDialog, picks the answer a box gives
 * when it ends without a press, and lays out long unbroken text with break points while copies
 * keep the text as given. Save names come from a guarded SaveFileDialog, and open names straight
 * from QFileDialog. Message and ErrorMessage pass an empty caption, which GuardedBox turns into
 * AppCaption.
 */
#include "gui/common/uiservices.h"

#include "gui/common/breakpoints.h"
#include "gui/common/dlg/savefiledialog.h"
#include "gui/common/guardeddialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QPointer>

namespace gui::common {
namespace {

// What a box answers when it goes without a button pressed: the button that
// Escape presses.
UiServices::Button CancelAnswer(UiServices::Buttons buttons) {
    // The order sets the preference: Yes|No|Cancel answers Cancel, and Yes|No answers No.
    for (auto button :
         {QMessageBox::Cancel, QMessageBox::Close, QMessageBox::Abort, QMessageBox::No})
        if (buttons.testFlag(button))
            return button;
    // Exact equality: Ok alone answers Ok, while Ok|Help matches nothing above and answers
    // NoButton.
    if (buttons == QMessageBox::Ok)
        return QMessageBox::Ok;
    return QMessageBox::NoButton;
}

// A message box whose parent may go while it waits (see GuardedDialog); it
// then answers as if cancelled.
class GuardedBox : public GuardedDialog<QMessageBox> {
public:
    // m_cancel is worked out from the buttons here, so Answer has the unanswered result ready
    // before the box runs.
    GuardedBox(QWidget* parent, const QString& text, UiServices::Buttons buttons,
               QMessageBox::Icon icon, UiServices::Button defaultButton, const QString& caption)
        : GuardedDialog<QMessageBox>(icon, caption.isEmpty() ? AppCaption() : caption, text,
                                     buttons, parent),
          m_cancel(CancelAnswer(buttons)) {
        // NoButton leaves the choice of default to QMessageBox itself.
        if (defaultButton != QMessageBox::NoButton)
            get()->setDefaultButton(defaultButton);
        // A path the box names shows whole, over several lines where it is
        // long; what the user copies of it is the path as it is.
        const QFontMetrics metrics = get()->fontMetrics();
        // The text and the copy hook are replaced only when break points were added, so text with
        // no long run keeps the box's ordinary copy behaviour.
        const QString shown = WithBreakPoints(text, metrics, LongestUnbrokenRun(metrics));
        if (shown != text) {
            get()->setText(shown);
            CopyWithoutBreakPoints(*get(), shown);
        }
    }

    // Exec's int result, or m_cancel when the box goes unanswered, is cast back to a standard
    // button.
    UiServices::Button Answer() { return UiServices::Button(Exec(m_cancel)); }

private:
    UiServices::Button m_cancel;
};

class DialogUiServices : public UiServices {
    Q_DECLARE_TR_FUNCTIONS(gui::common::UiServices)

public:
    Button ShowMessage(QWidget* parent, const QString& text, Buttons buttons,
                       QMessageBox::Icon icon, Button defaultButton,
                       const QString& caption) override {
        // Lives on the stack; Answer blocks until the box ends.
        GuardedBox box(parent, text, buttons, icon, defaultButton, caption);
        return box.Answer();
    }

    Button ShowMessageWithCheck(QWidget* parent, const QString& text, Buttons buttons,
                                QMessageBox::Icon icon, Button defaultButton,
                                const QString& caption, bool& checked) override {
        GuardedBox box(parent, text, buttons, icon, defaultButton, caption);
        // The box owns the check box, so a QPointer lets the read below see that it went with the
        // box instead of reading a deleted widget.
        const QPointer<QCheckBox> check =
            new QCheckBox(tr("In the future, do not show this message."), box.get());
        box->setCheckBox(check);
        const Button answer = box.Answer();
        // A box that went with its parent was not answered: nothing is silenced.
        checked = box.Alive() && check && check->isChecked();
        return answer;
    }

    // Not guarded; QFileDialog returns an empty string on cancel.
    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }

    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter, Extension extension) override {
        GuardedDialog<dlg::SaveFileDialog> dialog(parent, caption, dir, filter, extension);
        // Any result other than Accepted returns an empty name.
        if (dialog.Exec() != QDialog::Accepted)
            return {};
        // value(0) gives an empty string when nothing is selected.
        return dialog->selectedFiles().value(0);
    }
};

// Not owned; whoever installs it must keep it alive until it is replaced or reset.
UiServices* g_installed = nullptr;

}  // namespace

UiServices& Ui() {
    // Built on first call and kept for the process; used only while nothing is installed.
    static DialogUiServices dialogs;
    return g_installed ? *g_installed : dialogs;
}

void SetUiServices(UiServices* services) {
    g_installed = services;
}

QString AppCaption() {
    return QStringLiteral("Armdeck");
}

UiServices::Button Message(QWidget* parent, const QString& text, UiServices::Buttons buttons,
                           QMessageBox::Icon icon, UiServices::Button defaultButton) {
    // The empty caption makes GuardedBox use AppCaption.
    return Ui().ShowMessage(parent, text, buttons, icon, defaultButton, {});
}

UiServices::Button ErrorMessage(QWidget* parent, const QString& text) {
    // With Ok as the only button, a box closed without a press answers Ok.
    return Message(parent, text, QMessageBox::Ok, QMessageBox::Critical);
}

}  // namespace gui::common
