// A controller window's polling against the fake controller over loopback
// TCP: tasks, position and outputs land in the store while user commands run
// in between, and no user command is refused because of the polling.

#include "core/conn/connectioninfofactory.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/cyclickinds.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"
#include "tests/support/fakecontroller.h"
#include "tests/support/waituntil.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using testsupport::FakeController;
using testsupport::WaitUntil;

// Id of the user command; after 30 of these commands, the fake must have seen at least 30 @?ALM
// lines.
constexpr std::uint32_t kAlarmQuery = 0x0E;

// A line the fake controller expects and the bytes it replies with.
struct Answer {
    const char* line;
    const char* reply;
};

// The controller's answers to the polled queries and the user's command.
const Answer kAnswers[] = {
    {"@?TASKS", "1\rOK\r"},       {"@?TSKMON T1", "3,12,R,32\rOK\r"},
    {"@?TSKECD T1", "0.0\rOK\r"}, {"@?WHERE[1]", "100 200 300 400 0 0\rOK\r"},
    {"@?DO0()", "1\rOK\r"},       {"@?DO2()", "0\rOK\r"},
    {"@?ALM", "0\rOK\r"},
};

// Parameterized by the controller value passed to CreateTargetDoc. Each test gets a document
// connected to a fresh fake listening on a loopback port.
class CyclicLoopTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(fake.ListenTcp());
        // The probe of the newer generation wants a refusal of the empty line.
        fake.Expect({.expect = "", .reply = "NG=0.0\r", .repeat = true});
        // Every answer repeats, since the polling sends the same lines many times.
        for (const Answer& a : kAnswers)
            fake.Expect({.expect = a.line, .reply = a.reply, .repeat = true});

        document = core::CreateTargetDoc(generation(), core::kConnectionEthernet);
        ASSERT_TRUE(document);
        auto info = core::CreateConnectionInfo(core::kConnectionEthernet);
        info->Set(core::conninfo::kEthAddress, u"127.0.0.1"_s);
        info->Set(core::conninfo::kEthPort, QString::number(fake.port()));
        // Connect reaches the fake through the address and port set just above.
        ASSERT_EQ(document->SetConnectionInfo(info), rc::kOk);
        ASSERT_EQ(document->Connect(), rc::kOk);
        ASSERT_TRUE(document->IsConnected());
    }

    void TearDown() override {
        if (document)
            document->Disconnect();
    }

    // The same parameter as a Generation, used only for the option key prefixes.
    core::Generation generation_() const { return core::Generation(GetParam()); }
    int generation() const { return GetParam(); }

    // Each kind's key set is given before StartCyclic subscribes it.
    void Subscribe(int kind, std::initializer_list<std::pair<const char*, const char*>> options) {
        auto option = core::CreateCyclicOpt();
        for (const auto& [key, value] : options)
            option->SetString(core::CyclicOptionKey(generation_(), key), value);
        ASSERT_EQ(document->SetCyclicOption(kind, option), rc::kOk);
        ASSERT_EQ(document->StartCyclic(kind), rc::kOk);
    }

    rc::Result UserCommand() {
        auto command = core::CreateCommand(kAlarmQuery);
        return document->ExecuteCommand(command);
    }

    FakeController fake;
    std::shared_ptr<core::IFTargetDoc> document;
};

TEST_P(CyclicLoopTest, ControllerWindowPollingLandsInTheStoreBetweenUserCommands) {
    // What a controller window subscribes.
    document->SetCyclicPeriod(1);
    // TASK_NO 0 polls the task list; the fake's list holds task 1, whose monitor line then lands
    // in the store.
    Subscribe(0, {{"TASK_NO", "0"}});
    // WHERE_ROBOT 1 is bit 0, so robot 1, queried as @?WHERE[1].
    Subscribe(1, {{"WHERE_ROBOT", "1"}});
    // DO_NO 5 is binary 101, so ports 0 and 2, which the fake answers as @?DO0() and @?DO2().
    Subscribe(11, {{"DO_NO", "5"}});
    // Unpaused only after all three kinds are subscribed.
    document->SetCyclicPause(false);

    core::IFDataManager& store = *document->DataManager();
    // True once one poll of each kind has stored its result: task 1's monitor, robot 1's position,
    // and ports 0 and 2.
    const auto polled = [&] {
        core::CTskMons monitors;
        store.GetTskMons(monitors);
        core::CWheres positions;
        store.GetWheres(positions);
        core::CDos outputs;
        store.GetDos(outputs);
        return monitors.contains(1) && positions.contains(1) && outputs.contains(0) &&
               outputs.contains(2);
    };
    // User commands go on while the monitor polls; none is refused.
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(UserCommand(), rc::kOk) << "command " << i;
    ASSERT_TRUE(WaitUntil(polled));

    // Stopped before the unexpected lines are read, so no later poll adds to them.
    for (int kind : {0, 1, 11})
        document->StopCyclic(kind);
    EXPECT_TRUE(fake.unexpected().isEmpty()) << fake.unexpected().join(' ').toStdString();

    core::CTskMons monitors;
    store.GetTskMons(monitors);
    // R is the third field of the fake's monitor reply 3,12,R,32, and the 100 below is the first
    // value of the WHERE reply.
    EXPECT_EQ(monitors[1].text2, "R");
    core::CWheres positions;
    store.GetWheres(positions);
    EXPECT_EQ(positions[1].axis[0], 100);
    const QList<QByteArray> lines = fake.lines();
    EXPECT_GE(lines.count("@?ALM"), 30);
    EXPECT_GE(lines.count("@?WHERE[1]"), 1);
}

INSTANTIATE_TEST_SUITE_P(Generations, CyclicLoopTest,
                         ::testing::Values(core::kZanController, core::kRuz2Controller),
                         [](const auto& info) {
                             return info.param == core::kZanController ? "Zan" : "Ruz2";
                         });

}  // namespace
