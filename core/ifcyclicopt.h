#pragma once

// The options of one cyclic monitor item (which robot, port, task or axis it
// asks about) and the time-out every query of that item gets. Keys are
// "CORE_ZAN_CYCLIC_OPT_..." or "CORE_RUZ2_CYCLIC_OPT_..."; the set checks
// neither keys nor values, the items do.

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace core {

class IFCyclicOpt {
    struct Key {
        explicit Key() = default;
    };

public:
    using Options = std::map<QString, QString>;

    static constexpr std::uint32_t kDefaultTimeoutMs = 2000;

    // Only CreateCyclicOpt and Clone make option sets.
    explicit IFCyclicOpt(Key) {}
    IFCyclicOpt(Key, const IFCyclicOpt& other) : options(other.options), timeout(other.timeout) {}
    IFCyclicOpt(const IFCyclicOpt&) = delete;
    IFCyclicOpt& operator=(const IFCyclicOpt&) = delete;

    // An independent copy; empty when it cannot be allocated.
    std::shared_ptr<IFCyclicOpt> Clone() const;

    void SetString(const QString& key, const QString& value) { options[key] = value; }
    void SetInt(const QString& key, int value);
    // When the key is present, copy its value out and return true; otherwise
    // leave `value` alone.
    bool GetString(const QString& key, QString& value) const;
    // As GetString, the value read as a decimal number (0 without digits).
    bool GetInt(const QString& key, int& value) const;

    Options options;                            // keys compared exactly, case-sensitively
    std::uint32_t timeout = kDefaultTimeoutMs;  // milliseconds, per query

private:
    friend std::shared_ptr<IFCyclicOpt> CreateCyclicOpt();
};

// A new, empty option set; empty when it cannot be allocated.
std::shared_ptr<IFCyclicOpt> CreateCyclicOpt();

}  // namespace core
