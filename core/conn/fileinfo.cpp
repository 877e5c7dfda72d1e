/*
 * Keeps a file connection's path, base name, extension and file name in step. The path and name
 * setters split their input and fall back on the stored extension when the input has none. They
 * require that extension to name a data-file kind, and they check lengths against the Linux limits
 * before storing anything. A refused value therefore leaves all four settings unchanged. The
 * extension alone can be set only while none is stored.
 */
#include "core/conn/fileinfo.h"

#include "core/conn/datafilekind.h"
#include "util/paths.h"

namespace core::conn {

namespace {

// Linux limits: a whole path below PATH_MAX, a file name up to NAME_MAX.
constexpr qsizetype kMaxPath = 4096;
constexpr qsizetype kMaxFileName = 255;

using util::PathParts;
using util::SplitPath;

// The folder must stay below the path limit, and the name with its extension within the file-name
// limit. The joined full path is checked separately by the callers.
bool Fits(const PathParts& parts) {
    return parts.folder.size() < kMaxPath &&
           parts.name.size() + parts.extension.size() <= kMaxFileName;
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
    // If neither the path nor the store has an extension, ParseDataKind gets empty text, returns
    // 0, and the path is refused.
    const QString extension =
        parts.extension.isEmpty() ? Get(conninfo::kFileExtension) : parts.extension;
    if (ParseDataKind(extension) == kDataFileNone)
        return rc::kInvalidParameter;
    const QString full = parts.folder + parts.name + extension;
    if (full.size() >= kMaxPath)
        return rc::kInvalidParameter;
    Store(conninfo::kFileName, parts.name);
    Store(conninfo::kFilePath, full);
    Store(conninfo::kFileExtension, extension);
    Store(conninfo::kName, parts.name + extension);
    return rc::kOk;
}

rc::Result FileInfo::SetFileName(const QString& name) {
    const QString currentPath = Get(conninfo::kFilePath);
    const PathParts named = SplitPath(name);
    PathParts parts = named;
    // Only the folder comes from the stored path. Any folder written in the given name is dropped.
    parts.folder = SplitPath(currentPath).folder;
    // The stored path and the new name together must stay below the limit, even when the folder
    // part alone would fit.
    if (!Fits(parts) || currentPath.size() + name.size() >= kMaxPath)
        return rc::kInvalidParameter;
    const QString extension =
        parts.extension.isEmpty() ? Get(conninfo::kFileExtension) : parts.extension;
    if (ParseDataKind(extension) == kDataFileNone)
        return rc::kInvalidParameter;
    const QString full = parts.folder + parts.name + extension;
    if (full.size() >= kMaxPath)
        return rc::kInvalidParameter;
    // With no stored path only the name parts change, so setting a name first does not create a
    // path.
    if (!currentPath.isEmpty())
        Store(conninfo::kFilePath, full);
    Store(conninfo::kFileName, parts.name);
    Store(conninfo::kFileExtension, extension);
    Store(conninfo::kName, parts.name + extension);
    return rc::kOk;
}

rc::Result FileInfo::SetExtension(const QString& extension) {
    // Set directly only once; later it follows the path or the name.
    if (!Get(conninfo::kFileExtension).isEmpty() || ParseDataKind(extension) == kDataFileNone)
        return rc::kInvalidParameter;
    // Stored as written, dots and case included; ParseDataKind accepts both wherever the extension
    // is checked later.
    Store(conninfo::kFileExtension, extension);
    return rc::kOk;
}

std::shared_ptr<IFConnectionInfo> FileInfo::Clone() const {
    return std::make_shared<FileInfo>(*this);
}

}  // namespace core::conn
