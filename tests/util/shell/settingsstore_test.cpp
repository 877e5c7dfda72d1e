/*
 * Checks SettingsTable, a map from lower-cased names to byte values kept in one binary file, and
 * CSettingsStoreInFile, a keyed view over a table for one language id. A store opens or creates a
 * key, then reads and writes values under it. Names ending in a backslash are keys; other names
 * are values under them. The scoped blocks show a changed table is on disk once its stores are
 * gone. Decode and Encode, which convert between bytes and entries, are also checked directly:
 * damaged input, the file's language, size limits and the entry-count limit.
 */
#include "util/settingsstoreinfile.h"
#include "util/settingstable.h"

#include "tests/support/tempdir.h"
#include "tests/util/shell/filebytes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>

namespace {

using util::CSettingsStoreInFile;
using util::SettingsTable;

using shelltest::ReadAll;
using shelltest::WriteAll;

// k\ (a key), k\x = 1, k\y = "A", written in Japanese (language 1).
const QByteArray kSmallFile(
    "\x09\x00\x01\x01"
    "\x01\x00\x00\x00"
    "\x03\x00"
    "\x02\x00\x00\x00k\x00\\\x00\x00\x00\x00\x00"
    "\x03\x00\x02\x00x\x00\x04\x00\x00\x00\x01\x00\x00\x00"
    "\x03\x00\x02\x00y\x00\x04\x00\x00\x00"
    "A\x00\x00\x00"
    "\x03\x03\x03\x03",
    54);

// One language-1 store creates key "K" and writes two values. Names come out lower-cased, and the
// key gains a trailing backslash. The file must then equal kSmallFile byte for byte, with the
// table no longer marked changed.
TEST(SettingsStore, WritesTheExactFile) {
    testsupport::TempDir dir;
    SettingsTable table(dir.file("Settings.bin"));
    {
        CSettingsStoreInFile store(table, 1);
        ASSERT_TRUE(store.CreateKey(QStringLiteral("K")));
        EXPECT_EQ(store.CurrentKey(), QStringLiteral("k\\"));
        ASSERT_TRUE(store.Write(QStringLiteral("X"), std::uint32_t(1)));
        ASSERT_TRUE(store.Write(QStringLiteral("Y"), QStringLiteral("A")));
    }
    EXPECT_EQ(ReadAll(table.FilePath()), kSmallFile);
    EXPECT_FALSE(table.changed());
}

// Names are stored lower-cased, so a later run finds them in any case. Byte values round-trip,
// including an empty one. Reading a 3-byte value as a uint32 fails, and a failed Open leaves the
// current key as it was.
TEST(SettingsStore, NamesAreCaseInsensitiveAcrossRuns) {
    testsupport::TempDir dir;
    const QString path = dir.file("Settings.bin");
    {
        SettingsTable table(path);
        CSettingsStoreInFile store(table, 0);
        ASSERT_TRUE(store.CreateKey(QStringLiteral("Workspace\\A")));
        ASSERT_TRUE(store.Write(QStringLiteral("Foo"), QStringLiteral("bar")));
        ASSERT_TRUE(store.Write(QStringLiteral("Rect"), QByteArray("\x01\x02\x03", 3)));
        ASSERT_TRUE(store.Write(QStringLiteral("Blob"), QByteArray()));
    }
    SettingsTable table(path);
    CSettingsStoreInFile store(table, 0);
    EXPECT_EQ(table.entries().count(QStringLiteral("workspace\\a\\foo")), 1u);
    ASSERT_TRUE(store.Open(QStringLiteral("workspace\\a\\")));
    QString text;
    ASSERT_TRUE(store.Read(QStringLiteral("foo"), text));
    EXPECT_EQ(text, QStringLiteral("bar"));
    QByteArray bytes("stale");
    ASSERT_TRUE(store.Read(QStringLiteral("RECT"), bytes));
    EXPECT_EQ(bytes, QByteArray("\x01\x02\x03", 3));
    ASSERT_TRUE(store.Read(QStringLiteral("blob"), bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_FALSE(store.Read(QStringLiteral("missing"), bytes));
    std::uint32_t value = 0;
    EXPECT_FALSE(store.Read(QStringLiteral("rect"), value));  // not 4 bytes
    EXPECT_FALSE(store.Open(QStringLiteral("workspace\\b")));
    EXPECT_EQ(store.CurrentKey(), QStringLiteral("workspace\\a\\"));
}

// Each altered copy changes one thing: the last byte, the shared count, an empty name, a value
// length over 0x20000, or the first byte. Every cut of the file at a multiple of 3 bytes, from
// empty up, fails as well. In each case Decode returns false and leaves entries empty. Even the
// intact file fails under language 0.
TEST(SettingsStore, DamagedOrForeignFilesReadAsEmpty) {
    QByteArray badTrailer = kSmallFile;
    badTrailer[53] = 0;
    QByteArray badShared = kSmallFile;
    badShared[24] = 3;  // k\x claims to share all of its 3 characters
    QByteArray emptyName = kSmallFile;
    emptyName[10] = 0;
    QByteArray hugeValue = kSmallFile;
    hugeValue[28] = 0x01;
    hugeValue[29] = 0x00;
    hugeValue[30] = 0x02;  // 0x20001 bytes
    QByteArray foreign = kSmallFile;
    foreign[0] = 0x0A;

    std::vector<QByteArray> files = {badTrailer, badShared, emptyName, hugeValue, foreign};
    for (int cut = 0; cut < kSmallFile.size(); cut += 3)
        files.push_back(kSmallFile.left(cut));

    for (const QByteArray& bytes : files) {
        SettingsTable::Entries entries;
        EXPECT_FALSE(SettingsTable::Decode(bytes, 1, entries)) << bytes.toHex().toStdString();
        EXPECT_TRUE(entries.empty());
    }
    SettingsTable::Entries entries;
    EXPECT_FALSE(SettingsTable::Decode(kSmallFile, 0, entries));  // written in Japanese
    EXPECT_TRUE(SettingsTable::Decode(kSmallFile, 1, entries));
    EXPECT_EQ(entries.size(), 3u);
}

// A name that grows past the format's limit when lowered (U+0130 lowers to
// two characters) is left out on load; the rest of the table loads and
// saves.
TEST(SettingsStore, ANameTooLongOnceLoweredIsLeftOutAlone) {
    // The b name, kMaxNameLength - 1 characters plus U+0130, lowers to one past the limit; the c
    // name lowers to exactly the limit. Encode accepts both as written. Decode lowers names and
    // drops only the long one, and the loaded entries encode again.
    SettingsTable::Entries entries;
    entries[QStringLiteral("a\\")] = QByteArray();
    entries[QString(SettingsTable::kMaxNameLength - 1, u'b') + QChar(0x0130)] = "long";
    entries[QString(SettingsTable::kMaxNameLength - 2, u'c') + QChar(0x0130)] = "fits";
    QByteArray bytes;
    ASSERT_TRUE(SettingsTable::Encode(entries, 0, bytes));

    SettingsTable::Entries loaded;
    ASSERT_TRUE(SettingsTable::Decode(bytes, 0, loaded));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded.count(QStringLiteral("a\\")), 1u);
    const QString lowered = QString(SettingsTable::kMaxNameLength - 2, u'c') + QChar(0x0130);
    ASSERT_EQ(loaded.count(lowered.toLower()), 1u);
    EXPECT_EQ(lowered.toLower().size(), SettingsTable::kMaxNameLength);
    EXPECT_EQ(loaded[lowered.toLower()], QByteArray("fits"));
    EXPECT_TRUE(SettingsTable::Encode(loaded, 0, bytes));
}

// Opening and reading alone must not rewrite the file. Under language 0 the language-1 file reads
// as empty, so Open fails, and the save after CreateKey replaces the file with a single entry.
TEST(SettingsStore, ReadingOnlyLeavesTheFileAlone) {
    testsupport::TempDir dir;
    const QString path = dir.file("Settings.bin");
    WriteAll(path, kSmallFile);
    {
        SettingsTable table(path);
        CSettingsStoreInFile store(table, 1);
        ASSERT_TRUE(store.Open(QStringLiteral("K")));
        std::uint32_t value = 0;
        ASSERT_TRUE(store.Read(QStringLiteral("x"), value));
        EXPECT_EQ(value, 1u);
    }
    EXPECT_EQ(ReadAll(path), kSmallFile);

    // Under another language the file is ignored, then replaced by the next save.
    SettingsTable table(path);
    {
        CSettingsStoreInFile store(table, 0);
        EXPECT_FALSE(store.Open(QStringLiteral("K")));
        ASSERT_TRUE(store.CreateKey(QStringLiteral("New")));
    }
    SettingsTable::Entries entries;
    EXPECT_TRUE(SettingsTable::Decode(ReadAll(path), 0, entries));
    EXPECT_EQ(entries.size(), 1u);
}

// The entries' names of `table`.
QStringList Names(const SettingsTable& table) {
    // Lists names in the table's iteration order, which the expected lists below match.
    QStringList names;
    for (const auto& [name, value] : table.entries())
        names << name;
    return names;
}

// A layout left in English, read in Japanese: its side panes' widths come
// along with their key, nothing else of it; widths set then, back in
// English, are the ones read.
TEST(SettingsStore, UnderAnotherLanguageTheSidePaneWidthsAloneComeAlong) {
    // A layout written in language 0 is reopened in language 1. Only the layout's key and its
    // SidePaneWidths load; DockState, OldSidePaneWidths and Workspace do not. The width changed
    // under language 1 is then the one read back under language 0.
    testsupport::TempDir dir;
    const QString path = dir.file("Settings.bin");
    const QString layout = QStringLiteral("ControllerWindow\\1\\Online");
    const QString widths = QStringLiteral("SidePaneWidths");
    {
        SettingsTable table(path);
        CSettingsStoreInFile store(table, 0);
        ASSERT_TRUE(store.CreateKey(layout));
        ASSERT_TRUE(store.Write(QStringLiteral("DockState"), QByteArray("state")));
        ASSERT_TRUE(store.Write(widths, QStringLiteral("Pane135=150")));
        ASSERT_TRUE(store.Write(QStringLiteral("OldSidePaneWidths"), QStringLiteral("x")));
        ASSERT_TRUE(store.CreateKey(QStringLiteral("Workspace")));
        ASSERT_TRUE(store.Write(QStringLiteral("ToolBars"), QStringLiteral("bars")));
    }
    {
        SettingsTable table(path);
        CSettingsStoreInFile store(table, 1);
        EXPECT_EQ(Names(table), (QStringList{"controllerwindow\\1\\online\\",
                                             "controllerwindow\\1\\online\\sidepanewidths"}));
        ASSERT_TRUE(store.Open(layout));
        QString text;
        ASSERT_TRUE(store.Read(widths, text));
        EXPECT_EQ(text, QStringLiteral("Pane135=150"));
        ASSERT_TRUE(store.Write(widths, QStringLiteral("Pane135=190")));
    }
    SettingsTable table(path);
    CSettingsStoreInFile store(table, 0);
    ASSERT_TRUE(store.Open(layout));
    QString text;
    ASSERT_TRUE(store.Read(widths, text));
    EXPECT_EQ(text, QStringLiteral("Pane135=190"));
}

// A value may hold up to 0x20000 bytes. Text costs two bytes per character plus a two-byte
// terminator, so 0x10000 characters are too many. Empty names, names ending in a backslash, and
// full names over 1024 characters are refused.
TEST(SettingsStore, ValueAndTextLimits) {
    testsupport::TempDir dir;
    SettingsTable table(dir.file("Settings.bin"));
    CSettingsStoreInFile store(table, 0);
    ASSERT_TRUE(store.CreateKey(QStringLiteral("L")));
    EXPECT_TRUE(store.Write(QStringLiteral("max"), QByteArray(0x20000, 'v')));
    EXPECT_FALSE(store.Write(QStringLiteral("over"), QByteArray(0x20001, 'v')));
    EXPECT_FALSE(store.Write(QStringLiteral("text"), QString(0x10000, u'x')));  // 0x20002 bytes
    EXPECT_FALSE(store.Write(QStringLiteral(""), std::uint32_t(1)));
    EXPECT_FALSE(store.Write(QStringLiteral("dir\\"), std::uint32_t(1)));
    EXPECT_FALSE(store.Write(QString(1023, u'n'), std::uint32_t(1)));  // "l\" + 1023 > 1024
    EXPECT_FALSE(store.CreateKey(QString(1024, u'k')));

    // A text read needs an even byte count and a two-byte zero, and it stops at the first one. So
    // "odd" and "unended" fail, while "inner" reads as "a".
    EXPECT_TRUE(store.Write(QStringLiteral("odd"), QByteArray("a\0\0", 3)));
    EXPECT_TRUE(store.Write(QStringLiteral("unended"), QByteArray("a\0b\0", 4)));
    EXPECT_TRUE(store.Write(QStringLiteral("inner"), QByteArray("a\0\0\0b\0\0\0", 8)));
    QString text;
    EXPECT_FALSE(store.Read(QStringLiteral("odd"), text));
    EXPECT_FALSE(store.Read(QStringLiteral("unended"), text));
    EXPECT_TRUE(store.Read(QStringLiteral("inner"), text));
    EXPECT_EQ(text, QStringLiteral("a"));
    QByteArray bytes;
    ASSERT_TRUE(store.Read(QStringLiteral("max"), bytes));
    EXPECT_EQ(bytes.size(), 0x20000);
}

// DeleteKey removes the key and everything under it, but not ab2, which only shares its prefix. It
// refuses the current key until Close. DeleteValue matches a full name in any case and fails once
// the value is gone.
TEST(SettingsStore, DeleteKeyTakesTheKeyAndWhatIsBelowIt) {
    testsupport::TempDir dir;
    SettingsTable table(dir.file("Settings.bin"));
    CSettingsStoreInFile store(table, 0);
    for (const char* key : {"ab", "ab\\sub", "ab2"}) {
        ASSERT_TRUE(store.CreateKey(QString::fromLatin1(key)));
        ASSERT_TRUE(store.Write(QStringLiteral("v"), std::uint32_t(7)));
    }
    EXPECT_FALSE(store.DeleteKey(QStringLiteral("ab2\\")));  // the current key
    store.Close();
    EXPECT_TRUE(store.DeleteKey(QStringLiteral("AB")));
    std::vector<QString> names;
    for (const auto& [name, value] : table.entries())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<QString>{QStringLiteral("ab2\\"), QStringLiteral("ab2\\v")}));
    EXPECT_FALSE(store.DeleteKey(QStringLiteral("zz")));  // nothing sorts after it
    EXPECT_TRUE(store.DeleteValue(QStringLiteral("ab2\\V")));
    EXPECT_FALSE(store.DeleteValue(QStringLiteral("ab2\\V")));
}

// Several stores share one table. An inner store ending does not lose the outer store's later
// writes. Creating another store after the table is emptied does not reload the file over it, so
// the file ends up holding only the re-created key and c.
TEST(SettingsStore, NestedStoresKeepEveryWrite) {
    testsupport::TempDir dir;
    const QString path = dir.file("Settings.bin");
    SettingsTable table(path);
    {
        CSettingsStoreInFile outer(table, 0);
        ASSERT_TRUE(outer.CreateKey(QStringLiteral("Outer")));
        ASSERT_TRUE(outer.Write(QStringLiteral("a"), std::uint32_t(1)));
        {
            CSettingsStoreInFile inner(table, 0);
            ASSERT_TRUE(inner.Open(QStringLiteral("Outer")));
        }
        ASSERT_TRUE(outer.Write(QStringLiteral("b"), std::uint32_t(2)));
        // Emptying the table by hand is a change too; no store reloads over it.
        CSettingsStoreInFile other(table, 0);
        EXPECT_TRUE(other.DeleteKey(QStringLiteral("Outer")));
        CSettingsStoreInFile again(table, 0);
        EXPECT_TRUE(table.entries().empty());
        ASSERT_TRUE(outer.CreateKey(QStringLiteral("Outer")));
        ASSERT_TRUE(outer.Write(QStringLiteral("c"), std::uint32_t(3)));
    }
    SettingsTable::Entries entries;
    ASSERT_TRUE(SettingsTable::Decode(ReadAll(path), 0, entries));
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.count(QStringLiteral("outer\\c")), 1u);
}

// No store is made, so the table holds only the entries added here, as the final count of 0xFFFF
// shows. With 0x10000 entries, Save fails, keeps the changed flag and leaves the old file
// untouched. One entry fewer saves.
TEST(SettingsStore, TooManyEntriesKeepTheOldFile) {
    testsupport::TempDir dir;
    const QString path = dir.file("Settings.bin");
    WriteAll(path, kSmallFile);
    SettingsTable table(path);
    for (int i = 0; i < 0x10000; ++i)
        table.entries()[QStringLiteral("k\\%1").arg(i)] = QByteArray();
    table.setChanged(true);
    EXPECT_FALSE(table.Save(1));
    EXPECT_TRUE(table.changed());
    EXPECT_EQ(ReadAll(path), kSmallFile);

    table.entries().erase(table.entries().begin());
    EXPECT_TRUE(table.Save(1));
    SettingsTable::Entries entries;
    ASSERT_TRUE(SettingsTable::Decode(ReadAll(path), 1, entries));
    EXPECT_EQ(entries.size(), 0xFFFFu);
}

}  // namespace
