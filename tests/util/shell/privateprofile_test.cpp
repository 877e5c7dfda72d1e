/*
 * Checks PrivateProfile, which reads and writes sectioned key=value text files. Load then
 * GetString or GetInt queries a file; SetString, RemoveKey and Save change it. The static
 * ReadString, ReadInt and WriteString each do a whole load-and-lookup or load-change-save on one
 * path. The tests pin: lookup rules (case-insensitive names, first match wins, quote stripping,
 * length cuts), the exact bytes written, encodings chosen by byte-order mark, and that loading
 * then saving reproduces the file.
 */
#include "util/privateprofile.h"

#include "tests/support/tempdir.h"
#include "tests/util/shell/filebytes.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

using util::PrivateProfile;

using shelltest::ReadAll;
using shelltest::WriteAll;

// Covers each lookup rule with one line: padding around key and value, the same key again in
// another case, double and single quotes, an unmatched quote, a second [app] section, a line with
// no '=', and a last section with LF-only line ends.
const QByteArray kSample =
    "; settings\r\n"
    "[App]\r\n"
    "  Key  =  value with spaces  \r\n"
    "key=second\r\n"
    "Quoted=\"  padded \"\r\n"
    "Single='x'\r\n"
    "Half=\"x\r\n"
    "Long=abcdefghij\r\n"
    "Num=  -12xyz\r\n"
    "Lang=1x\r\n"
    "Empty=\r\n"
    "NoDigits=abc\r\n"
    "NoEquals\r\n"
    "[app]\r\n"
    "Other=hidden\r\n"
    "[Unix]\n"
    "k=v\n";

// One lookup and its expected result. Rows with maxChars -1 expect the value uncut.
struct ReadCase {
    const char16_t* section;
    const char16_t* key;
    const char16_t* def;
    int maxChars;
    const char16_t* expected;
};

TEST(PrivateProfile, ReadsByTheSystemRules) {
    testsupport::TempDir dir;
    const QString path = dir.file("a.ini");
    WriteAll(path, kSample);
    PrivateProfile ini;
    ASSERT_TRUE(ini.Load(path));

    // Section and key names match ignoring case and surrounding blanks. Values are trimmed, unless
    // wrapped in one matching pair of quotes, which are removed while the padding inside is kept.
    // maxChars cuts found values and defaults alike, and a default loses its trailing blanks.
    const ReadCase cases[] = {
        {u"app", u"KEY", u"d", -1, u"value with spaces"},
        {u" APP ", u"key", u"d", -1, u"value with spaces"},  // first key wins
        {u"App", u"Quoted", u"", -1, u"  padded "},
        {u"App", u"Single", u"", -1, u"x"},
        {u"App", u"Half", u"", -1, u"\"x"},
        {u"App", u"Long", u"", 4, u"abcd"},
        {u"App", u"Long", u"", 0, u""},
        {u"App", u"Empty", u"d", -1, u""},
        {u"App", u"Missing", u"dflt  ", -1, u"dflt"},
        {u"App", u"Missing", u"default", 3, u"def"},
        {u"App", u"NoEquals", u"none", -1, u"none"},
        {u"App", u"Other", u"none", -1, u"none"},  // only the first [App] counts
        {u"Nope", u"Key", u"z", -1, u"z"},
        {u"unix", u"K", u"", -1, u"v"},  // LF-only line ends
    };
    for (const ReadCase& c : cases) {
        EXPECT_EQ(ini.GetString(c.section, c.key, c.def, c.maxChars),
                  QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.key).toStdString();
    }

    // GetInt reads leading digits after blanks and a sign: "-12xyz" gives -12 and "abc" gives 0.
    // Only an empty or missing value gives the default, and a missing file gives it too.
    EXPECT_EQ(ini.GetInt(u"App", u"Num", 5), -12);
    EXPECT_EQ(ini.GetInt(u"App", u"Lang", 5), 1);
    EXPECT_EQ(ini.GetInt(u"App", u"NoDigits", 5), 0);
    EXPECT_EQ(ini.GetInt(u"App", u"Empty", 7), 7);
    EXPECT_EQ(ini.GetInt(u"App", u"Missing", 9), 9);
    EXPECT_EQ(PrivateProfile::ReadInt(dir.file("none.ini"), u"App", u"Num", 3), 3);
}

// Writes also match names case-insensitively. "app1"/"KEY1" overwrite key1 under [App1] and keep
// the stored spelling. "APP1" adds key3 after that section's last key. A new section goes at the
// end of the file.
TEST(PrivateProfile, WritesLikeTheSystemFunctions) {
    testsupport::TempDir dir;
    const QString path = dir.file("w.ini");
    ASSERT_TRUE(PrivateProfile::WriteString(path, u"App1", u"key1", u"string1"));
    ASSERT_TRUE(PrivateProfile::WriteString(path, u"App1", u"key2", u"string2"));
    ASSERT_TRUE(PrivateProfile::WriteString(path, u"App2", u"key4", u"string4"));
    ASSERT_TRUE(PrivateProfile::WriteString(path, u"app1", u"KEY1", u"changed"));
    ASSERT_TRUE(PrivateProfile::WriteString(path, u"APP1", u"key3", u"string3"));
    EXPECT_EQ(ReadAll(path), QByteArray("[App1]\r\n"
                                        "key1=changed\r\n"
                                        "key2=string2\r\n"
                                        "key3=string3\r\n"
                                        "[App2]\r\n"
                                        "key4=string4\r\n"));
}

// c is added right after a=1, the last key of [A], ahead of the comment and the blank line.
// Removing a=1 then leaves c in its place. The CRLF inside b's value becomes two blanks, and the
// final line gets a CRLF on save.
TEST(PrivateProfile, KeepsCommentsAndAddsKeysAfterTheLastKey) {
    testsupport::TempDir dir;
    const QString path = dir.file("c.ini");
    WriteAll(path, "; head\r\n[A]\r\na=1\r\n; note\r\n\r\n[B]\r\nb=2");
    PrivateProfile ini;
    ASSERT_TRUE(ini.Load(path));
    ini.SetString(u"A", u"c", u"3");
    ini.SetString(u"B", u"b", u"line\r\nbreak");
    ini.RemoveKey(u"A", u"a");
    ASSERT_TRUE(ini.Save());
    EXPECT_EQ(ReadAll(path),
              QByteArray("; head\r\n[A]\r\nc=3\r\n; note\r\n\r\n[B]\r\nb=line  break\r\n"));
}

// Without a byte-order mark, each character is one byte (é is 0xE9). A UTF-8 mark makes reads and
// writes UTF-8, and the mark is kept on write. A UTF-16 little-endian mark makes the file read as
// UTF-16.
TEST(PrivateProfile, EightBitByDefaultAndByteOrderMarksKept) {
    testsupport::TempDir dir;
    const QString plain = dir.file("plain.ini");
    ASSERT_TRUE(PrivateProfile::WriteString(plain, u"S", u"k", u"caf\u00e9"));
    EXPECT_EQ(ReadAll(plain), QByteArray("[S]\r\nk=caf\xe9\r\n"));
    EXPECT_EQ(PrivateProfile::ReadString(plain, u"S", u"k", u""), QString::fromUtf16(u"caf\u00e9"));

    const QString utf8 = dir.file("utf8.ini");
    WriteAll(utf8, "\xEF\xBB\xBF[S]\r\nk=\xC3\xA9\r\n");
    EXPECT_EQ(PrivateProfile::ReadString(utf8, u"S", u"k", u""), QString::fromUtf16(u"\u00e9"));
    ASSERT_TRUE(PrivateProfile::WriteString(utf8, u"S", u"j", u"\u00e8"));
    EXPECT_EQ(ReadAll(utf8), QByteArray("\xEF\xBB\xBF[S]\r\nk=\xC3\xA9\r\nj=\xC3\xA8\r\n"));

    const QString utf16 = dir.file("utf16.ini");
    // The length is given because the bytes contain NULs, which would otherwise end the literal.
    WriteAll(utf16, QByteArray("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0\xE9\0", 18));
    EXPECT_EQ(PrivateProfile::ReadString(utf16, u"S", u"k", u""), QString::fromUtf16(u"\u00e9"));
}

// A load and a save give back the bytes read, and the values mean the same
// before and after: byte-order marks after the first one, a lone CR in a
// value.
TEST(PrivateProfile, LoadAndSaveKeepTheText) {
    // Each case holds a trace name, the file's bytes, and the expected value of k in [S]. That
    // value must hold before the save and again after reloading, and the saved bytes must equal
    // the original.
    const struct {
        const char* name;
        QByteArray bytes;
        const char16_t* value;  // of [S] k
    } cases[] = {
        {"two UTF-8 marks", "\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nk=v\r\n", u"v"},
        {"three UTF-8 marks", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nk=v\r\n", u"v"},
        {"two UTF-16 marks", QByteArray("\xFF\xFE\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0v\0\r\0\n\0", 24),
         u"v"},
        {"lone CR in a value", "[S]\r\nk=a\rb\r\n", u"a\rb"},
    };
    testsupport::TempDir dir;
    const QString path = dir.file("kept.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One path is reused for every case: WriteAll replaces its bytes each time, and a fresh
        // PrivateProfile loads them.
        WriteAll(path, c.bytes);
        PrivateProfile ini;
        ASSERT_TRUE(ini.Load(path));
        EXPECT_EQ(ini.GetString(u"S", u"k", u"missing"), QString::fromUtf16(c.value));
        ASSERT_TRUE(ini.Save());
        EXPECT_EQ(ReadAll(path), c.bytes);
        ASSERT_TRUE(ini.Load(path));
        EXPECT_EQ(ini.GetString(u"S", u"k", u"missing"), QString::fromUtf16(c.value));
    }

    // A lone CR written goes out and comes back as it was; a CR LF pair
    // would start a line, so it becomes blanks.
    const QString written = dir.file("cr.ini");
    // k checks that a lone CR survives. j checks that a CRLF pair becomes two blanks and a lone LF
    // becomes one blank.
    ASSERT_TRUE(PrivateProfile::WriteString(written, u"S", u"k", u"a\rb"));
    ASSERT_TRUE(PrivateProfile::WriteString(written, u"S", u"j", u"c\r\nd\ne"));
    EXPECT_EQ(PrivateProfile::ReadString(written, u"S", u"k", u""), QString::fromUtf16(u"a\rb"));
    EXPECT_EQ(ReadAll(written), QByteArray("[S]\r\nk=a\rb\r\nj=c  d e\r\n"));
}

TEST(PrivateProfile, FailedSaveLeavesNothingBehind) {
    testsupport::TempDir dir;
    PrivateProfile ini;
    // The parent folders do not exist. Save returns false and must not create them, and a
    // PrivateProfile with no path cannot save either.
    ini.SetPath(dir.file("missing/folder/x.ini"));
    ini.SetString(u"S", u"k", u"v");
    EXPECT_FALSE(ini.Save());
    EXPECT_FALSE(QFile::exists(dir.file("missing")));
    PrivateProfile noPath;
    EXPECT_FALSE(noPath.Save());
}

}  // namespace
