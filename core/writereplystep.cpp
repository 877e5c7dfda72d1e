// The write family's reply step: the written payload ("data") is parsed back
// into the store, merged into what it holds, so that the store matches the
// controller. The controller's reply itself carries nothing.

#include "core/commandbuilder.h"
#include "core/replysteps.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/zan/zandataconvert.h"

namespace core {

// The id selects the section parse, and the given generation's converter runs it on the payload
// the command sent; the parse's result becomes the step's result.
template <class Convert>
rc::Result WriteReplyStep(Convert& convert, const IFCommand& command) {
    // Ids past the table's last row (0x5017) or outside the write family are refused before the
    // switch is reached.
    if (command.id > 0x5017 || CommandFamily(command.id) != family::kWrite)
        return rc::kCommandTypeError;
    // This is the text the controller was sent, so the store takes exactly what was written.
    const QString data = build::Arg(command, "data");
    switch (command.id) {
        case 0x5000:
            // A full write carries every section, so the whole data text is parsed with
            // kDataFileAll.
            return convert.ParseDataText(data, kDataFileAll);
        case 0x5001:
            return convert.ParsePgm(data);
        case 0x5002:
            return convert.ParsePnt(data);
        case 0x5003:
            return convert.ParsePcm(data);
        case 0x5004:
            return convert.ParsePnm(data);
        case 0x5005:
            // A parameter write covers the whole parameter set, Convert::kPrmAll.
            return convert.ParsePrm(data, Convert::kPrmAll, 0);
        case 0x5006:
            return convert.ParseSft(data);
        case 0x5007:
            return convert.ParseHnd(data);
        case 0x5008:
            return convert.ParsePlt(data);
        case 0x5009:
            return convert.ParseGep(data);
        case 0x500A:
            return convert.ParseIon(data);
        case 0x500B:
            return convert.ParseAco(data);
        case 0x500C:
            return convert.ParseClb(data);
        case 0x500D:
            return convert.ParseCnv(data);
        case 0x500E:
            return convert.ParseVar(data);
        case 0x500F:
            return convert.ParseSgi(data, 0);
        case 0x5010:
            return convert.ParseSgr(data, 0);
        case 0x5011:
            return convert.ParseDonm(data);
        case 0x5012:
            return convert.ParseDinm(data);
        case 0x5013:
            return convert.ParseSonm(data);
        case 0x5014:
            return convert.ParseSinm(data);
        case 0x5015:
            return convert.ParseSow(data, 0);
        default:
            return rc::kOk;  // access level and password: never stored
    }
}

// Both generations are instantiated explicitly here, so the template body stays in this file and
// callers link against these two.
template rc::Result WriteReplyStep(zan::ZanDataConvert&, const IFCommand&);
template rc::Result WriteReplyStep(ruz2::Ruz2DataConvert&, const IFCommand&);

}  // namespace core
