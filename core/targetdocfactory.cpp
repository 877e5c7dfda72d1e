/*
 * Creates the target document of the requested controller generation through
 * IFTargetDoc::MakeTargetDoc. An unknown generation, or any std::exception thrown while building
 * the document, gives nullptr. Callers therefore test the pointer instead of catching.
 */
#include "core/iftargetdoc.h"
#include "core/ruz2/ruz2targetdoc.h"
#include "core/zan/zantargetdoc.h"

#include <exception>

namespace core {

std::shared_ptr<IFTargetDoc> CreateTargetDoc(int generation, int connectionKind) {
    try {
        switch (generation) {
            case kZanController:
                return IFTargetDoc::MakeTargetDoc<zan::ZanTargetDoc>(connectionKind);
            case kRuz2Controller:
                return IFTargetDoc::MakeTargetDoc<ruz2::Ruz2TargetDoc>(connectionKind);
            default:
                return nullptr;
        }
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace core
