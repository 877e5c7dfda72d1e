// Settings written into a controller from its window's System menu, as the
// user opens each dialog: what it reads first, exactly the lines it sends,
// and a refusal shown in its box while the dialog keeps what the user chose;
// the access level's password never shown nor kept; and the program's
// options from the project window, taken by the open program editors at
// once and kept for the next start.

#include "gui/app/producerframe.h"
#include "gui/common/commandtable.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/view/pgmeditview.h"
#include "gui/common/widget/ipaddressedit.h"
#include "gui/zan/dlg/zancontrollercommsettingdlg.h"
#include "tests/support/journey.h"
#include "tests/support/journeylanguages.h"
#include "tests/support/journeysettings.h"
#include "tests/support/journeyspots.h"
#include "tests/support/journeywindows.h"
#include "tests/support/operationsteps.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using gui::zan::dlg::CZanControllerCommSettingDlg;
using testsupport::FakeController;
using testsupport::Journey;
using testsupport::settings::Line1Window;
using testsupport::settings::Reply;
using testsupport::settings::Script;
using testsupport::settings::Sent;
namespace op = testsupport::operation;
namespace cmd = gui::common::frame::cmd;

using testsupport::Shown;

// A line edit or spin box emptied and typed into, as the user does.
void Retype(QWidget* field, const QString& text) {
    // The click gives the field focus, and Ctrl+A selects its whole text, so the typed text
    // replaces what was there. The field is passed to Key and Type so the events reach it
    // directly.
    testsupport::Click(field);
    testsupport::Key(Qt::Key_A, Qt::ControlModifier, field);
    testsupport::Type(text, field);
}

// The controller's own serial and Ethernet settings: 38400 baud, 8 bits,
// stop bit 1, odd parity, Xon/Xoff, CR LF; 192.168.0.10/255.255.255.0,
// gateway 192.168.0.1, port 23.
void ExpectCommReads(FakeController& fake) {
    // The replies are consumed in the order listed, which is also the order the dialog must send
    // these reads, matching kCommReads.
    Script(fake, {{"$getcmu", "38400,8,1,1,1,0\rOK\r"},
                  {"$geteth 1", "192.168.0.10\rOK\r"},
                  {"$geteth 2", "255.255.255.0\rOK\r"},
                  {"$geteth 3", "192.168.0.1\rOK\r"},
                  {"$geteth 4", "23\rOK\r"}});
}
// The same reads in the form Sent reports them, joined by "|". Every communication test's expected
// log starts with this.
constexpr const char* kCommReads = "$getcmu|$geteth 1|$geteth 2|$geteth 3|$geteth 4";

// What the communication dialog shows, field by field.
std::string CommShown(const CZanControllerCommSettingDlg::Controls& ui) {
    // The serial combos in their order, then address, mask, gateway and port, all joined by "|".
    // This is the form of kCommAsRead and of each case's shownAfter.
    QStringList shown;
    for (QComboBox* list : ui.serial)
        shown << list->currentText();
    shown << ui.address->text() << ui.subnetMask->text() << ui.gateway->text() << ui.port->text();
    return shown.join(u'|').toStdString();
}
// What the dialog must show right after reading ExpectCommReads' replies.
constexpr const char* kCommAsRead =
    "38400|8|1|odd|Xon/Xoff|CRLF|192.168.0.10|255.255.255.0|192.168.0.1|23";

struct CommCase {
    const char* name;
    // Applied to the dialog's controls after the values are read and before OK is clicked.
    std::function<void(const CZanControllerCommSettingDlg::Controls&)> change;
    // The lines OK sends, each with the controller's answer.
    std::vector<Reply> writes;
    // The code of the refusal the box shows; none: the dialog closes.
    const char* refusal;
    // What the dialog shows after OK, when it stays.
    const char* shownAfter;
};

void PrintTo(const CommCase& c, std::ostream* os) {
    *os << c.name;
}

// Row 2 of the parity list. The write then differs from the read only in its fourth value:
// "38400,8,1,1,1,0" is read, "$setcmu 38400,8,1,2,1,0" is sent.
void ChooseParityEven(const CZanControllerCommSettingDlg::Controls& ui) {
    op::Choose(ui.serial[CZanControllerCommSettingDlg::kParity], 2);
}
void TypePort5000(const CZanControllerCommSettingDlg::Controls& ui) {
    Retype(ui.port, QStringLiteral("5000"));
}
// Two Ethernet fields are changed, so the cases using this one show that each changed field is
// written on its own line before the single apply.
void TypeGatewayAndPort(const CZanControllerCommSettingDlg::Controls& ui) {
    Retype(ui.gateway, QStringLiteral("192.168.0.254"));
    TypePort5000(ui);
}

// Serial values are written before any Ethernet field. Each changed Ethernet field gets one
// "$seteth n,value" line and one "$seteth 0" follows. A refused serial write stops the Ethernet
// writes. A refused port skips the apply unless an earlier field was already written.
const CommCase kCommCases[] = {
    {"NothingChangedSendsNothing", [](const auto&) {}, {}, nullptr, nullptr},
    {"EvenParitySendsTheSixSerialValues",
     ChooseParityEven,
     {{"$setcmu 38400,8,1,2,1,0", "OK\r"}},
     nullptr,
     nullptr},
    {"APortAloneIsWrittenThenApplied",
     TypePort5000,
     {{"$seteth 4,5000", "OK\r"}, {"$seteth 0", "OK\r"}},
     nullptr,
     nullptr},
    {"AGatewayAndAPortAreWrittenThenApplied",
     TypeGatewayAndPort,
     {{"$seteth 3,192.168.0.254", "OK\r"}, {"$seteth 4,5000", "OK\r"}, {"$seteth 0", "OK\r"}},
     nullptr,
     nullptr},
    {"ARefusedSerialWriteSendsNoEthernetAndKeepsTheChoices",
     [](const auto& ui) {
         // Both a serial and an Ethernet change. Only the serial write is scripted, because the
         // refusal must stop the rest.
         ChooseParityEven(ui);
         TypePort5000(ui);
     },
     {{"$setcmu 38400,8,1,2,1,0", "NG=5.36\r"}},
     "5.36",
     "38400|8|1|even|Xon/Xoff|CRLF|192.168.0.10|255.255.255.0|192.168.0.1|5000"},
    {"ARefusedPortIsNotAppliedAndStaysTyped",
     TypePort5000,
     {{"$seteth 4,5000", "NG=5.36\r"}},
     "5.36",
     "38400|8|1|odd|Xon/Xoff|CRLF|192.168.0.10|255.255.255.0|192.168.0.1|5000"},
    {"ARefusedPortAfterAWrittenGatewayStillAppliesTheGateway",
     TypeGatewayAndPort,
     {{"$seteth 3,192.168.0.254", "OK\r"}, {"$seteth 4,5000", "NG=5.36\r"}, {"$seteth 0", "OK\r"}},
     "5.36",
     "38400|8|1|odd|Xon/Xoff|CRLF|192.168.0.10|255.255.255.0|192.168.0.254|5000"},
};

class CommunicationSetting : public ::testing::TestWithParam<CommCase> {};

// Opens the dialog, records what it read and its layout, applies the change, and clicks OK. If the
// dialog stays open, it records what it still shows and cancels.
TEST_P(CommunicationSetting, OkSendsWhatChanged) {
    const CommCase& c = GetParam();
    Line1Window line1;
    Journey& journey = line1.journey;
    ASSERT_TRUE(line1.Open());
    FakeController& fake = *line1.fake;
    // All reads and writes are scripted before the dialog opens, since the dialog reads as soon as
    // it opens.
    ExpectCommReads(fake);
    Script(fake, c.writes);
    if (c.refusal)
        journey.Boxes().Answer(QString::fromLatin1(c.refusal), QMessageBox::Ok);
    std::string asRead;
    std::string after;
    bool closed = false;
    // This placeholder stays in place if the callback never runs, so the empty-faults check fails
    // instead of passing vacuously.
    QStringList faults{QStringLiteral("<not driven>")};
    ASSERT_TRUE(line1.Run(cmd::kCommunicationSetting, QStringLiteral("controllerCommSettingDialog"),
                          [&](QDialog& dialog) {
                              // The concrete dialog class is needed to reach its control table.
                              const auto& ui =
                                  static_cast<CZanControllerCommSettingDlg&>(dialog).Widgets();
                              asRead = CommShown(ui);
                              faults = testsupport::LayoutFaults(&dialog);
                              c.change(ui);
                              testsupport::Click(ui.ok);
                              // Visibility is read right after OK. A fully accepted OK closes the
                              // dialog; a refusal keeps it open with the user's values.
                              closed = !dialog.isVisible();
                              if (!closed) {
                                  after = CommShown(ui);
                                  // Cancel closes a dialog left open by a refusal, so Run can
                                  // return.
                                  testsupport::Click(ui.cancel);
                              }
                          }));
    EXPECT_EQ(asRead, kCommAsRead);
    EXPECT_EQ(faults, QStringList{});
    std::string expected = kCommReads;
    for (const Reply& write : c.writes)
        expected += "|" + write.line.toStdString();
    // For example, the port-only case must log kCommReads then "|$seteth 4,5000|$seteth 0", with
    // no other line.
    EXPECT_EQ(line1.Sent(), expected);
    // The dialog closes exactly when no refusal code is given.
    EXPECT_EQ(closed, c.refusal == nullptr);
    if (c.shownAfter) {
        EXPECT_EQ(after, c.shownAfter);
    }
    // The refusal, said once; nothing else.
    EXPECT_EQ(journey.Boxes().All().size(), c.refusal ? 2u : 1u);
}

// Each case runs as Cases/CommunicationSetting.OkSendsWhatChanged/<name>.
INSTANTIATE_TEST_SUITE_P(Cases, CommunicationSetting, ::testing::ValuesIn(kCommCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Initialize: each kind asks first; No sends nothing, a refusal leaves the
// dialog open for another choice.
struct InitializeCase {
    const char* name;
    // The button's object name is "init" followed by the kind, and the test derives the command
    // from it.
    const char* button;
    // How the irreversible-data question is answered.
    QMessageBox::StandardButton answer;
    // The controller's answer to "@INIT <kind>"; null: nothing is sent.
    const char* reply;
    // The expected log before any reloads. It is empty when nothing may be sent.
    const char* sent;
    // The box after the command: the success text or the refusal's code.
    const char* told;
    // What the open windows read again after it.
    std::vector<Reply> reloads{};
};

void PrintTo(const InitializeCase& c, std::ostream* os) {
    *os << c.name;
}

// The names the four I/O panes read again, the first taking a while: the
// others wait for it.
const std::vector<Reply> kIoNameReads{{"@!READ DINM()", "DINM2(0)=START\r\rEND\r", 1000},
                                      {"@!READ DONM()", "DONM2(0)=LAMP\r\rEND\r"},
                                      {"@!READ SINM()", "\r\rEND\r"},
                                      {"@!READ SONM()", "\r\rEND\r"}};

// No sends nothing and gets no further box. Yes sends "@INIT <kind>". ALL and ION also make the
// I/O panes reread their names. A refusal shows its code instead of the success text.
const InitializeCase kInitializeCases[] = {
    {"AnsweringNoSendsNothing", "initPNT", QMessageBox::No, nullptr, "", nullptr},
    {"PointIsInitializedAndSaidSo", "initPNT", QMessageBox::Yes, "END\r", "@INIT PNT",
     "Memory initialization completed successfully."},
    {"AllIsInitializedAndTheIoPanesReadTheirNamesAgain", "initALL", QMessageBox::Yes, "END\r",
     "@INIT ALL", "Memory initialization completed successfully.", kIoNameReads},
    {"IoNamesAreInitializedAndTheIoPanesReadThemAgain", "initION", QMessageBox::Yes, "END\r",
     "@INIT ION", "Memory initialization completed successfully.", kIoNameReads},
    {"ARefusalIsShownAndNotCalledDone", "initPRM", QMessageBox::Yes, "NG=5.36\r", "@INIT PRM",
     "5.36"},
};

class Initialize : public ::testing::TestWithParam<InitializeCase> {};

TEST_P(Initialize, EachKindAsksThenSendsItsOneLine) {
    const InitializeCase& c = GetParam();
    Line1Window line1;
    Journey& journey = line1.journey;
    ASSERT_TRUE(line1.Open());
    FakeController& fake = *line1.fake;
    // Dropping the first four characters ("init") leaves the kind, for example "initPNT" gives
    // "PNT", so the scripted line is "@INIT PNT".
    const QByteArray kind = QByteArray(c.button).mid(4);
    // Nothing is scripted when nothing may be sent, so any stray "@INIT" line would show up in
    // Sent.
    if (c.reply)
        fake.Expect("@INIT " + kind, c.reply);
    Script(fake, c.reloads);
    // Every kind asks this question first, whichever answer the case gives.
    journey.Boxes().Answer(QStringLiteral("Initialized data cannot be recovered."), c.answer);
    if (c.told)
        journey.Boxes().Answer(QString::fromLatin1(c.told), QMessageBox::Ok);
    bool open = false;
    QStringList faults{QStringLiteral("<not driven>")};
    ASSERT_TRUE(
        line1.Run(cmd::kInitialize, QStringLiteral("initializeDialog"), [&](QDialog& dialog) {
            faults = testsupport::LayoutFaults(&dialog);
            testsupport::Click(testsupport::Find<QPushButton>(&dialog, QLatin1String(c.button)));
            // Visibility is read after the click: the dialog stays open after success, refusal or
            // No, so another kind can be chosen.
            open = dialog.isVisible();
            testsupport::Click(testsupport::Find<QPushButton>(&dialog, QStringLiteral("close")));
        }));
    EXPECT_TRUE(open);
    EXPECT_EQ(faults, QStringList{});
    std::string expected = c.sent;
    for (const Reply& reload : c.reloads)
        expected += "|" + reload.line.toStdString();
    // Reloads run after the dialog closes, so the log is polled. For example, the ALL case waits
    // for "@INIT ALL" followed by the four name reads.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return line1.Sent() == expected; })) << line1.Sent();
    // The question, the box after it (if any) and the dialog.
    EXPECT_EQ(journey.Boxes().All().size(), c.told ? 3u : 2u);
}

TEST(Initialize, PointsInitializedAreReadAgainByTheOpenPointWindow) {
    Line1Window line1;
    Journey& journey = line1.journey;
    ASSERT_TRUE(line1.Open());
    FakeController& fake = *line1.fake;
    // The point grid reads names, points and comments when it opens.
    Script(fake, {{"@!READ PNM", "BEGIN\rPN9=PICK\r\rEND\r"},
                  {"@!READ PNT", "BEGIN\rP9=1.000 2.000 3.000 0.000 0.000 0.000 0 0 0\r\rEND\r"},
                  {"@!READ PCM", "BEGIN\r\rEND\r"}});
    // The grid is open before Initialize, so the test can check that an already-open window
    // reloads.
    ASSERT_TRUE(testsupport::OpenGrid(line1.window, gui::common::frame::caption::kPoint));
    // Only lines from here on are compared, leaving out the grid's first reads.
    const qsizetype before = fake.lines().size();
    // The controller's points are gone.
    Script(fake, {{"@INIT PNT", "END\r"},
                  {"@!READ PNM", "BEGIN\r\rEND\r"},
                  {"@!READ PNT", "BEGIN\r\rEND\r"},
                  {"@!READ PCM", "BEGIN\r\rEND\r"}});
    journey.Boxes().Answer(QStringLiteral("Initialized data cannot be recovered."),
                           QMessageBox::Yes);
    journey.Boxes().Answer(QStringLiteral("Memory initialization completed successfully."),
                           QMessageBox::Ok);
    ASSERT_TRUE(
        line1.Run(cmd::kInitialize, QStringLiteral("initializeDialog"), [&](QDialog& dialog) {
            testsupport::Click(testsupport::Find<QPushButton>(&dialog, QStringLiteral("initPNT")));
            testsupport::Click(testsupport::Find<QPushButton>(&dialog, QStringLiteral("close")));
        }));
    // Zero pending steps means every scripted reply was consumed, so all three reloads have
    // happened. On timeout, the lines sent so far are printed.
    ASSERT_TRUE(testsupport::WaitUntil([&] { return fake.pendingSteps() == 0; }))
        << Sent(fake, before);
    EXPECT_EQ(Sent(fake, before), "@INIT PNT|@!READ PNM|@!READ PNT|@!READ PCM");
}

INSTANTIATE_TEST_SUITE_P(Cases, Initialize, ::testing::ValuesIn(kInitializeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The sequence execution flag: each click sends the flag at once; a refusal
// is shown and the controls read back from the controller.
struct SequenceCase {
    const char* name;
    // The reply to the read the dialog makes when it opens.
    const char* flagAtOpening;
    // The object name of the box the user clicks.
    const char* click;
    // The lines sent after the click, each with its reply. A refused flag is followed by another
    // read.
    std::vector<Reply> after;
    const char* refusal;
    // Disable, Enable, Output Reset Enable: checked "x", clear "-", and "/"
    // for a disabled box.
    const char* shown;
};

void PrintTo(const SequenceCase& c, std::ostream* os) {
    *os << c.name;
}

// A dialog opened at 0 and set to Enable sends 1. Opened at 1, a click on Output Reset sends 3.
// Opened at 3, Disable sends 0, which also disables Output Reset. A refused 1 is read back as 0,
// and the controls show that value.
const SequenceCase kSequenceCases[] = {
    {"EnableSendsOne", "0", "enable", {{"@SEQUENCE 1", "OK\r"}}, nullptr, "-x-"},
    {"OutputResetWhileEnabledSendsThree",
     "1",
     "outputReset",
     {{"@SEQUENCE 3", "OK\r"}},
     nullptr,
     "-xx"},
    {"DisableSendsZero", "3", "disable", {{"@SEQUENCE 0", "OK\r"}}, nullptr, "x-/"},
    {"ARefusedEnableShowsTheControllersFlagAgain",
     "0",
     "enable",
     {{"@SEQUENCE 1", "NG=5.36\r"}, {"@?SEQUENCE", "0\rOK\r"}},
     "5.36",
     "x-/"},
};

// One character per box, in the order Disable, Enable, Output Reset. Each box is assumed to exist.
std::string SequenceShown(const QDialog& dialog) {
    std::string shown;
    for (const char* name : {"disable", "enable", "outputReset"}) {
        auto* box = dialog.findChild<QAbstractButton*>(QLatin1String(name));
        shown += !box->isEnabled() ? '/' : box->isChecked() ? 'x' : '-';
    }
    return shown;
}

class SequenceExecutionFlag : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceExecutionFlag, AClickSendsTheFlagAtOnce) {
    const SequenceCase& c = GetParam();
    Line1Window line1;
    Journey& journey = line1.journey;
    ASSERT_TRUE(line1.Open());
    FakeController& fake = *line1.fake;
    // The dialog's opening read, scripted before the dialog opens.
    fake.Expect("@?SEQUENCE", QByteArray(c.flagAtOpening) + "\rOK\r");
    Script(fake, c.after);
    if (c.refusal)
        journey.Boxes().Answer(QString::fromLatin1(c.refusal), QMessageBox::Ok);
    std::string shown;
    QStringList faults{QStringLiteral("<not driven>")};
    ASSERT_TRUE(line1.Run(
        cmd::kSequenceExecutionFlag, QStringLiteral("sequenceExecutionFlagDialog"),
        [&](QDialog& dialog) {
            faults = testsupport::LayoutFaults(&dialog);
            testsupport::ClickBox(dialog.findChild<QAbstractButton*>(QLatin1String(c.click)));
            // Read after the click but before OK, so it shows the state the click and any
            // read-back left.
            shown = SequenceShown(dialog);
            testsupport::Click(testsupport::Find<QPushButton>(&dialog, QStringLiteral("ok")));
        }));
    EXPECT_EQ(faults, QStringList{});
    // Only the opening read and the click's lines may appear. OK must send nothing more.
    std::string expected = "@?SEQUENCE";
    for (const Reply& step : c.after)
        expected += "|" + step.line.toStdString();
    EXPECT_EQ(line1.Sent(), expected);
    EXPECT_EQ(shown, c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, SequenceExecutionFlag, ::testing::ValuesIn(kSequenceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The access level. A password travels only to the controller: it is
// never shown, never in the program's output and never in a file.
constexpr const char* kPassword = "Kq7-secret";

// Every file under the journey's settings, data and project folders that
// holds `text`.
QStringList FilesHolding(const Journey& journey, const QByteArray& text) {
    // The project's folder and the generic config, data and runtime locations are searched
    // recursively, including hidden files. A file that cannot be opened is skipped. The match is a
    // byte-for-byte substring.
    QStringList folders{QFileInfo(journey.ProjectPath()).path()};
    for (auto location : {QStandardPaths::GenericConfigLocation,
                          QStandardPaths::GenericDataLocation, QStandardPaths::RuntimeLocation})
        folders << QStandardPaths::writableLocation(location);
    QStringList holding;
    for (const QString& folder : folders) {
        QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
                holding << file.fileName();
        }
    }
    return holding;
}

// What the program writes to its output while the journey runs.
class OutputWatch {
public:
    // The captured lines start empty for each watch. Every message the program logs while the
    // watch lives is appended.
    OutputWatch() {
        s_lines.clear();
        m_previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& text) { s_lines << text; });
    }
    // Restores whichever handler was installed before, so handlers nest correctly.
    ~OutputWatch() { qInstallMessageHandler(m_previous); }
    // Returns every captured line that contains the text anywhere.
    static QStringList Holding(const QString& text) { return s_lines.filter(text); }

private:
    // Static because the handler is a captureless lambda passed as a plain function pointer. Only
    // one watch should be alive at a time.
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

struct AccessCase {
    const char* name;
    const char* levelAtOpening;
    const char* choose;
    const char* password;
    // The payload: "$access" is answered READY, then the level, the password and an empty line are
    // sent. The controller answers only the last with OK or a refusal.
    std::vector<Reply> sent;
    const char* refusal;
    // The reply to the read that follows setting the level.
    const char* levelAfter;
    // Level 0, level 1, Change Password shown.
    const char* shown;
};

void PrintTo(const AccessCase& c, std::ostream* os) {
    *os << c.name;
}

// A maintainer level sends the password. An operator level sends an empty password line. A refused
// password is followed by reading the level back as 1, and the radios show it.
const AccessCase kAccessCases[] = {
    {"MaintainerWithItsPasswordIsSetAndOffersAPasswordChange",
     "1",
     "level0",
     kPassword,
     {{"$access", "READY\r"}, {"0", ""}, {kPassword, ""}, {"", "OK\r"}},
     nullptr,
     "0",
     "x-x"},
    {"OperatorIsSetWithoutAPassword",
     "0",
     "level1",
     "",
     {{"$access", "READY\r"}, {"1", ""}, {"", ""}, {"", "OK\r"}},
     nullptr,
     "1",
     "-x-"},
    {"ARefusedPasswordIsShownAndTheLevelReadBack",
     "1",
     "level0",
     kPassword,
     {{"$access", "READY\r"}, {"0", ""}, {kPassword, ""}, {"", "NG=5.36\r"}},
     "5.36",
     "1",
     "-x-"},
};

class AccessLevel : public ::testing::TestWithParam<AccessCase> {};

// Sets the chosen level and checks the exact lines sent, what the dialog shows afterwards, and
// that the password appears in no display text, box, output line or file.
TEST_P(AccessLevel, SetAccessLevelSendsTheLevelAndReadsItBack) {
    const AccessCase& c = GetParam();
    // Created before the window, so output from startup onwards is captured.
    OutputWatch output;
    Line1Window line1;
    Journey& journey = line1.journey;
    ASSERT_TRUE(line1.Open());
    FakeController& fake = *line1.fake;
    // The read when the dialog opens; the one scripted after the payload answers the read-back.
    fake.Expect("@?ACCESS", QByteArray(c.levelAtOpening) + "\rOK\r");
    // The payload's empty lines are scripted; they come before the refusal
    // of any other empty line.
    Script(fake, c.sent);
    fake.Expect("@?ACCESS", QByteArray(c.levelAfter) + "\rOK\r");
    if (c.refusal)
        journey.Boxes().Answer(QString::fromLatin1(c.refusal), QMessageBox::Ok);
    std::string shown;
    QString passwordShown = QStringLiteral("<not driven>");
    QStringList faults{QStringLiteral("<not driven>")};
    ASSERT_TRUE(
        line1.Run(cmd::kAccessLevel, QStringLiteral("accessLevelDialog"), [&](QDialog& dialog) {
            faults = testsupport::LayoutFaults(&dialog);
            testsupport::ClickBox(dialog.findChild<QRadioButton*>(QLatin1String(c.choose)));
            auto* password = testsupport::Find<QLineEdit>(&dialog, QStringLiteral("password"));
            if (*c.password)
                Retype(password, QString::fromLatin1(c.password));
            // The masked text as displayed. It is compared below with the typed password: it must
            // not contain it and must be the same length, 10 characters for kPassword.
            passwordShown = password->displayText();
            testsupport::Click(
                testsupport::Find<QPushButton>(&dialog, QStringLiteral("setAccessLevel")));
            // Waits for the second access read since opening, so the dialog has finished the
            // read-back before its controls are inspected.
            testsupport::WaitUntil(
                [&] { return fake.lines().mid(line1.opened).count("@?ACCESS") == 2; });
            // The password stays typed for another try.
            EXPECT_EQ(password->text(), QString::fromLatin1(c.password));
            for (const char* name : {"level0", "level1"})
                shown +=
                    dialog.findChild<QRadioButton*>(QLatin1String(name))->isChecked() ? 'x' : '-';
            shown += dialog.findChild<QPushButton*>(QStringLiteral("changePassword"))->isVisible()
                         ? 'x'
                         : '-';
            testsupport::Click(testsupport::Find<QPushButton>(&dialog, QStringLiteral("close")));
        }));
    EXPECT_EQ(faults, QStringList{});
    std::string expected = "@?ACCESS";
    for (const Reply& step : c.sent)
        expected += "|" + step.line.toStdString();
    expected += "|@?ACCESS";
    // For the operator case this is "@?ACCESS|$access|1|||@?ACCESS". The two empty fields are the
    // blank password line and the final empty line.
    EXPECT_EQ(line1.Sent(), expected);
    EXPECT_EQ(shown, c.shown);
    if (*c.password) {
        EXPECT_FALSE(passwordShown.contains(QLatin1String(c.password)));
        EXPECT_EQ(passwordShown.size(), static_cast<qsizetype>(qstrlen(c.password)));
        for (const auto& box : journey.Boxes().All())
            EXPECT_FALSE(box.text.contains(QLatin1String(c.password))) << box.text.toStdString();
        EXPECT_EQ(OutputWatch::Holding(QLatin1String(c.password)), QStringList{});
    }
    // Exiting first lets anything written at exit be included in the file search.
    ASSERT_TRUE(journey.Exit());
    if (*c.password) {
        EXPECT_EQ(FilesHolding(journey, c.password), QStringList{});
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AccessLevel, ::testing::ValuesIn(kAccessCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The dialog is opened twice from the access-level dialog: the first is cancelled by Escape and
// sends nothing; the second sends the old password and two new ones that differ and is refused.
TEST(AccessLevel, ChangePasswordSendsTheThreeAndCancelSendsNothing) {
    OutputWatch output;
    Line1Window line1;
    Journey& journey = line1.journey;
    ASSERT_TRUE(line1.Open());
    FakeController& fake = *line1.fake;
    fake.Expect("@?ACCESS", "0\rOK\r");
    // "@SETPW" is answered READY. The three passwords get no reply, and the final empty line gets
    // the refusal.
    Script(fake,
           {{"@SETPW", "READY\r"}, {"Old-1", ""}, {"New-2", ""}, {"New-3", ""}, {"", "NG=5.36\r"}});
    journey.Boxes().Answer(QStringLiteral("5.36"), QMessageBox::Ok);
    // Cancelled first (Escape), then changed; the controller refuses the
    // confirmation that differs, and the dialog closes either way.
    bool cancelled = false;
    // The two Drives are used in the order the dialog opens, matching the two clicks on Change
    // Password.
    journey.Boxes().Drive(QStringLiteral("changePasswordDialog"), [&](QDialog& dialog) {
        testsupport::Key(Qt::Key_Escape);
        cancelled = !dialog.isVisible();
    });
    bool closedAfterChange = false;
    QStringList faults{QStringLiteral("<not driven>")};
    journey.Boxes().Drive(QStringLiteral("changePasswordDialog"), [&](QDialog& dialog) {
        faults = testsupport::LayoutFaults(&dialog);
        Retype(testsupport::Find<QLineEdit>(&dialog, QStringLiteral("oldPassword")), "Old-1");
        Retype(testsupport::Find<QLineEdit>(&dialog, QStringLiteral("newPassword")), "New-2");
        Retype(testsupport::Find<QLineEdit>(&dialog, QStringLiteral("confirmPassword")), "New-3");
        // Every field of this dialog must mask its text.
        for (QLineEdit* edit : dialog.findChildren<QLineEdit*>())
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        testsupport::Click(testsupport::Find<QPushButton>(&dialog, QStringLiteral("change")));
        closedAfterChange = !dialog.isVisible();
    });
    ASSERT_TRUE(
        line1.Run(cmd::kAccessLevel, QStringLiteral("accessLevelDialog"), [&](QDialog& dialog) {
            auto* change =
                testsupport::Find<QPushButton>(&dialog, QStringLiteral("changePassword"));
            ASSERT_TRUE(change);
            testsupport::Click(change);
            testsupport::Click(change);
            testsupport::Click(testsupport::Find<QPushButton>(&dialog, QStringLiteral("close")));
        }));
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(closedAfterChange);
    EXPECT_EQ(faults, QStringList{});
    // A single "@SETPW" shows the cancelled dialog sent nothing. The trailing "|" is the empty
    // line the refusal answers. No second access read follows.
    EXPECT_EQ(line1.Sent(), "@?ACCESS|@SETPW|Old-1|New-2|New-3|");
    for (const char* password : {"Old-1", "New-2", "New-3"}) {
        EXPECT_EQ(OutputWatch::Holding(QLatin1String(password)), QStringList{});
        for (const auto& box : journey.Boxes().All())
            EXPECT_FALSE(box.text.contains(QLatin1String(password)));
    }
    ASSERT_TRUE(journey.Exit());
    for (const char* password : {"Old-1", "New-2", "New-3"})
        EXPECT_EQ(FilesHolding(journey, password), QStringList{});
}

// The options, from the project window's Tools menu.
QWidget* ProgramPage(QDialog& sheet) {
    // Clicks the second tab at its centre, as the user would. Returns null if the sheet has no tab
    // widget or the click did not switch the page.
    auto* pages = sheet.findChild<QTabWidget*>();
    if (!pages)
        return nullptr;
    QTabBar* bar = pages->tabBar();
    testsupport::Click(bar, bar->tabRect(1).center());
    return pages->currentIndex() == 1 ? pages->currentWidget() : nullptr;
}

// Fails if the project window is not the producer frame or the Option menu entry cannot be chosen.
// The sheet's Drive must be registered before this call, because it opens the sheet.
bool ChooseOption(Journey& journey) {
    auto* project = qobject_cast<gui::app::CProducerFrame*>(journey.ProjectWindow());
    return project &&
           Journey::ChooseMenu(project, project->Commands().Action(gui::app::cmd::kOption));
}

TEST(Options, ATabSizeTakenByOkChangesTheOpenEditorAndComesBackAfterARestart) {
    // The third argument is the controller's reply that puts MAIN in the window tree.
    Line1Window line1(testsupport::kEnglish, {}, "1,,,100,10,m,,MAIN\r");
    Journey& journey = line1.journey;
    ASSERT_TRUE(line1.Open());
    FakeController& fake = *line1.fake;
    QMainWindow* window = line1.window;
    auto* tree = testsupport::Find<QAbstractItemView>(window, QStringLiteral("WindowTreeCtrl"));
    auto* area = testsupport::Find<QMdiArea>(window, QStringLiteral("DataWindows"));
    ASSERT_TRUE(tree && area);
    // Scripted before the double click so that opening MAIN has its program to read.
    fake.Expect("@!READ <MAIN>", "NAME=MAIN\rA=1\rHALT\r\rEND\r");
    testsupport::DoubleClick(tree, testsupport::FindItem(tree, QStringLiteral("MAIN")));
    ASSERT_TRUE(testsupport::WaitUntil([&] { return area->subWindowList().size() == 1; }));
    auto* frame =
        qobject_cast<gui::common::frame::CTargetPgmEditFrame*>(area->subWindowList().value(0));
    ASSERT_TRUE(frame);
    auto* view = dynamic_cast<gui::common::view::CPgmEditView*>(frame->ActiveView());
    ASSERT_TRUE(view && view->GetEditCtrl());
    // The editor starts at the default tab width of 4, so a change to 8 can be seen.
    ASSERT_EQ(view->GetEditCtrl()->tabWidth(), 4);

    QStringList faults{QStringLiteral("<not driven>")};
    journey.Boxes().Drive(QStringLiteral("optionDialog"), [&](QDialog& sheet) {
        QWidget* page = ProgramPage(sheet);
        ASSERT_TRUE(page);
        faults = testsupport::LayoutFaults(&sheet);
        Retype(testsupport::Find<QLineEdit>(page, QStringLiteral("TabSize")), "8");
        // Past the highest font size: the highest.
        Retype(testsupport::Find<QLineEdit>(page, QStringLiteral("FontSize")), "30");
        // The OK text is looked up through its translation context, so the button is found
        // whatever the shown text is.
        testsupport::Click(testsupport::FindButton(&sheet, Shown("QPlatformTheme", "OK")));
    });
    ASSERT_TRUE(ChooseOption(journey));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(faults, QStringList{});
    // The open editor takes the new width immediately, without being reopened.
    EXPECT_EQ(view->GetEditCtrl()->tabWidth(), 8);

    ASSERT_TRUE(journey.Exit());
    // The options are read back in a fresh run, so they must have been stored.
    ASSERT_TRUE(journey.Restart());
    QString tab;
    QString font;
    journey.Boxes().Drive(QStringLiteral("optionDialog"), [&](QDialog& sheet) {
        QWidget* page = ProgramPage(sheet);
        ASSERT_TRUE(page);
        tab = testsupport::Find<QLineEdit>(page, QStringLiteral("TabSize"))->text();
        font = testsupport::Find<QLineEdit>(page, QStringLiteral("FontSize"))->text();
        testsupport::Click(testsupport::FindButton(&sheet, Shown("QPlatformTheme", "Cancel")));
    });
    ASSERT_TRUE(ChooseOption(journey));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    EXPECT_EQ(tab, QStringLiteral("8"));
    // The typed 30 is stored as 24, the highest size the page accepts.
    EXPECT_EQ(font, QStringLiteral("24"));
}

TEST(Options, CancelKeepsNothingAndTickingReplaceEmptyLinesWarnsOnce) {
    Line1Window line1;
    Journey& journey = line1.journey;
    // Starting alone is enough: the options come from the project window, without a controller
    // window.
    ASSERT_TRUE(journey.Start());
    // The warning that ticking Replace empty lines raises. It is answered once, so a second
    // warning would go unanswered.
    journey.Boxes().Answer(QStringLiteral("The undo buffer"), QMessageBox::Ok);
    journey.Boxes().Drive(QStringLiteral("optionDialog"), [&](QDialog& sheet) {
        QWidget* page = ProgramPage(sheet);
        ASSERT_TRUE(page);
        Retype(testsupport::Find<QLineEdit>(page, QStringLiteral("TabSize")), "2");
        // Ticked by default: unticking says nothing, ticking again warns.
        QAbstractButton* replace = testsupport::FindButton(
            page,
            Shown("gui::common::dlg::CProducerOptionPgm", "Replace empty lines with Comments."));
        ASSERT_TRUE(replace);
        testsupport::ClickBox(replace);
        // Unticked, then ticked again. Only the second click may warn.
        testsupport::ClickBox(replace);
        testsupport::Click(testsupport::FindButton(&sheet, Shown("QPlatformTheme", "Cancel")));
    });
    ASSERT_TRUE(ChooseOption(journey));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    QString tab;
    journey.Boxes().Drive(QStringLiteral("optionDialog"), [&](QDialog& sheet) {
        QWidget* page = ProgramPage(sheet);
        ASSERT_TRUE(page);
        tab = testsupport::Find<QLineEdit>(page, QStringLiteral("TabSize"))->text();
        testsupport::Click(testsupport::FindButton(&sheet, Shown("QPlatformTheme", "Cancel")));
    });
    ASSERT_TRUE(ChooseOption(journey));
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    // Cancel stored nothing: the tab size typed as 2 is back at 4.
    EXPECT_EQ(tab, QStringLiteral("4"));
    // The warning once, and the two sheets.
    EXPECT_EQ(journey.Boxes().All().size(), 3u);
}

// Every settings dialog laid out whole in each language, as it opens with
// what the controller reports, with the dialog or question it opens.
struct LayoutCase {
    const char* name;
    int command;
    std::vector<Reply> reads;
    // The object name of the dialog the command opens.
    const char* dialog;
    // A button of the dialog that opens what is checked next (a dialog, or a
    // question answered No), and its object name or text.
    const char* button;
    const char* next;
};

void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

// Only Initialize and Access Level open something further: a question answered No, or the
// change-password dialog.
const LayoutCase kLayoutCases[] = {
    {"CommunicationSetting",
     cmd::kCommunicationSetting,
     {{"$getcmu", "38400,8,1,1,1,0\rOK\r"},
      {"$geteth 1", "192.168.0.10\rOK\r"},
      {"$geteth 2", "255.255.255.0\rOK\r"},
      {"$geteth 3", "192.168.0.1\rOK\r"},
      {"$geteth 4", "23\rOK\r"}},
     "controllerCommSettingDialog",
     nullptr,
     nullptr},
    {"Initialize",
     cmd::kInitialize,
     {},
     "initializeDialog",
     "initPNT",
     "Initialized data cannot be recovered.\nInitialize the selected data?"},
    {"SequenceExecutionFlag",
     cmd::kSequenceExecutionFlag,
     {{"@?SEQUENCE", "3\rOK\r"}},
     "sequenceExecutionFlagDialog",
     nullptr,
     nullptr},
    {"AccessLevel",
     cmd::kAccessLevel,
     {{"@?ACCESS", "0\rOK\r"}},
     "accessLevelDialog",
     "changePassword",
     "changePasswordDialog"},
    {"Options", cmd::kOption, {}, "optionDialog", nullptr, nullptr},
};

// Each parameter pairs a language with a case, so every dialog is checked in every language.
class SettingsLayout : public ::testing::TestWithParam<std::tuple<int, LayoutCase>> {};

TEST_P(SettingsLayout, TheDialogIsWhole) {
    const int language = std::get<0>(GetParam());
    const LayoutCase& c = std::get<1>(GetParam());
    Line1Window line1(language);
    Journey& journey = line1.journey;
    FakeController& fake = *line1.fake;
    ASSERT_TRUE(journey.Start());
    QStringList faults{QStringLiteral("<not driven>")};
    // A next value that does not end in "Dialog" is question text, such as Initialize's. The
    // "changePasswordDialog" of Access Level is a dialog to drive.
    const bool question = c.next && !QByteArray(c.next).endsWith("Dialog");
    // The question is matched by its translation in the dialog class's context, so it is
    // recognised in each language.
    if (question)
        journey.Boxes().Answer(Shown("gui::zan::dlg::CZanInitializeDialog", c.next),
                               QMessageBox::No);
    else if (c.next)
        journey.Boxes().Drive(QLatin1String(c.next), [&](QDialog& dialog) {
            // Appends rather than assigns: this dialog opens while the main dialog's callback
            // runs, after that callback has set faults.
            faults << testsupport::LayoutFaults(&dialog);
            testsupport::Key(Qt::Key_Escape);
        });
    journey.Boxes().Drive(QLatin1String(c.dialog), [&](QDialog& dialog) {
        // Assigning replaces the placeholder, so a dialog that never opens leaves the placeholder
        // and fails the check.
        faults = testsupport::LayoutFaults(&dialog);
        // The options' second page.
        if (auto* pages = dialog.findChild<QTabWidget*>()) {
            QTabBar* bar = pages->tabBar();
            testsupport::Click(bar, bar->tabRect(1).center());
            faults << testsupport::LayoutFaults(&dialog);
        }
        if (c.button) {
            testsupport::Click(testsupport::Find<QPushButton>(&dialog, QLatin1String(c.button)));
            // Back from what it opened.
            testsupport::Activate(&dialog);
        }
        testsupport::Key(Qt::Key_Escape);
    });
    // The options sheet opens from the project window. Every other dialog opens from Line1's
    // window.
    if (c.command == cmd::kOption) {
        ASSERT_TRUE(ChooseOption(journey));
    } else {
        auto* window = op::OpenLine1(journey);
        ASSERT_TRUE(window);
        // The dialog's reads are scripted after the window is open and just before the command
        // that opens the dialog.
        Script(fake, c.reads);
        ASSERT_TRUE(op::ChooseCommand(window, c.command));
    }
    ASSERT_TRUE(journey.Boxes().WaitAllAnswered());
    // All faults are joined into one string, so a failure lists every fault found across the
    // dialog, its pages and what it opened.
    EXPECT_EQ(faults.join(u'\n').toStdString(), "");
}

// InEachLanguage pairs every case with every language, and the name function names each test after
// both.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsLayout,
                         testsupport::settings::InEachLanguage(kLayoutCases),
                         testsupport::settings::CaseInLanguageName<LayoutCase>);

}  // namespace
