#pragma once

// How the newer generation's form views reach their controller: the
// document of the controller window above them, and the cyclic items' masks.

#include <QString>

#include <memory>

class QObject;

namespace core {
class IFTargetDoc;
}

namespace gui::zan::view {

// The document of the controller window holding `view`; empty when none.
std::shared_ptr<core::IFTargetDoc> ViewDocument(const QObject* view);

// Sets or clears `bit` of the mask a cyclic item keeps as a decimal text
// under `key` (read, changed and handed back; the item's other options
// stay). The text is unsigned: bit 31 must not make it negative.
void SetCyclicMaskBit(core::IFTargetDoc& document, int item, const QString& key, int bit, bool set);
// Gives the item an empty mask under `key` (its other options stay) and
// subscribes to it.
void StartCyclicWithEmptyMask(core::IFTargetDoc& document, int item, const QString& key);

}  // namespace gui::zan::view
