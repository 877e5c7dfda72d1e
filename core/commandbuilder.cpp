/*
 * Shared machinery that turns a command's named arguments into the text sent to the controller.
 * Dispatch finds the table row for a command id, picks that row's text for the generation, and
 * runs the row's builder, or BuildPlain when there is none. Builders read arguments with Has, Arg,
 * Suffix, Selector and Pick, fill the template with Format, and write the result into commandText.
 */
#include "core/commandbuilder.h"

#include <QVarLengthArray>

namespace core::build {

rc::Result Dispatch(const std::shared_ptr<IFCommand>& pointer, std::uint32_t family,
                    std::span<const Row> rows, Generation generation) {
    if (!pointer)
        return rc::kIllegalArgument;
    IFCommand& command = *pointer;
    if (command.id > 0xFFFF || CommandFamily(command.id) != family)
        return rc::kCommandTypeError;
    // The index is the id's offset from the family value, so a table must list its rows in id
    // order from that base, e.g. 0x1006 selects row 6 of the behaviour table.
    const std::uint32_t index = command.id - family;
    if (index >= rows.size())
        return rc::kCommandTypeError;
    const Row& row = rows[index];
    const bool older = generation == Generation::kRuz2;
    // Rows with no text and newer-only rows under Ruz2 are rejected the same way as unknown ids.
    if (!row.text || (older && row.newerOnly))
        return rc::kCommandTypeError;
    const char* text = older && row.olderText ? row.olderText : row.text;
    return row.build ? row.build(command, row, text) : BuildPlain(command, row, text);
}

rc::Result BuildPlain(IFCommand& command, const Row& row, const char* text) {
    QVarLengthArray<QString, 6> values;
    // Keys are taken in order up to the first null, so a row's unused trailing slots end the list;
    // six inline slots hold the six-argument "$setcmu" row without growing.
    for (const char* key : row.args) {
        if (!key)
            break;
        if (!Has(command, key))
            return rc::kCommandArgumentError;
        values.append(Arg(command, key));
    }
    command.commandText = Format(text, std::span<const QString>(values.data(), values.size()));
    if (row.replyType)
        command.replyType = row.replyType;
    return rc::kOk;
}

rc::Result Require(const IFCommand& command, std::span<const char* const> keys) {
    for (const char* key : keys) {
        // Null keys are skipped, so a row's fixed-size args array can be passed whole.
        if (key && !Has(command, key))
            return rc::kCommandArgumentError;
    }
    return rc::kOk;
}

rc::Result Require(const IFCommand& command, std::initializer_list<const char*> keys) {
    return Require(command, std::span<const char* const>(keys.begin(), keys.size()));
}

bool Has(const IFCommand& command, const char* key) {
    return command.HasParam(QString::fromLatin1(key));
}

QString Arg(const IFCommand& command, const char* key) {
    const auto it = command.arguments.find(QString::fromLatin1(key));
    return it == command.arguments.end() ? QString() : it->second;
}

QString Suffix(const IFCommand& command, const char* key, const char* prefix) {
    const auto it = command.arguments.find(QString::fromLatin1(key));
    return it == command.arguments.end() ? QString() : QLatin1String(prefix) + it->second;
}

QString Format(const char* format, std::initializer_list<QString> values) {
    return Format(format, std::span<const QString>(values.begin(), values.size()));
}

QString Format(const char* format, std::span<const QString> values) {
    QString text;
    auto next = values.begin();
    // Each "%s" takes the next value. A slot with no value left becomes empty, values beyond the
    // last slot are dropped, and a "%" not followed by "s" is copied as is. Example: "@RUNTO
    // %s,%s" with {"T1","20"} gives "@RUNTO T1,20".
    for (const char* p = format; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            if (next != values.end())
                text += *next++;
            ++p;
        } else {
            text += QLatin1Char(*p);
        }
    }
    return text;
}

QString Selector(const IFCommand& command, bool task, bool& found) {
    // The order of the checks sets precedence: pgmname as "<name>", then pgmno as "PG<no>", then,
    // only when task is true, tskno as "T<no>".
    found = true;
    if (Has(command, "pgmname"))
        return QLatin1Char('<') + Arg(command, "pgmname") + QLatin1Char('>');
    if (Has(command, "pgmno"))
        return QLatin1String("PG") + Arg(command, "pgmno");
    if (task && Has(command, "tskno"))
        return QLatin1Char('T') + Arg(command, "tskno");
    found = false;
    return {};
}

QString SpeedType(const IFCommand& command) {
    static constexpr Choice kTypes[] = {{"A", "A"}, {"M", "M"}};
    const char* prefix = Pick(kTypes, Arg(command, "type"));
    return prefix ? QString::fromLatin1(prefix) : QString();
}

const char* Pick(std::span<const Choice> choices, const QString& value) {
    for (const Choice& choice : choices) {
        // The match is exact and case-sensitive; the first matching choice wins, and no match
        // gives null.
        if (value == QLatin1String(choice.value))
            return choice.text;
    }
    return nullptr;
}

}  // namespace core::build
