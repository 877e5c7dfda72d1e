#pragma once

// "Input IP Address": edits one IPv4 address for an address cell of the
// grids. The caller sets the address, runs the dialog and reads the address
// after OK; Cancel leaves it unchanged.

#include <QDialog>

#include <cstdint>

namespace gui::common::widget {
class CIpAddressEdit;
}

namespace gui::common::dlg {

class CInputIPDlg : public QDialog {
    Q_OBJECT
public:
    explicit CInputIPDlg(QWidget* parent = nullptr);

    void SetAddress(std::uint32_t address);
    std::uint32_t Address() const { return m_address; }
    widget::CIpAddressEdit* AddressEdit() const { return m_edit; }

    void accept() override;

private:
    widget::CIpAddressEdit* m_edit;
    std::uint32_t m_address = 0;
};

}  // namespace gui::common::dlg
