#pragma once

// The box watcher of the journeys: records every message box (modal or
// not), question, modal dialog and modeless dialog the program shows (title, text, buttons) and
// answers each one from inside its own event loop, as the user would, by a click on the button the
// journey named. A box the journey did not expect fails the journey and is closed with Escape, so
// that nothing hangs.
//
//   journey.Boxes().Answer("Exit without saving", QMessageBox::No);
//   journey.Boxes().Answer("Delete", "&Yes");
//   journey.Boxes().Drive("DataTransferDialog", [](QDialog& d) { ... clicks ... });
//
// A window that only tells the program is at work (a wait) is no box. With
// JOURNEY_TRACE set in the environment each box is printed as it shows.

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace testsupport {

class BoxWatcher : public QObject {
    Q_OBJECT

public:
    struct Shown {
        QString title;
        // A message box's text, else the texts of the dialog's labels.
        QString text;
        QStringList buttons;
        QString objectName;
        QString className;
        // The button the watcher clicked (empty: the dialog was driven, or
        // closed as unexpected).
        QString answered;
        // Announced with Expect(): the journey works with it itself.
        bool leftToJourney = false;
    };

    BoxWatcher();
    // Unused answers fail the journey.
    ~BoxWatcher() override;

    // The next box whose text, title or object name contains `match` (empty:
    // any box) is answered by a click on `button`: a standard button, or the
    // button of that text ("&" marks ignored).
    void Answer(const QString& match, QMessageBox::StandardButton button);
    void Answer(const QString& match, const QString& buttonText);
    // The next dialog that matches is handed to `drive`, which acts on it with
    // real input and ends it.
    void Drive(const QString& match, std::function<void(QDialog&)> drive);
    // The next dialog that matches (one the program leaves open beside its
    // window, a wizard, say) is the journey's to work with as it goes on.
    void Expect(const QString& match);

    // When a window that matches shows (modal or not; a wait dialog, say),
    // `act` runs on it once its loop runs, as the user acting on it then.
    // It is not a box: it neither fails nor counts.
    void WhenShown(const QString& match, std::function<void(QWidget&)> act);

    // Every box shown so far, in order.
    const std::vector<Shown>& All() const { return m_shown; }
    // The modeless dialogs that showed unannounced (wizards, tool
    // dialogs): the journey works with them; they are not answered, and
    // the journey fails at its end for each one it never looked for by name
    // (FindWindow, WaitForWindow).
    const std::vector<Shown>& Windows() const { return m_windows; }
    // Their texts, but for the dialogs left to the journey.
    QStringList Texts() const;
    // Answers not used yet.
    int Pending() const;
    // Waits (pumping) until every answer has been used, for at most
    // `timeoutMs`; false when one stays unused.
    bool WaitAllAnswered(int timeoutMs = 10000) const;
    void Clear();
    // Forgets the boxes shown so far (the answers stay).
    void ClearShown() {
        ++m_clears;
        m_shown.clear();
        m_windows.clear();
    }
    // Each box's layout is checked when it is answered (on by default).
    void SetCheckLayout(bool on) { m_checkLayout = on; }
    // Quiet: every box is answered No where it has No, else closed with
    // Escape, and nothing fails (the journey's own clean-up).
    void SetQuiet(bool on) { m_quiet = on; }
    // Fails the journey for each answer not used yet, and forgets them.
    void ExpectAllUsed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WhenLoopRuns(QWidget* window, int levelAtShow, int tries, std::function<void()> act);
    struct Expected {
        QString match;
        QMessageBox::StandardButton standard = QMessageBox::NoButton;
        QString buttonText;
        std::function<void(QDialog&)> drive;
        bool used = false;
        bool leave = false;
    };

    void OnShown(QDialog* dialog);
    bool OnWindowShown(QWidget* window);
    void Act(QPointer<QDialog> dialog, std::size_t shownIndex, int expected);

    struct Watch {
        QString match;
        std::function<void(QWidget&)> act;
    };

    std::vector<Expected> m_expected;
    std::vector<Watch> m_watches;
    std::vector<Shown> m_shown;
    std::vector<Shown> m_windows;
    // Counts the times m_shown was emptied: a box answered after it has no
    // place left to record its answer.
    int m_clears = 0;
    bool m_checkLayout = true;
    bool m_quiet = false;
};

}  // namespace testsupport
