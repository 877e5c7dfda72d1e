#include "gui/common/uiservices.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>

namespace gui::common {
namespace {

class DialogUiServices : public UiServices {
    Q_DECLARE_TR_FUNCTIONS(gui::common::UiServices)

public:
    Button ShowMessage(QWidget* parent, const QString& text, Buttons buttons,
                       QMessageBox::Icon icon, Button defaultButton,
                       const QString& caption) override {
        QMessageBox box(icon, caption.isEmpty() ? AppCaption() : caption, text, buttons, parent);
        if (defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(defaultButton);
        return Button(box.exec());
    }

    Button ShowMessageWithCheck(QWidget* parent, const QString& text, Buttons buttons,
                                QMessageBox::Icon icon, Button defaultButton,
                                const QString& caption, bool& checked) override {
        QMessageBox box(icon, caption.isEmpty() ? AppCaption() : caption, text, buttons, parent);
        if (defaultButton != QMessageBox::NoButton)
            box.setDefaultButton(defaultButton);
        auto* check = new QCheckBox(tr("In the future, do not show this message."), &box);
        box.setCheckBox(check);
        const auto answer = Button(box.exec());
        checked = check->isChecked();
        return answer;
    }

    QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }

    QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    }
};

UiServices* g_installed = nullptr;

}  // namespace

UiServices& Ui() {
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
    return Ui().ShowMessage(parent, text, buttons, icon, defaultButton, {});
}

UiServices::Button ErrorMessage(QWidget* parent, const QString& text) {
    return Message(parent, text, QMessageBox::Ok, QMessageBox::Critical);
}

}  // namespace gui::common
