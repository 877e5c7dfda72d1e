/*
 * Reads and writes the project INI file through util::PrivateProfile, turning each TARGET section
 * into a target document and back again. LoadProject clears the list, classifies the file with
 * ReadProjectFile, then builds documents with LoadTargetSection. Values the settings reject are
 * remembered per document in m_keptValues, and sections with an unknown connection kind are kept
 * whole in m_keptSections. Write rebuilds the entire file from m_targets, renumbering the sections
 * from zero, putting back kept text where the setting is unchanged and appending kept sections
 * last. SaveProject and SaveProjectAs adopt the new path only after Write succeeds.
 */
#include "gui/common/file/projectinifile.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/file/newprojectfile.h"
#include "gui/common/uiservices.h"
#include "gui/common/viewsettingkeys.h"
#include "util/numbers.h"
#include "util/privateprofile.h"
#include "util/protectedtext.h"
#include "util/storedpath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace gui::common::file {
namespace {

using namespace core::conninfo;

// Longest text read for an ordinary value; path values are read without this limit and cut to it
// only after PathFromStored converts them.
constexpr int kValueChars = 1023;
const QString kProjectSection = QStringLiteral("PROJECT");
const QString kTargetNum = QStringLiteral("TARGET_NUM");
const QString kCtrlType = QStringLiteral("CTRL_TYPE");
const QString kConnType = QStringLiteral("CONN_TYPE");

// These lists fix which connection keys each kind reads and writes, and the order in which they
// are written.
constexpr int kSerialKeys[] = {kSerialPort,   kSerialBaudRate, kSerialDataBits,
                               kSerialParity, kSerialStopBits, kSerialFlowControl};
constexpr int kEthernetKeys[] = {kEthAddress,       kEthPort, kEthEcho,    kEthLogin,
                                 kEthLoginRemember, kEthUser, kEthPassword};
constexpr int kFileKeys[] = {kFilePath};

// Every section holds the controller's name, then its view settings.
QString NameKey() {
    return QString::fromLatin1(ProjectFileName(kName));
}

// The connection keys a kind stores.
std::vector<int> KindKeys(int kind) {
    // An unknown kind has no connection keys, so only the name and the view settings are read or
    // written for it.
    switch (kind) {
        case core::kConnectionSerial:
            return {std::begin(kSerialKeys), std::end(kSerialKeys)};
        case core::kConnectionEthernet:
            return {std::begin(kEthernetKeys), std::end(kEthernetKeys)};
        case core::kConnectionFile:
            return {std::begin(kFileKeys), std::end(kFileKeys)};
        default:
            return {};
    }
}

QString TargetSection(std::size_t n) {
    // Sections are numbered from zero, so the first target is TARGET0.
    return QStringLiteral("TARGET%1").arg(n);
}

// The name a key is stored under in a controller's section.
QString FileKeyName(int key) {
    // The view-setting table is searched first, so a key listed there is stored under its view
    // name rather than its general name.
    for (const ViewSettingKey& view : ViewSettingKeys()) {
        if (view.key == key)
            return QString::fromLatin1(view.iniName);
    }
    return QString::fromLatin1(ProjectFileName(key));
}

// Settings that name a file: the data file's path and name, a serial port's
// device. They are stored so that they come back whatever the language.
bool IsPathKey(int key, int kind) {
    // The name counts as a path only for a file connection; for serial or Ethernet it is ordinary
    // text.
    return key == kFilePath || key == kSerialPort ||
           (key == kName && kind == core::kConnectionFile);
}

bool IsKnownKind(int kind) {
    return kind == core::kConnectionSerial || kind == core::kConnectionEthernet ||
           kind == core::kConnectionFile;
}

// A new data file whose window never wrote it has no file to come back to.
bool IsNeverWritten(const core::IFTargetDoc& document) {
    const auto& settings = document.ConnectionInfo();
    // Only a file connection whose settings exist and hold an empty path counts, so a document
    // without settings is still written.
    return document.ConnectionKind() == core::kConnectionFile && settings &&
           settings->Get(kFilePath).isEmpty();
}

// Lines of a refusal shown at most; the rest is counted.
constexpr qsizetype kMaxShownLines = 20;

// Reads `report.path` into `ini` and tells whether it is a project.
void ReadProjectFile(util::PrivateProfile& ini, CProjectIniFile::LoadReport& report) {
    using Report = CProjectIniFile::LoadReport;
    const QFileInfo file(report.path);
    if (report.path.isEmpty() || !file.isFile()) {
        report.status = Report::kNoFile;
        return;
    }
    // When parsing fails, opening the file directly separates a system error (its text is
    // reported) from content that could not be parsed (the error stays empty).
    if (!ini.Load(report.path)) {
        QFile probe(report.path);
        report.error = probe.open(QIODevice::ReadOnly) ? QString() : probe.errorString();
        report.status = Report::kUnreadable;
        return;
    }
    // A readable file without the PROJECT section is reported as not a project, which Refused()
    // treats as a file never to be written.
    report.status = ini.HasSection(kProjectSection) ? Report::kLoaded : Report::kNotAProject;
}

}  // namespace

QString CProjectIniFile::LoadReport::Text() const {
    const QString file = QDir::toNativeSeparators(path);
    // kLoaded and kNoFile fall through, so their text is only the list of refused values, or
    // empty.
    switch (status) {
        case kNotAProject:
            return tr("\"%1\" is not a project file.").arg(file);
        case kUnreadable:
            return tr("The project file \"%1\" could not be read.\n%2").arg(file, error);
        default:
            break;
    }
    if (refused.isEmpty())
        return {};
    // With 25 refused lines, 20 are shown, followed by "... and 5 more".
    QStringList lines = refused.mid(0, kMaxShownLines);
    if (refused.size() > kMaxShownLines)
        lines << tr("... and %1 more").arg(refused.size() - kMaxShownLines);
    return tr("Some settings of the project file \"%1\" were not accepted:\n%2\n"
              "They are kept in the file as they are.")
        .arg(file, lines.join(u'\n'));
}

CProjectIniFile::LoadReport CProjectIniFile::CheckFile(const QString& path) {
    LoadReport report;
    report.path = path;
    // The parsed contents are discarded; only the status and error are returned.
    util::PrivateProfile ini;
    ReadProjectFile(ini, report);
    return report;
}

CProjectIniFile& CProjectIniFile::GetInstance() {
    // A function-local static is built on the first call, and that initialisation is thread-safe
    // under C++11.
    static CProjectIniFile instance;
    return instance;
}

CProjectIniFile::LoadReport CProjectIniFile::LoadProject() {
    // Cleared before reading, so a missing or refused file leaves none of the previous project's
    // targets behind.
    ClearTargets();
    LoadReport report;
    report.path = m_path;
    util::PrivateProfile ini;
    ReadProjectFile(ini, report);
    // Forgetting the path makes a later SaveProject choose a new file name instead of overwriting
    // the refused file.
    if (report.Refused())
        m_path.clear();
    if (report.status != LoadReport::kLoaded)
        return report;
    // A missing or negative count gives no sections; a larger count stops at kMaxTargetSections.
    const int count = std::min(ini.GetInt(kProjectSection, kTargetNum, 0), kMaxTargetSections);
    for (int n = 0; n < count; ++n) {
        const QString section = TargetSection(std::size_t(n));
        const int kind = ini.GetInt(section, kConnType, 0);
        // Only a section with a controller type and a nonzero unknown kind is kept whole; a zero
        // type or a zero kind goes to LoadTargetSection, which returns nothing, so that section is
        // dropped and not written back.
        if (ini.GetInt(section, kCtrlType, 0) != 0 && kind != 0 && !IsKnownKind(kind)) {
            // Perhaps a later program's controller: kept for it, not dropped.
            KeptSection kept;
            for (const QString& key : ini.Keys(section))
                kept.emplace_back(key, ini.GetString(section, key, u""));
            m_keptSections.push_back(std::move(kept));
            // A section with kind 9 would be reported as "TARGET3: CONN_TYPE=9".
            report.refused << QStringLiteral("%1: %2=%3").arg(section, kConnType).arg(kind);
            continue;
        }
        std::vector<KeptValue> refused;
        auto document = LoadTargetSection(ini, section, &refused);
        if (!document)
            continue;
        for (const KeptValue& value : refused)
            report.refused
                << QStringLiteral("%1: %2=%3").arg(section, FileKeyName(value.key), value.text);
        // Keyed by the document's address; RemoveTarget and ClearTargets erase the entry along
        // with the document.
        if (!refused.empty())
            m_keptValues[document.get()] = std::move(refused);
        m_targets.push_back(std::move(document));
    }
    return report;
}

std::shared_ptr<core::IFTargetDoc> CProjectIniFile::LoadTargetSection(
    const util::PrivateProfile& ini, const QString& section, std::vector<KeptValue>* refused) {
    const int controllerType = ini.GetInt(section, kCtrlType, 0);
    const int kind = ini.GetInt(section, kConnType, 0);
    if (controllerType == 0 || !IsKnownKind(kind))
        return {};
    auto document = core::CreateTargetDoc(controllerType, kind);
    if (!document)
        return {};
    // Without a settings object the document is returned as created, no values are read and
    // nothing is reported as refused.
    auto settings = document->GetConnectionInfo();
    if (!settings)
        return document;
    // The keys actually present, used below to tell a refused file value from a refused default.
    const QStringList present = ini.Keys(section);
    std::vector<KeptValue> kept;
    // A value the settings refuse leaves the setting at its default; one
    // that was in the file is kept to be written back as it was.
    const auto take = [&](int key, const QString& name, const QString& def) {
        const bool path = IsPathKey(key, kind);
        // Paths are read with -1 in place of the length limit, then converted from their stored
        // form.
        const QString text = ini.GetString(section, name, def, path ? -1 : kValueChars);
        QString value = text;
        if (path)
            value = util::PathFromStored(text).left(kValueChars);
        else if (key == kEthPassword)
            value = util::UnprotectText(text);
        // An empty port would become port 0.
        const bool accepted =
            !(key == kEthPort && value.isEmpty()) && settings->Set(key, value) == rc::kOk;
        // A refused value is recorded only when its key was in the file (names compared
        // case-insensitively); the port is recorded even when absent, with the text that was read
        // for it.
        if (!accepted && (present.contains(name, Qt::CaseInsensitive) || key == kEthPort))
            kept.push_back({key, text, QString()});
    };
    take(kName, NameKey(), QString());
    for (const ViewSettingKey& key : ViewSettingKeys())
        take(key.key, QString::fromLatin1(key.iniName), QString::fromLatin1(key.defaultValue));
    for (int key : KindKeys(kind))
        take(key, QString::fromLatin1(ProjectFileName(key)), QString());
    // The settings are applied first, so each kept value then records what the setting holds after
    // loading; SaveTargetSection compares against this.
    document->SetConnectionInfo(settings);
    const auto& loaded = document->ConnectionInfo();
    for (KeptValue& value : kept)
        value.setting = loaded ? loaded->Get(value.key) : QString();
    if (refused)
        *refused = std::move(kept);
    return document;
}

void CProjectIniFile::SaveTargetSection(util::PrivateProfile& ini, const QString& section,
                                        const core::IFTargetDoc& document,
                                        const std::vector<KeptValue>* kept) {
    // Type and kind come first; LoadTargetSection needs both to recreate the document.
    ini.SetInt(section, kCtrlType, document.ControllerType());
    ini.SetInt(section, kConnType, document.ConnectionKind());
    const auto settings = document.GetConnectionInfo();
    // The file's own text of a refused value, while the setting is unchanged.
    const auto keptText = [&](int key, const QString& current) -> const QString* {
        if (!kept)
            return nullptr;
        for (const KeptValue& value : *kept) {
            // The file's text is reused only while the setting still equals its value after
            // loading; once the user changes it, the new value is written instead.
            if (value.key == key && value.setting == current)
                return &value.text;
        }
        return nullptr;
    };
    const auto put = [&](int key) {
        const QString current = settings ? settings->Get(key) : QString();
        QString text;
        if (const QString* original = keptText(key, current))
            text = *original;
        else if (IsPathKey(key, document.ConnectionKind()))
            text = util::StoredPath(current);
        else
            text = key == kEthPassword ? util::ProtectText(current) : current;
        ini.SetString(section, FileKeyName(key), text);
    };
    put(kName);
    for (const ViewSettingKey& key : ViewSettingKeys())
        put(key.key);
    for (int key : KindKeys(document.ConnectionKind()))
        put(key);
}

bool CProjectIniFile::Write(const QString& path) {
    // Built whole in memory and written in one go: a failed write leaves the
    // old file as it was.
    util::PrivateProfile ini;
    ini.SetPath(path);
    ini.SetString(kProjectSection, kTargetNum, u"0");
    // n counts only the sections written, so skipped documents leave no gaps in the numbering.
    std::size_t n = 0;
    for (const auto& document : m_targets) {
        const auto kept = m_keptValues.find(document.get());
        // A data file whose path the settings refused came from the file:
        // it stays, with its path text as it was.
        const bool pathKept =
            kept != m_keptValues.end() &&
            std::any_of(kept->second.begin(), kept->second.end(),
                        [](const KeptValue& value) { return value.key == kFilePath; });
        // A data file that was never written is dropped, unless its path came from the file and
        // was refused, in which case it is saved with that text.
        if (IsNeverWritten(*document) && !pathKept)
            continue;
        SaveTargetSection(ini, TargetSection(n++), *document,
                          kept == m_keptValues.end() ? nullptr : &kept->second);
    }
    // Kept sections follow the loaded ones: two targets and one kept section give TARGET0 to
    // TARGET2 and TARGET_NUM=3.
    for (const KeptSection& section : m_keptSections) {
        const QString name = TargetSection(n++);
        for (const auto& [key, value] : section)
            ini.SetString(name, key, value);
    }
    ini.SetString(kProjectSection, kTargetNum, util::FormatInt(int(n)));
    QString error;
    // A successful save clears the message of an earlier failure.
    if (ini.Save(&error)) {
        m_saveError.clear();
        return true;
    }
    m_saveError = tr("The project could not be saved to \"%1\".\n%2")
                      .arg(QDir::toNativeSeparators(path), error);
    return false;
}

bool CProjectIniFile::SaveProject() {
    QString path = m_path;
    // A path naming no existing file, such as one deleted since it was loaded, is replaced by a
    // fresh name in the common folder.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        path = GetNewProjectFileName();
    if (!Write(path))
        return false;
    // Assigned directly here, whereas SaveProjectAs goes through SetPath, which keeps at most 260
    // characters.
    m_path = path;
    return true;
}

bool CProjectIniFile::SaveProjectAs(const QString& path) {
    if (!Write(path))
        return false;
    SetPath(path);
    return true;
}

void ReportProjectLoad(QWidget* parent, const CProjectIniFile::LoadReport& report) {
    const QString text = report.Text();
    if (!text.isEmpty())
        Message(parent, text, QMessageBox::Ok, QMessageBox::Warning);
}

void CProjectIniFile::ClearTargets() {
    m_targets.clear();
    m_keptValues.clear();
    m_keptSections.clear();
}

void CProjectIniFile::AddTarget(const std::shared_ptr<core::IFTargetDoc>& document) {
    // A duplicate is judged by pointer identity, not by contents; a null document is ignored.
    if (!document || std::find(m_targets.begin(), m_targets.end(), document) != m_targets.end())
        return;
    m_targets.push_back(document);
}

void CProjectIniFile::RemoveTarget(const std::shared_ptr<core::IFTargetDoc>& document) {
    const auto it = std::find(m_targets.begin(), m_targets.end(), document);
    if (it != m_targets.end())
        m_targets.erase(it);
    // The kept values are erased even when the document was not in the list.
    m_keptValues.erase(document.get());
}

std::shared_ptr<core::IFTargetDoc> CProjectIniFile::FindTargetByFilePath(
    const QString& path) const {
    for (const auto& document : m_targets) {
        const auto& settings = document->ConnectionInfo();
        // Case-sensitive exact comparison; documents whose settings lack a file path never match.
        if (settings && settings->Has(kFilePath) && settings->Get(kFilePath) == path)
            return document;
    }
    return {};
}

}  // namespace gui::common::file
