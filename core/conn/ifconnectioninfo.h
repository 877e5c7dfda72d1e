#pragma once

// Connection settings of one controller: numbered text settings plus the
// connection kind. Each kind validates the keys it knows as they are set, so
// a transport never sees a value it cannot use. The same map carries the
// per-controller view settings of the user interface (0x500 to 0x51A),
// stored without a look.

#include "util/resultcodes.h"

#include <QString>
#include <QStringView>

#include <map>
#include <memory>

namespace core {

enum ConnectionKind : int {
    kConnectionSerial = 1,
    kConnectionEthernet = 2,
    kConnectionFile = 3,
};

namespace conninfo {
constexpr int kName = 0x101;
constexpr int kLineEnd = 0x102;
constexpr int kSerialPort = 0x201;
constexpr int kSerialBaudRate = 0x202;
constexpr int kSerialDataBits = 0x203;
constexpr int kSerialParity = 0x204;
constexpr int kSerialStopBits = 0x205;
constexpr int kSerialFlowControl = 0x206;
constexpr int kEthAddress = 0x301;
constexpr int kEthPort = 0x302;
constexpr int kEthEcho = 0x303;
constexpr int kEthLogin = 0x304;
constexpr int kEthLoginRemember = 0x305;
constexpr int kEthUser = 0x306;
constexpr int kEthPassword = 0x307;
constexpr int kFilePath = 0x401;
constexpr int kFileName = 0x402;
constexpr int kFileExtension = 0x403;
// The user interface's own view settings, stored as they come (the windows
// name them).
constexpr int kViewFirst = 0x500;
constexpr int kViewLast = 0x51A;

constexpr int kMaxNameLength = 25;

// The name under which the project file stores a key ("CONN_INFO_..."), or
// nullptr for keys the project file does not hold under such a name.
const char* ProjectFileName(int key);
// The key stored under a project-file name, or 0 when the name is unknown.
int KeyOfProjectFileName(QStringView name);
}  // namespace conninfo

class IFConnectionInfo {
public:
    virtual ~IFConnectionInfo() = default;

    // Validates and stores one setting. Returns 0, or the refusal code
    // (rc::kParameterError, rc::kInvalidParameter) leaving every setting as
    // it was.
    virtual rc::Result Set(int key, const QString& value);
    virtual std::shared_ptr<IFConnectionInfo> Clone() const = 0;

    // Set() with the value written as a decimal number.
    rc::Result SetInt(int key, int value);

    // The value of a key; the empty text when it was never set.
    QString Get(int key) const;
    bool Has(int key) const { return m_settings.count(key) != 0; }
    const std::map<int, QString>& Settings() const { return m_settings; }

    int Kind() const { return m_kind; }

protected:
    explicit IFConnectionInfo(int kind);
    IFConnectionInfo(const IFConnectionInfo&) = default;
    IFConnectionInfo& operator=(const IFConnectionInfo&) = delete;

    // Stores without any check (for the kinds' own rules).
    void Store(int key, const QString& value) { m_settings[key] = value; }

private:
    std::map<int, QString> m_settings;
    int m_kind;
};

// True when every character is a digit 0 to 9; true for the empty text.
bool IsAllDigits(QStringView text);

}  // namespace core
