// Write commands: the text names what follows; the data travels as the
// "data" argument, sent line by line after the controller's "READY".

#include "core/commandbuilder.h"
#include "core/commandlayer.h"

namespace core {

namespace {

using namespace build;

// A payload of one value per line (an absent value leaves its line empty),
// ended by an empty line. A payload the caller gave is sent unchanged.
void SetPayload(IFCommand& command, std::initializer_list<const char*> keys) {
    if (Has(command, "data"))
        return;
    QString data;
    for (const char* key : keys)
        data += Arg(command, key) + QLatin1String("\r\n");
    command.Param(QStringLiteral("data")) = data + QLatin1String("\r\n");
}

rc::Result AccessLevel(IFCommand& command, const Row&, const char* text) {
    if (!Has(command, "level"))
        return rc::kCommandArgumentError;
    command.commandText = Latin1(text);
    SetPayload(command, {"level", "pw"});
    return rc::kOk;
}

rc::Result ChangePassword(IFCommand& command, const Row&, const char* text) {
    command.commandText = Latin1(text);
    SetPayload(command, {"oldpw", "newpw", "chkpw"});
    return rc::kOk;
}

// Indexed by id - 0x5000.
constexpr Row kWrites[] = {
    /* 0x5000 */ {.text = "@WRITE ALL"},
    /* 0x5001 */ {.text = "@WRITE PGM"},
    /* 0x5002 */ {.text = "@WRITE PNT"},
    /* 0x5003 */ {.text = "@WRITE PCM"},
    /* 0x5004 */ {.text = "@WRITE PNM"},
    /* 0x5005 */ {.text = "@WRITE PRM"},
    /* 0x5006 */ {.text = "@WRITE SFT"},
    /* 0x5007 */ {.text = "@WRITE HND"},
    /* 0x5008 */ {.text = "@WRITE PLT"},
    /* 0x5009 */ {.text = "@WRITE GEP"},
    /* 0x500A */ {.text = "@WRITE ION"},
    /* 0x500B */ {.text = "@WRITE ACO"},
    /* 0x500C */ {.text = "@WRITE CLB"},
    /* 0x500D */ {.text = "@WRITE CNV"},
    /* 0x500E */ {.text = "@WRITE VAR"},
    /* 0x500F */ {.text = "@WRITE SGI"},
    /* 0x5010 */ {.text = "@WRITE SGR"},
    /* 0x5011 */ {.text = "@WRITE DONM()"},
    /* 0x5012 */ {.text = "@WRITE DINM()"},
    /* 0x5013 */ {.text = "@WRITE SONM()"},
    /* 0x5014 */ {.text = "@WRITE SINM()"},
    /* 0x5015 */ {.text = "@WRITE SOW()"},
    /* 0x5016 */ {.text = "$access", .build = AccessLevel, .olderText = "@access"},
    /* 0x5017 */ {.text = "@SETPW", .build = ChangePassword},
};

}  // namespace

rc::Result BuildWriteText(const std::shared_ptr<IFCommand>& command, Generation generation) {
    return build::Dispatch(command, family::kWrite, kWrites, generation);
}

}  // namespace core
