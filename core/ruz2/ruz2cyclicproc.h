#pragma once

#include "core/cyclickindproc.h"

namespace core::ruz2 {

// Cyclic item N (0 to 39) of a older-generation document.
template <int N>
using TCyclicProc = CyclicKindProc<Generation::kRuz2, N>;

}  // namespace core::ruz2
