#pragma once

#include "core/targetdoc.h"
#include "core/zan/zancyclicmanager.h"

namespace core::zan {

class ZanConnection;
class ZanDataConvert;
class ZanDataManager;

struct ZanDocGen {
    static constexpr int kController = kZanController;
    static constexpr Generation kGeneration = Generation::kZan;
    using Store = ZanDataManager;
    using Convert = ZanDataConvert;
    using Connection = ZanConnection;
    using CyclicManager = ZanCyclicManager;
    // Only a controller of this generation refuses the empty probe line.
    static constexpr bool kProbeDecides = true;
};

// The document of a newer-generation controller.
class ZanTargetDoc final : public TargetDoc<ZanDocGen> {
public:
    explicit ZanTargetDoc(int connectionKind) : TargetDoc(connectionKind) {}
    ~ZanTargetDoc() override { Shutdown(); }
};

}  // namespace core::zan

extern template class core::TargetDoc<core::zan::ZanDocGen>;
