/*
 * Builds a dialog with an "Initialize All" button and one button per data kind, and sends the
 * chosen kind to the controller. Every button goes through InitializeKind to the free function
 * InitializeControllerData, which asks the user, runs the initialise command with the kind keyword
 * as its "type" parameter, and reports how it went. After a success the dialog calls the reload
 * callback with the same keyword. The dialog keeps the document and controller window it was built
 * for: failures are shown over that window, while the question and the success notice appear over
 * the dialog itself.
 */
#include "gui/zan/dlg/maintenance/zaninitializedialog.h"

#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

constexpr std::uint32_t kInitialize = 0x3000;

// Pairs a translatable button label with the kind keyword. The keyword is both sent to the
// controller and used in the button's object name.
struct KindButton {
    const char* text;
    const char* kind;
};
// Table order is grid order: entry i lands at row i / 3, column i % 3. For example, "Point Name"
// (index 4) sits at row 1, column 1, and the eleven entries fill four rows, the last of which
// holds two.
constexpr KindButton kKinds[] = {
    {QT_TRANSLATE_NOOP("gui::zan::dlg::CZanInitializeDialog", "Parameter"), "PRM"},
    {QT_TRANSLATE_NOOP("gui::zan::dlg::CZanInitializeDialog", "Program"), "PGM"},
    {QT_TRANSLATE_NOOP("gui::zan::dlg::CZanInitializeDialog", "Point"), "PNT"},
    {QT_TRANSLATE_NOOP("gui::zan::dlg::CZanInitializeDialog", "Point Comment"), "PCM"},
    {QT_TRANSLATE_NOOP("gui::zan::dlg::CZanInitializeDialog", "Point Name"), "PNM"},
    {QT_TRANSLATE_NOOP("gui::zan::dlg::CZanInitializeDialog", "Shift"), "SFT"},
    {QT_TRANSLATE_NOOP("gui::zan::dlg::CZanInitializeDialog", "Hand"), "HND"},
    {QT_TRANSLATE_NOOP("gui::zan::dlg::CZanInitializeDialog", "Pallet"), "PLT"},
    {QT_TRANSLATE_NOOP("gui::zan::dlg::CZanInitializeDialog", "IO Name"), "ION"},
    {QT_TRANSLATE_NOOP("gui::zan::dlg::CZanInitializeDialog", "Area Check Output"), "ACO"},
    {QT_TRANSLATE_NOOP("gui::zan::dlg::CZanInitializeDialog", "General Ethernet Port"), "GEP"},
};

}  // namespace

CZanInitializeDialog::CZanInitializeDialog(std::shared_ptr<core::IFTargetDoc> document,
                                           QWidget* window,
                                           std::function<void(const QString&)> reloadDataWindows)
    : QDialog(window),
      m_document(std::move(document)),
      m_window(window),
      m_reloadDataWindows(std::move(reloadDataWindows)) {
    setObjectName(QStringLiteral("initializeDialog"));
    setWindowTitle(tr("Initialize"));
    // Each button is named "init" plus its keyword, for example "initPNT". The click lambda
    // captures the keyword by value, so it stays valid after the constructor returns. Turning off
    // auto-default stops a focused button from becoming the default that Enter presses.
    auto addButton = [this](const QString& text, const QString& kind) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QStringLiteral("init") + kind);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, kind] { InitializeKind(kind); });
        return button;
    };
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(addButton(tr("Initialize All"), QStringLiteral("ALL")));
    auto* grid = new QGridLayout;
    int index = 0;
    for (const KindButton& kind : kKinds) {
        // tr() translates at run time the label that QT_TRANSLATE_NOOP only marked. The marking
        // context is this class's name, so the lookup finds it.
        grid->addWidget(addButton(tr(kind.text), QLatin1String(kind.kind)), index / 3, index % 3);
        ++index;
    }
    layout->addLayout(grid);
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
}

// Shared with the alarm history dialog, which passes "LOG". The question is shown over `parent`,
// but a command failure is shown over `window`.
bool InitializeControllerData(QWidget* parent, const std::shared_ptr<core::IFTargetDoc>& document,
                              const QPointer<QWidget>& window, const QString& kind) {
    // No is the default button. Any answer other than Yes, including closing the box, returns
    // false before anything is sent.
    if (common::Ui().ShowMessage(
            parent,
            QCoreApplication::translate(
                "gui::zan::dlg::CZanInitializeDialog",
                "Initialized data cannot be recovered.\nInitialize the selected data?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No,
            QString()) != QMessageBox::Yes)
        return false;
    // Guards against `parent` being destroyed while the command runs. The success notice is shown
    // only if `parent` still exists.
    QPointer<QWidget> owner(parent);
    const auto command = core::CreateCommand(kInitialize);
    command->Param(QStringLiteral("type")) = kind;
    const rc::Result result = document->ExecuteCommand(command);
    // On failure nothing else happens and no reload is requested.
    if (result != rc::kOk) {
        common::ShowResultMessage(window, result);
        return false;
    }
    if (owner)
        common::Ui().ShowMessage(
            owner,
            QCoreApplication::translate("gui::zan::dlg::CZanInitializeDialog",
                                        "Memory initialization completed successfully."),
            QMessageBox::Ok, QMessageBox::Information, QMessageBox::NoButton, QString());
    return true;
}

bool CZanInitializeDialog::InitializeKind(const QString& kind) {
    // The question box and the command run while this dialog may be destroyed. The reload callback
    // runs only if the dialog survived and a callback was given.
    QPointer<CZanInitializeDialog> self(this);
    if (!InitializeControllerData(this, m_document, m_window, kind))
        return false;
    if (self && m_reloadDataWindows)
        m_reloadDataWindows(kind);
    return true;
}

}  // namespace gui::zan::dlg
