#include "gui/common/file/projectinifile.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/file/newprojectfile.h"
#include "gui/common/viewsettingkeys.h"
#include "util/numbers.h"
#include "util/privateprofile.h"
#include "util/protectedtext.h"

#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace gui::common::file {
namespace {

using namespace core::conninfo;

constexpr int kValueChars = 1023;
const QString kProjectSection = QStringLiteral("PROJECT");
const QString kTargetNum = QStringLiteral("TARGET_NUM");
const QString kCtrlType = QStringLiteral("CTRL_TYPE");
const QString kConnType = QStringLiteral("CONN_TYPE");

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
    return QStringLiteral("TARGET%1").arg(n);
}

}  // namespace

CProjectIniFile& CProjectIniFile::GetInstance() {
    static CProjectIniFile instance;
    return instance;
}

void CProjectIniFile::LoadProject() {
    m_targets.clear();
    const QFileInfo file(m_path);
    if (m_path.isEmpty() || !file.isFile())
        return;
    util::PrivateProfile ini;
    if (!ini.Load(m_path))
        return;
    const int count = std::min(ini.GetInt(kProjectSection, kTargetNum, 0), kMaxTargetSections);
    for (int n = 0; n < count; ++n) {
        if (auto document = LoadTargetSection(ini, TargetSection(std::size_t(n))))
            m_targets.push_back(std::move(document));
    }
}

std::shared_ptr<core::IFTargetDoc> CProjectIniFile::LoadTargetSection(
    const util::PrivateProfile& ini, const QString& section) {
    const int controllerType = ini.GetInt(section, kCtrlType, 0);
    const int kind = ini.GetInt(section, kConnType, 0);
    if (controllerType == 0 || kind == 0)
        return {};
    auto document = core::CreateTargetDoc(controllerType, kind);
    if (!document)
        return {};
    auto settings = document->GetConnectionInfo();
    if (!settings)
        return document;
    // A value the settings refuse is dropped; the setting keeps its default.
    settings->Set(kName, ini.GetString(section, NameKey(), u"", kValueChars));
    for (const ViewSettingKey& key : ViewSettingKeys())
        settings->Set(key.key, ini.GetString(section, QString::fromLatin1(key.iniName),
                                             QString::fromLatin1(key.defaultValue), kValueChars));
    for (int key : KindKeys(kind)) {
        QString value =
            ini.GetString(section, QString::fromLatin1(ProjectFileName(key)), u"", kValueChars);
        if (key == kEthPassword)
            value = util::UnprotectText(value);
        settings->Set(key, value);
    }
    document->SetConnectionInfo(settings);
    return document;
}

void CProjectIniFile::SaveTargetSection(util::PrivateProfile& ini, const QString& section,
                                        const core::IFTargetDoc& document) {
    ini.SetInt(section, kCtrlType, document.ControllerType());
    ini.SetInt(section, kConnType, document.ConnectionKind());
    const auto settings = document.GetConnectionInfo();
    const auto value = [&settings](int key) { return settings ? settings->Get(key) : QString(); };
    ini.SetString(section, NameKey(), value(kName));
    for (const ViewSettingKey& key : ViewSettingKeys())
        ini.SetString(section, QString::fromLatin1(key.iniName), value(key.key));
    for (int key : KindKeys(document.ConnectionKind())) {
        QString text = value(key);
        if (key == kEthPassword)
            text = util::ProtectText(text);
        ini.SetString(section, QString::fromLatin1(ProjectFileName(key)), text);
    }
}

bool CProjectIniFile::SaveProject() {
    const QFileInfo file(m_path);
    if (m_path.isEmpty() || !file.isFile())
        m_path = GetNewProjectFileName();
    if (m_path.isEmpty())
        return false;
    // Built whole in memory and written in one go: a failed write leaves the
    // old file as it was.
    util::PrivateProfile ini;
    ini.SetPath(m_path);
    ini.SetString(kProjectSection, kTargetNum, util::FormatInt(int(m_targets.size())));
    for (std::size_t n = 0; n < m_targets.size(); ++n)
        SaveTargetSection(ini, TargetSection(n), *m_targets[n]);
    return ini.Save();
}

void CProjectIniFile::AddTarget(const std::shared_ptr<core::IFTargetDoc>& document) {
    if (!document || std::find(m_targets.begin(), m_targets.end(), document) != m_targets.end())
        return;
    m_targets.push_back(document);
}

void CProjectIniFile::RemoveTarget(const std::shared_ptr<core::IFTargetDoc>& document) {
    const auto it = std::find(m_targets.begin(), m_targets.end(), document);
    if (it != m_targets.end())
        m_targets.erase(it);
}

std::shared_ptr<core::IFTargetDoc> CProjectIniFile::FindTargetByFilePath(
    const QString& path) const {
    for (const auto& document : m_targets) {
        const auto& settings = document->ConnectionInfo();
        if (settings && settings->Has(kFilePath) && settings->Get(kFilePath) == path)
            return document;
    }
    return {};
}

}  // namespace gui::common::file
