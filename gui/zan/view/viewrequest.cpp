/*
 * Finds the document of the controller window above a view and edits the bit masks that cyclic
 * items keep as decimal option texts, while leaving an item's other options untouched.
 */
#include "gui/zan/view/viewrequest.h"

#include "core/cyclickinds.h"
#include "core/ifcyclicopt.h"
#include "core/iftargetdoc.h"
#include "gui/common/panel/panehost.h"

#include <QString>

#include <functional>

namespace gui::zan::view {

// The document comes from the nearest pane host; with no host, the result is empty.
std::shared_ptr<core::IFTargetDoc> ViewDocument(const QObject* view) {
    common::panel::IFPaneHost* host = common::panel::FindPaneHost(view);
    return host ? host->GetTargetDoc() : nullptr;
}

namespace {

void SetMask(core::IFTargetDoc& document, int item, const QString& key,
             const std::function<std::uint32_t(std::uint32_t)>& change) {
    // Reuses the item's option so other keys survive and creates one only when none exists. If
    // creation fails, nothing changes.
    auto option = document.GetCyclicOption(item);
    if (!option)
        option = core::CreateCyclicOpt();
    if (!option)
        return;
    QString text;
    option->GetString(key, text);
    option->SetString(key, QString::number(change(core::CyclicOptionBits(text))));
    // The changed option is handed back so the document holds the new mask.
    document.SetCyclicOption(item, option);
}

}  // namespace

void SetCyclicMaskBit(core::IFTargetDoc& document, int item, const QString& key, int bit,
                      bool set) {
    // For example, bit 3 gives mask 8: setting it on "5" yields "13", and clearing it yields "5".
    const std::uint32_t mask = std::uint32_t(1) << bit;
    SetMask(document, item, key,
            [mask, set](std::uint32_t bits) { return set ? bits | mask : bits & ~mask; });
}

void StartCyclicWithEmptyMask(core::IFTargetDoc& document, int item, const QString& key) {
    SetMask(document, item, key, [](std::uint32_t) { return 0u; });
    document.StartCyclic(item);
}

}  // namespace gui::zan::view
