/*
 * Drives one command through a chosen generation's reply parser or reset step and checks what the
 * store holds afterward. Make builds the command from its id, copies each argument into a named
 * parameter and attaches the reply text; Reply and Reset pass it to ParseCommandReply or
 * ResetCommandResult. CheckCases runs each row once per allowed generation on a fresh store,
 * calling before, then the entry point, then after. PrmNames flattens either generation's
 * parameter categories into category and item-name pairs.
 */
#include "replycase.h"

#include "core/commandlayer.h"
#include "core/datamanagerfactory.h"
#include "core/ifcommand.h"
#include "core/ruz2/ruz2datamanager.h"
#include "core/zan/zandatamanager.h"

#include <gtest/gtest.h>

namespace cmdreply_test {

namespace {

// Argument names and values are UTF-8 C strings, converted to QString before they are stored as
// command parameters.
std::shared_ptr<core::IFCommand> Make(std::uint32_t id, const Args& args, const QString& reply) {
    auto command = core::CreateCommand(id);
    for (const auto& [name, value] : args)
        command->Param(QString::fromUtf8(name)) = QString::fromUtf8(value);
    command->replyText = reply;
    return command;
}

const char* GenName(Generation generation) {
    return generation == Generation::kZan ? "zan" : "ruz2";
}

}  // namespace

rc::Result Reply(IFDataManager& store, Generation generation, std::uint32_t id, const Args& args,
                 const QString& reply) {
    return core::ParseCommandReply(Make(id, args, reply), generation, store,
                                   QStringLiteral("\r\n"));
}

rc::Result Reset(IFDataManager& store, Generation generation, std::uint32_t id, const Args& args) {
    return core::ResetCommandResult(Make(id, args, QString()), generation, store);
}

void CheckCases(const std::vector<Case>& cases, bool reset) {
    for (const Case& c : cases) {
        for (Generation generation : {Generation::kZan, Generation::kRuz2}) {
            // Gen::kBoth runs in both passes, while kZan or kRuz2 skips the other generation.
            if ((c.gen == Gen::kZan && generation != Generation::kZan) ||
                (c.gen == Gen::kRuz2 && generation != Generation::kRuz2))
                continue;
            SCOPED_TRACE(testing::Message() << c.name << " (" << GenName(generation) << ")");
            // A new store for each pass keeps one generation's results out of the other's checks;
            // the generation is passed to the factory as an int.
            auto store = core::CreateDataManager(static_cast<int>(generation));
            ASSERT_TRUE(store);
            if (c.before)
                c.before(*store, generation);
            const rc::Result result = reset ? Reset(*store, generation, c.id, c.args)
                                            : Reply(*store, generation, c.id, c.args, c.reply);
            // On a mismatch, the actual result is printed in hex.
            EXPECT_EQ(result, c.result) << std::hex << "0x" << result;
            if (c.after)
                c.after(*store, generation);
        }
    }
}

std::vector<std::pair<int, QStringList>> PrmNames(const IFDataManager& store) {
    std::vector<std::pair<int, QStringList>> names;
    auto collect = [&](const auto& prms) {
        for (const auto& [category, cate] : prms) {
            QStringList items;
            for (const auto& item : cate.items)
                items << item.name;
            names.emplace_back(category, items);
        }
    };
    // Each cast matches the store's reported generation, and because both parameter records list
    // items with a name, one generic lambda collects either.
    if (store.Generation() == core::kZanGeneration) {
        core::zan::CPrms prms;
        static_cast<const core::zan::ZanDataManager&>(store).GetPrms(prms);
        collect(prms);
    } else {
        core::ruz2::CPrms prms;
        static_cast<const core::ruz2::Ruz2DataManager&>(store).GetPrms(prms);
        collect(prms);
    }
    return names;
}

}  // namespace cmdreply_test
