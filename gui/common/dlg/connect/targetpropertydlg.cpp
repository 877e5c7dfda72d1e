/*
 * Builds the new-controller dialog from a Setup that can swap in another settings object and port
 * lister, and on OK turns the chosen tab into a target document. The serial and Ethernet pages
 * share m_settings with the dialog, read their defaults from it when constructed and write back to
 * it in Store. Apply checks the name, type and tab before it creates the document, then fills the
 * connection info from the active page and adds the line end and name.
 */
#include "gui/common/dlg/connect/targetpropertydlg.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/dlg/connect/ethernetsettingsdlg.h"
#include "gui/common/dlg/connect/serialsettingsdlg.h"
#include "gui/common/uiservices.h"
#include "gui/common/widget/ipaddressedit.h"
#include "util/appinifile.h"
#include "util/codec.h"
#include "util/logmng.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace gui::common::dlg {

namespace {

namespace key = core::conninfo;

// Item data of the termination choices, handed to key 0x102 as they are.
constexpr int kTerminationCr = 13;
constexpr int kTerminationCrLf = 23;

}  // namespace

CTargetPropertyDlg::CTargetPropertyDlg(QWidget* parent) : CTargetPropertyDlg(parent, Setup{}) {}

CTargetPropertyDlg::CTargetPropertyDlg(QWidget* parent, Setup setup)
    : QDialog(parent),
      m_settings(setup.settings ? *setup.settings : util::CAppIniFile::GetInstance()),
      m_name(new QLineEdit(this)),
      m_type(new QComboBox(this)),
      m_termination(new QComboBox(this)),
      m_tabs(new QTabWidget(this)),
      m_connectOnAddBox(new QCheckBox(tr("Connect On Add"), this)),
      m_serial(new CSerialSettingsDlg(
          m_settings, setup.listPorts ? setup.listPorts() : ListSerialPorts(), m_tabs)),
      m_ethernet(new CEthernetSettingsDlg(m_settings, m_tabs)) {
    setWindowTitle(tr("Connect New Controller"));

    m_name->setMaxLength(key::kMaxNameLength);
    m_name->setText(setup.defaultName.isEmpty() ? tr("Controller1") : setup.defaultName);
    m_type->addItem(QStringLiteral("TVL500"), core::kZanController);
    m_type->setCurrentIndex(0);
    m_termination->addItem(tr("CR"), kTerminationCr);
    m_termination->addItem(tr("CRLF"), kTerminationCrLf);
    // The stored position picks the item; the termination row is hidden, so this default is only
    // carried through to Apply.
    m_termination->setCurrentIndex(m_settings.GetLineFeed());
    m_connectOnAddBox->setChecked(setup.offerConnectOnAdd);
    // When connect-on-add is not offered, the box is both unticked and disabled, so ConnectOnAdd()
    // reports false after OK.
    m_connectOnAddBox->setEnabled(setup.offerConnectOnAdd);

    m_tabs->addTab(m_serial, tr("RS232C"));
    m_tabs->addTab(m_ethernet, tr("Ethernet"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Name") + u':', m_name);
    form->addRow(tr("Controller Type") + u':', m_type);
    auto* terminationLabel = new QLabel(tr("Termination Code") + u':', this);
    form->addRow(terminationLabel, m_termination);
    // The connection keeps its own line end; the choice is not offered.
    terminationLabel->hide();
    m_termination->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_tabs);
    layout->addWidget(m_connectOnAddBox);
    layout->addWidget(buttons);
}

CTargetPropertyDlg::~CTargetPropertyDlg() = default;

void CTargetPropertyDlg::accept() {
    // Any false from Apply keeps the dialog open; the warnings, where shown, come from Apply
    // itself.
    if (Apply())
        QDialog::accept();
    else
        util::LogUnexpected();
}

bool CTargetPropertyDlg::Apply() {
    const QString name = m_name->text();
    if (name.isEmpty()) {
        util::LogUnexpected();
        Message(this, tr("Please enter a name."), QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    // The name is checked against the code page before any document is created, so a refused name
    // creates nothing.
    if (const QString refusal = NameRefusal(name); !refusal.isEmpty()) {
        Message(this, refusal, QMessageBox::Ok, QMessageBox::Warning);
        return false;
    }
    const int type = m_type->currentData().toInt();
    const int tab = m_tabs->currentIndex();
    if (tab != kSerialTab && tab != kEthernetTab) {
        util::LogUnexpected();
        return false;
    }
    if (type != core::kZanController)
        return false;
    // An incomplete address is refused before anything is made of it.
    if (tab == kEthernetTab && !m_ethernet->AddressEdit()->CheckComplete())
        return false;

    // The current tab decides the connection kind, tab 0 serial and tab 1 Ethernet, matching the
    // order in which the pages were added.
    const int kind = tab == kSerialTab ? core::kConnectionSerial : core::kConnectionEthernet;
    // m_document is replaced before the page stores its keys, so a refused serial port leaves it
    // holding a document whose connection info was not set.
    m_document = core::CreateTargetDoc(type, kind);
    if (!m_document)
        return false;
    auto info = m_document->GetConnectionInfo();
    if (tab == kSerialTab) {
        // Store returns false only when no port can be named, such as when nothing is listed or a
        // typed path lies outside /dev/, and in that case it writes nothing.
        if (!m_serial->Store(*info)) {
            Message(this, tr("Invalid COM Port."), QMessageBox::Ok, QMessageBox::Warning);
            return false;
        }
    } else {
        m_ethernet->Store(*info);
    }
    // The settings take only the terminator texts themselves, so the
    // connection keeps its default line end.
    info->Set(key::kLineEnd, QString::number(m_termination->currentData().toInt()));
    info->Set(key::kName, name);
    m_document->SetConnectionInfo(info);

    // The line-end default and the connect choice are kept only once the document is complete, so
    // a refused OK leaves them untouched.
    m_settings.GetLineFeed() = m_termination->currentIndex();
    m_connectOnAdd = m_connectOnAddBox->isChecked();
    return true;
}

QString CTargetPropertyDlg::NameRefusal(const QString& name) {
    // The result of FindUnencodable is tested through its bool conversion; when set, the message
    // names the whole name, the character it reports and the code page.
    const util::Unencodable bad = util::FindUnencodable(name);
    if (!bad)
        return {};
    return tr("The name \"%1\" holds the character \"%2\", which the code page %3 cannot hold.")
        .arg(name, bad.character, QString::fromLatin1(util::CodePage()));
}

}  // namespace gui::common::dlg
