/*
 * Implements the base dock pane: the constructor allows it to close, move and float in every dock
 * area, and refits it each time it starts floating. Host and GetTargetDoc look up the controller
 * window from the widget tree on every call. CreatePaneToolBar turns a table of buttons into
 * commands of the lazily made CommandTable. Their run handlers call the virtual OnToolCommand and
 * then refresh every command through UpdateToolCommand. SetPaneContent stacks toolbar, header and
 * content in one zero-margin column.
 */
#include "gui/common/panel/qvndockablepane.h"

#include "gui/common/appicons.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/panel/panehost.h"
#include "util/appinifile.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

namespace gui::common::panel {

CQvnDockablePane::CQvnDockablePane(const QString& title, QWidget* parent)
    : MessageWindow<QDockWidget>(title, parent) {
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::AllDockWidgetAreas);
    // Fitted once the dock layout has let go of the pane.
    connect(this, &QDockWidget::topLevelChanged, this, [this](bool floating) {
        // Only the change to floating refits; docking back leaves the size to the dock layout.
        if (floating)
            QMetaObject::invokeMethod(
                this, [this] { FitToContent(); }, Qt::QueuedConnection);
    });
}

CQvnDockablePane::~CQvnDockablePane() = default;

// Looked up anew on each call, so the answer follows the pane when it is re-docked, tabbed or
// floated.
IFPaneHost* CQvnDockablePane::Host() const {
    return FindPaneHost(this);
}

std::shared_ptr<core::IFTargetDoc> CQvnDockablePane::GetTargetDoc() const {
    IFPaneHost* host = Host();
    return host ? host->GetTargetDoc() : nullptr;
}

bool CQvnDockablePane::ShowTextLabels() const {
    // Without settings from SetAppSettings the application-wide instance answers; any non-zero
    // option value means labels.
    util::CAppIniFile& settings = m_settings ? *m_settings : util::CAppIniFile::GetInstance();
    return settings.GetShowTextLabels() != 0;
}

QSize CQvnDockablePane::sizeHint() const {
    // The default-constructed, invalid QSize falls back to the dock widget's own hint.
    return m_initialSize.isValid() ? m_initialSize : MessageWindow<QDockWidget>::sizeHint();
}

CommandTable& CQvnDockablePane::Commands() {
    // Created on the first call and kept; every later call returns the same table, so all toolbars
    // and callers share one set of commands.
    if (!m_commands)
        m_commands = new CommandTable(this);
    return *m_commands;
}

QToolBar* CQvnDockablePane::CreatePaneToolBar(int controlId, std::span<const ToolButton> buttons,
                                              const QString& windowText, bool alwaysLabels) {
    auto* toolBar = new QToolBar(windowText, this);
    // The id keeps object names distinct, e.g. controlId 5 gives "PaneToolBar5".
    toolBar->setObjectName(QStringLiteral("PaneToolBar%1").arg(controlId));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setIconSize(QSize(16, 16));
    for (const ToolButton& button : buttons) {
        // Copied so the lambdas capture the number, not a reference into the caller's button
        // table.
        const int command = button.command;
        QAction* action = Commands().Add(
            command, QCoreApplication::translate("CQvnDockablePane", button.text),
            [this, command] {
                OnToolCommand(command);
                // The tool bar shows the command's effect at once.
                Commands().UpdateAll();
            },
            [this, command](QAction& a) { UpdateToolCommand(command, a); }, button.checkable);
        // The theme icon first, else the style's standard pixmap for the button.
        action->setIcon(ThemedIcon(button.themeIcon, "", style()->standardIcon(button.lastResort)));
        action->setToolTip(action->text());
        action->setStatusTip(action->text());
        toolBar->addAction(action);
    }
    // Only the last toolbar made is remembered; SetPaneContent, FitFloatingHeight and the label
    // updates use this one.
    m_toolBar = toolBar;
    m_alwaysLabels = alwaysLabels;
    ApplyToolBarLabels();
    return toolBar;
}

void CQvnDockablePane::SetPaneContent(QWidget* content, QWidget* header) {
    // The holder and its layout are made on the first call and reused; later calls only re-arrange
    // widgets.
    if (!m_holder) {
        m_holder = new QWidget(this);
        m_layout = new QVBoxLayout(m_holder);
        m_layout->setContentsMargins(0, 0, 0, 0);
        m_layout->setSpacing(0);
        setWidget(m_holder);
    }
    // Deleting a layout item leaves its widget alive and parented to the holder, so old content
    // survives until its owner deletes it.
    while (QLayoutItem* item = m_layout->takeAt(0))
        delete item;
    if (m_toolBar)
        m_layout->addWidget(m_toolBar);
    if (header)
        m_layout->addWidget(header);
    if (content)
        m_layout->addWidget(content, 1);
}

void CQvnDockablePane::HostForm(QWidget* form, QWidget* current) {
    // deleteLater rather than delete, since the old form may still be handling an event; passing
    // the same form again keeps it.
    if (current && current != form)
        current->deleteLater();
    SetPaneContent(form);
    FitToContent();
}

QLabel* CQvnDockablePane::NewHeaderLine(const QFont& font) {
    auto* header = new QLabel;
    header->setFont(font);
    header->setTextInteractionFlags(Qt::TextSelectableByMouse);
    header->setContentsMargins(4, 2, 4, 2);
    return header;
}

void CQvnDockablePane::FitFloatingHeight(int contentHeight) {
    if (!isFloating())
        return;
    const int toolBarHeight = m_toolBar ? m_toolBar->sizeHint().height() : 0;
    // Chrome is what the dock adds around its widget, e.g. pane 300 tall with widget 270 gives 30;
    // with toolbar 26 and content 120 the pane becomes 176.
    const int chrome = widget() ? height() - widget()->height() : 0;
    resize(width(), chrome + toolBarHeight + contentHeight);
}

void CQvnDockablePane::ApplyToolBarLabels() {
    if (!m_toolBar)
        return;
    m_toolBar->setToolButtonStyle(m_alwaysLabels || ShowTextLabels() ? Qt::ToolButtonTextBesideIcon
                                                                     : Qt::ToolButtonIconOnly);
}

void CQvnDockablePane::OnToolCommand(int /*command*/) {}

void CQvnDockablePane::UpdateToolCommand(int /*command*/, QAction& action) {
    // Every command stays disabled until a subclass overrides this.
    action.setEnabled(false);
}

bool CQvnDockablePane::OnWindowMessage(platform::WindowMessage& message) {
    // Any other message, or this one on a pane without a toolbar, is left unhandled.
    if (message.message() != frame::msg::kTextLabelsChanged || !m_toolBar)
        return false;
    ApplyToolBarLabels();
    OnToolBarLookChanged();
    message.setResult(0);
    return true;
}

}  // namespace gui::common::panel
