#pragma once

// A wizard under test: its context over the recording fake document, the
// scripted message boxes, the selected robot and the data-window reloads it
// asked for, and the sheet's buttons pressed as a user would.

#include "core/commandlayer.h"
#include "core/generation.h"
#include "core/idatamanager.h"
#include "gui/common/dlg/wizardsheet.h"
#include "gui/zan/dlg/stdcoord/wizardcontext.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace testgui {

struct WizardFixture {
    WizardFixture() {
        context.document = document;
        context.window = &owner;
        context.selectedRobot = [this] { return robot; };
        context.robotAxisPosition = [this](const QString& axis) {
            const int number = axis.toInt();
            return number >= 1 && number <= static_cast<int>(axisPlaces.size())
                       ? axisPlaces[static_cast<std::size_t>(number - 1)]
                       : 0;
        };
        context.reloadDataWindows = [this](const QString& kind) { reloads << kind; };
    }

    // The line the command layer makes of a recorded command.
    static QString Text(const testsupport::FakeDocument::RecordedCommand& recorded) {
        auto command = core::CreateCommand(recorded.id);
        command->arguments = recorded.arguments;
        core::BuildCommandText(command, core::Generation::kZan);
        return command->commandText;
    }
    // The lines of every command with `id` sent so far.
    QStringList Texts(std::uint32_t id) const {
        QStringList texts;
        for (const auto& recorded : document->CommandsWithId(id))
            texts << Text(recorded);
        return texts;
    }

    static void Press(gui::common::dlg::WizardSheet& sheet, const char* name) {
        QApplication::processEvents();
        auto* button = sheet.findChild<QPushButton*>(QLatin1String(name));
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name;
        button->click();
        QApplication::processEvents();
    }
    static void Next(gui::common::dlg::WizardSheet& sheet) {
        Press(sheet, gui::common::dlg::WizardSheet::kNextName);
    }
    static void Back(gui::common::dlg::WizardSheet& sheet) {
        Press(sheet, gui::common::dlg::WizardSheet::kBackName);
    }
    static void Finish(gui::common::dlg::WizardSheet& sheet) {
        Press(sheet, gui::common::dlg::WizardSheet::kFinishName);
    }
    static bool Enabled(gui::common::dlg::WizardSheet& sheet, const char* name) {
        QApplication::processEvents();
        auto* button = sheet.findChild<QPushButton*>(QLatin1String(name));
        return button && button->isVisible() && button->isEnabled();
    }

    // Stores a Cartesian position for the robot when the next "$whrxy" runs.
    void ScriptPosition(std::array<double, 6> axes) {
        document->Script(0x04,
                         {.action = [this, axes](core::IFCommand&, core::IFDataManager& store) {
                             core::CWhrxy position;
                             position.number = robot;
                             position.axis = axes;
                             store.ModifySecretWhrxys([&](auto& all) { all.Add(position); });
                         }});
    }

    // A refusal as the controller sends it.
    static constexpr rc::Result kRefused = rc::MakeRefusal(12, 5);

    std::shared_ptr<testsupport::FakeDocument> document = testsupport::FakeDocument::Create();
    QWidget owner;
    ScopedUiServices ui;
    int robot = 1;
    std::array<int, 4> axisPlaces{1, 2, 3, 4};
    QStringList reloads;
    gui::zan::dlg::WizardContext context;
};

}  // namespace testgui
