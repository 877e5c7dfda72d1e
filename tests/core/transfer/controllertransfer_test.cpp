// Controller sides of a transfer: how a transfer text is cut into WRITE
// commands, and whole transfers against the fake controller over loopback
// TCP (reads, writes, refusals and the program-number confirmation).
#include "transferside.h"

#include "tests/support/tempdir.h"

#include <vector>

namespace transfer_test {
namespace {

using namespace Qt::StringLiterals;
using testsupport::FakeController;

// One WRITE command as the connection saw it: the command's id and its data parameter. The
// defaulted comparison lets a whole vector of them be checked in one EXPECT_EQ.
struct Sent {
    std::uint32_t id;
    QString data;
    bool operator==(const Sent&) const = default;
};

// googletest finds this through the argument's namespace, so a failed comparison prints each
// command as its id in hex, the way the cases write it, followed by its data.
void PrintTo(const Sent& sent, std::ostream* os) {
    *os << std::hex << sent.id << ": " << sent.data.toStdString();
}

// The WRITE commands a text gives, each accepted at once.
std::vector<Sent> Cut(QString text) {
    auto store = CreateDataManager(kZanGeneration);
    std::vector<Sent> sent;
    // The callback stands in for the connection: it records each command and answers kOk at once,
    // so no section of the text is refused.
    const rc::Result r = transfer::WriteToController(
        text, kCrLf, *store, [&](const std::shared_ptr<IFCommand>& command) {
            sent.push_back({command->id, command->Param(u"data"_s)});
            return rc::kOk;
        });
    EXPECT_EQ(r, rc::kOk);
    return sent;
}

// Each case pairs a text with the WRITE commands it must give, in order. As the cases show, header
// lines never reach the data, a section with no lines sends nothing, and text after the last [END]
// is dropped. A lone CR ends a line while a lone LF stays inside one, so
// "[PNT]\rP1=1\nP2=2\r[END]" sends "P1=1\nP2=2\r\n".
TEST(WriteToController, OneWritePerSectionOfTheText) {
    struct Case {
        const char* what;
        QString text;
        std::vector<Sent> sent;
    } cases[] = {
        {"one section", Crlf({"[PNT]", "P1=1 2", "[END]"}), {{0x5002, u"P1=1 2\r\n"_s}}},
        {"empty text", {}, {}},
        {"blanks only", u" \r\n\t\r\n"_s, {}},
        {"header after header",
         Crlf({"[PNT]", "[PCM]", "PC1=a", "[END]"}),
         {{0x5003, u"PC1=a\r\n"_s}}},
        {"an empty line is data", Crlf({"[PNT]", "", "[END]"}), {{0x5002, u"\r\n"_s}}},
        {"headers ignore case, not blanks; unknown headers are data",
         Crlf({"[pnt]", "P1=1", "[PCM] ", "[XYZ]", "[end]"}),
         {{0x5002, u"P1=1\r\n[PCM] \r\n[XYZ]\r\n"_s}}},
        {"two program sections",
         Crlf({"[PGM]", "NAME=A", "[PGM]", "NAME=B", "[END]"}),
         {{0x5001, u"NAME=A\r\n"_s}, {0x5001, u"NAME=B\r\n"_s}}},
        {"unclosed last section",
         Crlf({"[PNT]", "P1=1", "[END]", "[PCM]", "PC1=a"}),
         {{0x5002, u"P1=1\r\n"_s}}},
        {"lines before the first header",
         Crlf({"P0=0", "[PNT]", "P1=1", "[END]"}),
         {{0x5002, u"P0=0\r\nP1=1\r\n"_s}}},
        {"CR line ends; a lone LF breaks no line",
         u"[PNT]\rP1=1\nP2=2\r[END]"_s,
         {{0x5002, u"P1=1\nP2=2\r\n"_s}}},
        {"parameters with skip markers",
         Crlf({"[PRM]", "/PRMSKP/", "RC=1", "/SPEED/", "M1=10", "/PRMSKP/", "RC=0", "", "[END]"}),
         {{0x5005, u"/PRMSKP/\r\nRC=1\r\n/SPEED/\r\nM1=10\r\n/PRMSKP/\r\nRC=0\r\n\r\n"_s}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cut(c.text), c.sent) << c.what;
}

// Reply texts of READ commands, by command text, for the composition rules.
// Each reply is gathered in the memory the command offers, as the connection
// does: that memory must come empty.
struct ScriptedReads {
    // Keyed by the full command text; the value is the result to return and the text to append as
    // the reply.
    std::map<QString, std::pair<rc::Result, QString>> replies;
    QStringList sent;

    // Builds the command's text for the Zan generation, as a connection would before sending,
    // records it, and answers from the table. A command without an entry gets kTimeout, stored in
    // the command as well as returned.
    rc::Result operator()(const std::shared_ptr<IFCommand>& command) {
        EXPECT_EQ(BuildCommandText(command, Generation::kZan), rc::kOk);
        sent << command->commandText;
        const auto it = replies.find(command->commandText);
        if (it == replies.end())
            return command->result = rc::kTimeout;
        EXPECT_TRUE(command->replyText.isEmpty());
        command->replyText.append(it->second.second);
        return command->result = it->second.first;
    }
};

// The chosen sections are given out of order, yet both the text and the commands run PGM, PNT,
// PCM, PRM, and "old" is replaced, not added to. Programs are read in key order, SUB then MAIN.
// SUB's blank reply adds no line, while PCM's blank reply still leaves its header and an empty
// line.
TEST(ReadFromController, ComposesTheRepliesOfTheChosenSections) {
    ScriptedReads reads;
    reads.replies = {
        {u"@!READ <MAIN>"_s, {rc::kOk, u"NAME=MAIN\r\nHALT"_s}},
        {u"@!READ <SUB>"_s, {rc::kOk, u" \r\n"_s}},
        {u"@!READ PNT"_s, {rc::kOk, u"P1=1 2"_s}},
        {u"@!READ PCM"_s, {rc::kOk, u"\t"_s}},
        {u"@!READ PRM"_s, {rc::kOk, u"/SPEED/\r\nM1=10"_s}},
    };
    transfer::Sections sections{{u"PRM"_s, 1}, {u"PCM"_s, 1}, {u"PNT"_s, 1}, {u"PGM"_s, 1}};
    transfer::Programs programs{{0, {u"SUB"_s, 1}}, {1, {u"MAIN"_s, 0}}};
    QString text = u"old"_s;

    // std::ref passes the script by reference, so the commands it records land in reads.sent here
    // rather than in a copy.
    ASSERT_EQ(transfer::ReadFromController(sections, programs, kCrLf, false, std::ref(reads), text),
              rc::kOk);
    EXPECT_EQ(text, Crlf({"[PGM]", "NAME=MAIN", "HALT", "", "[PNT]", "P1=1 2", "", "[PCM]", "",
                          "[PRM]", "/SPEED/", "M1=10", "", "[END]"}));
    EXPECT_EQ(reads.sent, (QStringList{u"@!READ <SUB>"_s, u"@!READ <MAIN>"_s, u"@!READ PNT"_s,
                                       u"@!READ PCM"_s, u"@!READ PRM"_s}));

    // With the skip flag set, the PRM reply comes framed by /PRMSKP/ lines, with RC=1 before it
    // and RC=0 after.
    sections = {{u"PRM"_s, 1}};
    ASSERT_EQ(transfer::ReadFromController(sections, {}, kCrLf, true, std::ref(reads), text),
              rc::kOk);
    EXPECT_EQ(text, Crlf({"[PRM]", "/PRMSKP/", "RC=1", "/SPEED/", "M1=10", "/PRMSKP/", "RC=0", "",
                          "[END]"}));
    // A blank PRM reply drops the frame too: only the header and an empty line remain.
    reads.replies[u"@!READ PRM"_s].second = u" "_s;
    ASSERT_EQ(transfer::ReadFromController(sections, {}, kCrLf, true, std::ref(reads), text),
              rc::kOk);
    EXPECT_EQ(text, Crlf({"[PRM]", "", "[END]"}));

    // PGM chosen with no programs still gives its header and an empty line.
    sections = {{u"PGM"_s, 1}};
    ASSERT_EQ(transfer::ReadFromController(sections, {}, kCrLf, false, std::ref(reads), text),
              rc::kOk);
    EXPECT_EQ(text, Crlf({"[PGM]", "", "[END]"}));
}

// Whole transfers against the fake controller, for both generations.
class ControllerTransfer : public testing::TestWithParam<int> {
protected:
    FakeController fake;
};

// Each test runs once per generation; the name generator labels the runs Zan and Ruz2 instead of
// by their index.
INSTANTIATE_TEST_SUITE_P(Generations, ControllerTransfer,
                         testing::Values(int(kZanGeneration), int(kRuz2Generation)),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == kZanGeneration ? "Zan" : "Ruz2";
                         });

// Programs are read in the order they were chosen, then the sections. The read uses the skip flag,
// so the PRM text carries the /PRMSKP/ frame that the destination later writes line by line. The
// destination sends both programs under one PGM command, then PNT and PRM, and only after the
// writes asks @?PGN for each program's number.
TEST_P(ControllerTransfer, FromControllerToControllerSectionBySection) {
    auto source = Side::Controller(GetParam(), fake);
    fake.Expect("@!READ <MAIN>", "BEGIN\rNAME=MAIN\rHALT\r\rEND\r");
    fake.Expect("@!READ <SUB>", "BEGIN\rNAME=SUB\rRETURN\r\rEND\r");
    fake.Expect("@!READ PNT", "BEGIN\rP1=1 2\r\rEND\r");
    fake.Expect("@!READ PRM", "BEGIN\r/SPEED/\rM1=10\r\rEND\r");
    source->ChooseProgram(u"MAIN"_s);
    source->ChooseProgram(u"SUB"_s);
    source->Choose({"PRM", "PNT"});
    ASSERT_EQ(source->ReadTransferData(true), rc::kOk);
    EXPECT_EQ(AfterProbe(fake),
              (QList<QByteArray>{"@!READ <MAIN>", "@!READ <SUB>", "@!READ PNT", "@!READ PRM"}));

    FakeController other;
    auto destination = Side::Controller(GetParam(), other);
    other.Expect("@WRITE PGM", "READY\r");
    other.Expect("@WRITE PNT", "READY\r");
    other.Expect("@WRITE PRM", "READY\r");
    // A repeated step answering OK, for the data lines that the record below shows between the
    // WRITE commands.
    other.Expect({.expect = "", .reply = "OK\r", .repeat = true});
    other.Expect("@?PGN(\"MAIN\")", "4\rOK\r");
    other.Expect("@?PGN(\"SUB\")", "1\rOK\r");

    ASSERT_EQ(destination->WriteTransferData(source->text), rc::kOk);
    EXPECT_EQ(destination->doc->Transfer().written, (QStringList{u"PGM"_s, u"PNT"_s, u"PRM"_s}));
    EXPECT_EQ(
        AfterProbe(other),
        (QList<QByteArray>{"@WRITE PGM", "NAME=MAIN", "HALT", "NAME=SUB", "RETURN", "",
                           "@WRITE PNT", "P1=1 2", "", "@WRITE PRM", "/PRMSKP/", "RC=1", "/SPEED/",
                           "M1=10", "/PRMSKP/", "RC=0", "", "@?PGN(\"MAIN\")", "@?PGN(\"SUB\")"}));
    CPgms pgms;
    destination->store->GetPgms(pgms);
    // The write stored the programs under numbers of their own; the
    // controller tells the real ones.
    CPgms expected;
    // Numbers 4 and 1 are the @?PGN replies above; each stored text is the program's lines without
    // its NAME line.
    expected.Add({4, false, u"MAIN"_s, u"HALT"_s});
    expected.Add({1, false, u"SUB"_s, u"RETURN"_s});
    EXPECT_EQ(pgms, expected);
}

// The PCM read is answered NG=1.2, which ends the read with kCommandError. The text stops at the
// failed section's header with no [END], and PNM and PRM are never asked for.
TEST_P(ControllerTransfer, ReadThatFailsHalfwayEndsTheText) {
    auto source = Side::Controller(GetParam(), fake);
    fake.Expect("@!READ PNT", "BEGIN\rP1=1 2\r\rEND\r");
    fake.Expect("@!READ PCM", "NG=1.2\r");
    source->Choose({"PNT", "PCM", "PNM", "PRM"});
    EXPECT_EQ(source->ReadTransferData(false), rc::kCommandError);
    EXPECT_EQ(source->text, Crlf({"[PNT]", "P1=1 2", "", "[PCM]"}));
    EXPECT_EQ(AfterProbe(fake), (QList<QByteArray>{"@!READ PNT", "@!READ PCM"}));
}

// A read again gathers its replies in the memory of the last one: only the
// new replies show, however much longer the old ones were.
TEST_P(ControllerTransfer, ReadAgainHoldsOnlyTheNewReplies) {
    auto source = Side::Controller(GetParam(), fake);
    // The fake takes its steps in order, so the first pair answers the first read and the second
    // pair answers the second.
    fake.Expect("@!READ PNT", "BEGIN\rP1=1 2\rP2=3 4\rP3=5 6\r\rEND\r");
    fake.Expect("@!READ PNM", "BEGIN\rPN1=A\r\rEND\r");
    fake.Expect("@!READ PNT", "BEGIN\rP9=9\r\rEND\r");
    fake.Expect("@!READ PNM", "BEGIN\r\rEND\r");
    source->Choose({"PNT", "PNM"});
    ASSERT_EQ(source->ReadTransferData(false), rc::kOk);
    EXPECT_EQ(source->text,
              Crlf({"[PNT]", "P1=1 2", "P2=3 4", "P3=5 6", "", "[PNM]", "PN1=A", "", "[END]"}));
    ASSERT_EQ(source->ReadTransferData(false), rc::kOk);
    // The shorter second replies replace the first ones entirely, and an empty PNM reply still
    // leaves its header.
    EXPECT_EQ(source->text, Crlf({"[PNT]", "P9=9", "", "[PNM]", "", "[END]"}));
    // The store holds what the last read parsed, where the text keeps it.
    const QString points = Written(*source->store, kDataFilePnt);
    // P9 first and no P1 shows the store's points were replaced, not merged with the earlier read.
    EXPECT_TRUE(points.startsWith(u"P9"_s) && !points.contains(u"P1"_s)) << points.toStdString();
}

// The PCM WRITE is answered NG=5.2, which comes back as a refusal carrying those two numbers; the
// PGM and PNM sections after it are never sent.
TEST_P(ControllerTransfer, RefusedSectionEndsTheTransfer) {
    auto destination = Side::Controller(GetParam(), fake);
    fake.Expect("@WRITE PNT", "READY\r");
    fake.Expect("P1=1", "OK\r");
    fake.Expect("@WRITE PCM", "NG=5.2\r");
    // One stored program before the write, to show below that a refusal asks no @?PGN and changes
    // no program.
    destination->store->ModifyPgms([](CPgms& pgms) { pgms.Add({1, false, u"A"_s, u"HALT"_s}); });
    QString text =
        Crlf({"[PNT]", "P1=1", "[PCM]", "PC1=a", "[PGM]", "NAME=B", "HALT", "[PNM]", "[END]"});

    destination->doc->Transfer().written = QStringList{u"stale"_s};
    EXPECT_EQ(destination->WriteTransferData(text), rc::MakeRefusal(5, 2));
    EXPECT_EQ(AfterProbe(fake), (QList<QByteArray>{"@WRITE PNT", "P1=1", "@WRITE PCM"}));
    // What the controller kept is told: the points, not the refused comments.
    EXPECT_EQ(destination->doc->Transfer().written, QStringList{u"PNT"_s});
    CPgms pgms;
    destination->store->GetPgms(pgms);
    EXPECT_EQ(pgms.size(), 1u) << "no confirmation after a refusal";
}

// Each stored program is asked for by name, in number order, even though no program line is
// written. The reply decides what stays: a new number moves the program (MOVED from 1 to 4), while
// a 0 reply or an NG refusal removes it. No answer at all keeps it as stored, and the write still
// returns kOk.
TEST_P(ControllerTransfer, ProgramNumbersAreConfirmedByTheController) {
    auto destination = Side::Controller(GetParam(), fake);
    destination->store->ModifyPgms([](CPgms& pgms) {
        pgms.Add({1, false, u"MOVED"_s, u"A"_s});
        pgms.Add({2, true, u"UNKNOWN"_s, u"B"_s});
        pgms.Add({5, false, u"REFUSED"_s, u"C"_s});
        pgms.Add({7, true, u"SILENT"_s, u"D"_s});
    });
    fake.Expect("@?PGN(\"MOVED\")", "4\rOK\r");
    fake.Expect("@?PGN(\"UNKNOWN\")", "0\rOK\r");
    fake.Expect("@?PGN(\"REFUSED\")", "NG=3.1\r");
    // SILENT gets no answer at all.

    // A program section without lines writes nothing but still confirms.
    QString text = Crlf({"[PGM]", "[END]"});
    EXPECT_EQ(destination->WriteTransferData(text), rc::kOk);
    EXPECT_EQ(AfterProbe(fake), (QList<QByteArray>{"@?PGN(\"MOVED\")", "@?PGN(\"UNKNOWN\")",
                                                   "@?PGN(\"REFUSED\")", "@?PGN(\"SILENT\")"}));
    CPgms pgms;
    destination->store->GetPgms(pgms);
    CPgms expected;
    expected.Add({4, false, u"MOVED"_s, u"A"_s});
    expected.Add({7, true, u"SILENT"_s, u"D"_s});
    EXPECT_EQ(pgms, expected);
}

// The .pnt extension makes the file take only the PNT section: its lines and the empty line that
// closed it, with PCM left out.
TEST_P(ControllerTransfer, FromControllerIntoAPointFile) {
    testsupport::TempDir dir;
    auto source = Side::Controller(GetParam(), fake);
    fake.Expect("@!READ PNT", "BEGIN\rP1=1 2 3 4 5 6\rP2=6 5 4 3 2 1\r\rEND\r");
    fake.Expect("@!READ PCM", "BEGIN\rPC1=c\r\rEND\r");
    source->Choose({"PNT", "PCM"});
    ASSERT_EQ(source->ReadTransferData(false), rc::kOk);

    auto file = Side::File(GetParam(), dir.file(u"points.pnt"_s));
    ASSERT_EQ(file->WriteTransferData(source->text), rc::kOk);
    EXPECT_EQ(ReadFileBytes(dir.file(u"points.pnt"_s)),
              QByteArray("P1=1 2 3 4 5 6\r\nP2=6 5 4 3 2 1\r\n\r\n"));
}

}  // namespace
}  // namespace transfer_test
