#pragma once

#include "core/dataconvert.h"
#include "core/ruz2/ruz2datamanager.h"

namespace core::ruz2 {

// What the older generation's data text does its own way.
struct Ruz2DataGen {
    using Store = Ruz2DataManager;
    // A point comment line is cut at every "=", like a name line: the
    // comment is not empty and holds no "=".
    static constexpr bool kCommentCutAtFirstEqual = false;
    // Parameter value lines of one pair may also begin with this.
    static constexpr char16_t kPrmLimitPrefix[] = u"LG";
};

// Converter between the data text and an older-generation data store.
class Ruz2DataConvert : public DataConvert<Ruz2DataGen> {
public:
    using DataConvert::DataConvert;
};

}  // namespace core::ruz2

extern template class core::DataConvert<core::ruz2::Ruz2DataGen>;
