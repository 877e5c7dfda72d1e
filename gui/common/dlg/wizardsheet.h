#pragma once

// A wizard of pages that move themselves: the sheet shows one page at a time
// with Back, Next, Finish and Cancel, and hands Next, Back and Finish to the
// current page, which sends its controller steps and then jumps to any page
// by index. The buttons a page asks for take effect once the running handler
// has returned, as a posted message would. While a handler runs (a step, a
// whole calibration run pumping messages), Cancel and the close box only ask
// the page to stop; the sheet closes when the handler has returned, so that
// no page is destroyed under its own handler.

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;

namespace gui::common::dlg {

class WizardSheet;

class WizardPage : public QWidget {
    Q_OBJECT
public:
    explicit WizardPage(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return m_caption; }
    WizardSheet* Sheet() const { return m_sheet; }

    // Each time the page becomes the current one.
    virtual void OnSetActive() {}
    // The sheet's buttons; a page moves the sheet itself.
    virtual void OnWizardNext() {}
    virtual void OnWizardBack() {}
    // True lets the sheet close as finished.
    virtual bool OnWizardFinish() { return true; }
    // Cancel or the close box while one of this page's handlers runs.
    virtual void RequestStop() {}
    // Once, when the sheet closes for any reason, before the pages go.
    virtual void OnSheetClosing() {}

private:
    friend class WizardSheet;
    QString m_caption;
    WizardSheet* m_sheet = nullptr;
};

class WizardSheet : public QDialog {
    Q_OBJECT
public:
    // Button bits of SetWizardButtons.
    enum Button { kNone = 0, kBack = 1, kNext = 2, kFinish = 4 };

    explicit WizardSheet(QWidget* parent = nullptr);
    ~WizardSheet() override;

    // Adds a page (the sheet takes it); the first page added is shown first
    // and is activated when the sheet is first shown, unless a page was made
    // active before.
    void AddPage(WizardPage* page);
    int PageCount() const { return static_cast<int>(m_pages.size()); }
    WizardPage* Page(int index) const;
    int ActiveIndex() const { return m_active; }
    WizardPage* ActivePage() const { return Page(m_active); }

    // Queued: acts after the handler that calls it has returned. Finish
    // takes Next's place.
    void SetWizardButtons(int flags);
    // Makes page `index` current at once, its caption the title.
    void SetActivePage(int index);

    // True while a page handler runs (see HandlerScope).
    bool IsHandlerRunning() const { return m_handlerDepth > 0; }
    bool IsClosePending() const { return m_closePending; }

    // Marks a page handler as running for its lifetime: button handlers of
    // a page that send commands or run a whole sequence hold one.
    class HandlerScope {
    public:
        explicit HandlerScope(WizardSheet& sheet);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        WizardSheet& m_sheet;
    };

    // Object names of the buttons, for tests and screenshots.
    static constexpr const char* kBackName = "wizardBack";
    static constexpr const char* kNextName = "wizardNext";
    static constexpr const char* kFinishName = "wizardFinish";
    static constexpr const char* kCancelName = "wizardCancel";

signals:
    // After a Finish the last page accepted.
    void Finished();

public slots:
    void reject() override;
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyButtons(int flags);
    void OnBack();
    void OnNext();
    void OnFinish();
    void LeaveHandler();
    // Tells every page once that the sheet closes.
    void NotifyClosing();

    QStackedWidget* m_stack;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_finish;
    QPushButton* m_cancel;
    std::vector<WizardPage*> m_pages;
    int m_active = -1;
    int m_handlerDepth = 0;
    bool m_activated = false;
    bool m_closePending = false;
    bool m_closed = false;
};

// The read-only box in which a wizard page writes the instruction of its
// current step (object name "guidance").
QPlainTextEdit* NewGuidanceBox(QWidget* parent);

// The picture beside a wizard page's fields: ":/illustrations/<name>.svg",
// drawn at 200 by 120 (object name "illustration").
QLabel* NewIllustration(QWidget* parent, const QString& name);

// Makes a field that only shows a value read-only and look it: it sits on
// the dialog's own background instead of an edit's, and Tab passes it by.
void ShowReadOnly(QLineEdit* edit);

}  // namespace gui::common::dlg
