/*
 * Runs each table row through core::CreateCommand and core::BuildCommandText once for each
 * generation the row names, then compares the result, the command text, the reply type and, when
 * asked, the data argument, labelling each mismatch with the row.
 */
#include "buildcase.h"

#include "core/commandlayer.h"

#include <gtest/gtest.h>

namespace cmdtest {

namespace {

// Example: zan, id 0x1005 and pgmno 2 give zan id 0x1005 pgmno="2"; the id is padded to four hex
// digits.
QString Describe(const Case& c, core::Generation generation) {
    QString text = QStringLiteral("%1 id 0x%2")
                       .arg(generation == core::Generation::kZan ? "zan" : "ruz2")
                       .arg(c.id, 4, 16, QLatin1Char('0'));
    for (const auto& [key, value] : c.args)
        text += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(key), QLatin1String(value));
    return text;
}

void CheckOne(const Case& c, core::Generation generation) {
    const auto command = core::CreateCommand(c.id);
    for (const auto& [key, value] : c.args)
        command->Param(QLatin1String(key)) = QLatin1String(value);
    // Set before the build so that a refused build can be seen leaving it unchanged.
    command->commandText = QLatin1String(kOldText);
    const QString where = Describe(c, generation);

    EXPECT_EQ(core::BuildCommandText(command, generation), c.result)
        << std::hex << where.toStdString();
    const char* text = c.text ? c.text : kOldText;
    EXPECT_EQ(command->commandText.toStdString(), text) << where.toStdString();
    // A 0 in the row means the default reply type for the id.
    const int replyType = c.replyType ? c.replyType : core::DefaultReplyType(c.id);
    EXPECT_EQ(command->replyType, replyType) << where.toStdString();
    if (c.data) {
        EXPECT_EQ(command->Param("data").toStdString(), c.data) << where.toStdString();
    }
}

}  // namespace

void CheckCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // kBoth runs both generations, kZan only zan and kRuz2 only ruz2.
        if (c.gen != Gen::kRuz2)
            CheckOne(c, core::Generation::kZan);
        if (c.gen != Gen::kZan)
            CheckOne(c, core::Generation::kRuz2);
    }
}

}  // namespace cmdtest
