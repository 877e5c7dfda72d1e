#include "cyclicpass.h"

#include "core/datamanagerfactory.h"
#include "core/idatamanager.h"
#include "core/ifcyclicopt.h"

#include <array>
#include <mutex>

namespace cyclictest {

void PrintTo(const Sent& sent, std::ostream* out) {
    *out << "0x" << std::hex << sent.id << std::dec << " {";
    for (const auto& [name, value] : sent.arguments)
        *out << ' ' << name.toStdString() << '=' << '"' << value.toStdString() << '"';
    *out << " } " << sent.timeout << " ms";
}

namespace {

struct Item {
    std::mutex lock;
    std::shared_ptr<core::IFCyclicOpt> option = core::CreateCyclicOpt();
    core::CyclicState state{};
};

class RecordingHost final : public core::CyclicPassHost {
public:
    RecordingHost(core::IFDataManager& store, const PassRunner::Reply& reply)
        : m_store(store), m_reply(reply) {}
    bool Submit(const core::CyclicQuery& query, std::uint32_t timeoutMs) override {
        sent.push_back({query.id, query.arguments, timeoutMs});
        if (m_reply)
            m_reply(sent.back(), m_store);
        return true;
    }
    core::IFDataManager& Store() override { return m_store; }
    bool TakeCommandLock() override { return true; }
    void ReleaseCommandLock() override {}

    std::vector<Sent> sent;

private:
    core::IFDataManager& m_store;
    const PassRunner::Reply& m_reply;
};

}  // namespace

struct PassRunner::Impl {
    core::Generation generation;
    std::shared_ptr<core::IFDataManager> store;
    std::array<Item, core::kCyclicKindCount> items;
    Reply reply;
};

PassRunner::PassRunner(core::Generation generation) : m_impl(std::make_unique<Impl>()) {
    m_impl->generation = generation;
    m_impl->store = core::CreateDataManager(int(generation));
}

PassRunner::~PassRunner() = default;

rc::Result PassRunner::SetOption(int kind, std::shared_ptr<core::IFCyclicOpt> option) {
    Item& item = m_impl->items.at(std::size_t(kind));
    std::scoped_lock lock(item.lock);
    const rc::Result result =
        core::AcceptCyclicOption(kind, m_impl->generation, *option, item.state);
    if (result == rc::kOk)
        item.option = std::move(option);
    return result;
}

std::vector<Sent> PassRunner::Pass(int kind) {
    Item& item = m_impl->items.at(std::size_t(kind));
    RecordingHost host(*m_impl->store, m_impl->reply);
    core::ExecuteCyclicPass(kind, m_impl->generation, item.lock, item.option, item.state, host);
    return host.sent;
}

core::IFDataManager& PassRunner::Store() {
    return *m_impl->store;
}

void PassRunner::SetReply(Reply reply) {
    m_impl->reply = std::move(reply);
}

}  // namespace cyclictest
