#pragma once

// The program's own version block: company and product names and the version
// numbers (from the build), one string table per translation.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

namespace util {

class CVersionInfo {
public:
    // (language, code page) pairs of the block's string tables.
    using Translation = std::pair<std::uint16_t, std::uint16_t>;

    CVersionInfo();

    // The value of a string of the block ("CompanyName", "ProductName",
    // "FileVersion", ...); false and an empty text when it has none.
    bool GetString(const QString& name, QString& value) const;

    const std::vector<Translation>& Translations() const { return m_translations; }
    int PreferredTranslation() const { return m_preferred; }

private:
    std::vector<Translation> m_translations;
    int m_preferred = 0;
};

}  // namespace util
