#pragma once

// The project: the controllers the engineer works with, one target document
// each, kept in a ".prj" INI file. Section "PROJECT" holds "TARGET_NUM";
// section "TARGET<n>" holds one controller's type, connection kind and
// settings under their key names. The file is written whole on saving.

#include "util/appinifile.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace core {
class IFTargetDoc;
}
namespace util {
class PrivateProfile;
}

namespace gui::common::file {

class CProjectIniFile : public util::CIniFile {
    Q_DECLARE_TR_FUNCTIONS(gui::common::file::CProjectIniFile)

public:
    using TargetList = std::vector<std::shared_ptr<core::IFTargetDoc>>;

    // What reading a project file found.
    struct LoadReport {
        enum Status { kLoaded, kNoFile, kUnreadable, kNotAProject };
        Status status = kNoFile;
        QString path;
        // The system's reason when the file could not be read.
        QString error;
        // What the program did not accept, one "SECTION: KEY=value" each;
        // the file keeps them as they were.
        QStringList refused;

        // The file is no project the program may read or write.
        bool Refused() const { return status == kUnreadable || status == kNotAProject; }
        // The message for the user; empty when there is nothing to tell.
        QString Text() const;
    };

    // A value the settings refused at load, written back as it was read
    // while the setting still holds what it held after the load.
    struct KeptValue {
        int key;
        QString text;
        QString setting;
    };
    // A controller section the program cannot load, written back whole.
    using KeptSection = std::vector<std::pair<QString, QString>>;

    // Sections looked at when "TARGET_NUM" is larger: a damaged count loads
    // the sections that exist without walking billions of numbers.
    static constexpr int kMaxTargetSections = 4096;

    // The process's project, made on first use.
    static CProjectIniFile& GetInstance();
    CProjectIniFile() = default;

    QString Path() const { return m_path; }
    void SetPath(const QString& path) { m_path = path.left(260); }

    // Whether `path` can be read as a project (no documents are made).
    // A file without the "PROJECT" section is not a project.
    static LoadReport CheckFile(const QString& path);

    // Replaces the target list by the file's controllers (none for a
    // missing file). A file that is refused leaves the project empty and
    // without a path, so that it is never written.
    LoadReport LoadProject();
    // Writes the whole file; chooses a new file in the common folder first
    // when the path names no file. False when it could not be written
    // (SaveError() tells why; the path stays as it was).
    bool SaveProject();
    // Writes the project to `path`, which then becomes the project's path;
    // false, changing nothing, when it could not be written.
    bool SaveProjectAs(const QString& path);
    // The message for the user about the last failed save.
    QString SaveError() const { return m_saveError; }

    // A new document from one controller's section, or empty. Values the
    // settings refuse are added to `refused` when given.
    static std::shared_ptr<core::IFTargetDoc> LoadTargetSection(
        const util::PrivateProfile& ini, const QString& section,
        std::vector<KeptValue>* refused = nullptr);
    static void SaveTargetSection(util::PrivateProfile& ini, const QString& section,
                                  const core::IFTargetDoc& document,
                                  const std::vector<KeptValue>* kept = nullptr);

    // Appends unless the very same document is listed.
    void AddTarget(const std::shared_ptr<core::IFTargetDoc>& document);
    void RemoveTarget(const std::shared_ptr<core::IFTargetDoc>& document);
    // The first document whose data-file path is exactly `path`.
    std::shared_ptr<core::IFTargetDoc> FindTargetByFilePath(const QString& path) const;
    // n < TargetCount().
    std::shared_ptr<core::IFTargetDoc> GetTarget(std::size_t n) const { return m_targets.at(n); }
    std::size_t TargetCount() const { return m_targets.size(); }
    const TargetList& Targets() const { return m_targets; }
    void ClearTargets();

private:
    bool Write(const QString& path);

    QString m_path;
    TargetList m_targets;
    std::map<const core::IFTargetDoc*, std::vector<KeptValue>> m_keptValues;
    std::vector<KeptSection> m_keptSections;
    QString m_saveError;
};

// Tells the user what reading a project file refused, when anything.
void ReportProjectLoad(QWidget* parent, const CProjectIniFile::LoadReport& report);

}  // namespace gui::common::file
