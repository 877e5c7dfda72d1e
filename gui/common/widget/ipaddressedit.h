#pragma once

// An edit for one IPv4 address in dotted form. The packed address has the
// first field in the highest byte; a blank edit reads as 0.0.0.0.

#include <QLineEdit>

#include <cstdint>

namespace gui::common::widget {

class CIpAddressEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CIpAddressEdit(QWidget* parent = nullptr);

    std::uint32_t Address() const;
    void SetAddress(std::uint32_t address);
    // Shows a dotted address; any other text leaves the edit blank.
    void SetAddressText(const QString& text);
    // "%d.%d.%d.%d" of Address().
    QString AddressText() const;
    bool IsBlank() const { return text().trimmed().isEmpty(); }

    static QString FormatAddress(std::uint32_t address);
};

}  // namespace gui::common::widget
