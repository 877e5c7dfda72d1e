/*
 * Makes option sets and independent copies of them, and reads and writes option values kept as
 * text, integers converted through the number helpers.
 */
#include "core/ifcyclicopt.h"

#include "util/numbers.h"

#include <new>

namespace core {

std::shared_ptr<IFCyclicOpt> CreateCyclicOpt() {
    try {
        return std::make_shared<IFCyclicOpt>(IFCyclicOpt::Key{});
    } catch (const std::bad_alloc&) {
        return {};
    }
}

std::shared_ptr<IFCyclicOpt> IFCyclicOpt::Clone() const {
    try {
        // Copies the options and the timeout; a failed allocation gives an empty pointer instead
        // of an exception.
        return std::make_shared<IFCyclicOpt>(Key{}, *this);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

void IFCyclicOpt::SetInt(const QString& key, int value) {
    options[key] = util::FormatInt(value);
}

bool IFCyclicOpt::GetString(const QString& key, QString& value) const {
    const auto it = options.find(key);
    if (it == options.end())
        return false;
    value = it->second;
    return true;
}

bool IFCyclicOpt::GetInt(const QString& key, int& value) const {
    const auto it = options.find(key);
    if (it == options.end())
        return false;
    // Returns true whenever the key exists, even when its text holds no digits.
    value = util::ParseInt(QStringView(it->second));
    return true;
}

}  // namespace core
