#include "gui/common/grammexlibrary.h"

#include "gui/common/programlibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <mutex>

namespace gui::common {

namespace {

std::mutex& CheckMutex() {
    static std::mutex mutex;
    return mutex;
}

QString& FolderOverride() {
    static QString folder;
    return folder;
}

const char* TextOrNull(const QByteArray& text) {
    return text.isEmpty() ? nullptr : text.constData();
}

}  // namespace

QString GrammexLibraryPath() {
    const QString name = QStringLiteral("libGrammex.so");
    const QString& folder = FolderOverride();
    if (!folder.isEmpty())
        return QDir(folder).absoluteFilePath(name);
    return ProgramLibraryPath(QCoreApplication::applicationDirPath(), ProgramLibraryKind::Shared,
                              name);
}

void SetGrammexLibraryFolder(const QString& folder) {
    const std::lock_guard lock(CheckMutex());
    FolderOverride() = folder;
}

std::optional<std::vector<GrammexResult>> RunGrammexCheck(const GrammexTexts& texts,
                                                          const char* entry) {
    const std::lock_guard lock(CheckMutex());
    QLibrary library(GrammexLibraryPath());
    if (!library.load())
        return std::nullopt;
    const auto function = reinterpret_cast<GrammexEntry>(library.resolve(entry));
    if (!function) {
        library.unload();
        return std::nullopt;
    }
    const GrammexRequest request{TextOrNull(texts.program), TextOrNull(texts.common),
                                 TextOrNull(texts.pointNames), TextOrNull(texts.ioNames)};
    std::vector<GrammexResult> results(kGrammexCapacity);
    const int count = function(&request, results.data(), kGrammexCapacity);
    library.unload();
    results.resize(static_cast<std::size_t>(std::clamp(count, 0, kGrammexCapacity)));
    return results;
}

}  // namespace gui::common
