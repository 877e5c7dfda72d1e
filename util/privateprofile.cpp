/*
 * Keeps an INI file as its list of lines, each holding its original text and, for a section header
 * or key line, the parsed name and value. Load or FromBytes fills the list and notes the encoding
 * from a leading byte-order mark. Lookups scan for the first matching header and then the first
 * matching key before the next header, and setters rewrite or insert single lines. ToBytes writes
 * every line's text back in the noted encoding, so lines never set come back unchanged; the static
 * helpers load, act and, for writing, save in one call.
 */
#include "util/privateprofile.h"

#include "util/codec.h"
#include "util/numbers.h"
#include "util/wholefile.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace util {
namespace {

// The system's profile reader counts CR and Ctrl+Z (an old end-of-file mark)
// as white space too, and so do we a byte-order mark that follows the first.
bool IsBlank(QChar c) {
    return c.isSpace() || c == u'\x1a' || c == QChar::ByteOrderMark;
}

// Strips IsBlank characters from both ends without copying; an all-blank text gives an empty view.
QStringView Trimmed(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool SameName(QStringView a, QStringView b) {
    return Trimmed(a).compare(Trimmed(b), Qt::CaseInsensitive) == 0;
}

const QByteArray kUtf8Bom("\xEF\xBB\xBF");
const QByteArray kUtf16LeBom("\xFF\xFE");

}  // namespace

// A line that is neither a header nor holds '=' stays Kind::Other (blank lines, comments) and is
// kept only for writing back. A header needs a ']' after the '['. Its name runs to the last ']'
// and is left untrimmed, since SameName trims when comparing; "[]" is a section with an empty
// name, and "[a=b" becomes key "[a".
PrivateProfile::Line PrivateProfile::ParseLine(const QString& text) {
    Line line;
    line.text = text;
    const QStringView trimmed = Trimmed(text);
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.lastIndexOf(u']');
        if (close > 0) {
            line.kind = Kind::Section;
            line.name = trimmed.mid(1, close - 1).toString();
            return line;
        }
    }
    // The first '=' splits, so "a=b=c" is key "a" with value "b=c".
    const qsizetype equals = trimmed.indexOf(u'=');
    if (equals >= 0) {
        line.kind = Kind::Key;
        line.name = Trimmed(trimmed.left(equals)).toString();
        line.value = Trimmed(trimmed.mid(equals + 1)).toString();
    }
    return line;
}

bool PrivateProfile::Load(const QString& path) {
    m_path = path;
    m_lines.clear();
    m_encoding = Encoding::Local8Bit;
    QFile file(path);
    // A missing file is not an error: the profile starts empty with m_path set, so a later Save
    // creates the file.
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    FromBytes(file.readAll());
    return true;
}

void PrivateProfile::FromBytes(const QByteArray& bytes) {
    m_lines.clear();
    m_encoding = Encoding::Local8Bit;
    QString text;
    // Only the first byte-order mark is the encoding's: any that follow are
    // text, kept so that a save writes them back.
    if (bytes.startsWith(kUtf8Bom)) {
        m_encoding = Encoding::Utf8;
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        text = decoder.decode(bytes.mid(kUtf8Bom.size()));
    } else if (bytes.startsWith(kUtf16LeBom)) {
        m_encoding = Encoding::Utf16Le;
        QStringDecoder decoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::ConvertInitialBom);
        text = decoder.decode(bytes.mid(kUtf16LeBom.size()));
    } else {
        text = FromLocal8Bit(bytes);
    }
    // Splitting on LF and dropping one CR per line reads CR LF and bare LF files alike. For
    // "a\r\nb\r\n" the parts are "a\r", "b\r" and "", and the last empty part is dropped; a file
    // without a final break keeps its last line, and an empty file yields no lines.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (i == lines.size() - 1 && line.isEmpty())
            break;  // the file ended with a line break
        m_lines.push_back(ParseLine(line));
    }
}

QStringList PrivateProfile::SectionNames() const {
    QStringList names;
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        // Requiring FindSection to return this same index keeps only the first header of each
        // name, so "[A]" and "[a]" are listed once.
        if (m_lines[i].kind == Kind::Section && FindSection(m_lines[i].name) == i)
            names.append(Trimmed(m_lines[i].name).toString());
    }
    return names;
}

qsizetype PrivateProfile::FindSection(QStringView section) const {
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        if (m_lines[i].kind == Kind::Section && SameName(m_lines[i].name, section))
            return i;
    }
    return -1;
}

qsizetype PrivateProfile::FindKey(qsizetype sectionIndex, QStringView key) const {
    // The scan stops at the next header, so keys under a later repeat of the same section name are
    // never found.
    for (qsizetype i = sectionIndex + 1; i < qsizetype(m_lines.size()); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Section)
            break;
        if (line.kind == Kind::Key && SameName(line.name, key))
            return i;
    }
    return -1;
}

QString PrivateProfile::GetString(QStringView section, QStringView key, QStringView def,
                                  int maxChars) const {
    QString value;
    const qsizetype sectionIndex = FindSection(section);
    const qsizetype keyIndex = sectionIndex < 0 ? -1 : FindKey(sectionIndex, key);
    if (keyIndex >= 0) {
        value = m_lines[keyIndex].value;
        // Quotes are dropped only when both ends carry the same one: "\"x\"" gives x, while "'x\""
        // and a lone "\"" stay as they are.
        if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') &&
            value.back() == value.front())
            value = value.mid(1, value.size() - 2);
    } else {
        // Only trailing spaces are removed from the default, not tabs or leading blanks.
        qsizetype end = def.size();
        while (end > 0 && def[end - 1] == u' ')
            --end;
        value = def.left(end).toString();
    }
    // The limit applies after quote removal and to the default too: a value "\"abcd\"" with
    // maxChars 2 gives "ab".
    if (maxChars >= 0 && value.size() > maxChars)
        value.truncate(maxChars);
    return value;
}

int PrivateProfile::GetInt(QStringView section, QStringView key, int def) const {
    // An empty default lets an empty result stand for both a missing and an empty value, and both
    // give def.
    const QString value = GetString(section, key, u"");
    if (value.isEmpty())
        return def;
    return ParseInt(QStringView(value));
}

void PrivateProfile::SetString(QStringView section, QStringView key, QStringView value) {
    // A line break in a value would start a line of its own on the next read;
    // a lone CR does not, and is read back as it was written.
    QString oneLine = value.toString();
    // For "a\r\nb" both the CR and the LF become spaces, giving "a  b".
    for (qsizetype i = 0; i < oneLine.size(); ++i) {
        if (oneLine[i] == u'\n' ||
            (oneLine[i] == u'\r' && i + 1 < oneLine.size() && oneLine[i + 1] == u'\n'))
            oneLine[i] = u' ';
    }
    const QString keyName = Trimmed(key).toString();
    const QString newLine = keyName + u'=' + oneLine;
    qsizetype sectionIndex = FindSection(section);
    if (sectionIndex < 0) {
        // A new section goes at the end of the file, with its header built from the trimmed name.
        m_lines.push_back(ParseLine(u'[' + Trimmed(section).toString() + u']'));
        m_lines.push_back(ParseLine(newLine));
        return;
    }
    const qsizetype keyIndex = FindKey(sectionIndex, key);
    if (keyIndex >= 0) {
        Line& line = m_lines[keyIndex];
        // The line is rebuilt from the name as the file spells it, so setting "KEY" over an
        // existing "key" keeps "key". ParseLine trims the value, so blanks around a set value are
        // not read back.
        line = ParseLine(line.name + u'=' + oneLine);
        return;
    }
    qsizetype insertAt = sectionIndex + 1;
    // Inserting after the last key line, not at the section's end, keeps comment or blank lines
    // that follow the keys below the new key; a section without keys gets it right after its
    // header.
    for (qsizetype i = sectionIndex + 1; i < qsizetype(m_lines.size()); ++i) {
        if (m_lines[i].kind == Kind::Section)
            break;
        if (m_lines[i].kind == Kind::Key)
            insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + insertAt, ParseLine(newLine));
}

void PrivateProfile::SetInt(QStringView section, QStringView key, int value) {
    SetString(section, key, FormatInt(value));
}

void PrivateProfile::RemoveKey(QStringView section, QStringView key) {
    const qsizetype sectionIndex = FindSection(section);
    const qsizetype keyIndex = sectionIndex < 0 ? -1 : FindKey(sectionIndex, key);
    // Only the first match is removed; a later duplicate of that key then becomes the one read.
    if (keyIndex >= 0)
        m_lines.erase(m_lines.begin() + keyIndex);
}

void PrivateProfile::Clear() {
    m_lines.clear();
    // m_path is kept, so Save still writes to the loaded file.
    m_encoding = Encoding::Local8Bit;
}

QByteArray PrivateProfile::ToBytes() const {
    QString text;
    for (const Line& line : m_lines) {
        // Each line's stored text, not its parsed parts, is written, so untouched lines round-trip
        // as read; every line, the last included, ends in CR LF.
        text += line.text;
        text += u"\r\n";
    }
    switch (m_encoding) {
        case Encoding::Utf8:
            // A UTF-8 or UTF-16LE profile gets its byte-order mark back in front even when it has
            // no lines.
            return kUtf8Bom + text.toUtf8();
        case Encoding::Utf16Le: {
            QStringEncoder encoder(QStringEncoder::Utf16LE);
            return kUtf16LeBom + QByteArray(encoder.encode(text));
        }
        case Encoding::Local8Bit:
            break;
    }
    return ToLocal8Bit(text);
}

bool PrivateProfile::Save(QString* error) const {
    return WriteWholeFile(m_path, ToBytes(), error);
}

QStringList PrivateProfile::Keys(QStringView section) const {
    QStringList keys;
    const qsizetype sectionIndex = FindSection(section);
    if (sectionIndex < 0)
        return keys;
    for (qsizetype i = sectionIndex + 1; i < qsizetype(m_lines.size()); ++i) {
        const Line& line = m_lines[i];
        if (line.kind == Kind::Section)
            break;
        // Requiring FindKey to return this index keeps only the first key of each name.
        if (line.kind == Kind::Key && FindKey(sectionIndex, line.name) == i)
            keys << line.name;
    }
    return keys;
}

QString PrivateProfile::ReadString(const QString& path, QStringView section, QStringView key,
                                   QStringView def, int maxChars) {
    PrivateProfile profile;
    // A Load failure is ignored here: an unreadable file reads like an empty one, and the default
    // comes back.
    profile.Load(path);
    return profile.GetString(section, key, def, maxChars);
}

int PrivateProfile::ReadInt(const QString& path, QStringView section, QStringView key, int def) {
    PrivateProfile profile;
    profile.Load(path);
    return profile.GetInt(section, key, def);
}

bool PrivateProfile::WriteString(const QString& path, QStringView section, QStringView key,
                                 QStringView value) {
    PrivateProfile profile;
    // Saving after a failed Load would replace an unreadable file by one holding only this key, so
    // nothing is written then.
    if (!profile.Load(path))
        return false;
    profile.SetString(section, key, value);
    return profile.Save();
}

}  // namespace util
