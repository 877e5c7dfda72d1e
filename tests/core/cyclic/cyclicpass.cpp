/*
 * Runs single passes for the cyclic tests. PassRunner pairs a connected fake document with the
 * generation's real cyclic manager, which starts unpaused. Pass clears the document's records,
 * runs one Execute of the kind's item on the calling thread, and returns only the records marked
 * cyclic, in order, as Sent values. Acting wraps a callback as a fake document step, which
 * SetReply installs as the default for a query id. The PrintTo overloads make gtest print
 * generations by name and print Sent values with their hex id, arguments and timeout.
 */
#include "cyclicpass.h"

#include "core/idatamanager.h"
#include "core/ifcyclicproc.h"
#include "core/ruz2/ruz2cyclicmanager.h"
#include "core/zan/zancyclicmanager.h"

namespace core {

// gtest finds PrintTo by argument-dependent lookup, so it lives in namespace core beside
// Generation.
void PrintTo(Generation generation, std::ostream* out) {
    *out << cyclictest::GenerationName(generation);
}

}  // namespace core

namespace cyclictest {

std::string GenerationName(core::Generation generation) {
    return generation == core::Generation::kZan ? "Zan" : "Ruz2";
}

void PrintTo(const Sent& sent, std::ostream* out) {
    *out << "0x" << std::hex << sent.id << std::dec << " {";
    for (const auto& [name, value] : sent.arguments)
        *out << ' ' << name.toStdString() << '=' << '"' << value.toStdString() << '"';
    *out << " } " << sent.timeout << " ms";
}

// User commands are skipped, so tests compare only what the cyclic items sent.
std::vector<Sent> CyclicQueries(const testsupport::FakeDocument& document) {
    std::vector<Sent> sent;
    for (const auto& command : document.Commands()) {
        if (command.cyclic)
            sent.push_back({command.id, command.arguments, command.timeout});
    }
    return sent;
}

testsupport::FakeDocument::Step Acting(
    std::function<void(core::IFCommand& command, core::IFDataManager& store)> action) {
    testsupport::FakeDocument::Step step;
    step.action = std::move(action);
    return step;
}

PassRunner::PassRunner(core::Generation generation) {
    if (generation == core::Generation::kZan) {
        m_document = testsupport::FakeDocument::Create(core::kZanController);
        m_manager = std::make_unique<core::zan::ZanCyclicManager>(m_document.get());
    } else {
        m_document = testsupport::FakeDocument::Create(core::kRuz2Controller);
        m_manager = std::make_unique<core::ruz2::Ruz2CyclicManager>(m_document.get());
    }
    m_document->SetConnected(true);
    m_manager->SetPause(false);
}

PassRunner::~PassRunner() = default;

rc::Result PassRunner::SetOption(int kind, std::shared_ptr<core::IFCyclicOpt> option) {
    return m_manager->SetCyclicOption(kind, std::move(option));
}

std::vector<Sent> PassRunner::Pass(int kind) {
    m_document->ClearRecords();
    m_manager->FindProc(kind)->Execute();
    return CyclicQueries(*m_document);
}

void PassRunner::SetReply(std::uint32_t id, Reply reply) {
    m_document->SetDefault(id, Acting(std::move(reply)));
}

core::IFDataManager& PassRunner::Store() {
    return *m_document->DataManager();
}

}  // namespace cyclictest
