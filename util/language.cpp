/*
 * Holds the process's language id in one atomic, read and written with relaxed order, so it orders
 * no other memory.
 */
#include "util/language.h"

#include <atomic>

namespace util {
namespace {
std::atomic<int> g_languageId{kLangEnglish};
}

int LanguageId() {
    return g_languageId.load(std::memory_order_relaxed);
}
void SetLanguageId(int id) {
    g_languageId.store(id, std::memory_order_relaxed);
}

}  // namespace util
