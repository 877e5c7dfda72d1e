/*
 * Every store works on one shared SettingsTable, so stores made in turn see and change the same
 * entries, and the changed flag belongs to the table rather than to any one store. A value's table
 * name is the current key (lower case, ending in a backslash, or empty after Close) followed by
 * its lowered name. Writes go through Put, which enforces the limits that Save must meet. Reads go
 * through Find. Numbers are stored as four little-endian bytes, texts as UTF-16LE with a closing
 * zero unit, and byte arrays as they are.
 */
#include "util/settingsstoreinfile.h"

#include "util/language.h"

namespace util {
namespace {

// Gives the form key entries are stored under: "Window\Main" becomes "window\main\", and a path
// that already ends in a backslash gets no second one.
QString KeyPath(const QString& path) {
    QString key = path.toLower();
    if (!key.endsWith(u'\\'))
        key.append(u'\\');
    return key;
}

}  // namespace

CSettingsStoreInFile::CSettingsStoreInFile(SettingsTable& table, int languageId)
    : m_table(table), m_languageId(languageId < 0 ? LanguageId() : languageId) {
    // Only a fresh load clears the changed flag: an outer store's unsaved
    // changes must survive an inner store that comes and goes.
    if (m_table.entries().empty() && !m_table.changed()) {
        m_table.Load(m_languageId);
        m_table.setChanged(false);
    }
}

// The flag is the table's, so whichever store is destroyed last after a change also saves the
// changes made through other stores.
CSettingsStoreInFile::~CSettingsStoreInFile() {
    if (m_table.changed())
        m_table.Save(m_languageId);
}

// A trailing backslash would make the value's entry look like a key entry.
bool CSettingsStoreInFile::NameOk(const QString& name) {
    return !name.isEmpty() && !name.endsWith(u'\\');
}

bool CSettingsStoreInFile::EntryName(const QString& name, QString& entry) const {
    if (!NameOk(name))
        return false;
    // With key "toolbars\" current, "Visible" becomes "toolbars\visible" (16 characters), well
    // inside the limit.
    entry = m_currentKey + name.toLower();
    // Longer names could never be saved, and would hold up every later save.
    return entry.size() <= SettingsTable::kMaxNameLength;
}

bool CSettingsStoreInFile::CreateKey(const QString& path) {
    if (path.isEmpty())
        return false;
    const QString key = KeyPath(path);
    if (key.size() > SettingsTable::kMaxNameLength)
        return false;
    // The key entry (empty value) is written even when it already exists; values under it are
    // separate entries and stay.
    m_currentKey = key;
    m_table.entries()[key] = QByteArray();
    m_table.setChanged(true);
    return true;
}

bool CSettingsStoreInFile::Open(const QString& path) {
    if (path.isEmpty())
        return false;
    const QString key = KeyPath(path);
    // Only a key entry counts: values stored under a path without its key entry do not make it
    // openable, and on failure the previous current key stays.
    if (m_table.entries().count(key) == 0)
        return false;
    m_currentKey = key;
    return true;
}

void CSettingsStoreInFile::Close() {
    m_currentKey.clear();
}

bool CSettingsStoreInFile::DeleteValue(const QString& name) {
    if (!NameOk(name))
        return false;
    if (m_table.entries().erase(m_currentKey + name.toLower()) == 0)
        return false;
    m_table.setChanged(true);
    return true;
}

bool CSettingsStoreInFile::DeleteKey(const QString& path, bool /*admin*/) {
    if (path == m_currentKey)
        return false;
    const QString prefix = KeyPath(path);
    auto& entries = m_table.entries();
    // The map is sorted, so every entry starting with the prefix (the key entry, its values and
    // its subkeys) lies in one run beginning at lower_bound.
    auto it = entries.lower_bound(prefix);
    if (it == entries.end())
        return false;
    while (it != entries.end() && it->first.startsWith(prefix))
        it = entries.erase(it);
    m_table.setChanged(true);
    return true;
}

bool CSettingsStoreInFile::Put(const QString& name, const QByteArray& value) {
    QString entry;
    if (!EntryName(name, entry) || value.size() > SettingsTable::kMaxValueSize)
        return false;
    m_table.entries()[entry] = value;
    m_table.setChanged(true);
    return true;
}

const QByteArray* CSettingsStoreInFile::Find(const QString& name) const {
    if (!NameOk(name))
        return nullptr;
    const auto& entries = m_table.entries();
    const auto it = entries.find(m_currentKey + name.toLower());
    return it == entries.end() ? nullptr : &it->second;
}

bool CSettingsStoreInFile::Write(const QString& name, std::uint32_t value) {
    QByteArray bytes;
    // Little-endian: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        bytes.append(char(value >> (8 * i) & 0xFF));
    return Put(name, bytes);
}

bool CSettingsStoreInFile::Write(const QString& name, const QString& text) {
    QByteArray bytes;
    // "AB" is stored as 41 00 42 00 00 00: two bytes per UTF-16 unit, low byte first, then a zero
    // unit.
    bytes.reserve(2 * (text.size() + 1));
    for (QChar c : text) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    bytes.append(2, '\0');
    return Put(name, bytes);
}

bool CSettingsStoreInFile::Write(const QString& name, const QByteArray& bytes) {
    return Put(name, bytes);
}

bool CSettingsStoreInFile::Read(const QString& name, std::uint32_t& value) {
    const QByteArray* bytes = Find(name);
    // Only an entry of exactly four bytes reads as a number; otherwise `value` is left as it was.
    if (!bytes || bytes->size() != 4)
        return false;
    value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t((*bytes)[i]);
    return true;
}

bool CSettingsStoreInFile::Read(const QString& name, QString& text) {
    const QByteArray* bytes = Find(name);
    // The value must have an even size and end in a zero unit, as Write(text) produces; otherwise
    // `text` is untouched.
    if (!bytes || bytes->isEmpty() || bytes->size() % 2 != 0 ||
        (*bytes)[bytes->size() - 1] != '\0' || (*bytes)[bytes->size() - 2] != '\0')
        return false;
    text.clear();
    for (qsizetype i = 0; i + 1 < bytes->size(); i += 2) {
        const char16_t unit =
            char16_t(std::uint8_t((*bytes)[i]) | std::uint8_t((*bytes)[i + 1]) << 8);
        // Reading stops at the first zero unit, so a text written with an embedded NUL comes back
        // cut there.
        if (unit == 0)
            break;
        text.append(QChar(unit));
    }
    return true;
}

bool CSettingsStoreInFile::Read(const QString& name, QByteArray& bytes) {
    // Cleared first, so `bytes` is empty whenever no entry is found.
    bytes.clear();
    const QByteArray* found = Find(name);
    if (!found)
        return false;
    bytes = *found;
    return true;
}

}  // namespace util
