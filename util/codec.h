#pragma once

// The process-wide 8-bit code page: how text travels on the wire and in data
// files. windows-1252 unless the language setting chooses Shift_JIS
// (Japanese) or GBK (Chinese). CR and LF bytes stay single bytes in all of
// them, so 8-bit text may be split into lines before it is decoded.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace util {

inline constexpr const char* kDefaultCodePage = "windows-1252";
// The code pages of the Japanese and the Chinese language settings.
inline constexpr const char* kJapaneseCodePage = "Shift_JIS";
inline constexpr const char* kChineseCodePage = "GBK";

// Chooses the code page by its name. Returns false, keeping the current one,
// when the name is unknown.
bool SetCodePage(const QByteArray& name);
QByteArray CodePage();

QByteArray ToLocal8Bit(QStringView text);
QString FromLocal8Bit(QByteArrayView bytes);
// Appends the decoded received lines to `text`, in its own memory where it
// has room. Their LF bytes carry no meaning: they go before the bytes are
// decoded.
void AppendLinesFromLocal8Bit(QByteArrayView bytes, QString& text);
// Whether the current code page decodes every ASCII byte as that very
// character, so that ASCII bytes may be widened without the decoder.
bool CodePageKeepsAscii();

// The first character of a text that the current code page cannot hold.
// ToLocal8Bit puts a substitute byte in its place, so whatever goes to the
// controller or into a data file is checked first and refused whole.
struct Unencodable {
    qsizetype offset = -1;  // UTF-16 offset of the character; -1 when the text fits
    int line = 0;           // 1-based line of that offset, lines ending at LF
    QString character;      // the character, a surrogate pair kept whole

    explicit operator bool() const { return offset >= 0; }
};
Unencodable FindUnencodable(QStringView text);
inline bool FitsCodePage(QStringView text) {
    return !FindUnencodable(text);
}

}  // namespace util
