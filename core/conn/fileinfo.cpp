#include "core/conn/fileinfo.h"

#include "core/conn/datafilekind.h"

namespace core::conn {

namespace {

// Linux limits: a whole path below PATH_MAX, a file name up to NAME_MAX.
constexpr qsizetype kMaxPath = 4096;
constexpr qsizetype kMaxFileName = 255;

struct PathParts {
    QString folder;  // with its trailing "/", empty when there is none
    QString base;
    QString extension;  // with its leading ".", empty when there is none
};

PathParts SplitPath(const QString& path) {
    PathParts parts;
    const qsizetype slash = path.lastIndexOf(u'/');
    parts.folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    parts.base = dot < 0 ? name : name.left(dot);
    parts.extension = dot < 0 ? QString() : name.mid(dot);
    return parts;
}

bool Fits(const PathParts& parts) {
    return parts.folder.size() < kMaxPath &&
           parts.base.size() + parts.extension.size() <= kMaxFileName;
}

}  // namespace

rc::Result FileInfo::Set(int key, const QString& value) {
    switch (key) {
        case conninfo::kFilePath:
            return SetPath(value);
        case conninfo::kName:
        case conninfo::kFileName:
            return SetFileName(value);
        case conninfo::kFileExtension:
            return SetExtension(value);
        default:
            return IFConnectionInfo::Set(key, value);
    }
}

rc::Result FileInfo::SetPath(const QString& path) {
    const PathParts parts = SplitPath(path);
    if (!Fits(parts) || path.size() >= kMaxPath)
        return rc::kInvalidParameter;
    const QString extension =
        parts.extension.isEmpty() ? Get(conninfo::kFileExtension) : parts.extension;
    if (ParseDataKind(extension) == kDataFileNone)
        return rc::kInvalidParameter;
    const QString full = parts.folder + parts.base + extension;
    if (full.size() >= kMaxPath)
        return rc::kInvalidParameter;
    Store(conninfo::kFileName, parts.base);
    Store(conninfo::kFilePath, full);
    Store(conninfo::kFileExtension, extension);
    Store(conninfo::kName, parts.base + extension);
    return rc::kOk;
}

rc::Result FileInfo::SetFileName(const QString& name) {
    const QString currentPath = Get(conninfo::kFilePath);
    const PathParts named = SplitPath(name);
    const PathParts parts{SplitPath(currentPath).folder, named.base, named.extension};
    if (!Fits(parts) || currentPath.size() + name.size() >= kMaxPath)
        return rc::kInvalidParameter;
    const QString extension =
        parts.extension.isEmpty() ? Get(conninfo::kFileExtension) : parts.extension;
    if (ParseDataKind(extension) == kDataFileNone)
        return rc::kInvalidParameter;
    const QString full = parts.folder + parts.base + extension;
    if (full.size() >= kMaxPath)
        return rc::kInvalidParameter;
    if (!currentPath.isEmpty())
        Store(conninfo::kFilePath, full);
    Store(conninfo::kFileName, parts.base);
    Store(conninfo::kFileExtension, extension);
    Store(conninfo::kName, parts.base + extension);
    return rc::kOk;
}

rc::Result FileInfo::SetExtension(const QString& extension) {
    // Set directly only once; later it follows the path or the name.
    if (!Get(conninfo::kFileExtension).isEmpty() || ParseDataKind(extension) == kDataFileNone)
        return rc::kInvalidParameter;
    Store(conninfo::kFileExtension, extension);
    return rc::kOk;
}

std::shared_ptr<IFConnectionInfo> FileInfo::Clone() const {
    return std::make_shared<FileInfo>(*this);
}

}  // namespace core::conn
