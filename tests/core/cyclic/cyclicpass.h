#pragma once

// Runs single passes of a generation's real cyclic items, owned by a real
// cyclic manager, against the recording fake document, and returns what
// they sent.

#include "core/cyclicmanager.h"
#include "core/generation.h"
#include "core/ifcommand.h"
#include "tests/support/fakedocument.h"
#include "util/resultcodes.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace core {
class IFCyclicOpt;
class IFDataManager;

// A test case of a generation prints as its name.
void PrintTo(Generation generation, std::ostream* out);
}  // namespace core

namespace cyclictest {

// One query as it went to the document.
struct Sent {
    std::uint32_t id = 0;
    core::IFCommand::Arguments arguments;
    std::uint32_t timeout = 0;
    bool operator==(const Sent&) const = default;
};
void PrintTo(const Sent& sent, std::ostream* out);

// "Zan" or "Ruz2": the name of a generation's test case.
std::string GenerationName(core::Generation generation);

// The queries the document received from cyclic items, in order.
std::vector<Sent> CyclicQueries(const testsupport::FakeDocument& document);

// A fake document step that only runs `action`.
testsupport::FakeDocument::Step Acting(
    std::function<void(core::IFCommand& command, core::IFDataManager& store)> action);

class PassRunner {
public:
    // The manager is not paused and runs no thread: each Pass runs on the
    // calling thread.
    explicit PassRunner(core::Generation generation);
    ~PassRunner();

    rc::Result SetOption(int kind, std::shared_ptr<core::IFCyclicOpt> option);
    // One pass of the kind's item; what it sent.
    std::vector<Sent> Pass(int kind);

    // Plays the controller's part for a query id: runs while it executes.
    using Reply = std::function<void(core::IFCommand& command, core::IFDataManager& store)>;
    void SetReply(std::uint32_t id, Reply reply);

    core::IFDataManager& Store();
    testsupport::FakeDocument& Document() { return *m_document; }
    core::CyclicManager& Manager() { return *m_manager; }

private:
    std::shared_ptr<testsupport::FakeDocument> m_document;
    std::unique_ptr<core::CyclicManager> m_manager;
};

}  // namespace cyclictest
