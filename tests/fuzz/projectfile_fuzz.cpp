// Project files: no input crashes the loader of a controller's section, and
// a controller it loaded, saved and loaded again saves the same settings
// (a protected password compared by what it protects).
//
// Input: the file's bytes.

#include "fuzzcheck.h"

#include "core/iftargetdoc.h"
#include "gui/common/file/projectinifile.h"
#include "util/privateprofile.h"
#include "util/protectedtext.h"

namespace {

using gui::common::file::CProjectIniFile;

// Sections looked at per input: enough for the seeds, few enough to be quick.
constexpr int kMaxSections = 8;

util::PrivateProfile Saved(const core::IFTargetDoc& document) {
    util::PrivateProfile ini;
    CProjectIniFile::SaveTargetSection(ini, QStringLiteral("TARGET0"), document);
    return ini;
}

void RequireSameSettings(const util::PrivateProfile& a, const util::PrivateProfile& b) {
    const QString section = QStringLiteral("TARGET0");
    const QStringList keys = a.KeyNames(section);
    FUZZ_REQUIRE(keys == b.KeyNames(section));
    for (const QString& key : keys) {
        const QString first = a.GetString(section, key, u"");
        const QString second = b.GetString(section, key, u"");
        FUZZ_REQUIRE(first == second || util::UnprotectText(first) == util::UnprotectText(second));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    util::PrivateProfile ini;
    ini.FromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    int looked = 0;
    for (const QString& section : ini.SectionNames()) {
        if (!section.startsWith(u"TARGET", Qt::CaseInsensitive) || ++looked > kMaxSections)
            continue;
        const auto document = CProjectIniFile::LoadTargetSection(ini, section);
        if (!document)
            continue;
        const util::PrivateProfile first = Saved(*document);
        const auto again = CProjectIniFile::LoadTargetSection(first, QStringLiteral("TARGET0"));
        FUZZ_REQUIRE(again != nullptr);
        RequireSameSettings(first, Saved(*again));
    }
    return 0;
}
