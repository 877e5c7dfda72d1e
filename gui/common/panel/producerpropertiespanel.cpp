/*
 * Shows and edits a controller document's connection settings in a two-column tree grid.
 * ShowProperties builds grouped rows, and each row keeps its setting key and a weak document
 * pointer. An edit in column 1 reaches OnPropertyChanged, which stores the value in the document.
 * It then rewrites the row from what the document kept, with signals blocked so the rewrite does
 * not re-enter.
 */
#include "gui/common/panel/producerpropertiespanel.h"
#include "gui/common/viewsettingkeys.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/conn/serialinfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandtable.h"
#include "gui/common/tree/producertreectrl.h"
#include "gui/common/uiservices.h"
#include "gui/common/widget/ipaddressedit.h"

#include <QComboBox>
#include <QStyledItemDelegate>

namespace gui::common::panel {

namespace {

namespace key = core::conninfo;

// The MAC address the controller window reads; held in memory only.
constexpr int kMacAddressKey = viewkey::kMacAddress;

// Turns a serial setting's choices into combo box items. An empty list leaves the row read-only,
// since serial rows are added as not editable.
QStringList Choices(int settingKey) {
    QStringList list;
    for (const char* choice : core::conn::SerialChoices(settingKey))
        list << QString::fromLatin1(choice);
    return list;
}

// Only the serial port has a display form; every other key is shown as stored.
QString Shown(int settingKey, const QString& stored) {
    return settingKey == key::kSerialPort ? core::conn::SerialPortDisplayName(stored) : stored;
}

// Edits a value in place: a list of options, or free text where allowed.
class PropertyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only column 1 of a property row gets an editor. A row with options gets a combo box even
    // when allowEdit is false; otherwise it gets the default editor only if allowEdit is set.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        const auto* property = PropertyAt(index);
        if (!property || index.column() != 1)
            return nullptr;
        if (!property->options.isEmpty()) {
            auto* combo = new QComboBox(parent);
            combo->addItems(property->options);
            return combo;
        }
        return property->allowEdit ? QStyledItemDelegate::createEditor(parent, option, index)
                                   : nullptr;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setCurrentText(index.data().toString());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentText());
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }

private:
    // The delegate's parent is the grid; group rows are not property items and give null.
    const CProducerPropertyGridProperty* PropertyAt(const QModelIndex& index) const {
        auto* grid = qobject_cast<QTreeWidget*>(parent());
        return grid ? dynamic_cast<const CProducerPropertyGridProperty*>(grid->itemFromIndex(index))
                    : nullptr;
    }
    QTreeWidget* Grid() const { return qobject_cast<QTreeWidget*>(parent()); }
};

}  // namespace

CProducerPropertyGridProperty::CProducerPropertyGridProperty(
    const QString& name, const QString& value, int key, std::weak_ptr<core::IFTargetDoc> document)
    : QTreeWidgetItem(QStringList{name, value}), m_key(key), m_document(std::move(document)) {
    setToolTip(0, name);  // the description equals the name
    setToolTip(1, value);
}

// itemChanged is acted on only for column 1. For a group row the cast gives null, and
// OnPropertyChanged then returns.
CProducerPropertiesGridCtrl::CProducerPropertiesGridCtrl(CProducerPropertiesPanel* pane)
    : QTreeWidget(pane), m_pane(pane) {
    setObjectName(QStringLiteral("PropertiesGrid"));
    setColumnCount(2);
    setHeaderLabels({tr("Property"), tr("Value")});
    setHeaderHidden(true);
    // A long path keeps its file name in sight.
    setTextElideMode(Qt::ElideMiddle);
    setItemDelegate(new PropertyDelegate(this));
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 1)
            OnPropertyChanged(dynamic_cast<CProducerPropertyGridProperty*>(item));
    });
}

// Searches every level by exact name in column 0 and skips a group with the same name.
CProducerPropertyGridProperty* CProducerPropertiesGridCtrl::FindProperty(
    const QString& name) const {
    const auto found = findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 0);
    for (QTreeWidgetItem* item : found) {
        if (auto* property = dynamic_cast<CProducerPropertyGridProperty*>(item))
            return property;
    }
    return nullptr;
}

void CProducerPropertiesGridCtrl::OnPropertyChanged(CProducerPropertyGridProperty* property) {
    if (!property)
        return;
    const auto document = property->Document();
    // Rows of key 0 (controller type, MAC address, file path) and rows whose document is gone are
    // never written back.
    if (!document || property->Key() == 0)
        return;
    const int settingKey = property->Key();
    const QString value = property->Value();
    tree::CProducerTreeCtrl* tree = m_pane->Tree();

    // A file name is applied by renaming the data file through the tree. With no tree or a failed
    // rename, the earlier name is stored again and the row shows it.
    if (settingKey == key::kFileName) {
        const QString before = document->ConnectionInfo()->Get(key::kFileName);
        if (!tree || !tree->Operations().RenameDataFile(value)) {
            auto info = document->GetConnectionInfo();
            info->Set(key::kFileName, before);
            document->SetConnectionInfo(info);
            const QSignalBlocker blocker(this);
            property->SetValue(document->ConnectionInfo()->Get(key::kFileName));
        }
        return;
    }
    auto info = document->GetConnectionInfo();
    // An address is four numbers 0 to 255; anything else is refused aloud
    // rather than read some other way.
    if (settingKey == key::kEthAddress && !widget::CIpAddressEdit::IsCompleteAddress(value))
        Message(this, widget::CIpAddressEdit::IncompleteText(value), QMessageBox::Ok,
                QMessageBox::Warning);
    else
        info->Set(settingKey, value);
    document->SetConnectionInfo(info);
    {
        const QSignalBlocker blocker(this);
        // Shows what the document kept, not what was typed; for the serial port that is its
        // display form.
        property->SetValue(Shown(settingKey, document->ConnectionInfo()->Get(settingKey)));
    }
    if (settingKey == key::kName && tree)
        tree->UpdateItemName();
    // This runs after every write that gets this far, including a refused address.
    if (tree)
        tree->Operations().OnProjectChanged();
}

CProducerPropertiesPanel::CProducerPropertiesPanel(QWidget* parent)
    : QDockWidget(tr("Properties"), parent),
      m_grid(new CProducerPropertiesGridCtrl(this)),
      m_commands(new CommandTable(this)) {
    setObjectName(QStringLiteral("PropertiesPane"));
    setWidget(m_grid);
    m_commands->Add(
        kSortCommand, tr("Alphabetical"), [this] { SetAlphabetic(!m_alphabetic); },
        [this](QAction& a) { a.setChecked(m_alphabetic); }, true);
    m_commands->Add(kNoCommand1, QString(), [] {});
    m_commands->Add(kNoCommand2, QString(), [] {});
    m_commands->Add(kExpandAllCommand, tr("Expand All"), [this] { m_grid->expandAll(); });
}

CProducerPropertiesPanel::~CProducerPropertiesPanel() = default;

// Rebuilds the grid for the last shown document, if it still lives, in the new order.
void CProducerPropertiesPanel::SetAlphabetic(bool alphabetic) {
    if (alphabetic == m_alphabetic)
        return;
    m_alphabetic = alphabetic;
    if (const auto document = m_shown.lock())
        ShowProperties(document);
}

// Walks the top-level rows backward. A group's children are appended past the current index, so
// they are never revisited, and removing the group shifts no row still to be visited. For example,
// with Name, Controller and Connection at the top, Connection and then Controller are dissolved,
// while Name is kept.
void CProducerPropertiesPanel::FlattenSorted() {
    for (int i = m_grid->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = m_grid->topLevelItem(i);
        if (dynamic_cast<CProducerPropertyGridProperty*>(item))
            continue;
        m_grid->addTopLevelItems(item->takeChildren());
        delete m_grid->takeTopLevelItem(m_grid->indexOfTopLevelItem(item));
    }
    m_grid->sortItems(0, Qt::AscendingOrder);
}

QString CProducerPropertiesPanel::ModelName(int controllerType) {
    switch (controllerType) {
        // Any other type shows the text "unexpected." in the Controller Type row.
        case core::kZanController:
            return QStringLiteral("TVL500");
        case core::kRuz2Controller:
            return QStringLiteral("TVL400");
        default:
            return QStringLiteral("unexpected.");
    }
}

void CProducerPropertiesPanel::Clear() {
    const QSignalBlocker blocker(m_grid);
    m_grid->clear();
    // Forgetting the shown document keeps SetAlphabetic from rebuilding a cleared grid.
    m_shown.reset();
}

// Without a tree, rows are editable only while the document is disconnected; with one, the tree
// model decides from the document's item.
bool CProducerPropertiesPanel::CanEdit(const std::shared_ptr<core::IFTargetDoc>& document) const {
    if (!m_tree)
        return !document->IsConnected();
    return tree::ProjectTreeModel::CanConnect(m_tree->Model().FindTargetItem(document.get()));
}

CProducerPropertyGridProperty* CProducerPropertiesPanel::Add(
    QTreeWidgetItem* group, const QString& name, const QString& value, int settingKey,
    const std::shared_ptr<core::IFTargetDoc>& document, bool editable, const QStringList& options) {
    auto* property = new CProducerPropertyGridProperty(name, value, settingKey, document);
    property->allowEdit = editable;
    property->options = options;
    // Flags start from nothing, so a row of a document that can't be edited is greyed. For
    // example, a serial baud rate row with choices on an editable document is selectable, enabled
    // and editable.
    const bool enabled = CanEdit(document);
    Qt::ItemFlags flags = Qt::ItemIsSelectable;
    if (enabled)
        flags |= Qt::ItemIsEnabled;
    if (enabled && (editable || !options.isEmpty()))
        flags |= Qt::ItemIsEditable;
    property->setFlags(flags);
    if (group)
        group->addChild(property);
    else
        m_grid->addTopLevelItem(property);
    return property;
}

void CProducerPropertiesPanel::ShowProperties(const std::shared_ptr<core::IFTargetDoc>& document) {
    // A missing document, missing info or another connection kind leaves the grid as it is, even
    // with an earlier document's rows.
    if (!document || !document->ConnectionInfo())
        return;
    const int kind = document->ConnectionKind();
    if (kind != core::kConnectionSerial && kind != core::kConnectionEthernet &&
        kind != core::kConnectionFile)
        return;
    Clear();
    const QSignalBlocker blocker(m_grid);
    const auto info = document->GetConnectionInfo();
    // The MAC address is shown only while the controller's window is open; otherwise the row is
    // empty.
    const bool windowOpen = m_tree && m_tree->Model().GetTargetFrame(document.get());

    auto* controller = new QTreeWidgetItem(QStringList{tr("Controller")});
    auto* connection = new QTreeWidgetItem(QStringList{tr("Connection")});
    // A file connection's name row uses the file name key, so an edit to it takes the rename path
    // in OnPropertyChanged.
    const int nameKey = kind == core::kConnectionFile ? key::kFileName : key::kName;
    Add(nullptr, tr("Name"), info->Get(nameKey), nameKey, document, true);
    m_grid->addTopLevelItem(controller);
    Add(controller, tr("Controller Type"), ModelName(document->ControllerType()), 0, document,
        false);
    if (kind == core::kConnectionFile) {
        m_grid->addTopLevelItem(connection);
        Add(connection, tr("File Path"), info->Get(key::kFilePath), 0, document, false);
    } else {
        Add(controller, tr("MAC Address"), windowOpen ? info->Get(kMacAddressKey) : QString(), 0,
            document, false);
        m_grid->addTopLevelItem(connection);
        if (kind == core::kConnectionSerial) {
            Add(connection, tr("Port Number"), Shown(key::kSerialPort, info->Get(key::kSerialPort)),
                key::kSerialPort, document, false);
            const struct {
                const char* name;
                int key;
            } rows[] = {{QT_TR_NOOP("Baud Rate"), key::kSerialBaudRate},
                        {QT_TR_NOOP("Data Bit"), key::kSerialDataBits},
                        {QT_TR_NOOP("Parity Bit"), key::kSerialParity},
                        {QT_TR_NOOP("Stop Bit"), key::kSerialStopBits},
                        {QT_TR_NOOP("Flow Control"), key::kSerialFlowControl}};
            for (const auto& row : rows)
                Add(connection, tr(row.name), info->Get(row.key), row.key, document, false,
                    Choices(row.key));
        } else {
            // Address and port are free text; only the address is checked on write-back.
            Add(connection, tr("IP Address"), info->Get(key::kEthAddress), key::kEthAddress,
                document, true);
            Add(connection, tr("Port Number"), info->Get(key::kEthPort), key::kEthPort, document,
                true);
        }
    }
    // Groups are expanded before flattening, and the name column is sized afterwards to fit the
    // final layout. Storing the document last lets SetAlphabetic rebuild the grid.
    m_grid->expandAll();
    if (m_alphabetic)
        FlattenSorted();
    m_grid->resizeColumnToContents(0);
    m_shown = document;
}

}  // namespace gui::common::panel
