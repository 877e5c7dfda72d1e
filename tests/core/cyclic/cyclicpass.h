#pragma once

// Runs single passes of cyclic items and records what they send.

#include "core/cyclickinds.h"
#include "core/generation.h"
#include "util/resultcodes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

namespace core {
class IFCyclicOpt;
class IFDataManager;
}  // namespace core

namespace cyclictest {

// One query as it went to the document.
struct Sent {
    std::uint32_t id = 0;
    std::map<QString, QString> arguments;
    std::uint32_t timeout = 0;
    bool operator==(const Sent&) const = default;
};
void PrintTo(const Sent& sent, std::ostream* out);

class PassRunner {
public:
    explicit PassRunner(core::Generation generation);
    ~PassRunner();

    rc::Result SetOption(int kind, std::shared_ptr<core::IFCyclicOpt> option);
    // One pass of the kind's item; what it sent.
    std::vector<Sent> Pass(int kind);
    core::IFDataManager& Store();
    // Plays the controller's part: runs after each query, before the next.
    using Reply = std::function<void(const Sent&, core::IFDataManager&)>;
    void SetReply(Reply reply);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace cyclictest
