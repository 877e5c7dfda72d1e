#pragma once

// INI files with the reading and writing rules of the Windows private-profile
// functions, so that files written there and here stay byte-compatible:
//
// - section and key names compare without regard to case, and after trimming;
//   the first section of a name, and the first key of a name in it, win;
// - values are trimmed, a pair of enclosing quotes (" or ') is dropped, and a
//   reader gets at most the characters it asked for;
// - a missing key gives the caller's default (trailing blanks removed);
// - writing changes the key's line in place, adds a new key after the last
//   key of its section and a new section at the end of the file; lines are
//   written "[section]" and "key=value" ending in CR LF, without blank lines;
// - text is in the process-wide 8-bit code page unless the file starts with a
//   UTF-8 or UTF-16LE byte-order mark, which is kept.
//
// A file is read whole into a PrivateProfile, changed in memory and written
// back whole (a temporary file renamed over the old one), never in part.

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace util {

class PrivateProfile {
public:
    PrivateProfile() = default;

    // Reads `path`; a missing file reads as empty. False (and empty) when the
    // file exists but cannot be read. Save() writes back to `path`.
    bool Load(const QString& path);
    // Replaces the lines by those of a file's bytes, read as Load reads them.
    void FromBytes(const QByteArray& bytes);
    QString Path() const { return m_path; }
    void SetPath(const QString& path) { m_path = path; }

    // `maxChars` < 0 reads the whole value.
    QString GetString(QStringView section, QStringView key, QStringView def,
                      int maxChars = -1) const;
    // Leading white space, an optional sign and the digits that follow; a
    // value without digits reads as 0, a missing or empty value as `def`.
    int GetInt(QStringView section, QStringView key, int def) const;

    void SetString(QStringView section, QStringView key, QStringView value);
    void SetInt(QStringView section, QStringView key, int value);
    // Removes the first key of that name from the first section of that name.
    void RemoveKey(QStringView section, QStringView key);

    bool HasSection(QStringView section) const { return FindSection(section) >= 0; }
    // The section names in file order, each once (the first of a name wins).
    QStringList SectionNames() const;
    // The key names of the first section of that name, in file order, each
    // once (the first of a name wins, as for reading).
    QStringList Keys(QStringView section) const;

    // Drops every line: the next Save writes an empty 8-bit file plus
    // whatever was set since.
    void Clear();

    QByteArray ToBytes() const;
    // Writes the whole file (created when missing). False, leaving the old
    // file as it was, when it cannot be written; `error` then receives the
    // system's reason.
    bool Save(QString* error = nullptr) const;

    // One call on a file, like the system functions.
    static QString ReadString(const QString& path, QStringView section, QStringView key,
                              QStringView def, int maxChars = -1);
    static int ReadInt(const QString& path, QStringView section, QStringView key, int def);
    static bool WriteString(const QString& path, QStringView section, QStringView key,
                            QStringView value);

private:
    enum class Encoding { Local8Bit, Utf8, Utf16Le };
    enum class Kind { Other, Section, Key };
    struct Line {
        QString text;
        Kind kind = Kind::Other;
        QString name;   // section or key name
        QString value;  // trimmed key value
    };

    static Line ParseLine(const QString& text);
    // Index of the first section header of that name, or -1.
    qsizetype FindSection(QStringView section) const;
    // Index of the first key of that name in the section starting at
    // `sectionIndex`, or -1.
    qsizetype FindKey(qsizetype sectionIndex, QStringView key) const;

    QString m_path;
    std::vector<Line> m_lines;
    Encoding m_encoding = Encoding::Local8Bit;
};

}  // namespace util
