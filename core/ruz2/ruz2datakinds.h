#pragma once

// Data kinds of the older controller generation: 0 to 94.

#include "core/datakinds.h"

#include <QString>

namespace core::ruz2 {

// One named parameter of a category (kind 4); found by its name as written.
struct CPrmsItem {
    QString name;
    PrmValues values;
    bool operator==(const CPrmsItem&) const = default;
};

using CPrmsCate = CPrmsCateOf<CPrmsItem>;
using CSecretPltDef = CSecretPltDefOf<3>;

ARMDECK_SHARED_DATA_KINDS(ARMDECK_DECLARE_COLLECTION)
ARMDECK_GENERATION_DATA_KINDS(ARMDECK_DECLARE_COLLECTION)

}  // namespace core::ruz2
