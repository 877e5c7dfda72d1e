/*
 * Loads the syntax-check library for the span of one check and calls its entry. GrammexLibraryPath
 * picks the file, and GrammexLibrary loads it and resolves the entry and the optional stop query.
 * Run then fills a fixed-size result array under a process-wide mutex, which
 * SetGrammexLibraryFolder also takes.
 */
#include "gui/common/grammexlibrary.h"

#include "gui/common/programlibrary.h"

#include "armdeck/installdirs.h"

#include <QDir>
#include <QLibrary>

#include <mutex>

namespace gui::common {

namespace {

// Function-local statics are built on first use, so the mutex and the folder exist before any
// caller reaches them.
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
    const QString name = QStringLiteral(ARMDECK_GRAMMEX_SONAME);
    const QString& folder = FolderOverride();
    if (!folder.isEmpty())
        return QDir(folder).absoluteFilePath(name);
    return ProgramLibraryPath(ProgramFolder(), ProgramLibraryKind::Shared, name);
}

void SetGrammexLibraryFolder(const QString& folder) {
    const std::lock_guard lock(CheckMutex());
    FolderOverride() = folder;
}

// When the entry is missing, the library is unloaded at once, so m_function alone tells the
// destructor whether anything is still loaded.
GrammexLibrary::GrammexLibrary(const char* entry) : m_library(GrammexLibraryPath()) {
    if (!m_library.load())
        return;
    m_function = reinterpret_cast<GrammexEntry>(m_library.resolve(entry));
    if (!m_function) {
        m_library.unload();
        return;
    }
    // The stop query is optional; without it, Run falls back to reading a full array as stopped.
    m_stopped = reinterpret_cast<GrammexStoppedEntry>(m_library.resolve("GrammexStopped"));
}

GrammexLibrary::~GrammexLibrary() {
    if (m_function)
        m_library.unload();
}

std::vector<GrammexResult> GrammexLibrary::Run(const GrammexTexts& texts, bool* stopped) const {
    if (stopped)
        *stopped = false;
    if (!m_function)
        return {};
    const std::lock_guard lock(CheckMutex());
    const GrammexRequest request{TextOrNull(texts.program), TextOrNull(texts.common),
                                 TextOrNull(texts.pointNames), TextOrNull(texts.ioNames)};
    std::vector<GrammexResult> results(kGrammexCapacity);
    const int count = m_function(&request, results.data(), kGrammexCapacity);
    // The returned count is clamped to 0..kGrammexCapacity before it sizes the answer: a count of
    // -1 gives no findings, and 150 keeps the first 100.
    results.resize(static_cast<std::size_t>(std::clamp(count, 0, kGrammexCapacity)));
    if (stopped) {
        // A library without the query can only be taken to have stopped
        // when its array is full.
        *stopped = m_stopped ? m_stopped() == 1
                             : results.size() == static_cast<std::size_t>(kGrammexCapacity);
    }
    return results;
}

// nullopt means the library or its entry is missing; an empty vector means the check ran and found
// nothing.
std::optional<std::vector<GrammexResult>> RunGrammexCheck(const GrammexTexts& texts,
                                                          const char* entry, bool* stopped) {
    const GrammexLibrary library(entry);
    if (!library.IsLoaded())
        return std::nullopt;
    return library.Run(texts, stopped);
}

}  // namespace gui::common
