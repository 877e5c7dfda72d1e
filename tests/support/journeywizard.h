#pragma once

// Wizards driven from a script of the user's acts: each act, the lines it
// makes the controller receive (answered in order) and what the wizard
// shows after it. A journey names its script and runs it:
//
//   testsupport::wizard::ScriptJourney started(script, testsupport::kJapanese);
//   auto& run = started.run;
//   ASSERT_TRUE(started.Start(script.steps.size()));  // open, then every step
//   ASSERT_TRUE(run.Finish());
//
// The run opens Line1's controller window, the data window the wizard is
// opened from (if any) and the wizard as the user does, and checks the
// layout of each page it comes to.

#include "tests/support/fakecontroller.h"
#include "tests/support/journey.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace gui::zan::frame {
class CZanTargetFrame;
}

namespace testsupport::wizard {

struct Line {
    QByteArray sent;
    QByteArray reply;
};

enum class Act {
    kNext,    // the wizard's Next
    kClick,   // a button or radio of the page, by its object name
    kType,    // a click into a field, then the text typed over its content
    kChoose,  // an entry of a list box (by its index) from its open list
};

// What a field shows: by the field's object name; "guidance" the page's
// instruction (a text of the script's translation context); "label" a
// text shown by a label of the page.
using ShownTexts = std::vector<std::pair<const char*, QString>>;

struct Step {
    Act act;
    const char* target = nullptr;
    QString text;
    std::vector<Line> lines;
    ShownTexts shown;

    // An act that sends something ends on another page or step.
    bool Moves() const { return !lines.empty(); }
};

struct WizardScript {
    std::string name;
    const char* wizard;   // the wizard's object name
    const char* context;  // the translation context of the guidance texts
    int node = 0;         // the data window whose toolbar opens it; 0: the menu command
    const char* tool = nullptr;
    Line firstRead;            // that window's read as it opens
    std::vector<Step> steps;   // up to the page that shows the result
    std::vector<Line> finish;  // what Finish sends, and what the data window reads again
    QByteArray axes;           // robot 1's axis list when not "1,2,3,4"
    bool cancelTable = false;  // Back and Cancel tried at each of its pages
    // The step from which the steps are run again after Back on the page
    // that shows the result; the last step when none is named.
    std::size_t backTo = 0;

    // A row the data window shows once it has read its data again, its
    // cells "|" between.
    QString readBack;

    std::size_t StepsAgainFrom() const { return backTo ? backTo : steps.size() - 1; }
};

inline Step Next(std::vector<Line> lines, ShownTexts shown = {}) {
    return {Act::kNext, nullptr, {}, std::move(lines), std::move(shown)};
}
inline Step ClickOn(const char* target, std::vector<Line> lines = {}, ShownTexts shown = {}) {
    return {Act::kClick, target, {}, std::move(lines), std::move(shown)};
}
inline Step TypeIn(const char* target, const char* text) {
    return {Act::kType, target, QLatin1String(text), {}, {}};
}
inline Step ChooseIn(const char* target, int index) {
    return {Act::kChoose, target, QString::number(index), {}, {}};
}

// The polling of Line1's controller window, and robot 1's axis list `axes`
// where one is named: the opening script of the wizards' controller.
Journey::Script Opening(const QByteArray& axes);

// The text of the wizard's line edit `name` ("<none>" when there is none).
QString FieldText(QWidget* wizard, const char* name);

// A button of the wizard's sheet by its object name, and a click on it
// once it is enabled.
QWidget* WizardButton(QWidget* wizard, const char* name);
bool Press(QWidget* wizard, const char* name);

// A wizard's script run: opens the wizard as the user does and takes it
// through the script's steps.
class ScriptRun {
public:
    ScriptRun(Journey& journey, FakeController& fake, const WizardScript& script)
        : m_journey(journey), m_fake(fake), m_script(script) {}

    // The controller window, the data window the wizard is opened from (if
    // any) and the wizard itself; the wizard's first page passes the
    // layout check.
    bool Open();
    // The wizard opened (again) by the data window's tool or the menu.
    bool OpenWizard();

    // Runs the steps from `begin` to before `end`; after each the lines it
    // sent and what the wizard shows are checked, and where it moved on, the
    // layout.
    bool Drive(std::size_t end) { return Drive(0, end); }
    bool Drive(std::size_t begin, std::size_t end);

    // Finish, answered as the script says: the wizard closes once the
    // controller received the script's finish lines and nothing else.
    bool Finish();

    // A row of the data window's grid whose cells, "|" between, are `row`.
    bool GridShowsRow(const QString& row) const;

    // All the script's lines: its steps' and Finish's.
    std::string AllLines() const;
    // The lines of the steps before `end`.
    std::string LinesBefore(std::size_t end) const;

    // The lines sent since `from` but for the polling.
    QList<QByteArray> Sent(qsizetype from) const;
    static std::string Joined(const QList<QByteArray>& lines);

    QWidget* Wizard() const { return m_wizard; }
    // The instruction the page shows now ("" where it has none).
    QString Guidance() const;
    // How many of the steps before `end` moved on.
    std::size_t MovesBefore(std::size_t end) const;
    // What the page after `moves` steps that moved on showed, as Drive saw it.
    QString PageShown(std::size_t moves) const { return m_pages.value(moves, QStringLiteral("?")); }
    // Takes over the windows another run of the same wizard opened.
    void Adopt(const ScriptRun& other);
    bool Closed() const { return !m_wizard || !m_wizard->isVisible(); }
    qsizetype Opened() const { return m_opened; }

    // The field `name` (or "guidance", or "label") shows `text` after step
    // `step`, once the wizard has caught up.
    void CheckShown(std::size_t step, const char* name, const QString& text);

    // One act outside the script.
    bool Do(const Step& step);

private:
    Journey& m_journey;
    FakeController& m_fake;
    const WizardScript& m_script;
    gui::zan::frame::CZanTargetFrame* m_window = nullptr;
    QWidget* m_dataWindow = nullptr;
    QPointer<QWidget> m_wizard;
    qsizetype m_opened = 0;
    QList<QString> m_pages;  // the instruction after 0, 1, .. steps that moved on
};

// A script's journey: the program with Line1 answering as the script's
// wizard needs, `run` the script's run.
struct ScriptJourney {
    explicit ScriptJourney(const WizardScript& script, int language = kEnglish)
        : journey(language),
          fake(journey.AddEthernetController(QStringLiteral("Line1"), {}, Opening(script.axes))),
          run(journey, fake, script) {}

    // The program started, the wizard opened as the user does and taken
    // through the script's first `steps` steps.
    bool Start(std::size_t steps) { return journey.Start() && run.Open() && run.Drive(steps); }

    Journey journey;
    FakeController& fake;
    ScriptRun run;
};

}  // namespace testsupport::wizard
