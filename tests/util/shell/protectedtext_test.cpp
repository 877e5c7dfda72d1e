/*
 * Checks ProtectText and UnprotectText, which seal a string under a key read from
 * ProtectionKeyFile and mark the result with util::kProtectedPrefix. SetProtectionKeyFile changes
 * the key file for the whole process, and an empty path goes back to the default one. Tests that
 * change it therefore reset it before they end. UnprotectText gives empty text for damaged or
 * wrongly keyed input and passes unprefixed text through unchanged.
 */
#include "util/protectedtext.h"

#include "tests/support/tempdir.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// The key file must exist after a seal, be 32 bytes long, and have no permission bits beyond the
// owner's read and write.
TEST(ProtectedText, RoundTripUnderAPrivateKey) {
    const QString secret = QStringLiteral("pa\u00dfw\u00f6rd");
    const QString stored = util::ProtectText(secret);
    ASSERT_TRUE(util::IsProtectedText(stored));
    EXPECT_FALSE(stored.contains(secret));
    EXPECT_NE(util::ProtectText(secret), stored);  // a fresh nonce every time
    EXPECT_EQ(util::UnprotectText(stored), secret);

    const QFile key(util::ProtectionKeyFile());
    ASSERT_TRUE(key.exists());
    EXPECT_EQ(key.permissions() &
                  ~(QFile::ReadUser | QFile::WriteUser | QFile::ReadOwner | QFile::WriteOwner),
              QFile::Permissions());
    EXPECT_EQ(key.size(), 32);
}

// Empty text seals to empty text. A changed character, non-base64 text, or a bare prefix all open
// to empty text.
TEST(ProtectedText, PlainLegacyValuesAndUnreadableOnes) {
    EXPECT_EQ(util::UnprotectText(QStringLiteral("hunter2")), QStringLiteral("hunter2"));
    EXPECT_EQ(util::UnprotectText(QString()), QString());
    EXPECT_TRUE(util::ProtectText(QString()).isEmpty());

    QString stored = util::ProtectText(QStringLiteral("secret"));
    QString damaged = stored;
    const qsizetype middle = damaged.size() / 2;  // well inside the sealed bytes
    // Swapping between A and B guarantees the character changes, whatever it was.
    damaged[middle] = damaged[middle] == u'A' ? u'B' : u'A';
    EXPECT_TRUE(util::UnprotectText(damaged).isEmpty());
    EXPECT_TRUE(
        util::UnprotectText(QLatin1String(util::kProtectedPrefix) + QStringLiteral("!!notbase64"))
            .isEmpty());
    EXPECT_TRUE(util::UnprotectText(QLatin1String(util::kProtectedPrefix)).isEmpty());

    // Another user's key cannot open it.
    testsupport::TempDir dir;
    // Under another key file, text sealed with the default key does not open. Reading does not
    // create the new file, but sealing under it works, and its text stops opening once the default
    // is back.
    util::SetProtectionKeyFile(dir.file("other.key"));
    EXPECT_TRUE(util::UnprotectText(stored).isEmpty());
    EXPECT_FALSE(QFile::exists(dir.file("other.key")));  // reading never makes a key
    const QString theirs = util::ProtectText(QStringLiteral("theirs"));
    EXPECT_EQ(util::UnprotectText(theirs), QStringLiteral("theirs"));
    util::SetProtectionKeyFile(QString());
    EXPECT_TRUE(util::UnprotectText(theirs).isEmpty());
    EXPECT_EQ(util::UnprotectText(stored), QStringLiteral("secret"));
}

// A key file that others can read is refused: ProtectText returns empty text rather than sealing
// with it.
TEST(ProtectedText, RefusesAKeyOthersCanRead) {
    testsupport::TempDir dir;
    const QString path = dir.file("open.key");
    {
        QFile key(path);
        ASSERT_TRUE(key.open(QIODevice::WriteOnly));
        key.write(QByteArray(32, 'k'));
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    util::SetProtectionKeyFile(path);
    EXPECT_TRUE(util::ProtectText(QStringLiteral("secret")).isEmpty());
    util::SetProtectionKeyFile(QString());
}

}  // namespace
