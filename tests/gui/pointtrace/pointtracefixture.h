/*
 * Builds the pieces a point trace or gripper dialog needs for a test and wires them into one
 * OperationWindow context. The context's callbacks capture this and read robot, autoSpeed,
 * coordinates and grippers each time they are called, so a test may change those fields after
 * construction and the dialog sees the new values on its next read. StorePoints and
 * ScriptParameter preload or script the fake document; Text and Texts turn recorded commands back
 * into command lines for comparison; HoldsTaken sums the close lock calls that CountingFrame
 * records.
 */
#pragma once

// A point trace or gripper dialog under test: its controller window's
// services over the recording fake document, the scripted message boxes,
// and a record of the close lock's calls.

#include "core/commandlayer.h"
#include "core/generation.h"
#include "core/idatamanager.h"
#include "core/zan/zandatamanager.h"
#include "gui/common/frame/targetframe.h"
#include "gui/zan/dlg/pointtrace/operationwindow.h"
#include "tests/gui/harness/scripteduiservices.h"
#include "tests/support/fakedocument.h"

#include <QApplication>
#include <QWidget>

#include <memory>
#include <vector>

namespace testgui {

// A controller window that records its close lock's calls.
class CountingFrame : public gui::common::frame::CTargetFrame {
public:
    using CTargetFrame::CTargetFrame;
    // Records the argument before forwarding, so calls keeps every request in order, true and
    // false alike.
    void EnableClose(bool enable) override {
        calls.push_back(enable);
        CTargetFrame::EnableClose(enable);
    }
    std::vector<bool> calls;
};

struct TraceFixture {
    // The lambdas hold this, so the fixture must stay at one address for as long as the context is
    // used; a copy or move would leave them reading the old object.
    TraceFixture() {
        context.document = document;
        context.window = &owner;
        context.frame = &owner;
        context.selectedRobot = [this] { return robot; };
        context.autoSpeedText = [this] { return autoSpeed; };
        context.coordinateDataText = [this] { return coordinates; };
        // Gripper numbers are 1-based and must be 1 to 4: gripper 1 reads grippers[0].
        context.hasGripper = [this](int gripper) { return grippers[gripper - 1]; };
        document->SetConnected(true);
    }

    // The line the command layer makes of a recorded command.
    static QString Text(const testsupport::FakeDocument::RecordedCommand& recorded) {
        // Builds a fresh command of the recorded id, gives it the recorded arguments and renders
        // it for the Zan generation, so tests compare the same text the command layer would send.
        auto command = core::CreateCommand(recorded.id);
        command->arguments = recorded.arguments;
        core::BuildCommandText(command, core::Generation::kZan);
        return command->commandText;
    }
    // One line per recorded command with this id, in the order CommandsWithId returns them.
    QStringList Texts(std::uint32_t id) const {
        QStringList texts;
        for (const auto& recorded : document->CommandsWithId(id))
            texts << Text(recorded);
        return texts;
    }

    // Replaces the data manager's whole point set with exactly these points.
    void StorePoints(std::initializer_list<core::CPnt> points) {
        core::CPnts stored;
        for (const core::CPnt& point : points)
            stored.Add(point);
        document->DataManager()->SetPnts(stored);
    }
    // A parameter read by name answers with `value` stored under category -1.
    void ScriptParameter(const QString& name, const QString& value, int category = -1) {
        // The reply has the form "/name/\r\nvalue\r\n"; for example, name SPEED and value 50 give
        // "/SPEED/\r\n50\r\n". The action also stores the parameter with the slashes kept in its
        // name; the reference dynamic_cast throws std::bad_cast if the store is not a
        // ZanDataManager.
        document->Script(0x4004, {.reply = QStringLiteral("/%1/\r\n%2\r\n").arg(name, value),
                                  .action = [=](core::IFCommand&, core::IFDataManager& store) {
                                      auto& zan = dynamic_cast<core::zan::ZanDataManager&>(store);
                                      zan.ModifyPrms([&](core::zan::CPrms& all) {
                                          core::zan::CPrmsCate cate;
                                          cate.category = category;
                                          core::zan::CPrmsItem item;
                                          item.SetName(QLatin1Char('/') + name + QLatin1Char('/'));
                                          item.values.append({QString(), value});
                                          cate.items.append(item);
                                          all.Add(cate);
                                      });
                                  }});
    }
    // Sum of the close lock's holds still taken.
    int HoldsTaken() const {
        // A disable adds a hold and an enable releases one; for example, calls {false, false,
        // true} give 1.
        int holds = 0;
        for (bool enable : closeCalls)
            holds += enable ? -1 : 1;
        return holds;
    }

    // Members are built in declaration order, so document must come before owner, which is
    // constructed from it.
    std::shared_ptr<testsupport::FakeDocument> document = testsupport::FakeDocument::Create();
    CountingFrame owner{document};
    ScopedUiServices ui;
    int robot = 1;
    QString autoSpeed = QStringLiteral("50");
    // Robot 1 lists six axis entries; robot 2 leaves its later entries empty.
    QString coordinates = QStringLiteral("R1A=1,2,3,4,5,6\r\nR2A=1,2,,\r\n");
    std::array<bool, 4> grippers{true, true, false, false};
    // Aliases the owner's record, so closeCalls and owner.calls are the same vector.
    std::vector<bool>& closeCalls = owner.calls;
    // Declared last, so every field the constructor wires into it already exists.
    gui::zan::dlg::OperationWindow context;
};

}  // namespace testgui
