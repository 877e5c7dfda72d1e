// The enable rules of the controller window's menu, by connection kind and
// data-file kind.

#include "core/conn/ifconnectioninfo.h"
#include "gui/common/commandtable.h"
#include "gui/common/frame/framecommands.h"
#include "gui/common/frame/targetframe.h"
#include "tests/support/fakedocument.h"

#include <gtest/gtest.h>

#include <QAction>

namespace gui::common::frame {
namespace {

using testsupport::FakeDocument;

// Builds an offline document of the zan controller kind. A non-empty extension is written into a
// copy of its connection settings, and the whole copy is set back; an empty one leaves the file
// kind unset.
std::shared_ptr<FakeDocument> DataFile(const QString& extension) {
    auto document = FakeDocument::Create(core::kZanController, core::kConnectionFile);
    auto info = document->GetConnectionInfo();
    if (!extension.isEmpty())
        info->Set(core::conninfo::kFileExtension, extension);
    document->SetConnectionInfo(info);
    return document;
}

// Every command's state is refreshed before one action is read, so the answer reflects the frame
// as it is now and not whatever state the action held before.
bool Enabled(CTargetFrame& frame, int id) {
    frame.Commands().UpdateAll();
    return frame.Commands().Action(id)->isEnabled();
}

TEST(EnableRules, DataCommandsFollowTheFileKind) {
    const struct {
        const char* extension;  // empty: an online window
        std::vector<int> on;
        std::vector<int> off;
    } cases[] = {
        {".clb", {cmd::kCalibration}, {cmd::kCalibrationWizard, cmd::kPoint, cmd::kServo}},
        {".all",
         {cmd::kPoint, cmd::kShift, cmd::kHand, cmd::kPallet, cmd::kNewProgram, cmd::kSyntaxCheck,
          cmd::kFindResult, cmd::kAreaCheckOutput, cmd::kGeneralEthernetPort, cmd::kPrmController,
          cmd::kPrmAxis},
         {cmd::kCalibration, cmd::kServo, cmd::kCamera, cmd::kDirectory, cmd::kGenerationRobot,
          cmd::kControllerBackup}},
        {".prm",
         {cmd::kPrmController, cmd::kPrmRobot, cmd::kPrmAxis, cmd::kPrmIO, cmd::kBoardEnable,
          cmd::kBoardParameter},
         {cmd::kPoint, cmd::kShift, cmd::kNewProgram, cmd::kGeneralEthernetPort}},
        {".pst", {cmd::kPoint}, {cmd::kShift, cmd::kPrmController}},
        {".gep", {cmd::kGeneralEthernetPort}, {cmd::kPoint, cmd::kAreaCheckOutput}},
        {"", {}, {cmd::kPoint, cmd::kNewProgram, cmd::kPrmController}},
    };
    // Each row builds a fresh frame, so states from one file kind cannot leak into the next.
    // SCOPED_TRACE tags failures with the extension, and the id streamed after each expectation
    // names the command.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extension);
        CTargetFrame frame(DataFile(QString::fromLatin1(c.extension)));
        for (int id : c.on)
            EXPECT_TRUE(Enabled(frame, id)) << id;
        for (int id : c.off)
            EXPECT_FALSE(Enabled(frame, id)) << id;
    }
}

// The online document is an Ethernet one with no extension set, so only the connection kind
// decides which commands the window enables.
TEST(EnableRules, OnlineWindowsEnableAllButVisionAndHonourTheBusyGuard) {
    auto document = FakeDocument::Create(core::kZanController, core::kConnectionEthernet);
    CTargetFrame frame(document);
    for (int id : {cmd::kPoint, cmd::kServo, cmd::kPrmController, cmd::kDirectory,
                   cmd::kAlarmHistory, cmd::kGenerationRobot, cmd::kInputOutput})
        EXPECT_TRUE(Enabled(frame, id)) << id;
    for (int id : {cmd::kCamera, cmd::kLight, cmd::kCalibration, cmd::kCalibrationWizard})
        EXPECT_FALSE(Enabled(frame, id)) << id;

    // The busy guard counts holds. After two holds and one release it is still shut, so
    // kGenerationRobot stays disabled and closing is refused until the second release.
    frame.EnableClose(false);
    frame.EnableClose(false);
    frame.EnableClose(true);
    EXPECT_FALSE(Enabled(frame, cmd::kGenerationRobot));
    EXPECT_FALSE(frame.IsCloseEnabled());
    frame.EnableClose(true);
    EXPECT_TRUE(Enabled(frame, cmd::kGenerationRobot));
    // More releases than holds leave the guard open.
    frame.EnableClose(true);
    EXPECT_TRUE(frame.IsCloseEnabled());
    // A surplus release is not banked: after it, one hold is enough to shut the guard again.
    frame.EnableClose(false);
    EXPECT_FALSE(frame.IsCloseEnabled());
}

// Both windows use the same controller kind, so the difference in the bar commands comes from the
// connection alone: the offline one is a .all data file, the other a serial connection.
TEST(EnableRules, BarsOfAnOfflineWindowAreDisabled) {
    CTargetFrame offline(DataFile(".all"));
    CTargetFrame online(FakeDocument::Create(core::kZanController, core::kConnectionSerial));
    for (int id : {cmd::kControllerToolbar, cmd::kTask, cmd::kJog, cmd::kInputOutput}) {
        EXPECT_FALSE(Enabled(offline, id)) << id;
        EXPECT_TRUE(Enabled(online, id)) << id;
    }
    // Never disabled.
    EXPECT_TRUE(Enabled(offline, cmd::kWindowTree));
    EXPECT_TRUE(Enabled(offline, cmd::kFileExport));
}

}  // namespace
}  // namespace gui::common::frame
