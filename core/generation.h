#pragma once

namespace core {

// The two controller generations; the values are those of the factories'
// generation argument.
enum class Generation { kZan = 1, kRuz2 = 2 };

}  // namespace core
