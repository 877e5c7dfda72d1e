#include "gui/common/programlibrary.h"

#include "armdeck/installdirs.h"

#include <QDir>
#include <QFileInfo>

namespace gui::common {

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

}  // namespace gui::common
