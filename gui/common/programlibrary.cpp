/*
 * Resolves run-time library paths and holds the program folder that later lookups start from.
 * ProgramLibraryPath tries the file beside the program, then the install-relative folder chosen by
 * kind. When neither exists it returns the path beside the program.
 */
#include "gui/common/programlibrary.h"

#include "armdeck/installdirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace gui::common {

namespace {

QString& TheFolder() {
    // Empty until SetProgramFolder sets it; ProgramFolder then answers with the executable's
    // folder.
    static QString folder;
    return folder;
}

}  // namespace

QString ProgramLibraryPath(const QString& programFolder, ProgramLibraryKind kind,
                           const QString& fileName) {
    const QDir folder(programFolder);
    const QString beside = folder.absoluteFilePath(fileName);
    if (QFileInfo::exists(beside))
        return beside;
    const char* relative = kind == ProgramLibraryKind::Shared ? ARMDECK_LIBDIR_FROM_PROGRAM
                                                              : ARMDECK_PRIVATE_LIBDIR_FROM_PROGRAM;
    const QString installed =
        QDir::cleanPath(folder.absoluteFilePath(QString::fromUtf8(relative) + u'/' + fileName));
    return QFileInfo::exists(installed) ? installed : beside;
}

QString ProgramFolder() {
    const QString& folder = TheFolder();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void SetProgramFolder(const QString& folder) {
    TheFolder() = folder;
}

}  // namespace gui::common
