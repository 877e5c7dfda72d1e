// The self-check list: its lines with the controller's messages, the "OK"
// row, a failed read, and the alarm reset that reads the list again.

#include "core/idatamanager.h"
#include "gui/zan/dlg/maintenance/zansystemcheckdialog.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QPushButton>
#include <QTreeView>

namespace gui::zan::dlg {
namespace {

using testsupport::FakeDocument;

constexpr std::uint32_t kReadCheck = 0x4023;
constexpr std::uint32_t kAlarmReset = 0x200A;
constexpr rc::Result kRefused = rc::MakeRefusal(12, 5);

// Only text starting with a number pair gains a comma and a message: 0.0 gives OK, 5.999 gives
// Undefined Error, with or without colon parts. Other text and empty text pass unchanged.
TEST(FormatCheckLine, NumberedLinesGetTheControllersMessage) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"No fault number", "No fault number"},
        {"0.0", "0.0,OK"},
        {"0.0:MAIN", "0.0:MAIN,OK"},
        {"5.999:MAIN:x", "5.999:MAIN:x,Undefined Error"},
        {"5.999", "5.999,Undefined Error"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(FormatCheckLine(QString::fromLatin1(text)), QString::fromLatin1(shown)) << text;
}

class SystemCheck : public ::testing::Test {
protected:
    // Captures the lines by value because the action runs later, inside the read command. It
    // stores one check per line, numbered from 1.
    void ScriptCheck(QStringList lines) {
        document->Script(kReadCheck,
                         {.action = [lines](core::IFCommand&, core::IFDataManager& store) {
                             core::CScks checks;
                             for (int index = 0; index < lines.size(); ++index)
                                 checks.Add({index + 1, lines[index]});
                             store.SetScks(checks);
                         }});
    }
    static QStringList Rows(QWidget& dialog) {
        const auto* model = dialog.findChild<QTreeView*>(QStringLiteral("checkList"))->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows << model->index(row, 0).data().toString();
        return rows;
    }
    static void Click(QWidget& dialog, const char* name) {
        dialog.findChild<QPushButton*>(QLatin1String(name))->click();
        QApplication::processEvents();
    }

    std::shared_ptr<FakeDocument> document = FakeDocument::Create();
    QWidget window;
    testgui::ScopedUiServices ui;
};

TEST_F(SystemCheck, ShowsEveryFaultOrOk) {
    // The empty middle line is dropped, and "Battery" has no number pair, so it is shown
    // unchanged.
    ScriptCheck({QStringLiteral("5.999:MAIN"), QString(), QStringLiteral("Battery")});
    auto* dialog = new CZanSystemCheckDialog(document, &window, &window);
    EXPECT_EQ(Rows(*dialog), (QStringList{QStringLiteral("5.999:MAIN,Undefined Error"),
                                          QStringLiteral("Battery")}));
    EXPECT_TRUE(dialog->isEnabled());

    // A list of only empty lines shows the single OK row and no box.
    ScriptCheck({QString(), QString()});
    Click(*dialog, "reload");
    EXPECT_EQ(Rows(*dialog), QStringList{QStringLiteral("System Check OK !!")});
    EXPECT_TRUE(ui->Boxes().empty());
    delete dialog;
}

TEST_F(SystemCheck, FailedReadIsShownUnderItsCaptionAndLeavesTheListEmpty) {
    // A refused read leaves the list empty, shows one box captioned with the command text and
    // keeps the dialog enabled.
    document->Script(kReadCheck, {.result = kRefused});
    CZanSystemCheckDialog dialog(document, &window, &window);
    EXPECT_TRUE(Rows(dialog).isEmpty());
    ASSERT_EQ(ui->Boxes().size(), 1u);
    EXPECT_EQ(ui->Boxes()[0].caption, u"@READ SCK");
    EXPECT_TRUE(dialog.isEnabled());
}

TEST_F(SystemCheck, AlarmResetAsksThenReadsTheListAgain) {
    ScriptCheck({QStringLiteral("Battery")});
    CZanSystemCheckDialog dialog(document, &window, &window);
    // Answering No sends no reset.
    ui->QueueAnswer(QMessageBox::No);
    Click(dialog, "alarmReset");
    EXPECT_TRUE(document->CommandsWithId(kAlarmReset).empty());

    // A refused reset leaves the list as it was.
    document->Script(kAlarmReset, {.result = kRefused});
    ui->QueueAnswer(QMessageBox::Yes);
    Click(dialog, "alarmReset");
    EXPECT_EQ(Rows(dialog), QStringList{QStringLiteral("Battery")});
    // Still one read, the one made on construction: a refused reset does not read the list again.
    EXPECT_EQ(document->CommandsWithId(kReadCheck).size(), 1u);

    ScriptCheck({});
    ui->QueueAnswer(QMessageBox::Yes);
    Click(dialog, "alarmReset");
    EXPECT_EQ(document->CommandsWithId(kAlarmReset).size(), 2u);
    EXPECT_EQ(Rows(dialog), QStringList{QStringLiteral("System Check OK !!")});
    // Four boxes: the first question, the second click's question and refusal, and the third
    // click's question.
    ASSERT_EQ(ui->Boxes().size(), 4u);
    EXPECT_EQ(ui->Boxes()[0].text, u"Reset Alarm?");
    EXPECT_EQ(ui->Boxes()[0].caption, u"Armdeck");
}

}  // namespace
}  // namespace gui::zan::dlg
