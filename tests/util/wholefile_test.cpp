// Every file the program writes keeps what it held when the disk fills
// during the write, and the failure reaches the caller.

#include "util/wholefile.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/tempdir.h"
#include "util/privateprofile.h"
#include "util/settingstable.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

namespace {

// Returns <missing> for a file that can't be opened, so a failed comparison says why.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(WholeFile, AFullDiskLeavesEveryKindOfFileAsItWas) {
    testsupport::TempDir dir;
    const QByteArray big(4000, 'x');
    // The raw write, the profile and the settings table all target one path, so each case
    // overwrites the same file.
    util::PrivateProfile profile;
    profile.SetPath(dir.file("file"));
    profile.SetString(u"Project", u"Name", QString(big));
    util::SettingsTable table(dir.file("file"));
    table.entries()["Window"] = big;
    // Marked changed so that Save has something to write. After the successful saves the table
    // ends up unchanged.
    table.setChanged(true);
    struct Case {
        const char* name;
        std::function<bool(QString*)> write;
    } cases[] = {
        {"bytes",
         [&](QString* reason) { return util::WriteWholeFile(dir.file("file"), big, reason); }},
        {"profile", [&](QString* reason) { return profile.Save(reason); }},
        {"settings", [&](QString*) { return table.Save(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Each case starts from the same four-byte file.
            QFile file(dir.file("file"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("old\n");
        }
        QString reason;
        bool written = true;
        {
            // The size limit holds only inside this scope, so the retry below runs without it.
            testsupport::FileSizeLimit disk(1024);
            written = c.write(&reason);
        }
        EXPECT_FALSE(written);
        EXPECT_EQ(Contents(dir.file("file")), "old\n");
        // No temporary file is left next to the target.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"file"});
        // The settings save takes no reason, so only the other two cases check it.
        if (std::string(c.name) != "settings") {
            EXPECT_EQ(reason, "File too large");
        }
        EXPECT_TRUE(c.write(&reason));
        // Checked with GE because the profile and settings formats add their own text around the
        // 4000 bytes.
        EXPECT_GE(Contents(dir.file("file")).size(), big.size());
    }
    EXPECT_FALSE(table.changed());
}

TEST(WholeFile, AnUnwritablePlaceSaysWhy) {
    testsupport::TempDir dir;
    QFile plain(dir.file("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    QString reason;
    // A path under a plain file can't be created, and the reason is filled in.
    EXPECT_FALSE(util::WriteWholeFile(dir.file("plain/under"), "x", &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_FALSE(util::WriteWholeFile(QString(), "x", &reason));
    EXPECT_EQ(reason, "No file name");
}

}  // namespace
