// The property lists: read from the controller (the gripper list only with
// a gripper board, a failed read clearing them all) or shown from the texts
// of an alarm history file.

#include "gui/zan/dlg/maintenance/zanlogdialog.h"
#include "gui/zan/dlg/maintenance/zansystempropertydialog.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"
#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTreeView>

namespace gui::zan::dlg {
namespace {

using testsupport::FakeDocument;

constexpr std::uint32_t kReadVersions = 0x4024;
constexpr std::uint32_t kReadConfiguration = 0x4022;
constexpr std::uint32_t kReadOptions = 0x4021;
constexpr std::uint32_t kReadRobots = 0x402E;
constexpr std::uint32_t kReadGrippers = 0x402D;
constexpr rc::Result kRefused = rc::MakeRefusal(12, 5);

// Splits on CR, LF or both, drops empty pieces and keeps the spaces inside a line.
TEST(PropertyLines, SplitAtCrOrLfWithoutEmptyLines) {
    const std::pair<const char*, QStringList> cases[] = {
        {"", {}},
        {"\r\n\r\n", {}},
        {"A", {QStringLiteral("A")}},
        {"\r\nA\r\n\r\nB\rC\nD\r\n",
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}},
        {" A \r\n", {QStringLiteral(" A ")}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(PropertyLines(QString::fromLatin1(text)), lines) << text;
}

QStringList Rows(QWidget& dialog, const char* list) {
    const auto* model = dialog.findChild<QTreeView*>(QLatin1String(list))->model();
    QStringList rows;
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString();
    return rows;
}
// Checks visibility relative to the dialog, so the check works while the dialog itself is never
// shown.
bool Shown(QWidget& dialog, const char* name) {
    return dialog.findChild<QWidget*>(QLatin1String(name))->isVisibleTo(&dialog);
}

class SystemProperty : public ::testing::Test {
protected:
    // Scripts all five reads; the first test scripts them again before its reload.
    void ScriptReads() {
        document->Script(kReadVersions, {.reply = QStringLiteral("V1\r\nV2\r\n")});
        document->Script(kReadConfiguration, {.reply = QStringLiteral("CFG\r\n")});
        document->Script(kReadOptions, {.reply = QStringLiteral("OPT\r\n")});
        document->Script(kReadRobots, {.reply = QStringLiteral("RBT\r\n")});
        document->Script(kReadGrippers, {.reply = QStringLiteral("GRP\r\n")});
    }
    // The gripper board is asked through the callback, so changing gripperBoard before a reload
    // hides the gripper list.
    std::unique_ptr<CZanSystemPropertyDialog> Open() {
        return std::make_unique<CZanSystemPropertyDialog>(
            document, &window, [this] { return gripperBoard; }, &window);
    }

    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    QWidget window;
    testgui::ScopedUiServices ui;
    bool gripperBoard = true;
};

TEST_F(SystemProperty, ReadsTheFiveTextsFromTheController) {
    ScriptReads();
    auto dialog = Open();
    EXPECT_EQ(Rows(*dialog, "versionList"),
              (QStringList{QStringLiteral("V1"), QStringLiteral("V2")}));
    EXPECT_EQ(Rows(*dialog, "configureList"), QStringList{QStringLiteral("CFG")});
    EXPECT_EQ(Rows(*dialog, "optionList"), QStringList{QStringLiteral("OPT")});
    EXPECT_EQ(Rows(*dialog, "robotList"), QStringList{QStringLiteral("RBT")});
    EXPECT_EQ(Rows(*dialog, "gripperList"), QStringList{QStringLiteral("GRP")});
    EXPECT_TRUE(Shown(*dialog, "gripperList"));
    EXPECT_TRUE(Shown(*dialog, "reload"));
    EXPECT_TRUE(dialog->isEnabled());

    // A failed gripper read is silent and keeps the last gripper text; the
    // board gone hides the gripper list.
    ScriptReads();
    document->Script(kReadGrippers, {.result = kRefused});
    gripperBoard = false;
    dialog->findChild<QPushButton*>(QStringLiteral("reload"))->click();
    EXPECT_TRUE(ui->Boxes().empty());
    EXPECT_EQ(Rows(*dialog, "gripperList"), QStringList{QStringLiteral("GRP")});
    EXPECT_FALSE(Shown(*dialog, "gripperList"));
}

TEST_F(SystemProperty, AFailedReadStopsAndClearsEveryList) {
    ScriptReads();
    auto dialog = Open();
    // Configuration is refused as the second read: two commands are recorded, one box is shown and
    // every list is cleared, the version list read just before included.
    document->ClearRecords();
    document->Script(kReadConfiguration, {.result = kRefused});
    dialog->OnReload();
    EXPECT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(document->Commands().size(), 2u);
    for (const char* list :
         {"versionList", "configureList", "optionList", "robotList", "gripperList"})
        EXPECT_TRUE(Rows(*dialog, list).isEmpty()) << list;
    EXPECT_TRUE(dialog->isEnabled());
}

// The constructor taking file texts sends no command and hides reload; the gripper list is shown
// only when hasGripper is set.
TEST_F(SystemProperty, FileModeShowsTheFileTextsWithoutReload) {
    AlarmFileSections texts;
    texts.version = QStringLiteral("V9\r\n");
    texts.robot = QStringLiteral("R\r\n");
    texts.gripper = QStringLiteral("G\r\n");
    texts.hasGripper = false;
    CZanSystemPropertyDialog dialog(texts, &window);
    EXPECT_TRUE(document->Commands().empty());
    EXPECT_FALSE(Shown(dialog, "reload"));
    EXPECT_FALSE(Shown(dialog, "gripperList"));
    EXPECT_EQ(Rows(dialog, "versionList"), QStringList{QStringLiteral("V9")});
    EXPECT_EQ(Rows(dialog, "robotList"), QStringList{QStringLiteral("R")});
    texts.hasGripper = true;
    CZanSystemPropertyDialog withGripper(texts, &window);
    EXPECT_TRUE(Shown(withGripper, "gripperList"));
    EXPECT_EQ(Rows(withGripper, "gripperList"), QStringList{QStringLiteral("G")});
}

TEST_F(SystemProperty, AlarmFileShowsItsPropertyDialogOnce) {
    testsupport::TempDir temp;
    const QString path = temp.file(QStringLiteral("h.alr"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sections start at "//" lines: Version holds V7, Robot holds R1, Configure and Option are
    // empty, and there is no gripper section.
    file.write(
        "//Date\r\n\r\n//Version\r\nV7\r\n//Configure\r\n//Option\r\n"
        "//Robot\r\nR1\r\n//Alarm History\r\n");
    file.close();
    CZanLogDialog log(path, &window);
    auto* property = log.findChild<QPushButton*>(QStringLiteral("property"));
    ASSERT_TRUE(property->isVisibleTo(&log));
    property->click();
    const auto dialogs = log.findChildren<CZanSystemPropertyDialog*>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs[0]->isVisible());
    EXPECT_EQ(Rows(*dialogs[0], "versionList"), QStringList{QStringLiteral("V7")});
    EXPECT_FALSE(Shown(*dialogs[0], "gripperList"));
    // A second click adds no second property dialog.
    property->click();
    EXPECT_EQ(log.findChildren<CZanSystemPropertyDialog*>().size(), 1);
    EXPECT_TRUE(ui->Boxes().empty());
}

}  // namespace
}  // namespace gui::zan::dlg
