// Utility commands: initialise, copy, erase and rename on the controller. The
// same texts serve both generations.

#include "core/commandbuilder.h"
#include "core/commandlayer.h"

#include <algorithm>

namespace core {

namespace {

using namespace build;

// One form of a command for one data kind ("type").
struct KindForm {
    const char* type;
    Row row;  // besides "type"
};

rc::Result BuildKindForm(IFCommand& command, std::span<const KindForm> forms) {
    if (!Has(command, "type"))
        return rc::kCommandArgumentError;
    const QString type = Arg(command, "type");
    const auto form = std::find_if(forms.begin(), forms.end(), [&](const KindForm& f) {
        return type == QLatin1String(f.type);
    });
    if (form == forms.end())
        return rc::kCommandArgumentError;
    return build::BuildPlain(command, form->row, form->row.text);
}

rc::Result Copy(IFCommand& command, const Row&, const char*) {
    static constexpr KindForm kForms[] = {
        {"PGM", {.text = "@COPY <%s> TO <%s>", .args = {"frompgmname", "topgmname"}}},
        {"PNT", {.text = "@COPY P%s-P%s TO P%s", .args = {"frombeginno", "fromendno", "tono"}}},
        {"PCM", {.text = "@COPY PC%s-PC%s TO PC%s", .args = {"frombeginno", "fromendno", "tono"}}},
    };
    const rc::Result result = BuildKindForm(command, kForms);
    // A program copy ends with the new program's number when it is given.
    if (result == rc::kOk && Arg(command, "type") == QLatin1String("PGM"))
        command.commandText += build::Suffix(command, "tono");
    return result;
}

rc::Result Erase(IFCommand& command, const Row&, const char*) {
    static constexpr KindForm kForms[] = {
        {"PGM", {.text = "@ERA <%s>", .args = {"name"}}},
        {"PNT", {.text = "@ERA P%s-P%s", .args = {"beginno", "endno"}}},
        {"PCM", {.text = "@ERA PC%s-PC%s", .args = {"beginno", "endno"}}},
        {"PNM", {.text = "@ERA PN%s-PN%s", .args = {"beginno", "endno"}}},
        {"PLT", {.text = "@ERA PL%s", .args = {"no"}}},
    };
    static constexpr KindForm kProgramByNumber[] = {{"PGM", {.text = "@ERA PG%s", .args = {"no"}}}};
    // A program goes by name when "name" is given, else by number.
    if (Arg(command, "type") == QLatin1String("PGM") && !Has(command, "name"))
        return BuildKindForm(command, kProgramByNumber);
    return BuildKindForm(command, kForms);
}

// Indexed by id - 0x3000.
constexpr Row kUtilities[] = {
    /* 0x3000 */ {.text = "@INIT %s", .args = {"type"}},
    /* 0x3001 */ {.text = "@COPY", .build = Copy},
    /* 0x3002 */ {.text = "@ERA", .build = Erase},
    /* 0x3003 */ {.text = "@REN <%s> TO <%s>", .args = {"frompgmname", "topgmname"}},
    /* 0x3004 */ {.text = "@MOVE P,%s", .args = {"pntdata"}},
};

}  // namespace

rc::Result BuildUtilityText(const std::shared_ptr<IFCommand>& command) {
    return build::Dispatch(command, family::kUtility, kUtilities, Generation::kZan);
}

}  // namespace core
