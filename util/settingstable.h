#pragma once

// The workspace settings of the windows (toolbars, panes, placements) as one
// process-wide table, kept in the binary file "Settings.bin":
//
//   magic 0x01010009 (4) | language id (4) | entry count (2) | entries |
//   trailer 0x03030303 (4)
//   entry: name length (2, 1..1024) | characters shared with the previous
//          name (2, less than the name length) | the rest of the name in
//          UTF-16 | value length (4, up to 0x20000) | value bytes
//
// All numbers little-endian. Names are lower case; a key is an entry whose
// name ends with a backslash and whose value is empty, a value is an entry
// named after its key followed by its own name. A file written under another
// language reads as a table of its side panes' widths alone (each value named
// kSidePaneWidths, with its key): the rest of a window's layout belongs to
// the language it was left in. A file damaged in any way reads as an empty
// table.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <map>

namespace util {

class SettingsTable {
public:
    static constexpr std::uint32_t kMagic = 0x01010009;
    static constexpr std::uint32_t kTrailer = 0x03030303;
    static constexpr int kMaxNameLength = 1024;
    static constexpr int kMaxValueSize = 0x20000;
    static constexpr int kMaxEntries = 0xFFFF;
    // A window's side panes' widths the user set, in pixels by pane name:
    // the same in every language.
    static constexpr QStringView kSidePaneWidths = u"SidePaneWidths";

    using Entries = std::map<QString, QByteArray>;

    explicit SettingsTable(QString filePath);
    // The program's table: "Settings.bin" in the per-user folder.
    static SettingsTable& Process();

    QString FilePath() const { return m_filePath; }

    // Replaces the table by the file's entries; an unreadable or damaged
    // file leaves the table empty, a foreign one gives its side panes'
    // widths alone (false).
    bool Load(int languageId);
    // Writes the whole table, or nothing: on failure the old file stays and
    // the changed flag stays set. A table the format cannot hold (more than
    // kMaxEntries entries, an oversized name or value) is not written.
    bool Save(int languageId);

    // The entries of a file written under `languageId`; any other file
    // decodes as none (false).
    static bool Decode(const QByteArray& bytes, int languageId, Entries& entries);
    static bool Encode(const Entries& entries, int languageId, QByteArray& bytes);

    Entries& entries() { return m_entries; }
    const Entries& entries() const { return m_entries; }
    bool changed() const { return m_changed; }
    void setChanged(bool changed) { m_changed = changed; }

private:
    // The entries of a file written under any language, and that language.
    static bool DecodeAnyLanguage(const QByteArray& bytes, std::uint32_t& language,
                                  Entries& entries);

    QString m_filePath;
    Entries m_entries;
    bool m_changed = false;
};

}  // namespace util
