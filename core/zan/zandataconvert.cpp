/*
 * The shared data converter is instantiated once for the newer generation, matching the header's
 * extern declaration.
 */
#include "core/zan/zandataconvert.h"

#include "core/dataconvertimpl.h"

template class core::DataConvert<core::zan::ZanDataGen>;
