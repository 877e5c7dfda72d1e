#pragma once

// "Connect New Controller": the name, type and connection of a controller to
// add to the project. OK creates the controller's document with the settings
// filled in and keeps the values typed as the next defaults (in memory; they
// reach the settings file when the program ends). The project tree takes
// the document and the "Connect On Add" choice.

#include "gui/common/dlg/connect/serialportlist.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;

namespace core {
class IFTargetDoc;
}
namespace util {
class CAppIniFile;
}

namespace gui::common::dlg {

class CEthernetSettingsDlg;
class CSerialSettingsDlg;

class CTargetPropertyDlg : public QDialog {
    Q_OBJECT
public:
    struct Setup {
        // The proposed name; empty proposes "Controller1".
        QString defaultName;
        // The defaults read and written; null: the program's settings.
        util::CAppIniFile* settings = nullptr;
        // The serial ports offered; empty: the system's.
        std::function<std::vector<SerialPortEntry>()> listPorts;
        // "Connect On Add" is offered only where a controller window can
        // be opened for the new controller; otherwise it is off.
        bool offerConnectOnAdd = true;
    };

    static constexpr int kSerialTab = 0;
    static constexpr int kEthernetTab = 1;

    explicit CTargetPropertyDlg(QWidget* parent = nullptr);
    CTargetPropertyDlg(QWidget* parent, Setup setup);
    ~CTargetPropertyDlg() override;

    // The document made by the last successful OK; empty until then.
    std::shared_ptr<core::IFTargetDoc> TargetDoc() const { return m_document; }
    bool ConnectOnAdd() const { return m_connectOnAdd; }

    // The work of OK; false keeps the dialog open.
    bool Apply();
    // Why a controller's name cannot be kept in the project, whose texts
    // are in the code page: the first character it cannot hold. Empty when
    // it can.
    static QString NameRefusal(const QString& name);
    void accept() override;

    QLineEdit* NameEdit() const { return m_name; }
    QComboBox* TypeCombo() const { return m_type; }
    QComboBox* TerminationCombo() const { return m_termination; }
    QTabWidget* Tabs() const { return m_tabs; }
    QCheckBox* ConnectOnAddBox() const { return m_connectOnAddBox; }
    CSerialSettingsDlg* SerialPage() const { return m_serial; }
    CEthernetSettingsDlg* EthernetPage() const { return m_ethernet; }

private:
    util::CAppIniFile& m_settings;
    QLineEdit* m_name;
    QComboBox* m_type;
    QComboBox* m_termination;
    QTabWidget* m_tabs;
    QCheckBox* m_connectOnAddBox;
    CSerialSettingsDlg* m_serial;
    CEthernetSettingsDlg* m_ethernet;
    std::shared_ptr<core::IFTargetDoc> m_document;
    bool m_connectOnAdd = true;
};

}  // namespace gui::common::dlg
