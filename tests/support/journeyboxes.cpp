/*
 * Watches every window the application shows and answers its dialogs as a user would, from inside
 * each dialog's own event loop. An application-wide event filter sees each Show: a top-level
 * window that a WhenShown watch matches is handed to that watch, and any other dialog that is not
 * a wait dialog goes to OnShown. OnShown takes the first unused queued answer that matches and
 * records the box in m_shown; an unannounced modeless dialog that is not a message box is filed in
 * m_windows instead. For a recorded box, OnShown schedules Act through WhenLoopRuns, and Act
 * clicks the named button, hands the dialog to a drive function, leaves it open, or fails the
 * journey and closes it. m_clears lets a late Act tell that the record it was scheduled for has
 * been emptied.
 */
#include "tests/support/journeyboxes.h"

#include "gui/common/breakpoints.h"
#include "tests/support/journeyinput.h"
#include "tests/support/journeylayout.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressDialog>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace testsupport {
namespace {

// As the user reads it: a box's break points are not seen.
QString DialogText(const QDialog& dialog) {
    // A message box gives its text plus its informative text on a new line, without break points;
    // any other dialog gives its non-empty label texts, one per line, in child order.
    if (auto* box = qobject_cast<const QMessageBox*>(&dialog)) {
        QString text = box->text();
        if (!box->informativeText().isEmpty())
            text += u'\n' + box->informativeText();
        return gui::common::WithoutBreakPoints(text);
    }
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (!label->text().isEmpty())
            texts << label->text();
    }
    return texts.join(u'\n');
}

QStringList ButtonTexts(const QDialog& dialog) {
    QStringList texts;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        // Hidden and textless buttons are left out, so the list holds only what the user can see.
        if (!button->isHidden() && !button->text().isEmpty())
            texts << ShownText(button->text());
    }
    return texts;
}

// A window that only tells that the program is at work (a wait, a
// connection being made) asks nothing: it is no box.
bool IsProgress(const QWidget* window) {
    // The two wait dialogs are recognised by their class name strings; any QProgressDialog is
    // recognised by cast.
    const QLatin1String name(window->metaObject()->className());
    return qobject_cast<const QProgressDialog*>(window) ||
           name == QLatin1String("gui::common::dlg::CommandWaitDlg") ||
           name == QLatin1String("gui::common::dlg::CStartingDialog");
}

QString Describe(const BoxWatcher::Shown& shown) {
    return QStringLiteral("[%1] %2 \"%3\" {%4}")
        .arg(shown.className, shown.title, shown.text, shown.buttons.join(QStringLiteral(" | ")));
}

}  // namespace

BoxWatcher::BoxWatcher() {
    // Installed on qApp, so every object's Show event passes through eventFilter until the
    // destructor removes the filter.
    qApp->installEventFilter(this);
}

BoxWatcher::~BoxWatcher() {
    qApp->removeEventFilter(this);
    ExpectAllUsed();
}

void BoxWatcher::ExpectAllUsed() {
    for (Expected& expected : m_expected) {
        if (!expected.used)
            ADD_FAILURE() << "no box appeared for the answer to \"" << expected.match.toStdString()
                          << "\"";
        // Marking each answer used means a second call, such as the one the destructor makes, does
        // not report the same answer twice.
        expected.used = true;
    }
}

void BoxWatcher::Answer(const QString& match, QMessageBox::StandardButton button) {
    // Fields in Expected order: match, standard, buttonText, drive, used; leave keeps its default
    // of false.
    m_expected.push_back({match, button, {}, {}, false});
}

void BoxWatcher::Answer(const QString& match, const QString& buttonText) {
    m_expected.push_back({match, QMessageBox::NoButton, buttonText, {}, false});
}

void BoxWatcher::Drive(const QString& match, std::function<void(QDialog&)> drive) {
    m_expected.push_back({match, QMessageBox::NoButton, {}, std::move(drive), false});
}

void BoxWatcher::Expect(const QString& match) {
    // The sixth field sets leave, so Act will neither click nor close the dialog this matches.
    m_expected.push_back({match, QMessageBox::NoButton, {}, {}, false, true});
}

QStringList BoxWatcher::Texts() const {
    QStringList texts;
    for (const Shown& shown : m_shown) {
        if (!shown.leftToJourney)
            texts << shown.text;
    }
    return texts;
}

int BoxWatcher::Pending() const {
    int pending = 0;
    for (const Expected& expected : m_expected)
        pending += expected.used ? 0 : 1;
    return pending;
}

bool BoxWatcher::WaitAllAnswered(int timeoutMs) const {
    // WaitUntil pumps events while it waits, so boxes can show and use their answers during the
    // wait.
    return WaitUntil([this] { return Pending() == 0; }, timeoutMs);
}

void BoxWatcher::Clear() {
    // Bumping m_clears stops an Act scheduled before the clear from writing its answer into the
    // new records; unlike ClearShown, this also drops the queued answers.
    ++m_clears;
    m_shown.clear();
    m_windows.clear();
    m_expected.clear();
}

void BoxWatcher::WhenShown(const QString& match, std::function<void(QWidget&)> act) {
    m_watches.push_back({match, std::move(act)});
}

bool BoxWatcher::eventFilter(QObject* watched, QEvent* event) {
    // Always returns false: the filter only observes and never swallows a Show.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (!widget->isWindow())
            return false;
        if (OnWindowShown(widget))
            return false;
        // Modal or not: a box left open beside its window is seen as well.
        if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && !IsProgress(dialog))
            OnShown(dialog);
    }
    return false;
}

bool BoxWatcher::OnWindowShown(QWidget* window) {
    for (auto it = m_watches.begin(); it != m_watches.end(); ++it) {
        const QString text =
            qobject_cast<QDialog*>(window) ? DialogText(*static_cast<QDialog*>(window)) : QString();
        // A watch matches on an exact object or class name, or on text contained in the title or
        // dialog text; it is erased on its first match, so each watch fires at most once.
        if (window->objectName() != it->match &&
            QLatin1String(window->metaObject()->className()) != it->match &&
            !window->windowTitle().contains(it->match) && !text.contains(it->match))
            continue;
        auto act = std::move(it->act);
        m_watches.erase(it);
        WhenLoopRuns(window, QThread::currentThread()->loopLevel(), 0,
                     [window = QPointer<QWidget>(window), act] {
                         // The QPointer and the visibility check skip a window that was deleted or
                         // hidden before the loop ran.
                         if (window && window->isVisible())
                             act(*window);
                     });
        return true;
    }
    return false;
}

void BoxWatcher::OnShown(QDialog* dialog) {
    Shown shown{dialog->windowTitle(),
                DialogText(*dialog),
                ButtonTexts(*dialog),
                dialog->objectName(),
                QString::fromLatin1(dialog->metaObject()->className()),
                {}};
    // A modeless dialog other than a message box is a window of the
    // program's that the journey opened to work with (a wizard, a tool
    // dialog): it counts as a box only where the journey announced it.
    const bool toolWindow = !dialog->isModal() && !qobject_cast<QMessageBox*>(dialog);
    int found = -1;
    // In quiet mode no answer is matched or used, so found stays -1 and Act takes the quiet path.
    for (std::size_t i = 0; i < m_expected.size() && found < 0 && !m_quiet; ++i) {
        const Expected& expected = m_expected[i];
        // An empty match answers any box, but never a tool window: a modeless dialog takes only an
        // answer that names it.
        if (expected.used || (toolWindow && expected.match.isEmpty()))
            continue;
        if (expected.match.isEmpty() || shown.text.contains(expected.match) ||
            shown.title.contains(expected.match) || shown.objectName == expected.match)
            found = int(i);
    }
    // An unmatched tool window is recorded in m_windows only; it is neither acted on nor listed in
    // All().
    if (toolWindow && found < 0) {
        m_windows.push_back(shown);
        return;
    }
    if (found >= 0) {
        m_expected[std::size_t(found)].used = true;
        shown.leftToJourney = m_expected[std::size_t(found)].leave;
    }
    if (qEnvironmentVariableIsSet("JOURNEY_TRACE"))
        qInfo("box shown: %s", qPrintable(Describe(shown)));
    m_shown.push_back(shown);
    // The box is passed to Act by index rather than by reference, because m_shown may grow or be
    // cleared before Act runs.
    const std::size_t index = m_shown.size() - 1;
    // Acts once the dialog's own event loop runs.
    WhenLoopRuns(
        dialog, QThread::currentThread()->loopLevel(), 0,
        [this, dialog = QPointer<QDialog>(dialog), index, found] { Act(dialog, index, found); });
}

// For example, a box shown at loop level 1 and run by exec() reaches level 2, so the first 0 ms
// timer after that runs act. A modeless dialog stays at level 1, so act runs after 20 retries of 5
// ms, about 100 ms. Parenting the timer to the window drops it if the window is deleted.
void BoxWatcher::WhenLoopRuns(QWidget* window, int levelAtShow, int tries,
                              std::function<void()> act) {
    // show() may run posted events before exec() enters its loop: a dialog
    // closed then would leave exec() waiting on a hidden dialog for ever.
    // A dialog run by exec() has its loop a level deeper within a moment;
    // one opened without exec() never does, and is acted on after a while.
    constexpr int kTries = 20;
    constexpr int kRetryMs = 5;
    QTimer::singleShot(
        tries == 0 ? 0 : kRetryMs, window,
        [this, window = QPointer<QWidget>(window), levelAtShow, tries,
         act = std::move(act)]() mutable {
            if (!window)
                return;
            if (QThread::currentThread()->loopLevel() <= levelAtShow && tries < kTries) {
                WhenLoopRuns(window, levelAtShow, tries + 1, std::move(act));
                return;
            }
            act();
        });
}

void BoxWatcher::Act(QPointer<QDialog> dialog, std::size_t shownIndex, int expected) {
    // The bound on expected covers answers dropped by Clear() after Act was scheduled.
    if (!dialog || !dialog->isVisible() || shownIndex >= m_shown.size() ||
        expected >= int(m_expected.size()))
        return;
    // Copies: the activation below runs events, and a box shown meanwhile
    // grows m_shown (or a journey clears it).
    const Shown shown = m_shown[shownIndex];
    const int clears = m_clears;
    // Escape may leave the dialog open, so reject() follows; this lets exec() return and nothing
    // hangs.
    if (m_quiet) {
        auto* box = qobject_cast<QMessageBox*>(dialog.data());
        if (QAbstractButton* no = box ? box->button(QMessageBox::No) : nullptr)
            QTest::mouseClick(no, Qt::LeftButton);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
        if (dialog && dialog->isVisible())
            dialog->reject();
        return;
    }
    if (m_checkLayout) {
        const QStringList faults = LayoutFaults(dialog);
        if (!faults.isEmpty())
            ADD_FAILURE() << "layout of " << Describe(shown).toStdString() << ":\n"
                          << faults.join(u'\n').toStdString();
    }
    if (expected < 0) {
        ADD_FAILURE() << "unexpected box " << Describe(shown).toStdString();
        QTest::keyClick(dialog, Qt::Key_Escape);
        if (dialog && dialog->isVisible())
            dialog->reject();
        return;
    }
    // The answer is copied because the activation, drive or click below runs events that may add
    // answers and reallocate m_expected.
    const Expected answer = m_expected[std::size_t(expected)];
    // A window system makes the box that shows the active window.
    if (QApplication::activeWindow() != dialog && !QApplication::activePopupWidget())
        Activate(dialog);
    // Activation pumps events, which may already have closed or deleted the dialog.
    if (!dialog || !dialog->isVisible())
        return;
    if (answer.leave)
        return;
    if (answer.drive) {
        answer.drive(*dialog);
        return;
    }
    QAbstractButton* button = nullptr;
    // A standard button is looked up only on a QMessageBox; on any other dialog the button stays
    // null and the journey fails below.
    if (answer.standard != QMessageBox::NoButton) {
        if (auto* box = qobject_cast<QMessageBox*>(dialog.data()))
            button = box->button(answer.standard);
    } else {
        // Matched on shown text, ignoring access-key marks; when several buttons match, the last
        // visible one wins.
        for (QAbstractButton* candidate : dialog->findChildren<QAbstractButton*>()) {
            if (candidate->isVisible() &&
                ShownText(candidate->text()) == ShownText(answer.buttonText))
                button = candidate;
        }
    }
    if (!button || !button->isVisible()) {
        ADD_FAILURE() << "the box has no such button to answer \"" << answer.match.toStdString()
                      << "\": " << Describe(shown).toStdString();
        QTest::keyClick(dialog, Qt::Key_Escape);
        if (dialog && dialog->isVisible())
            dialog->reject();
        return;
    }
    // The answer is recorded before the click, because the click may close the dialog and run
    // further events; it is skipped if m_shown was cleared during activation.
    if (clears == m_clears && shownIndex < m_shown.size())
        m_shown[shownIndex].answered = ShownText(button->text());
    Click(button);
}

}  // namespace testsupport
