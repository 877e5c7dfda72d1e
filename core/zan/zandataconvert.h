#pragma once

#include "core/dataconvert.h"
#include "core/zan/zandatamanager.h"

namespace core::zan {

// What the newer generation's data text does its own way.
struct ZanDataGen {
    using Store = ZanDataManager;
    // A point comment is the whole rest of its line after the first "=": it
    // may be empty and may hold "=".
    static constexpr bool kCommentCutAtFirstEqual = true;
    // Parameter value lines of one pair may also begin with this.
    static constexpr char16_t kPrmLimitPrefix[] = u"LT";
};

// Converter between the data text and a newer-generation data store.
class ZanDataConvert : public DataConvert<ZanDataGen> {
public:
    using DataConvert::DataConvert;
};

}  // namespace core::zan

extern template class core::DataConvert<core::zan::ZanDataGen>;
