#pragma once

// The cyclic items of each generation, made one by one by the generation's
// cyclic manager.

#include <memory>

namespace core {
class CyclicManager;
class IFCyclicProc;
class IFTargetDoc;
}  // namespace core

namespace core::zan {
// Item `kind` (0 to 39) of a newer-generation document.
std::shared_ptr<IFCyclicProc> CreateCyclicProc(int kind, IFTargetDoc* document,
                                               CyclicManager* manager);
}  // namespace core::zan

namespace core::ruz2 {
// Item `kind` (0 to 39) of an older-generation document.
std::shared_ptr<IFCyclicProc> CreateCyclicProc(int kind, IFTargetDoc* document,
                                               CyclicManager* manager);
}  // namespace core::ruz2
