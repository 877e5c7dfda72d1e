// Replies from the controller: the recognition of a reply's end line by line,
// the end of a motion, refusal codes, and the reply steps that store what a
// reply holds, for both generations and any command id. No input crashes;
// a read whose reply is refused or unreadable leaves the store as it was.
//
// Input: generation (bit 0), command id (2 bytes, high first), reply type,
// then "name=value" argument lines (LF-separated) up to a 0 byte, then the
// reply text in UTF-8 (lines ended by CR, as the controller sends them).

#include "fuzzcheck.h"

#include "core/commandlayer.h"
#include "core/conn/datafilekind.h"
#include "core/conn/replyrecognizer.h"
#include "core/datamanagerfactory.h"
#include "core/ifcommand.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/zan/zandataconvert.h"

namespace {

QString WholeText(core::IFDataManager& store, core::Generation generation) {
    QString text;
    const QString terminator = QStringLiteral("\r\n");
    if (generation == core::Generation::kZan) {
        auto& zan = static_cast<core::zan::ZanDataManager&>(store);
        core::zan::ZanDataConvert(terminator, zan).WriteDataText(text, core::kDataFileAll, false);
    } else {
        auto& ruz2 = static_cast<core::ruz2::Ruz2DataManager&>(store);
        core::ruz2::Ruz2DataConvert(terminator, ruz2)
            .WriteDataText(text, core::kDataFileAll, false);
    }
    return text;
}

std::shared_ptr<core::IFCommand> MakeCommand(std::uint32_t id, const QByteArray& arguments) {
    auto command = core::CreateCommand(id);
    for (const QByteArray& line : arguments.split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            command->Param(QString::fromUtf8(line.left(equals))) =
                QString::fromUtf8(line.mid(equals + 1));
    }
    return command;
}

// Feeds the reply line by line to the recognizer as the receiver does, and
// gives the completed command, or nothing while it still waits.
std::shared_ptr<core::IFCommand> Recognize(std::shared_ptr<core::IFCommand> command,
                                           const QString& reply) {
    core::conn::ReplyRecognizer recognizer;
    recognizer.Begin(command, 0);
    while (recognizer.NextPiece()) {
    }
    core::conn::Millis now = 1;
    qsizetype start = 0;
    while (start < reply.size() && recognizer.IsPending()) {
        qsizetype end = reply.indexOf(u'\r', start);
        end = end < 0 ? reply.size() : end + 1;
        const QStringView line = QStringView(reply).sliced(start, end - start);
        core::conn::MatchMotionEnd(line);
        core::conn::RefusalResult(line);
        recognizer.AddLine(line, now++);
        while (recognizer.NextPiece()) {
        }
        start = end;
    }
    if (recognizer.IsPending()) {
        recognizer.Expire(now + 10 * core::IFCommand::kDefaultTimeoutMs);
        recognizer.Expire(now + 20 * core::IFCommand::kDefaultTimeoutMs);
        recognizer.Clear();
        return nullptr;
    }
    return command;
}

void Apply(const std::shared_ptr<core::IFCommand>& command, core::Generation generation) {
    auto store = core::CreateDataManager(static_cast<int>(generation));
    FUZZ_REQUIRE(store != nullptr);
    const QString before = WholeText(*store, generation);
    const rc::Result result =
        core::ParseCommandReply(command, generation, *store, QStringLiteral("\r\n"));
    if (core::CommandFamily(command->id) == core::family::kRead && result != rc::kOk)
        FUZZ_REQUIRE(WholeText(*store, generation) == before);
    core::ResetCommandResult(command, generation, *store);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input input(data, size);
    const auto generation =
        (input.Byte() & 1) == 0 ? core::Generation::kZan : core::Generation::kRuz2;
    std::uint32_t id = input.Byte();
    id = id << 8 | input.Byte();
    const int replyType = input.Byte() % 11;
    const QByteArray arguments = input.UpToNul();
    const QString reply = QString::fromUtf8(input.Rest());

    // The reply as the connection hands it over, once recognised whole.
    auto recognized = MakeCommand(id, arguments);
    recognized->replyType = replyType;
    recognized->commandText = QStringLiteral("@?X");
    if (core::CommandFamily(id) == core::family::kWrite)
        recognized->Param(QStringLiteral("data")) = QStringLiteral("P1=1\r\nP2=2");
    if (auto done = Recognize(recognized, reply); done && done->result == rc::kOk)
        Apply(done, generation);

    // And the text straight to the reply steps.
    auto direct = MakeCommand(id, arguments);
    direct->replyText = reply;
    Apply(direct, generation);
    return 0;
}
