/*
 * Runs RunWindowCommand against a scripted fake document and checks what it hands back and which
 * message boxes it shows. The document replays the step scripted for a command code and records
 * each command with its arguments, while ScopedUiServices records each box instead of opening it.
 * A step's action runs while the command waits, which lets a test delete a window mid-command and
 * then check the outcome's windowAlive and that no box went to the deleted window.
 */
#include "gui/common/windowcommand.h"
#include "gui/common/resultmessage.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QWidget>

namespace {

using gui::common::CommandOutcome;
using gui::common::FailurePolicy;
using gui::common::ResultMessageText;
using gui::common::RobotArguments;
using gui::common::RunWindowCommand;
using gui::common::ShownOver;
using gui::common::ShownOverOnly;
using gui::common::ShownWithCaption;
using gui::common::Silently;
using testsupport::FakeDocument;

// The command code every test here scripts and runs.
constexpr std::uint32_t kQuery = 0x0029;

TEST(WindowCommand, RunsTheCommandWithItsArgumentsAndHandsBackTheReply) {
    testgui::ScopedUiServices ui;
    QWidget window;
    auto document = FakeDocument::Create();
    document->Script(kQuery, {rc::kOk, QStringLiteral("1\r")});

    // RobotArguments puts the robot number first under robot, as the text 2, then the extra
    // arguments.
    const CommandOutcome outcome =
        RunWindowCommand(window, document, kQuery, RobotArguments(2, {{"type", "M"}}));

    EXPECT_TRUE(outcome.Ok());
    EXPECT_EQ(outcome.reply, QStringLiteral("1\r"));
    ASSERT_EQ(document->Commands().size(), 1u);
    const auto expected =
        core::IFCommand::Arguments{{QStringLiteral("robot"), "2"}, {QStringLiteral("type"), "M"}};
    EXPECT_EQ(document->Commands()[0].arguments, expected);
    // A command that succeeds shows no box.
    EXPECT_TRUE(ui->Boxes().empty());
    // No robot number, no robot argument.
    EXPECT_TRUE(RobotArguments(0).empty());
}

TEST(WindowCommand, AFailureIsShownByThePolicy) {
    QWidget window;
    QWidget other;
    // Goes null when the widget it points at is deleted.
    QPointer<QWidget> closing;
    const struct {
        const char* name;
        FailurePolicy policy;
        std::vector<QString> captions;  // of the boxes shown
        // When set, the window the box would go over is deleted while the command waits.
        bool closeOverDuringWait = false;
    } cases[] = {
        {"shown", {}, {QStringLiteral("Armdeck")}},
        {"captioned", ShownWithCaption(QStringLiteral("Robot")), {QStringLiteral("Robot")}},
        {"over another window", ShownOver(&other), {QStringLiteral("Armdeck")}},
        {"over another window only", ShownOverOnly(&other), {QStringLiteral("Armdeck")}},
        // A dialog opened without a window to show its failures over.
        {"over no window only", ShownOverOnly(nullptr), {}},
        {"over a window that went", {}, {}, true},
        {"silent", Silently(), {}},
    };
    for (const auto& c : cases) {
        // A fresh recorder for each case, so the box counts are per case.
        testgui::ScopedUiServices ui;
        auto document = FakeDocument::Create();
        FakeDocument::Step failing{rc::kTimeout, QStringLiteral("NG=1.2\r")};
        FailurePolicy policy = c.policy;
        if (c.closeOverDuringWait) {
            closing = new QWidget;
            policy = ShownOver(closing);
            // Deletes the window named by the policy during the wait, so the failure has no window
            // left to be shown over.
            failing.action = [&](core::IFCommand&, core::IFDataManager&) { delete closing; };
        }
        document->Script(kQuery, failing);

        const CommandOutcome outcome = RunWindowCommand(window, document, kQuery, {}, policy);

        EXPECT_EQ(outcome.result, rc::kTimeout) << c.name;
        EXPECT_EQ(outcome.reply, QStringLiteral("NG=1.2\r")) << c.name;
        // windowAlive is about window, not the policy's window, so it stays true in the case that
        // deletes the latter.
        EXPECT_TRUE(outcome.windowAlive) << c.name;
        EXPECT_FALSE(outcome.Ok()) << c.name;
        ASSERT_EQ(ui->Boxes().size(), c.captions.size()) << c.name;
        for (std::size_t i = 0; i < c.captions.size(); ++i) {
            EXPECT_EQ(ui->Boxes()[i].caption, c.captions[i]) << c.name;
            EXPECT_EQ(ui->Boxes()[i].text, ResultMessageText(rc::kTimeout)) << c.name;
        }
    }
}

TEST(WindowCommand, AWindowClosedDuringTheWaitIsToldAndShowsNothing) {
    testgui::ScopedUiServices ui;
    // On the heap so the step's action can delete it; after the call only the outcome is read.
    auto* window = new QWidget;
    auto document = FakeDocument::Create();
    FakeDocument::Step closing{rc::kTimeout};
    closing.action = [&](core::IFCommand&, core::IFDataManager&) { delete window; };
    document->Script(kQuery, closing);

    const CommandOutcome outcome = RunWindowCommand(*window, document, kQuery);

    EXPECT_EQ(outcome.result, rc::kTimeout);
    EXPECT_FALSE(outcome.windowAlive);
    EXPECT_TRUE(ui->Boxes().empty());
}

TEST(WindowCommand, WithoutADocumentNothingRunsAndNothingIsShown) {
    testgui::ScopedUiServices ui;
    QWidget window;
    const CommandOutcome outcome = RunWindowCommand(window, nullptr, kQuery);
    EXPECT_EQ(outcome.result, rc::kError);
    EXPECT_TRUE(outcome.windowAlive);
    EXPECT_TRUE(ui->Boxes().empty());
}

}  // namespace
