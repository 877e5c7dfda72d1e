#pragma once

#include "core/ruz2/ruz2cyclicmanager.h"
#include "core/targetdoc.h"

namespace core::ruz2 {

class Ruz2Connection;
class Ruz2DataConvert;
class Ruz2DataManager;

struct Ruz2DocGen {
    static constexpr int kController = kRuz2Controller;
    static constexpr Generation kGeneration = Generation::kRuz2;
    using Store = Ruz2DataManager;
    using Convert = Ruz2DataConvert;
    using Connection = Ruz2Connection;
    using CyclicManager = Ruz2CyclicManager;
    // The probe goes out, but its answer decides nothing.
    static constexpr bool kProbeDecides = false;
};

// The document of an older-generation controller.
class Ruz2TargetDoc final : public TargetDoc<Ruz2DocGen> {
public:
    explicit Ruz2TargetDoc(int connectionKind) : TargetDoc(connectionKind) {}
    ~Ruz2TargetDoc() override { Shutdown(); }
};

}  // namespace core::ruz2

extern template class core::TargetDoc<core::ruz2::Ruz2DocGen>;
