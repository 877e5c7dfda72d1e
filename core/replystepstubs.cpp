/*
 * Stub bodies for the behaviour, read, write and utility reply steps: each returns
 * rc::kUnimplemented for any command and leaves the store untouched.
 */
#include "core/ifcommand.h"
#include "core/replysteps.h"
#include "core/ruz2/ruz2dataconvert.h"
#include "core/zan/zandataconvert.h"
namespace core {
template <class Convert>
rc::Result BehaviorReplyStep(Convert&, const IFCommand&) {
    return rc::kUnimplemented;
}
template <class Convert>
rc::Result ReadReplyStep(Convert&, const IFCommand&) {
    return rc::kUnimplemented;
}
template <class Convert>
rc::Result WriteReplyStep(Convert&, const IFCommand&) {
    return rc::kUnimplemented;
}
// Plain function over the store, so it needs no instantiation below.
rc::Result UtilityReplyStep(IFDataManager&, const IFCommand&) {
    return rc::kUnimplemented;
}
// Explicit instantiations for both converters, since these template bodies exist only in this
// file.
template rc::Result BehaviorReplyStep(zan::ZanDataConvert&, const IFCommand&);
template rc::Result BehaviorReplyStep(ruz2::Ruz2DataConvert&, const IFCommand&);
template rc::Result ReadReplyStep(zan::ZanDataConvert&, const IFCommand&);
template rc::Result ReadReplyStep(ruz2::Ruz2DataConvert&, const IFCommand&);
template rc::Result WriteReplyStep(zan::ZanDataConvert&, const IFCommand&);
template rc::Result WriteReplyStep(ruz2::Ruz2DataConvert&, const IFCommand&);
}  // namespace core
