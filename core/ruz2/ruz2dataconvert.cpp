/*
 * Compiles the shared data converter once, for the older generation.
 */
#include "core/ruz2/ruz2dataconvert.h"

#include "core/dataconvertimpl.h"

template class core::DataConvert<core::ruz2::Ruz2DataGen>;
