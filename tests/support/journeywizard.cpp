/*
 * Drives a wizard through a scripted run against a fake controller. Open reaches Line1's window,
 * opens the data window from its tree node when the script names one, then opens the wizard by
 * that window's tool or by the menu. Drive queues each step's expected lines on the fake before
 * acting, then compares what was sent since the step began (leaving out "@?" polls) and what the
 * page shows. Finish presses Finish and checks the closing lines and, when named, the read-back
 * row. Open must succeed before Drive or Finish, since both use m_wizard and m_dataWindow; Adopt
 * lets another run reuse those windows.
 */
#include "tests/support/journeywizard.h"

#include "gui/common/commandtable.h"
#include "gui/common/dlg/wizardsheet.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/grid/gridtable.h"
#include "gui/zan/frame/zantargetframe.h"
#include "tests/support/journeyinput.h"
#include "tests/support/journeylayout.h"
#include "tests/support/journeyspots.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <algorithm>

namespace testsupport::wizard {

namespace {

using gui::common::dlg::WizardSheet;
namespace cmd = gui::common::frame::cmd;

}  // namespace

QString FieldText(QWidget* wizard, const char* name) {
    auto* field = Find<QLineEdit>(wizard, QLatin1String(name));
    return field ? field->text() : QStringLiteral("<none>");
}

Journey::Script Opening(const QByteArray& axes) {
    return [axes](FakeController& fake) {
        operation::ExpectWindowPolling(fake);
        // The fake answers the CORDAT read only when the script names an axis list; otherwise no
        // step is queued for it.
        if (!axes.isEmpty())
            fake.Expect("@!READ /CORDAT/", "/CORDAT/\rR1A=" + axes + "\rEND\r");
    };
}

QWidget* WizardButton(QWidget* wizard, const char* name) {
    return Find<QWidget>(wizard, QLatin1String(name));
}

// Clicks a button of the sheet once it is enabled.
bool Press(QWidget* wizard, const char* name) {
    QWidget* button = WizardButton(wizard, name);
    // A missing button and one that never becomes enabled both fail the test and return false
    // without a click.
    if (!button || !WaitUntil([&] { return button->isEnabled(); })) {
        ADD_FAILURE() << "no enabled " << name;
        return false;
    }
    return Click(button);
}

bool ScriptRun::Open() {
    m_window = operation::OpenLine1(m_journey);
    if (!m_window)
        return false;
    if (m_script.node) {
        // firstRead is queued before the grid opens, so the data window's opening read finds its
        // answer.
        m_fake.Expect(m_script.firstRead.sent, m_script.firstRead.reply);
        gui::common::grid::GridTable* grid = OpenGrid(m_window, m_script.node);
        m_dataWindow = grid;
        // Walks up from the grid to its MDI subwindow, because the pane tool and GridShowsRow
        // search from that window; a grid outside any subwindow ends at null and fails Open.
        while (m_dataWindow && !qobject_cast<QMdiSubWindow*>(m_dataWindow))
            m_dataWindow = m_dataWindow->parentWidget();
        if (!m_dataWindow)
            return false;
    }
    return OpenWizard();
}

bool ScriptRun::OpenWizard() {
    Activate(m_window);
    // The fake's line count when the wizard is opened, read back through Opened().
    m_opened = m_fake.lines().size();
    if (m_dataWindow) {
        QAction* tool = operation::PaneTool(
            m_dataWindow, QCoreApplication::translate("DataWindow", m_script.tool));
        if (!tool || !WaitUntil([&] { return tool->isEnabled(); }) ||
            !operation::ClickPaneTool(m_dataWindow, tool->text()))
            return false;
    } else if (!Journey::ChooseMenu(m_window, m_window->Commands().Action(cmd::kStdCoord))) {
        return false;
    }
    m_wizard = WaitForWindow(QLatin1String(m_script.wizard));
    if (!m_wizard)
        return false;
    // Only the first page is checked here; Drive checks later pages after steps that move.
    EXPECT_EQ(LayoutFaults(m_wizard), QStringList{}) << "first page";
    // m_pages restarts with the first page's guidance, so index 0 means no moving step yet.
    m_pages = {Guidance()};
    return true;
}

bool ScriptRun::Drive(std::size_t begin, std::size_t end) {
    for (std::size_t i = begin; i < end; ++i) {
        const Step& step = m_script.steps[i];
        // The count is taken before the step, so Sent(before) holds only the lines this step
        // caused.
        const qsizetype before = m_fake.lines().size();
        // Expectations are queued before the act, so the fake can answer the lines the act
        // triggers.
        for (const Line& line : step.lines)
            m_fake.Expect(line.sent, line.reply);
        if (!Do(step))
            return false;
        QList<QByteArray> wanted;
        for (const Line& line : step.lines)
            wanted << line.sent;
        // Waits only until enough lines arrived; the exact comparison follows, so any extra or
        // wrong line shows up in that mismatch.
        if (!WaitUntil([&] { return Sent(before).size() >= wanted.size(); })) {
            ADD_FAILURE() << "step " << i << " sent " << Joined(Sent(before));
            return false;
        }
        EXPECT_EQ(Joined(Sent(before)), Joined(wanted)) << "step " << i;
        for (const auto& [name, text] : step.shown)
            CheckShown(i, name, text);
        if (step.Moves()) {
            EXPECT_EQ(LayoutFaults(m_wizard), QStringList{}) << "after step " << i;
            // The size is the number of moving steps up to and including i, plus one. This drops
            // pages recorded past that point when Drive runs again from an earlier step. Example:
            // with moves at steps 1 and 3, step 3 gives MovesBefore(4) = 2, size 3, and its
            // guidance goes to index 2.
            m_pages.resize(MovesBefore(i + 1) + 1);
            m_pages.back() = Guidance();
        }
    }
    return true;
}

bool ScriptRun::Finish() {
    const qsizetype before = m_fake.lines().size();
    QList<QByteArray> finish;
    for (const Line& line : m_script.finish) {
        m_fake.Expect(line.sent, line.reply);
        finish << line.sent;
    }
    // Three waits in order: Finish enabled and clicked, the wizard hidden or deleted (the QPointer
    // turns null), then at least as many non-poll lines as the script lists.
    if (!Press(m_wizard, WizardSheet::kFinishName) || !WaitUntil([&] { return Closed(); }) ||
        !WaitUntil([&] { return Sent(before).size() >= finish.size(); })) {
        ADD_FAILURE() << "Finish sent " << Joined(Sent(before));
        return false;
    }
    EXPECT_EQ(Joined(Sent(before)), Joined(finish)) << "Finish";
    // An empty readBack means the script checks no row.
    if (!m_script.readBack.isEmpty()) {
        EXPECT_TRUE(WaitUntil([&] { return GridShowsRow(m_script.readBack); }))
            << "the data window shows no row " << m_script.readBack.toStdString();
    }
    return true;
}

bool ScriptRun::GridShowsRow(const QString& row) const {
    auto* grid = m_dataWindow ? m_dataWindow->findChild<QAbstractItemView*>() : nullptr;
    if (!grid)
        return false;
    // The robot's name as the grid shows it in the journey's language.
    QString wanted = row;
    // Only the literal "Robot 1" is replaced by the translated robot name.
    wanted.replace(QStringLiteral("Robot 1"),
                   QCoreApplication::translate("GridTexts", "Robot %1").arg(1));
    const QAbstractItemModel* model = grid->model();
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells << model->index(r, c).data().toString();
        // A row's cells are joined with '|'. Example: cells "Robot 1" and "10" give "Robot 1|10".
        if (cells.join(u'|') == wanted)
            return true;
    }
    return false;
}

std::string ScriptRun::AllLines() const {
    QList<QByteArray> finish;
    for (const Line& line : m_script.finish)
        finish << line.sent;
    // The step lines and the finish lines are joined with the same "|" that Joined puts between
    // lines.
    return LinesBefore(m_script.steps.size()) + "|" + Joined(finish);
}

std::string ScriptRun::LinesBefore(std::size_t end) const {
    QList<QByteArray> lines;
    for (std::size_t i = 0; i < end; ++i) {
        for (const Line& line : m_script.steps[i].lines)
            lines << line.sent;
    }
    return Joined(lines);
}

QList<QByteArray> ScriptRun::Sent(qsizetype from) const {
    // The "@?" prefix leaves out the window's query polling.
    return operation::CommandsSince(m_fake, from, {"@?"});
}

std::string ScriptRun::Joined(const QList<QByteArray>& lines) {
    return operation::Joined(lines);
}

QString ScriptRun::Guidance() const {
    auto* box = Find<QPlainTextEdit>(m_wizard, QStringLiteral("guidance"));
    return box ? box->toPlainText() : QString();
}

std::size_t ScriptRun::MovesBefore(std::size_t end) const {
    // end is at most the number of steps.
    return static_cast<std::size_t>(std::count_if(m_script.steps.begin(),
                                                  m_script.steps.begin() + end,
                                                  [](const Step& step) { return step.Moves(); }));
}

// Copies only the window pointers and the opening count; this run keeps its own m_pages.
void ScriptRun::Adopt(const ScriptRun& other) {
    m_window = other.m_window;
    m_dataWindow = other.m_dataWindow;
    m_wizard = other.m_wizard;
    m_opened = other.m_opened;
}

void ScriptRun::CheckShown(std::size_t step, const char* name, const QString& text) {
    const QLatin1String what(name);
    QString now;
    // `now` is captured by reference, so the failure message shows the last value seen.
    auto shows = [&] {
        if (what == QLatin1String("guidance")) {
            auto* box = Find<QPlainTextEdit>(m_wizard, what);
            now = box ? box->toPlainText() : QStringLiteral("<none>");
            // Guidance is compared with the scripted text translated in the script's context.
            // "label" matches only visible labels with exactly that text. Any other name reads a
            // line edit.
            return now == QCoreApplication::translate(m_script.context, text.toUtf8());
        }
        if (what == QLatin1String("label")) {
            for (QLabel* label : m_wizard->findChildren<QLabel*>()) {
                if (label->isVisible() && label->text() == text)
                    return true;
            }
            now = QStringLiteral("no such label");
            return false;
        }
        now = FieldText(m_wizard, name);
        return now == text;
    };
    EXPECT_TRUE(WaitUntil(shows)) << "step " << step << ": " << name << " shows \""
                                  << now.toStdString() << "\", not \"" << text.toStdString() << '"';
}

bool ScriptRun::Do(const Step& step) {
    switch (step.act) {
        case Act::kNext:
            return Press(m_wizard, WizardSheet::kNextName);
        case Act::kClick: {
            auto* button = Find<QAbstractButton>(m_wizard, QLatin1String(step.target));
            if (!button || !WaitUntil([&] { return button->isEnabled(); })) {
                ADD_FAILURE() << "no enabled " << step.target;
                return false;
            }
            // Radio buttons go through ClickBox; other buttons get a plain Click.
            if (qobject_cast<QRadioButton*>(button))
                ClickBox(button);
            else
                Click(button);
            return true;
        }
        case Act::kType: {
            auto* field = Find<QLineEdit>(m_wizard, QLatin1String(step.target));
            if (!field || !WaitUntil([&] { return field->isEnabled(); })) {
                ADD_FAILURE() << "no enabled " << step.target;
                return false;
            }
            Click(field);
            // Ctrl+A selects the field's content, so the typed text replaces it.
            Key(Qt::Key_A, Qt::ControlModifier, field);
            return Type(step.text, field);
        }
        case Act::kChoose: {
            auto* box = Find<QComboBox>(m_wizard, QLatin1String(step.target));
            if (!box || !WaitUntil([&] { return box->isEnabled(); })) {
                ADD_FAILURE() << "no enabled " << step.target;
                return false;
            }
            // ChooseIn stores the index as text, and toInt reads it back.
            const int index = step.text.toInt();
            operation::Choose(box, index);
            // Succeeds only once the combo box actually shows that index.
            return WaitUntil([&] { return box->currentIndex() == index; });
        }
    }
    // Reached only for an Act value outside the enum's four cases.
    return false;
}

}  // namespace testsupport::wizard
