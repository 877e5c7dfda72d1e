#pragma once

// The cyclic monitor kinds one dialog or pane subscribes to, so that it
// stops exactly what it started: Stop of a kind it never started does
// nothing, a kind started twice is stopped twice, and the destructor stops
// whatever is still running. A kind may carry the options to hand it before
// its stop (the origin kind counts its robots through its options).

#include "util/resultcodes.h"

#include <QString>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace core {
class IFTargetDoc;
}

namespace gui::common::dlg {

class CyclicSubscriptions {
public:
    // Option key (without "CORE_ZAN_CYCLIC_OPT_") and value pairs.
    using Options = std::vector<std::pair<const char*, QString>>;

    explicit CyclicSubscriptions(std::shared_ptr<core::IFTargetDoc> document);
    ~CyclicSubscriptions();
    CyclicSubscriptions(const CyclicSubscriptions&) = delete;
    CyclicSubscriptions& operator=(const CyclicSubscriptions&) = delete;

    // Hands the kind a new option set of `options` (none when empty) and adds
    // one subscriber. `stopOptions` (none when empty) go to the kind before
    // the matching Stop. A failed option set starts nothing.
    rc::Result Start(int kind, const Options& options = {}, const Options& stopOptions = {});
    // Removes one subscriber that this object added; nothing when none.
    void Stop(int kind);
    void StopAll();

    bool IsStarted(int kind) const;
    int Started(int kind) const;

private:
    rc::Result Hand(int kind, const Options& options);

    std::shared_ptr<core::IFTargetDoc> m_document;
    // Per kind, the stop options of each start still running, oldest first.
    std::map<int, std::vector<Options>> m_started;
};

}  // namespace gui::common::dlg
