#include "gui/zan/dlg/maintenance/zaninitializedialog.h"

#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/resultmessage.h"
#include "gui/common/uiservices.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace gui::zan::dlg {

namespace {

constexpr std::uint32_t kInitialize = 0x3000;

struct KindButton {
    const char* text;
    const char* kind;
};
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

bool CZanInitializeDialog::InitializeKind(const QString& kind) {
    if (common::Ui().ShowMessage(
            this, tr("Initialized data cannot be recovered.\nInitialize the selected data?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No,
            QString()) != QMessageBox::Yes)
        return false;
    QPointer<CZanInitializeDialog> self(this);
    const auto command = core::CreateCommand(kInitialize);
    command->Param(QStringLiteral("type")) = kind;
    const rc::Result result = m_document->ExecuteCommand(command);
    if (result != rc::kOk) {
        common::ShowResultMessage(m_window, result);
        return false;
    }
    if (!self)
        return true;
    common::Ui().ShowMessage(this, tr("Memory initialization completed successfully."),
                             QMessageBox::Ok, QMessageBox::Information, QMessageBox::NoButton,
                             QString());
    if (m_reloadDataWindows)
        m_reloadDataWindows(kind);
    return true;
}

}  // namespace gui::zan::dlg
