/*
 * Checks the caller's I/O-name and point-name texts line by line, reading them with LineReader. An
 * I/O line is a kind prefix, an octal "port(bit)=" address and a name or nothing; DefineIOName
 * stores or clears that name in the I/O name table. A point line is "PN", a decimal point number,
 * "=" and a name, which DefinePointName stores in the data store. Each refused line goes to
 * ReportError with its kind, number and finding code, and reading stops only when ReportError
 * returns code::kStop.
 */
#include "namechecks.h"

#include "datastore.h"
#include "grammexcontext.h"
#include "ionametable.h"
#include "lexer.h"
#include "linereader.h"

namespace grammex {
namespace {

// Tried in this order, each at the very start of the line.
constexpr std::string_view kIONamePrefixes[] = {"DONM", "SONM", "DINM", "SINM"};

constexpr std::uint32_t kLastPoint = DataStore::kPointCount - 1;

// "port(bit)=" after the prefix, blanks allowed between the parts but not
// before the port.
bool ParseIOAddress(Cursor& c, std::uint32_t& port, std::uint32_t& bit) {
    // Port and bit are both read as octal, so "17(7)" is port 15, bit 7, and a digit 8 or 9
    // refuses the line.
    if (ParseOctal(c, port) == 0)
        return false;
    SkipSpaces(c);
    if (!MatchChar(c, '('))
        return false;
    SkipSpaces(c);
    if (ParseOctal(c, bit) == 0)
        return false;
    SkipSpaces(c);
    if (!MatchChar(c, ')'))
        return false;
    SkipSpaces(c);
    if (!MatchChar(c, '='))
        return false;
    SkipSpaces(c);
    return true;
}

Code CheckIOLine(GrammexContext& context, std::string_view line) {
    Cursor c(line);
    int kind = 0;
    // kind is the index of the matched prefix, 0 to 3, and is passed on to ReportError and
    // DefineIOName; 4 means no prefix matched.
    while (kind < 4 && !MatchText(c, kIONamePrefixes[kind]))
        ++kind;
    if (kind == 4)
        return ReportError(context, kGrammexKindUnknownIOName, 0, code::kIllegalIdentifier);

    std::uint32_t port = 0;
    std::uint32_t bit = 0;
    const bool parsed = ParseIOAddress(c, port, bit);
    // A port far out of range only wraps here; the number is still unique
    // for every bit of a real port.
    const int number = int(port * 8u + bit);
    // The number is reported even when the address fails, built from whatever was parsed so far;
    // port 2, bit 3 gives 19.
    if (!parsed)
        return ReportError(context, kind, number, code::kSyntaxError);
    const Code result = DefineIOName(context.ioNames, kind, port, bit, c.Rest());
    return result ? ReportError(context, kind, number, result) : 0;
}

Code CheckPointLine(GrammexContext& context, std::string_view line, int& point) {
    Cursor c(line);
    std::uint32_t number = 0;
    if (!MatchText(c, "PN") || ParseDecimal(c, number) == 0)
        return ReportError(context, kGrammexKindPointName, point, code::kInputFormatError);
    // point takes the number before the range check, so the error names the point as written and
    // the next line inherits it. ParseDecimal caps the number at 2147483647, so it fits in an int.
    point = int(number);
    if (number > kLastPoint)
        return ReportError(context, kGrammexKindPointName, point, code::kNumberError);

    SkipSpaces(c);
    std::string_view name;
    // After the name only blanks, a "'" or "REM" may follow.
    if (!MatchChar(c, '=') || ParseName(c, name) == 0 || !CheckLineEnd(c))
        return ReportError(context, kGrammexKindPointName, point, code::kInputFormatError);
    const Code result = DefinePointName(context.store, point, name);
    return result ? ReportError(context, kGrammexKindPointName, point, result) : 0;
}

}  // namespace

std::size_t ParseName(Cursor& cursor, std::string_view& name) {
    if (!IsLetter(cursor.Peek()))
        return 0;
    std::size_t n = 1;
    while (IsNameChar(cursor.Peek(n)))
        ++n;
    name = cursor.Rest().substr(0, n);
    cursor.Advance(n);
    return n;
}

Code DefineIOName(IONameTable& table, int kind, std::uint32_t port, std::uint32_t bit,
                  std::string_view name) {
    const int field = IONameTable::FieldOf(kind, port, bit);
    // An empty name clears the bit's name: a bit with no field is an illegal port, and a field
    // with no name to clear gives kDataNotEnough.
    if (name.empty()) {
        if (field == IONameTable::kNoField)
            return code::kIllegalIOPort;
        if (!table.HasName(field))
            return code::kDataNotEnough;
        table.ClearName(field);
        return 0;
    }

    Cursor c(name);
    Identifier identifier;
    if (const Code scan = ScanIdentifier(c, identifier))
        return scan;
    // text runs from the start of the name to the end of the identifier, type suffix included, and
    // leaves out whatever CheckLineEnd accepts after it.
    const std::string_view text = name.substr(0, std::size_t(c.Position() - name.data()));
    if (!CheckLineEnd(c))
        return code::kInputFormatError;
    if (IsReservedWord(Cursor(name)))
        return code::kIdentifierExists;
    // A name already held by the same field is accepted again and nothing changes. A name held by
    // another field is reported as existing, and this is checked before the field's own validity.
    const int owner = table.FindName(text);
    if (owner != IONameTable::kNoField)
        return owner == field ? 0 : code::kIdentifierExists;
    if (field == IONameTable::kNoField)
        return code::kIllegalIOPort;
    table.SetName(field, text);
    return 0;
}

Code DefinePointName(DataStore& store, int point, std::string_view name) {
    if (IsReservedWord(Cursor(name)))
        return code::kIdentifierExists;
    return store.SetPointName(point, name);
}

Code CheckIONames(GrammexContext& context, const char* text) {
    LineReader reader(text);
    std::string_view line;
    while (reader.ReadLine(line)) {
        if (CheckIOLine(context, line) == code::kStop)
            return code::kStop;
    }
    return 0;
}

Code CheckPointNames(GrammexContext& context, const char* text) {
    LineReader reader(text);
    std::string_view line;
    int point = 0;  // a line without a number reports the previous line's
    while (reader.ReadLine(line)) {
        if (CheckPointLine(context, line, point) == code::kStop)
            return code::kStop;
    }
    return 0;
}

}  // namespace grammex
