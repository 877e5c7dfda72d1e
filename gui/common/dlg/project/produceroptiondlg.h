#pragma once

// The options sheet of the project window: the "System" page (tray,
// start-up dialog, the hidden I/O refresh rate) and the "Program" page (the
// program editor's font size, tab size and editing aids). It edits the
// application settings in memory; they reach the file when the program
// ends. Only one sheet is open at a time.

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QDialogButtonBox;
class QTabWidget;

namespace gui::common::widget {
class CNumberEdit2;
}

namespace gui::common::dlg {

class CProducerOptionSystem : public QWidget {
    Q_OBJECT

public:
    explicit CProducerOptionSystem(QWidget* parent = nullptr);
    void OnOK();
    bool WasShown() const { return m_shown; }

    QCheckBox* TaskTray() const { return m_taskTray; }
    QCheckBox* StartWnd() const { return m_startWnd; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QCheckBox* m_taskTray;
    QCheckBox* m_startWnd;
    widget::CNumberEdit2* m_refreshRate;
    bool m_shown = false;
};

class CProducerOptionPgm : public QWidget {
    Q_OBJECT

public:
    explicit CProducerOptionPgm(QWidget* parent = nullptr);
    void OnOK();
    bool WasShown() const { return m_shown; }

    widget::CNumberEdit2* FontSize() const { return m_fontSize; }
    widget::CNumberEdit2* TabSize() const { return m_tabSize; }
    QCheckBox* ReplaceEmptyLines() const { return m_replaceEmptyLines; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    widget::CNumberEdit2* m_fontSize;
    widget::CNumberEdit2* m_tabSize;
    QCheckBox* m_autoIndent;
    QCheckBox* m_autoBlockEnd;
    QCheckBox* m_completeWord;
    QCheckBox* m_syntaxTip;
    QCheckBox* m_variableTooltip;
    QCheckBox* m_replaceEmptyLines;
    bool m_shown = false;
};

class CProducerOptionDlg : public QDialog {
    Q_OBJECT

public:
    // exec() answer when another sheet was open and only brought forward.
    static constexpr int kOtherSheetActivated = 3;

    explicit CProducerOptionDlg(QWidget* parent);
    ~CProducerOptionDlg() override;

    // The open sheet, nullptr when none.
    static CProducerOptionDlg* OptionSheet();
    // Runs a new sheet modally, or brings the open one forward.
    static int Open(QWidget* parent);

    int exec() override;
    void accept() override;

    CProducerOptionSystem* SystemPage() const { return m_system; }
    CProducerOptionPgm* ProgramPage() const { return m_program; }
    QTabWidget* Pages() const { return m_pages; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTabWidget* m_pages;
    CProducerOptionSystem* m_system;
    CProducerOptionPgm* m_program;
};

}  // namespace gui::common::dlg
