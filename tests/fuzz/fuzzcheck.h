#pragma once

// Shared pieces of the fuzz targets: the property check and a cursor over
// the input bytes.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A property that must hold for every input: aborts with the message, which
// the engine reports as a crash and the replay driver as a failed test.
#define FUZZ_REQUIRE(condition)                                                                   \
    do {                                                                                          \
        if (!(condition)) {                                                                       \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                         \
        }                                                                                         \
    } while (false)

// Reads the leading control bytes of an input; missing bytes read as 0.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    // The bytes up to a 0 byte (consumed, not included) or the end.
    QByteArray UpToNul() {
        const std::size_t start = m_pos;
        while (m_pos < m_size && m_data[m_pos] != 0)
            ++m_pos;
        QByteArray bytes(reinterpret_cast<const char*>(m_data + start), qsizetype(m_pos - start));
        if (m_pos < m_size)
            ++m_pos;
        return bytes;
    }
    QByteArray Rest() {
        QByteArray bytes(reinterpret_cast<const char*>(m_data + m_pos), qsizetype(m_size - m_pos));
        m_pos = m_size;
        return bytes;
    }
    bool AtEnd() const { return m_pos >= m_size; }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// The same sections, keys and values in two INI files (util::PrivateProfile);
// `same` compares two values, and a difference is printed before failing.
template <class Profile, class Same>
void RequireSameProfile(const Profile& a, const Profile& b, Same same) {
    const QStringList sections = a.SectionNames();
    FUZZ_REQUIRE(sections == b.SectionNames());
    for (const QString& section : sections) {
        const QStringList keys = a.Keys(section);
        FUZZ_REQUIRE(keys == b.Keys(section));
        for (const QString& key : keys) {
            const QString before = a.GetString(section, key, u"\x01");
            const QString after = b.GetString(section, key, u"\x01");
            if (!same(before, after)) {
                std::fprintf(stderr, "[%s] %s: \"%s\" became \"%s\"\n", qPrintable(section),
                             qPrintable(key), qPrintable(before), qPrintable(after));
                FUZZ_REQUIRE(false);
            }
        }
    }
}

}  // namespace fuzz
