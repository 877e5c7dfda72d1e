/*
 * Builds the program's folders under the system's standard locations and offers small path helpers
 * for splitting a path, checking a name or file, and explaining why a file cannot be written.
 * PerUserFolder and CommonFolder share one builder that appends the company and program folder
 * names, refuses an over-long result through FormatPath and creates the folder.
 */
#include "util/paths.h"

#include "util/versioninfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace util {
namespace {

QString ProgramFolderUnder(QStandardPaths::StandardLocation location) {
    // An empty writable location means the system names none, and the empty result is passed on
    // unchanged.
    const QString base = QStandardPaths::writableLocation(location);
    if (base.isEmpty())
        return {};
    QString path;
    if (!FormatPath(
            path, base + u'/' + QLatin1String(kCompanyFolder) + u'/' + QLatin1String(kProgramName)))
        return {};
    QDir().mkpath(path);  // failures show up when the folder is used
    return path;
}

}  // namespace

QString PerUserFolder() {
    return ProgramFolderUnder(QStandardPaths::GenericConfigLocation);
}

QString CommonFolder() {
    return ProgramFolderUnder(QStandardPaths::GenericDataLocation);
}

QString GetCommonDataFolder() {
    // The names come from the version block, so this folder can differ from CommonFolder's; it is
    // neither created nor length-checked here.
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return {};
    CVersionInfo version;
    QString company;
    QString product;
    version.GetString(QStringLiteral("CompanyName"), company);
    version.GetString(QStringLiteral("ProductName"), product);
    return base + u'/' + company + u'/' + product + u'/';
}

QString GetModulePath() {
    return QCoreApplication::applicationFilePath();
}

bool FormatPath(QString& path, const QString& text) {
    // Exactly kMaxBuiltPath characters is still accepted: 258 passes, 259 is refused.
    if (text.size() > kMaxBuiltPath) {
        path.clear();
        return false;
    }
    path = text;
    return true;
}

QString CopyPathText(const QString& source) {
    return source.left(256);
}

PathParts SplitPath(const QString& fullPath) {
    PathParts parts;
    // For "/a/b.tar.gz" slash is 2, so folder is "/a/", name "b.tar" and extension ".gz". With no
    // slash lastIndexOf gives -1, leaving folder empty and the whole text as the file; "/a/.rc"
    // gives an empty name and extension ".rc".
    const qsizetype slash = fullPath.lastIndexOf(u'/');
    parts.folder = fullPath.left(slash + 1);
    const QString file = fullPath.mid(slash + 1);
    const qsizetype dot = file.lastIndexOf(u'.');
    if (dot < 0) {
        parts.name = file;
    } else {
        parts.name = file.left(dot);
        parts.extension = file.mid(dot);
    }
    return parts;
}

bool IsSafeFileName(const QString& name) {
    return !name.contains(u'/') && !name.contains(QChar(u'\0')) &&
           !name.contains(QStringLiteral(".."));
}

bool IsExistingFile(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.exists() && !info.isDir();
}

QString UnwritablePathText(const QString& path) {
    if (path.isEmpty())
        return {};
    // QSaveFile opens a temporary file beside the target and cancelWriting discards it, so the
    // probe leaves the target as it was.
    QSaveFile probe(path);
    if (probe.open(QIODevice::WriteOnly)) {
        probe.cancelWriting();
        return {};
    }
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + probe.errorString();
}

}  // namespace util
