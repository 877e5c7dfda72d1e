#pragma once

#include "core/cyclickindproc.h"

namespace core::zan {

// Cyclic item N (0 to 39) of a newer-generation document.
template <int N>
using TCyclicProc = CyclicKindProc<Generation::kZan, N>;

}  // namespace core::zan
