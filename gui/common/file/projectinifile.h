#pragma once

// The project: the controllers the engineer works with, one target document
// each, kept in a ".prj" INI file. Section "PROJECT" holds "TARGET_NUM";
// section "TARGET<n>" holds one controller's type, connection kind and
// settings under their key names. The file is written whole on saving.

#include "util/appinifile.h"

#include <QString>

#include <memory>
#include <vector>

namespace core {
class IFTargetDoc;
}
namespace util {
class PrivateProfile;
}

namespace gui::common::file {

class CProjectIniFile : public util::CIniFile {
public:
    using TargetList = std::vector<std::shared_ptr<core::IFTargetDoc>>;

    // Sections looked at when "TARGET_NUM" is larger: a damaged count loads
    // the sections that exist without walking billions of numbers.
    static constexpr int kMaxTargetSections = 4096;

    // The process's project, made on first use.
    static CProjectIniFile& GetInstance();
    CProjectIniFile() = default;

    QString Path() const { return m_path; }
    void SetPath(const QString& path) { m_path = path.left(260); }

    // Replaces the target list by the file's controllers (none for a
    // missing file).
    void LoadProject();
    // Writes the whole file; chooses a new file in the common folder first
    // when the path names no file. False when it could not be written.
    bool SaveProject();

    // A new document from one controller's section, or empty.
    static std::shared_ptr<core::IFTargetDoc> LoadTargetSection(const util::PrivateProfile& ini,
                                                                const QString& section);
    static void SaveTargetSection(util::PrivateProfile& ini, const QString& section,
                                  const core::IFTargetDoc& document);

    // Appends unless the very same document is listed.
    void AddTarget(const std::shared_ptr<core::IFTargetDoc>& document);
    void RemoveTarget(const std::shared_ptr<core::IFTargetDoc>& document);
    // The first document whose data-file path is exactly `path`.
    std::shared_ptr<core::IFTargetDoc> FindTargetByFilePath(const QString& path) const;
    // n < TargetCount().
    std::shared_ptr<core::IFTargetDoc> GetTarget(std::size_t n) const { return m_targets.at(n); }
    std::size_t TargetCount() const { return m_targets.size(); }
    const TargetList& Targets() const { return m_targets; }
    void ClearTargets() { m_targets.clear(); }

private:
    QString m_path;
    TargetList m_targets;
};

}  // namespace gui::common::file
