/*
 * Wraps a document's cyclic monitoring and records each successful Start by kind, together with
 * the options to hand before its stop. Stop undoes the most recent start of a kind. StopAll, which
 * the destructor also runs, repeats Stop until nothing this object started is left.
 */
#include "gui/common/dlg/command/cyclicsubscriptions.h"

#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"

namespace gui::common::dlg {

CyclicSubscriptions::CyclicSubscriptions(std::shared_ptr<core::IFTargetDoc> document)
    : m_document(std::move(document)) {}

CyclicSubscriptions::~CyclicSubscriptions() {
    StopAll();
}

rc::Result CyclicSubscriptions::Hand(int kind, const Options& options) {
    auto set = core::CreateCyclicOpt();
    for (const auto& [key, value] : options)
        set->SetString(QLatin1String("CORE_ZAN_CYCLIC_OPT_") + QLatin1String(key), value);
    return m_document->SetCyclicOption(kind, set);
}

rc::Result CyclicSubscriptions::Start(int kind, const Options& options,
                                      const Options& stopOptions) {
    // Without a document nothing is started or recorded.
    if (!m_document)
        return rc::kParameterError;
    if (!options.empty()) {
        // A failed option set returns before StartCyclic, so nothing starts and nothing is
        // recorded.
        if (const rc::Result result = Hand(kind, options); result != rc::kOk)
            return result;
    }
    const rc::Result result = m_document->StartCyclic(kind);
    // Only an accepted start is recorded, so Stop never stops a kind this object failed to start.
    if (result == rc::kOk)
        m_started[kind].push_back(stopOptions);
    return result;
}

void CyclicSubscriptions::Stop(int kind) {
    auto found = m_started.find(kind);
    if (found == m_started.end())
        return;
    // Takes the newest start's stop options: starts are undone last in, first out.
    const Options stopOptions = std::move(found->second.back());
    found->second.pop_back();
    if (found->second.empty())
        m_started.erase(found);
    // The result of handing the stop options is not checked; StopCyclic runs either way.
    if (!stopOptions.empty())
        Hand(kind, stopOptions);
    m_document->StopCyclic(kind);
}

void CyclicSubscriptions::StopAll() {
    // Each Stop removes one recorded start and erases the kind once none is left, so the loop
    // ends. A kind started twice is stopped twice.
    while (!m_started.empty())
        Stop(m_started.begin()->first);
}

bool CyclicSubscriptions::IsStarted(int kind) const {
    return m_started.contains(kind);
}

int CyclicSubscriptions::Started(int kind) const {
    auto found = m_started.find(kind);
    // The number of starts of `kind` still recorded, 0 when none.
    return found == m_started.end() ? 0 : int(found->second.size());
}

}  // namespace gui::common::dlg
