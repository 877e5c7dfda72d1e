// Project files: no input crashes the loader, and a project file the
// program wrote, loaded and saved again, gives the same controllers and the
// same file (a protected password compared by what it protects): values the
// settings refused and sections the program cannot load come through
// unchanged.
//
// Input: the file's bytes.

#include "fuzzcheck.h"

#include "gui/common/file/projectinifile.h"
#include "util/privateprofile.h"
#include "util/protectedtext.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {

using gui::common::file::CProjectIniFile;

// A folder of this process's own for the files, removed at exit.
const QString& Folder() {
    static const QString folder =
        QDir::tempPath() + QStringLiteral("/armdeck-fuzz-project-") + QString::number(::getpid());
    return folder;
}

QString File(const char* name) {
    static const bool made = [] {
        // Made first, so that it outlives the removal at exit.
        const bool exists = QDir().mkpath(Folder());
        std::atexit([] { QDir(Folder()).removeRecursively(); });
        return exists;
    }();
    FUZZ_REQUIRE(made);
    return Folder() + u'/' + QLatin1String(name);
}

void RequireSameFile(const QString& a, const QString& b) {
    util::PrivateProfile first;
    util::PrivateProfile second;
    FUZZ_REQUIRE(first.Load(a) && second.Load(b));
    fuzz::RequireSameProfile(first, second, [](const QString& x, const QString& y) {
        return x == y || util::UnprotectText(x) == util::UnprotectText(y);
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString input = File("input.prj");
    {
        QFile file(input);
        FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    CProjectIniFile first;
    first.SetPath(input);
    if (first.LoadProject().status != CProjectIniFile::LoadReport::kLoaded)
        return 0;
    FUZZ_REQUIRE(first.SaveProjectAs(File("first.prj")));

    // What the program wrote reads back as it was: the same controllers, and
    // written again, the same file. (The first save may leave out what the
    // program never writes, such as a data file without a path.)
    CProjectIniFile second;
    second.SetPath(File("first.prj"));
    FUZZ_REQUIRE(second.LoadProject().status == CProjectIniFile::LoadReport::kLoaded);
    FUZZ_REQUIRE(second.SaveProjectAs(File("second.prj")));
    CProjectIniFile third;
    third.SetPath(File("second.prj"));
    const CProjectIniFile::LoadReport report = third.LoadProject();
    FUZZ_REQUIRE(report.status == CProjectIniFile::LoadReport::kLoaded);
    if (third.TargetCount() != second.TargetCount())
        std::fprintf(stderr, "%zu controllers became %zu: %s\n", second.TargetCount(),
                     third.TargetCount(), qPrintable(report.Text()));
    FUZZ_REQUIRE(third.TargetCount() == second.TargetCount());
    RequireSameFile(File("first.prj"), File("second.prj"));
    return 0;
}
