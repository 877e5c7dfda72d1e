#pragma once

// The frame every command builder shares: a family is a table of rows indexed
// by id minus the family's first id; a row holds the command template, the
// required arguments in the order they are inserted, and, where the plain
// rule does not do, the row's own build function.
//
// Builders test arguments for presence, never for content, and put values
// into the text exactly as given; the controller judges them.

#include "core/generation.h"
#include "core/ifcommand.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace core::build {

struct Row;
// Builds `command` by the row's own rule from `text`, the row's template for
// the generation.
using RowBuilder = rc::Result (*)(IFCommand& command, const Row& row, const char* text);

struct Row {
    const char* text = nullptr;         // the template; nullptr: the id has no builder
    std::array<const char*, 6> args{};  // required, inserted in this order
    RowBuilder build = nullptr;         // the row's own rule instead of the plain one
    std::array<const char*, 2> alt{};   // the row's other templates, where it has them
    const char* olderText = nullptr;    // the older generation's template where it differs
    bool newerOnly = false;             // the older generation has no such id
    int replyType = 0;                  // where the row's (item) form ends its reply differently
};

// Runs the row of `command`'s id: 0x90020001 when the id is not of `family`,
// lies beyond the table or has no builder in `generation`.
rc::Result Dispatch(const std::shared_ptr<IFCommand>& command, std::uint32_t family,
                    std::span<const Row> rows, Generation generation);

// The plain rule: every argument of the row present (else 0x90020002), then
// the template filled with them in order, and the row's reply type if it has
// one.
rc::Result BuildPlain(IFCommand& command, const Row& row, const char* text);

// 0 when all `keys` are present, else 0x90020002.
rc::Result Require(const IFCommand& command, std::span<const char* const> keys);
rc::Result Require(const IFCommand& command, std::initializer_list<const char*> keys);

inline QString Latin1(const char* text) {
    return QString::fromLatin1(text);
}

bool Has(const IFCommand& command, const char* key);
// The argument's text; empty when absent (and, unlike IFCommand::Param, it
// stays absent).
QString Arg(const IFCommand& command, const char* key);
// ",<value>" (or `prefix` + value) when the argument is present, else empty.
QString Suffix(const IFCommand& command, const char* key, const char* prefix = ",");

// `format` with each "%s" replaced, in order, by the next of `values`; a
// "%s" without a value is dropped. Values are inserted as they are, never
// read as formats themselves.
QString Format(const char* format, std::initializer_list<QString> values);
QString Format(const char* format, std::span<const QString> values);

// The program or task a command addresses, by the first present of
// "pgmname" ("<name>"), "pgmno" ("PG<no>") and, when `task` is set, "tskno"
// ("T<no>"). Empty text when none is present (`found` false).
QString Selector(const IFCommand& command, bool task, bool& found);

// The speed prefix of the speed commands: "A" or "M" when "type" is exactly
// that, else nothing.
QString SpeedType(const IFCommand& command);

// One listed value of a choice argument and what it stands for.
struct Choice {
    const char* value;
    const char* text;
};

// The text of the listed `value` (exact, case-sensitive), nullptr when the
// value is not listed.
const char* Pick(std::span<const Choice> choices, const QString& value);

}  // namespace core::build
