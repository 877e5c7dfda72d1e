#include "programcheck.h"

#include "grammexcontext.h"

namespace grammex {

// The statement checks are not in place yet: the modules are stored and the
// names they may use are defined, but no program line is refused.
Code CheckProgram(GrammexContext& context) {
    (void)context;
    return 0;
}

}  // namespace grammex
