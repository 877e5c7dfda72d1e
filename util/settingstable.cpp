/*
 * Reader walks a byte array and reads little-endian numbers and byte runs, and every read checks
 * the bytes that remain, so a short file fails instead of overrunning. Encode writes entries in
 * the map's sorted order and stores each name as the characters it shares with the previous name
 * plus the rest. DecodeAnyLanguage rebuilds names the same way, and any error or a missing trailer
 * gives an empty table. Load and Save tie the table to its file. Load keeps only the side panes'
 * widths when the file's language differs.
 */
#include "util/settingstable.h"

#include "util/paths.h"
#include "util/wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace util {
namespace {

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : m_bytes(bytes) {}

    bool U16(std::uint32_t& v) { return Number(v, 2); }
    bool U32(std::uint32_t& v) { return Number(v, 4); }
    bool Bytes(qsizetype count, QByteArray& out) {
        // The check compares the count with what remains instead of adding to the position, so a
        // huge count cannot overflow.
        if (count < 0 || m_bytes.size() - m_pos < count)
            return false;
        out = m_bytes.mid(m_pos, count);
        m_pos += count;
        return true;
    }

private:
    bool Number(std::uint32_t& v, int size) {
        if (m_bytes.size() - m_pos < size)
            return false;
        v = 0;
        // Reads the highest byte first: the bytes 34 12 with size 2 give 0x1234.
        for (int i = size - 1; i >= 0; --i)
            v = v << 8 | std::uint8_t(m_bytes[m_pos + i]);
        m_pos += size;
        return true;
    }

    // Only a reference: the array passed in must live as long as the Reader.
    const QByteArray& m_bytes;
    qsizetype m_pos = 0;
};

void Put(QByteArray& out, std::uint32_t v, int size) {
    for (int i = 0; i < size; ++i)
        out.append(char(v >> (8 * i) & 0xFF));
}

// "main\a" and "main\b" share 5 characters.
qsizetype SharedPrefix(const QString& a, const QString& b) {
    const qsizetype limit = std::min(a.size(), b.size());
    qsizetype i = 0;
    while (i < limit && a[i] == b[i])
        ++i;
    return i;
}

}  // namespace

SettingsTable::SettingsTable(QString filePath) : m_filePath(std::move(filePath)) {}

SettingsTable& SettingsTable::Process() {
    // A function-local static, built on the first call with the per-user folder as it is at that
    // moment.
    static SettingsTable table(PerUserFolder() + QStringLiteral("/Settings.bin"));
    return table;
}

bool SettingsTable::Decode(const QByteArray& bytes, int languageId, Entries& entries) {
    std::uint32_t language = 0;
    if (!DecodeAnyLanguage(bytes, language, entries))
        return false;
    if (language == std::uint32_t(languageId))
        return true;
    entries.clear();
    return false;
}

bool SettingsTable::DecodeAnyLanguage(const QByteArray& bytes, std::uint32_t& language,
                                      Entries& entries) {
    entries.clear();
    Reader in(bytes);
    std::uint32_t magic = 0, count = 0;
    if (!in.U32(magic) || magic != kMagic || !in.U32(language) || !in.U16(count))
        return false;
    QString previous;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t nameLength = 0, shared = 0, valueSize = 0;
        QByteArray tail;
        QByteArray value;
        // The checks ensure at least one new character per name (shared < length) and that the
        // shared part exists in the previous name. The tail is exactly 2 × (length − shared)
        // bytes.
        if (!in.U16(nameLength) || nameLength < 1 || nameLength > kMaxNameLength ||
            !in.U16(shared) || shared >= nameLength || shared > std::uint32_t(previous.size()) ||
            !in.Bytes(2 * qsizetype(nameLength - shared), tail) || !in.U32(valueSize) ||
            valueSize > kMaxValueSize || !in.Bytes(valueSize, value)) {
            entries.clear();
            return false;
        }
        QString name = previous.left(shared);
        for (qsizetype c = 0; c < tail.size(); c += 2)
            name.append(QChar(char16_t(std::uint8_t(tail[c]) | std::uint8_t(tail[c + 1]) << 8)));
        // Names are kept in lower case. A few characters grow when lowered
        // (U+0130 becomes two); a name that no longer fits the format is
        // left out, so that the rest of the table can still be saved.
        QString lower = name.toLower();
        if (lower.size() <= kMaxNameLength)
            entries[std::move(lower)] = value;
        // The unlowered name is kept, since the encoder computed the shared counts on the names as
        // they were written.
        previous = name;
    }
    std::uint32_t trailer = 0;
    // Without the trailer the file is taken as damaged, even if every entry read well.
    if (!in.U32(trailer) || trailer != kTrailer) {
        entries.clear();
        return false;
    }
    return true;
}

bool SettingsTable::Encode(const Entries& entries, int languageId, QByteArray& bytes) {
    bytes.clear();
    // The entry count is stored in two bytes, so more than 0xFFFF entries cannot be written.
    if (entries.size() > std::size_t(kMaxEntries))
        return false;
    Put(bytes, kMagic, 4);
    Put(bytes, std::uint32_t(languageId), 4);
    Put(bytes, std::uint32_t(entries.size()), 2);
    const QString* previous = nullptr;
    for (const auto& [name, value] : entries) {
        if (name.isEmpty() || name.size() > kMaxNameLength || value.size() > kMaxValueSize)
            return false;
        // Previous "toolbars\" and name "toolbars\visible" give shared 9: the entry writes length
        // 16, shared 9, then the 7 remaining characters.
        qsizetype shared = previous ? SharedPrefix(*previous, name) : 0;
        if (shared == name.size())
            --shared;  // at least one character follows
        Put(bytes, std::uint32_t(name.size()), 2);
        Put(bytes, std::uint32_t(shared), 2);
        for (qsizetype c = shared; c < name.size(); ++c)
            Put(bytes, name[c].unicode(), 2);
        Put(bytes, std::uint32_t(value.size()), 4);
        bytes.append(value);
        previous = &name;
    }
    Put(bytes, kTrailer, 4);
    return true;
}

bool SettingsTable::Load(int languageId) {
    // Cleared first, so every failure below leaves the table empty.
    m_entries.clear();
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    std::uint32_t language = 0;
    Entries read;
    if (!DecodeAnyLanguage(file.readAll(), language, read))
        return false;
    if (language == std::uint32_t(languageId)) {
        m_entries = std::move(read);
        return true;
    }
    // The panes' widths come along into the new language, each with its
    // key, so that the window that reads them finds them.
    const QString widths = kSidePaneWidths.toString().toLower();
    for (const auto& [name, value] : read) {
        // The suffix must be a whole value name: what precedes it is empty or ends in a backslash,
        // so "main\sidepanewidths" matches but "main\xsidepanewidths" does not.
        if (!name.endsWith(widths))
            continue;
        const QString key = name.chopped(widths.size());
        if (!key.isEmpty() && !key.endsWith(u'\\'))
            continue;
        m_entries[name] = value;
        if (const auto found = read.find(key); found != read.end())
            m_entries.insert(*found);
    }
    // False even though the widths were kept, telling the caller the file's language differed.
    return false;
}

bool SettingsTable::Save(int languageId) {
    QByteArray bytes;
    if (m_filePath.isEmpty() || !Encode(m_entries, languageId, bytes))
        return false;
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    if (!WriteWholeFile(m_filePath, bytes))
        return false;
    // The flag is cleared only after a successful write, so a failed save is tried again at the
    // next store's destruction.
    m_changed = false;
    return true;
}

}  // namespace util
