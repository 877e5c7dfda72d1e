/*
 * Picks the first unused project file name in a folder by probing it with QFileInfo, then creates
 * the file empty to show the name can be written.
 */
#include "gui/common/file/newprojectfile.h"

#include "util/paths.h"

#include <QFile>
#include <QFileInfo>

namespace gui::common::file {

bool CreateNewProjectFile(QString& path, const QString& extension, const QString& folder) {
    QString base = folder;
    if (!base.endsWith(u'/'))
        base += u'/';
    base += QLatin1String(util::kProgramName);
    path = base + extension;
    // Numbering starts only after the bare name is taken; n grows without any upper bound.
    for (int n = 1; QFileInfo(path).isFile(); ++n)
        path = base + QString::number(n) + extension;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.close();
    return true;
}

QString GetNewProjectFileName() {
    QString path;
    // Only a probe file that was actually created is removed; on failure the unchecked name is
    // still returned.
    if (CreateNewProjectFile(path, QStringLiteral(".prj"), util::CommonFolder()))
        QFile::remove(path);
    return path;
}

}  // namespace gui::common::file
