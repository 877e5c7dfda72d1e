#pragma once

// Data kinds of the newer controller generation: 0 to 95.

#include "core/datakinds.h"

#include <QString>

namespace core::zan {

// One named parameter of a category (kind 4). A parameter is found by its
// name as written or by its bare name.
struct CPrmsItem {
    QString name;      // as written, beginning with '\', '/' or '#'
    QString bareName;  // the name without those marks
    PrmValues values;

    // Sets the name and derives the bare name from it.
    void SetName(const QString& text);

    bool operator==(const CPrmsItem&) const = default;
};

using CPrmsCate = CPrmsCateOf<CPrmsItem>;
using CSecretPltDef = CSecretPltDefOf<6>;

ARMDECK_SHARED_DATA_KINDS(ARMDECK_DECLARE_COLLECTION)
ARMDECK_GENERATION_DATA_KINDS(ARMDECK_DECLARE_COLLECTION)
ARMDECK_ZAN_ONLY_DATA_KINDS(ARMDECK_DECLARE_COLLECTION)

}  // namespace core::zan
