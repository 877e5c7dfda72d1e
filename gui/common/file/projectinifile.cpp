#include "gui/common/file/projectinifile.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/file/newprojectfile.h"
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

// The keys every controller's section holds, in the file's order, with the
// value a missing key reads as. 0x505 is not stored.
struct ViewKey {
    int key;
    const char* name;
    const char* def;
};
constexpr ViewKey kCommonKeys[] = {
    {kName, nullptr, ""},
    {0x500, "KEY_WND_LEFT", "0"},
    {0x501, "KEY_WND_TOP", "0"},
    {0x502, "KEY_WND_RIGHT", "1024"},
    {0x503, "KEY_WND_BOTTOM", "768"},
    {0x504, "KEY_WND_SHOWCMD", "1"},
    {0x506, "KEY_GUI_DI_ION_ENABLED", "1"},
    {0x507, "KEY_GUI_DO_ION_ENABLED", "1"},
    {0x508, "KEY_GUI_SI_ION_ENABLED", "1"},
    {0x509, "KEY_GUI_SO_ION_ENABLED", "1"},
    {0x50A, "KEY_GUI_POINT_TRACE_TRACE_TYPE", "0"},
    {0x50B, "KEY_GUI_POINT_TRACE_MOTION_TYPE", "0"},
    {0x50C, "KEY_GUI_POINT_TRACE_CHECK_AXIS", "-1"},
    {0x50D, "KEY_GUI_POINT_TRACE_ENABLE_MULTISEL", "0"},
    {0x50E, "KEY_GUI_POINT_TRACE_MULTISEL_LIST", "-1"},
    {0x50F, "KEY_GUI_POINT_TRACE_MOVEJ", "0"},
    {0x510, "KEY_GUI_POINT_TRACE_CONT", "0"},
    {0x511, "KEY_GUI_POINT_TRACE_ENABLE_ARCH", "0"},
    {0x512, "KEY_GUI_POINT_TRACE_ARCH_POSITION", "-1"},
    {0x513, "KEY_GUI_POINT_TRACE_1ST_DISTANCE", "-1"},
    {0x514, "KEY_GUI_POINT_TRACE_3RD_DISTANCE", "-1"},
    {0x515, "KEY_GUI_POINT_TRACE_CHECK_ARCH_POSITION", "-1"},
    {0x516, "KEY_GUI_POINT_TRACE_CHECK_DISTANCE", "-1"},
    {0x517, "KEY_GUI_POINT_TRACE_ENABLE_OPT_SPEED", "0"},
    {0x518, "KEY_GUI_POINT_TRACE_OPT_SPEED_VALUE", "20"},
    {0x519, "KEY_GUI_JOG_UNIT", "0"},
    {0x51A, "KEY_GUI_POINT_VIEW_SHOW_ONLY_POINT_IN_USE", "0"},
};

constexpr int kSerialKeys[] = {kSerialPort,   kSerialBaudRate, kSerialDataBits,
                               kSerialParity, kSerialStopBits, kSerialFlowControl};
constexpr int kEthernetKeys[] = {kEthAddress,       kEthPort, kEthEcho,    kEthLogin,
                                 kEthLoginRemember, kEthUser, kEthPassword};
constexpr int kFileKeys[] = {kFilePath};

QString KeyName(const ViewKey& key) {
    return QString::fromLatin1(key.name ? key.name : ProjectFileName(key.key));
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
    for (const ViewKey& key : kCommonKeys)
        settings->Set(key.key, ini.GetString(section, KeyName(key), QString::fromLatin1(key.def),
                                             kValueChars));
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
    for (const ViewKey& key : kCommonKeys)
        ini.SetString(section, KeyName(key), value(key.key));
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
