// Query replies: each id's parser, key and store rule, in both generations.
#include "replycase.h"

#include "core/zan/zandatamanager.h"

#include <gtest/gtest.h>

namespace cmdreply_test {
namespace {

using core::CBaseQuery;
using core::CTsk;
using Ints = std::vector<int>;

// Seeds tasks 1, 2, 7 and 9, each paired with itself, so a check that finds any other set shows
// the reply replaced the list rather than merging into it.
void SeedTasks(IFDataManager& s, Generation) {
    Seed<46>(s, {{1, 1}, {2, 2}, {7, 7}, {9, 9}});
}

// Seeds robots 1 and 2 with every axis set to the robot number and three zero extras, so axis 0
// tells which robot's element a reply rewrote and which stayed.
void SeedRobots(IFDataManager& s, Generation) {
    Seed<51>(s, {{1, {1, 1, 1, 1, 1, 1}, {0, 0, 0}}, {2, {2, 2, 2, 2, 2, 2}, {0, 0, 0}}});
}

// Expects exactly the given task numbers, each paired with itself as SeedTasks stores them; an
// empty list expects an empty collection, which shows all four seeded tasks were dropped.
std::function<void(const IFDataManager&, Generation)> TasksAre(Ints tasks) {
    return [tasks](const IFDataManager& s, Generation) {
        core::CTsks expected;
        for (int task : tasks)
            expected.Add({task, task});
        EXPECT_EQ(Copy<46>(s), expected);
    };
}

TEST(QueryReply, TaskMonitorAndCommunicationReplies) {
    // Each row runs in both generations on a fresh store; in the zero, negative and text row only
    // 4 survives, so ' 4 ' is trimmed before conversion while 0, -3 and x are dropped.
    CheckCases({
        {"task list replaces the list, each task under its own number",
         0x00,
         {},
         "1,3,5\r\n",
         rc::kOk,
         SeedTasks,
         TasksAre({1, 3, 5})},
        {"an empty field between two commas vanishes",
         0x00,
         {},
         "1,,2\r\n",
         rc::kOk,
         SeedTasks,
         TasksAre({1, 2})},
        {"an empty task list empties the list", 0x00, {}, "", rc::kOk, SeedTasks, TasksAre({})},
        {"fields that name no task are not stored",
         0x00,
         {},
         ",,,\r\n",
         rc::kOk,
         SeedTasks,
         TasksAre({})},
        {"zero, negative and text fields are skipped",
         0x00,
         {},
         "0,-3, 4 ,x\r\n",
         rc::kOk,
         SeedTasks,
         TasksAre({4})},
        {"task monitor fields are trimmed; other tasks stay",
         0x05,
         {{"tskno", "3"}},
         " 12 , 25 , R , 32 \r\n",
         rc::kOk,
         [](IFDataManager& s, Generation) {
             // Task 1 is seeded so the check can show that a reply for task 3 adds element 3
             // beside it instead of replacing the monitor collection.
             Seed<47>(s, {{1, 9, "x", "S", 1}});
         },
         [](const IFDataManager& s, Generation) {
             auto monitors = Copy<47>(s);
             EXPECT_EQ(Keys(monitors), Ints({1, 3}));
             // The element takes its key 3 from the tskno argument, not from the reply; of the
             // four trimmed fields, 12 and 32 become numbers while 25 and R stay texts.
             EXPECT_EQ(monitors[3], (core::CTskMon{3, 12, "25", "R", 32}));
         }},
        {"task monitor with three fields leaves the element",
         0x05,
         {{"tskno", "1"}},
         "1,2,R\r\n",
         rc::kOk,
         [](IFDataManager& s, Generation) {
             // The seeded element 1 must come back unchanged: a reply with three fields, like the
             // five-field reply in the next row, is not stored, while four fields are.
             Seed<47>(s, {{1, 9, "x", "S", 1}});
         },
         [](const IFDataManager& s, Generation) {
             EXPECT_EQ(Copy<47>(s)[1], (core::CTskMon{1, 9, "x", "S", 1}));
         }},
        {"task monitor with five fields leaves the element",
         0x05,
         {{"tskno", "1"}},
         "1,2,R,4,5\r\n",
         rc::kOk,
         [](IFDataManager& s, Generation) {
             Seed<47>(s, {{1, 9, "x", "S", 1}});
         },
         [](const IFDataManager& s, Generation) {
             EXPECT_EQ(Copy<47>(s)[1], (core::CTskMon{1, 9, "x", "S", 1}));
         }},
        {"communication settings are the sole element 0",
         0x25,
         {},
         "9600,8,1,0,1,2\r\n",
         rc::kOk,
         [](IFDataManager& s, Generation) {
             // Element 3 is seeded so the check can show it is dropped: six fields replace the
             // whole collection with one element under key 0, while the five-field row below
             // leaves key 3 in place.
             Seed<49>(s, {{3, {}}});
         },
         [](const IFDataManager& s, Generation) {
             core::CCmus expected;
             expected.Add({0, {9600, 8, 1, 0, 1, 2}});
             EXPECT_EQ(Copy<49>(s), expected);
         }},
        {"communication settings with five fields change nothing",
         0x25,
         {},
         "9600,8,1,0,1\r\n",
         rc::kOk,
         [](IFDataManager& s, Generation) {
             Seed<49>(s, {{3, {}}});
         },
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<49>(s)), Ints({3})); }},
    });
}

// Joint replies are blank-separated: six axes plus up to three extras, and extras that are absent
// read -1.
TEST(QueryReply, PositionReplies) {
    CheckCases({
        {"nine joint fields for robot 2; robot 1 stays",
         0x01,
         {{"robot", "2"}},
         "10 20 30 40 50 60 1 2 3\r\n",
         rc::kOk,
         SeedRobots,
         [](const IFDataManager& s, Generation) {
             // Nine fields fill robot 2's six axes and the extras 1, 2, 3, while robot 1's axis 0
             // stays at its seeded 1.
             auto wheres = Copy<51>(s);
             EXPECT_EQ(wheres[2], (core::CWhere{2, {10, 20, 30, 40, 50, 60}, {1, 2, 3}}));
             EXPECT_EQ(wheres[1].axis[0], 1);
         }},
        {"six fields keep -1 extras; runs of blanks count as one; reals cut",
         0x01,
         {{"robot", "1"}},
         "1   2 100.75 4 5 6\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) {
             // '1   2 100.75 4 5 6' gives axes 1, 2, 100, 4, 5, 6: the run of three blanks is one
             // separator, 100.75 is cut to 100, and all three extras are -1 because only six
             // fields came.
             EXPECT_EQ(Copy<51>(s)[1], (core::CWhere{1, {1, 2, 100, 4, 5, 6}, {-1, -1, -1}}));
         }},
        {"ten fields leave the stored position",
         0x01,
         {{"robot", "2"}},
         "1 2 3 4 5 6 7 8 9 10\r\n",
         rc::kOk,
         SeedRobots,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<51>(s)[2].axis[0], 2); }},
        {"an empty reply leaves the stored position",
         0x01,
         {{"robot", "2"}},
         "",
         rc::kOk,
         SeedRobots,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<51>(s)[2].axis[0], 2); }},
        {"Cartesian fields are reals",
         0x02,
         {{"robot", "1"}},
         "100.75 -2.5 0 0 0 0 1\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) {
             // Cartesian axes keep their fractions, so 100.75 and -2.5 survive; the seventh field
             // 1 fills the first extra and the other two stay -1.
             EXPECT_EQ(Copy<52>(s)[1], (core::CWhrxy{1, {100.75, -2.5, 0, 0, 0, 0}, {1, -1, -1}}));
         }},
        {"service joint and Cartesian forms",
         0x03,
         {{"robot", "3"}},
         "7\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<53>(s)[3].axis[0], 7); }},
        {"gripper positions always go under 0",
         0x2F,
         {{"robot", "2"}},
         "5 6\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) {
             // Although robot 2 is queried, the gripper element is keyed 0 and is the only key;
             // its axis 1 takes the second field 6.
             EXPECT_EQ(Keys(Copy<81>(s)), Ints({0}));
             EXPECT_EQ(Copy<81>(s)[0].axis[1], 6);
         }},
        {"gripper Cartesian position",
         0x30,
         {},
         "1.5\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<82>(s)[0].axis[0], 1.5); }},
    });
}

TEST(QueryReply, AxisReferenceTextsByGeneration) {
    // Axis 1 is the first slot in the newer generation, the second in the
    // older one, whose axes count from 0.
    auto axis2Stored = [](IFDataManager& s, Generation g) {
        // Stores axis 2 through a real reply first, so each row sees two filled slots; ' 200 ' is
        // trimmed, and ASSERT stops the row if this setup reply is rejected.
        ASSERT_EQ(Reply(s, g, 0x17, {{"robot", "1"}, {"axis", "2"}}, " 200 \r\n"), rc::kOk);
    };
    CheckCases({
        {"reference texts of two axes of one robot",
         0x17,
         {{"robot", "1"}, {"axis", "1"}},
         "100\r\n",
         rc::kOk,
         axis2Stored,
         [](const IFDataManager& s, Generation g) {
             const auto text = Copy<60>(s)[1].text;
             // Axes 1 and 2 land in slots 0 and 1 in the newer generation and in slots 1 and 2 in
             // the older one.
             if (g == Generation::kZan) {
                 EXPECT_EQ(text[0], "100");
                 EXPECT_EQ(text[1], "200");
             } else {
                 EXPECT_EQ(text[1], "100");
                 EXPECT_EQ(text[2], "200");
             }
         }},
        {"older generation: axis 0 is the first slot",
         0x18,
         {{"robot", "1"}, {"axis", "0"}},
         "5\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<61>(s)[1].text[0], "5"); },
         Gen::kRuz2},
        {"older generation: axis 6 writes no slot",
         0x18,
         {{"robot", "1"}, {"axis", "6"}},
         "5\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) {
             // Robot 1 still gets an element, but all of its texts are empty, so only the slot
             // write is skipped for axis 6.
             EXPECT_EQ(Copy<61>(s)[1], (core::CAbsrpos{1, {}}));
         },
         Gen::kRuz2},
        {"an axis number past the largest integer writes no slot",
         0x18,
         {{"robot", "1"}, {"axis", "99999999999"}},
         "5\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) {
             // 99999999999 lies past the largest int, and in both generations it leaves robot 1 an
             // element of empty texts, the same as the out-of-range axis above.
             EXPECT_EQ(Copy<61>(s)[1], (core::CAbsrpos{1, {}}));
         }},
        {"newer generation: axis 0 makes an element of empty texts",
         0x17,
         {{"robot", "4"}, {"axis", "0"}},
         "5\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) {
             // Robot 4's element is created, but axis 0 has no slot in the newer generation, so
             // every text stays empty.
             EXPECT_EQ(Copy<60>(s)[4], (core::CMchref{4, {}}));
         },
         Gen::kZan},
    });
}

TEST(QueryReply, StatusTexts) {
    // Stores robot 1's servo state first, so the robot 2 reply can show that keyed texts add one
    // element per robot instead of replacing the collection.
    auto servoOfRobot1 = [](IFDataManager& s, Generation g) {
        ASSERT_EQ(Reply(s, g, 0x11, {{"robot", "1"}}, "1\r\n"), rc::kOk);
    };
    // Element 1 shows that an alarm reply touches only element 0, and the text old shows whether
    // element 0 was rewritten.
    auto seedAlarm = [](IFDataManager& s, Generation) { Seed<55>(s, {{0, "old"}, {1, "one"}}); };
    CheckCases({
        {"keyed: one element per robot",
         0x11,
         {{"robot", "2"}},
         "0\r\n",
         rc::kOk,
         servoOfRobot1,
         [](const IFDataManager& s, Generation) {
             auto servos = Copy<59>(s);
             EXPECT_EQ(servos[1].text, "1");
             EXPECT_EQ(servos[2].text, "0");
         }},
        {"keyed task error code",
         0x06,
         {{"tskno", "2"}},
         " 12.3 \r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) {
             // The error text is trimmed but not converted, so ' 12.3 ' is kept as the text 12.3
             // under tskno 2.
             EXPECT_EQ(Copy<48>(s)[2], (core::CTskEcd{2, "12.3"}));
         }},
        {"sole element 0 keeps only the latest reply",
         0x07,
         {{"pgmno", "5"}},
         "2\r\n",
         rc::kOk,
         [](IFDataManager& s, Generation) {
             // Seeded keys 0 and 3 both go: the reply leaves exactly one element, key 0 with text
             // 2, and the pgmno argument 5 is not used as a key.
             Seed<63>(s, {{0, "1"}, {3, "x"}});
         },
         [](const IFDataManager& s, Generation) {
             core::CQueryBreaks expected;
             expected.Add({0, "2"});
             EXPECT_EQ(Copy<63>(s), expected);
         }},
        {"a line end only stores an empty text",
         0x0E,
         {},
         "\r\n",
         rc::kOk,
         seedAlarm,
         [](const IFDataManager& s, Generation) {
             // A lone line end still counts as a reply and writes the empty text over old, while
             // element 1 keeps one; the fully empty reply in the next row keeps old.
             auto alarms = Copy<55>(s);
             EXPECT_EQ(alarms[0].text, "");
             EXPECT_EQ(alarms[1].text, "one");
         }},
        {"an empty reply leaves element 0",
         0x0E,
         {},
         "",
         rc::kOk,
         seedAlarm,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<55>(s)[0].text, "old"); }},
        {"an empty input prompt is stored",
         0x36,
         {},
         "",
         rc::kOk,
         [](IFDataManager& s, Generation) {
             // Unlike the alarm text, the prompt is overwritten with the empty text even when the
             // reply is completely empty.
             Seed<87>(s, {{0, "old"}});
         },
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<87>(s)[0].text, ""); }},
        {"a new message is not yet shown",
         0x35,
         {},
         "HELLO\r\n",
         rc::kOk,
         [](IFDataManager& s, Generation) {
             // The message is seeded with its third field true; the new reply stores HELLO with
             // that field false.
             Seed<86>(s, {{0, "old", true}});
         },
         [](const IFDataManager& s, Generation) {
             EXPECT_EQ(Copy<86>(s)[0], (core::CMsg{0, "HELLO", false}));
         }},
        {"blanks around the value go; inner line ends stay",
         0x16,
         {},
         "  A \r\nB  \r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<73>(s)[0].text, "A \r\nB"); }},
        {"Ethernet setting under its command number",
         0x26,
         {{"cmdno", "3"}},
         "ON\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<50>(s)), Ints({3})); }},
        {"Ethernet setting without a command number is not stored",
         0x26,
         {{"cmdno", ""}},
         "ON\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_TRUE(Copy<50>(s).empty()); }},
        {"no robot argument means robot 1",
         0x2A,
         {},
         "1\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<76>(s)), Ints({1})); }},
        {"robot type of robot 2",
         0x37,
         {{"robot", "2"}},
         "YK\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<89>(s)[2].text, "YK"); }},
        {"speeds of every type under the robot",
         0x0C,
         {{"robot", "1"}, {"type", "A"}},
         "50\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<68>(s)[1].text, "50"); }},
        {"group status under its group",
         0x2E,
         {{"grpno", "2"}},
         "3\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Keys(Copy<80>(s)), Ints({2})); }},
    });
}

// Queried values are stored as formatted text under the queried key: port value 5 becomes
// &B00000101, word value 255 becomes &H00FF, and a variable keeps its trimmed text.
TEST(QueryReply, PortsAndVariablesUnderTheQueriedKey) {
    CheckCases({
        {"a port query stores under the queried port",
         0x21,
         {{"no", "2"}},
         "5\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<17>(s)[2].value, "&B00000101"); }},
        {"a word query stores under the queried word",
         0x20,
         {{"no", "1"}},
         "255\r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<26>(s)[1].value, "&H00FF"); }},
        {"a variable query stores under the queried name",
         0x24,
         {{"name", "X"}},
         " 12 \r\n",
         rc::kOk,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<36>(s)["X"].value, "12"); }},
        {"an empty variable reply stores an empty value",
         0x24,
         {{"name", "X"}},
         "",
         rc::kOk,
         [](IFDataManager& s, Generation) {
             // X is seeded with 7 so the check shows that an empty reply overwrites it with the
             // empty value instead of keeping 7.
             Seed<36>(s, {{"X", "7", 0}});
         },
         [](const IFDataManager& s, Generation) { EXPECT_EQ(Copy<36>(s)["X"].value, ""); }},
    });
}

TEST(QueryReply, IdsWithoutAParserChangeNothing) {
    // The four seeded tasks and the still-empty collection 55 show that the reply was stored
    // nowhere, even though the call reports kOk.
    auto nothingStored = [](const IFDataManager& s, Generation) {
        EXPECT_EQ(Copy<46>(s).size(), 4u);
        EXPECT_TRUE(Copy<55>(s).empty());
    };
    CheckCases({
        {"the empty probe line", 0x33, {}, "1,2\r\n", rc::kOk, SeedTasks, nothingStored},
        {"beyond the newer generation's last query",
         0x39,
         {},
         "1\r\n",
         rc::kOk,
         SeedTasks,
         nothingStored,
         Gen::kZan},
        {"beyond the older generation's last query",
         0x38,
         {{"cmdno", "1"}},
         "1\r\n",
         rc::kOk,
         SeedTasks,
         nothingStored,
         Gen::kRuz2},
    });
}

TEST(QueryReply, SpiResultsInTheNewerGenerationOnly) {
    CheckCases({{"SPI result under its command number",
                 0x38,
                 {{"cmdno", "4"}},
                 " 1 \r\n",
                 rc::kOk,
                 nullptr,
                 [](const IFDataManager& s, Generation) {
                     // The cast holds because this row runs only in the newer generation; the
                     // reply ' 1 ' is trimmed and keyed by cmdno 4.
                     core::zan::CQuerySpis spis;
                     static_cast<const core::zan::ZanDataManager&>(s).GetQuerySpis(spis);
                     EXPECT_EQ(spis[4], (CBaseQuery{4, "1"}));
                 },
                 Gen::kZan}});
}

}  // namespace
}  // namespace cmdreply_test
