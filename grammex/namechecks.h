#pragma once

#include "findingcodes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace grammex {

class Cursor;
class DataStore;
class IONameTable;
struct GrammexContext;

// Check every line of an I/O-name or point-name text, report the faulty
// ones and define the good names. Each returns 0, or code::kStop when the
// findings filled the caller's array.
Code CheckIONames(GrammexContext& context, const char* text);
Code CheckPointNames(GrammexContext& context, const char* text);

// name is the rest of the line after "=" and its blanks.
Code DefineIOName(IONameTable& table, int kind, std::uint32_t port, std::uint32_t bit,
                  std::string_view name);
Code DefinePointName(DataStore& store, int point, std::string_view name);

// A letter, then letters, digits and "_": its length (0 when the cursor is
// not at a letter).
std::size_t ParseName(Cursor& cursor, std::string_view& name);

}  // namespace grammex
