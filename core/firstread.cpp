#include "core/firstread.h"

namespace core {

namespace {

thread_local int t_firstReads = 0;

}  // namespace

FirstReadScope::FirstReadScope() {
    ++t_firstReads;
}

FirstReadScope::~FirstReadScope() {
    --t_firstReads;
}

bool InFirstRead() {
    return t_firstReads > 0;
}

}  // namespace core
