// The reply entry points of the target document and the family checks of
// the steps.
#include "replycase.h"

#include "core/commandlayer.h"
#include "core/datamanagerfactory.h"
#include "core/ifcommand.h"
#include "core/zan/zancommandquery.h"
#include "core/zan/zancommandread.h"
#include "core/zan/zandataconvert.h"

#include <gtest/gtest.h>

namespace cmdreply_test {
namespace {

// The rows follow the family picked by the id's top hex digit. Motion and special codes accept any
// reply and store nothing. 0x7000 and an id past 16 bits are refused with kCommandTypeError and
// leave store 46 empty.
TEST(ReplyFrame, FamiliesWithoutAStepAndUnknownFamilies) {
    CheckCases({
        {"a motion's reply stores nothing", 0x2000, {}, "1,2\r\n", rc::kOk},
        {"a special code's reply stores nothing", 0x6000, {}, "", rc::kOk},
        {"family 7 has no reply step", 0x7000, {}, "", rc::kCommandTypeError},
        {"an id beyond 16 bits belongs to no family",
         0x10000,
         {},
         "1\r\n",
         rc::kCommandTypeError,
         nullptr,
         [](const IFDataManager& s, Generation) { EXPECT_TRUE(Copy<46>(s).empty()); }},
    });
}

// A kRuz2 store handed a kZan request is refused with kCtrlTypeError for both parsing and
// resetting, and nothing is written. A null command gives kIllegalArgument.
TEST(ReplyFrame, StoreOfTheOtherGenerationIsRefused) {
    auto store = core::CreateDataManager(core::kRuz2Generation);
    EXPECT_EQ(Reply(*store, Generation::kZan, 0x00, {}, "1\r\n"), rc::kCtrlTypeError);
    EXPECT_EQ(Reset(*store, Generation::kZan, 0x00, {}), rc::kCtrlTypeError);
    EXPECT_TRUE(Copy<46>(*store).empty());
    EXPECT_EQ(core::ParseCommandReply(nullptr, Generation::kRuz2, *store, "\r\n"),
              rc::kIllegalArgument);
}

TEST(ReplyFrame, StepsRefuseCommandsOfOtherFamilies) {
    core::zan::ZanDataManager store;
    // The converter is built with the CRLF terminator and the store it writes to.
    core::zan::ZanDataConvert convert("\r\n", store);
    auto read = core::CreateCommand(0x4001);
    auto query = core::CreateCommand(0x00);
    // A read command handed to the query step, or a query handed to the read step, gives
    // kCommandTypeError.
    EXPECT_EQ(core::zan::ZanCommandQuery::ParseReply(convert, read), rc::kCommandTypeError);
    EXPECT_EQ(core::zan::ZanCommandQuery::ResetResult(store, read), rc::kCommandTypeError);
    EXPECT_EQ(core::zan::ZanCommandRead(&store).ParseReply(convert, query), rc::kCommandTypeError);
}

TEST(ReplyFrame, TerminatorOfTheConnectionCutsTheLines) {
    // A converter made with LF alone reads a payload of LF-ended lines.
    auto store = core::CreateDataManager(core::kZanGeneration);
    auto command = core::CreateCommand(0x5002);
    // The write payload holds two points with LF line ends only.
    command->Param("data") = "P1=1 0 0 0 0 0\nP2=2 0 0 0 0 0\n";
    EXPECT_EQ(core::ParseCommandReply(command, Generation::kZan, *store, "\n"), rc::kOk);
    // Both lines are parsed, so points 1 and 2 land in store 1.
    EXPECT_EQ(Keys(Copy<1>(*store)), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace cmdreply_test
