#pragma once

// The base of every docking pane of a controller window. A pane reaches its
// controller window (and through it the document) by walking up its
// parents, so the same code works docked, tabbed and floating.
//
// A pane with a toolbar keeps the toolbar inside itself, above its content.
// The toolbar's actions belong to the pane: their handlers and update
// functions are the pane's, and the updates run on the pane's idle timer.
// Whether the buttons show text labels follows the application setting;
// 0x800C from the controller window applies it again.

#include "gui/common/messagewindow.h"

#include <QDockWidget>
#include <QStyle>

#include <cstdint>
#include <memory>
#include <span>

class QLabel;
class QToolBar;
class QVBoxLayout;

namespace core {
class IFTargetDoc;
}
namespace util {
class CAppIniFile;
}

namespace gui::common {
class CommandTable;
}

namespace gui::common::panel {

class IFPaneHost;

class CQvnDockablePane : public MessageWindow<QDockWidget> {
    Q_OBJECT

public:
    // A button of a pane's toolbar.
    struct ToolButton {
        int command;
        const char* text;                   // untranslated, context "CQvnDockablePane"
        const char* themeIcon;              // freedesktop name
        QStyle::StandardPixmap lastResort;  // without that icon in the theme
        bool checkable = false;
    };

    explicit CQvnDockablePane(const QString& title, QWidget* parent = nullptr);
    ~CQvnDockablePane() override;

    // The controller window holding the pane; null while it has none.
    IFPaneHost* Host() const;
    // The controller's document; empty without a controller window.
    std::shared_ptr<core::IFTargetDoc> GetTargetDoc() const;

    // The settings whose text-label option the toolbar follows; null: the
    // program's own.
    void SetAppSettings(util::CAppIniFile* settings) { m_settings = settings; }
    bool ShowTextLabels() const;

    QToolBar* ToolBar() const { return m_toolBar; }

    // Floating on its own, a pane that hosts a form takes the height of its
    // toolbar plus the form's content; the base hosts none. Runs also when
    // the user floats the pane.
    virtual void FitToContent() {}

    // The size the pane asks for when it is first docked or floated; none:
    // its content's.
    void SetInitialSize(QSize size) { m_initialSize = size; }
    QSize sizeHint() const override;
    // The pane's commands; made on first use.
    CommandTable& Commands();

protected:
    // Makes the pane's toolbar: its buttons are commands of the pane, their
    // labels shown as the application setting says (always with
    // `alwaysLabels`). `windowText` names the toolbar.
    QToolBar* CreatePaneToolBar(int controlId, std::span<const ToolButton> buttons,
                                const QString& windowText, bool alwaysLabels = false);
    // Puts the toolbar (if any) at the top, then `header` (if any), then
    // `content` over the rest.
    void SetPaneContent(QWidget* content, QWidget* header = nullptr);
    // A read-only header line above a list, in the list's font.
    static QLabel* NewHeaderLine(const QFont& font);
    // Puts `form` (owned by the pane) under the toolbar in place of
    // `current`, which goes.
    void HostForm(QWidget* form, QWidget* current);
    // When the pane floats on its own, gives it the height of its toolbar
    // plus `contentHeight`, keeping its width.
    void FitFloatingHeight(int contentHeight);
    // Applies the text-label option to the toolbar again.
    void ApplyToolBarLabels();

    // A toolbar command was chosen. The base has no handler.
    virtual void OnToolCommand(int command);
    // Sets a toolbar command's state; the base disables the commands it
    // has no handler for.
    virtual void UpdateToolCommand(int command, QAction& action);
    // After 0x800C re-applied the labels.
    virtual void OnToolBarLookChanged() {}

    bool OnWindowMessage(platform::WindowMessage& message) override;

private:
    util::CAppIniFile* m_settings = nullptr;
    QToolBar* m_toolBar = nullptr;
    QWidget* m_holder = nullptr;
    QVBoxLayout* m_layout = nullptr;
    bool m_alwaysLabels = false;
    QSize m_initialSize;
    CommandTable* m_commands = nullptr;
};

}  // namespace gui::common::panel
