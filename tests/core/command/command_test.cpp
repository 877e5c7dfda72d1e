/*
 * Checks the command object made by core::CreateCommand. It covers the defaults, that all 32 bits
 * of the id are kept, and how the argument map behaves on reads and writes. It also checks that a
 * raw pointer leads back to the existing shared owner, and that the requester window is cleared
 * when its object is deleted. The last test maps ids to their default reply type, chosen only by
 * bits 12 to 15 of the id.
 */
#include "core/ifcommand.h"

#include <gtest/gtest.h>

#include <QObject>

namespace {

TEST(Command, NewCommandHasTheDefaults) {
    const auto command = core::CreateCommand(0x1007);
    ASSERT_TRUE(command);
    EXPECT_EQ(command->id, 0x1007u);
    EXPECT_EQ(command->result, rc::kOk);
    EXPECT_EQ(command->timeout, 3000u);
    EXPECT_EQ(command->replyType, 0);
    EXPECT_TRUE(command->waitCursor);
    EXPECT_TRUE(command->commandText.isEmpty());
    EXPECT_TRUE(command->replyText.isEmpty());
    EXPECT_TRUE(command->arguments.empty());
    EXPECT_TRUE(command->requesterWindow.isNull());
    EXPECT_EQ(command->requesterMessage, 0u);
}

TEST(Command, KeepsAllBitsOfTheId) {
    EXPECT_EQ(core::CreateCommand(0x10000)->id, 0x10000u);
    EXPECT_EQ(core::CreateCommand(0xFFFF1007u)->id, 0xFFFF1007u);
}

TEST(Command, ReadingAnAbsentArgumentMakesItPresentAndEmpty) {
    const auto command = core::CreateCommand(0);
    EXPECT_FALSE(command->HasParam("robot"));
    // Param returns a reference into the argument map, and reading an absent key inserts it with
    // an empty value, so HasParam is true afterwards.
    EXPECT_TRUE(command->Param("robot").isEmpty());
    EXPECT_TRUE(command->HasParam("robot"));

    command->Param("robot") = "1";
    command->Param("empty") = "";
    EXPECT_EQ(command->Param("robot"), "1");
    EXPECT_TRUE(command->HasParam("empty"));
    // Keys are case-sensitive.
    EXPECT_FALSE(command->HasParam("Robot"));
    command->Param("Robot") = "2";
    EXPECT_EQ(command->Param("robot"), "1");
    // Three keys are present: "robot", "empty" and "Robot". The read at the start counts as one,
    // and the differently cased key is a separate entry.
    EXPECT_EQ(command->arguments.size(), 3u);
}

TEST(Command, RawPointerLeadsBackToTheSharedOwner) {
    const auto command = core::CreateCommand(0x2000);
    const auto fromRaw = core::CommandFromPointer(command.get());
    EXPECT_EQ(fromRaw, command);
    // A count of two means CommandFromPointer joins the existing owner rather than making a
    // second, separate one. A separate owner would leave use_count at one and destroy the command
    // twice.
    EXPECT_EQ(command.use_count(), 2);
    EXPECT_EQ(command->SharedFromThis(), command);
    EXPECT_FALSE(core::CommandFromPointer(nullptr));
}

TEST(Command, RequesterWindowForgetsADeletedWindow) {
    const auto command = core::CreateCommand(0x2000);
    auto* window = new QObject;
    command->requesterWindow = window;
    command->requesterMessage = 0x8123;
    EXPECT_EQ(command->requesterWindow.data(), window);
    delete window;
    // The requester window follows its object's lifetime, so a command that outlives its window
    // never holds a dangling pointer.
    EXPECT_TRUE(command->requesterWindow.isNull());
}

TEST(Command, DefaultReplyTypeFollowsTheFamily) {
    const struct {
        std::uint32_t id;
        int replyType;
    } cases[] = {
        {0x0000, 5},
        {0x0038, 5},
        {0x1000, 7},
        {0x2017, 8},
        {0x3004, 9},
        {0x4000, 2},
        {0x5017, 6},
        {0x6002, 10},
        {0x7000, 0},
        {0xF123, 0},
        // Only bits 12 to 15 pick the family; the build refuses such an id.
        {0x10000, 5},
    };
    // Only bits 12 to 15 are read: 0x0038 and 0x0000 both give 5, and 0x10000 has those bits at
    // zero, so it also gives 5.
    for (const auto& c : cases)
        EXPECT_EQ(core::DefaultReplyType(c.id), c.replyType) << std::hex << c.id;
}

}  // namespace
