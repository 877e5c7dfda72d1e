/*
 * Lets the user choose from the names the controller currently offers: its named variables, its
 * global integers and its global reals. LoadVariables runs three read commands, which fill the
 * document's data store, and lists every name from the store as a checkable row. The constructor
 * then checks the rows named in `watched`. Select All and Clear All set every row's check, and
 * CheckedNames and Names give the checked rows and all rows in list order.
 */
#include "gui/zan/dlg/maintenance/zanvariableavailabledlg.h"

#include "core/commandids.h"
#include "core/idatamanager.h"
#include "core/ifcommand.h"
#include "core/iftargetdoc.h"
#include "gui/common/appicons.h"
#include "gui/common/resultmessage.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyle>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace gui::zan::dlg {
namespace {

constexpr std::uint32_t kReadVariables = core::cmdid::kReadVariables;
constexpr std::uint32_t kReadGlobalIntegers = core::cmdid::kReadGlobalIntegers;
constexpr std::uint32_t kReadGlobalReals = core::cmdid::kReadGlobalReals;

}  // namespace

CZanVariableAvailableDlg::CZanVariableAvailableDlg(std::shared_ptr<core::IFTargetDoc> document,
                                                   QWidget* window, const QStringList& watched,
                                                   QWidget* parent)
    : QDialog(parent), m_document(std::move(document)), m_window(window) {
    setObjectName(QStringLiteral("variableAvailableDialog"));
    setWindowTitle(tr("Variable - Available"));

    auto* toolBar = new QToolBar(tr("Variable"), this);
    toolBar->setObjectName(QStringLiteral("variableToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction* reload =
        toolBar->addAction(common::ThemedIcon("view-refresh", nullptr,
                                              style()->standardIcon(QStyle::SP_BrowserReload)),
                           tr("Reload"));
    reload->setObjectName(QStringLiteral("reload"));
    QAction* selectAll =
        toolBar->addAction(common::ThemedIcon("edit-select-all", nullptr), tr("Select All"));
    selectAll->setObjectName(QStringLiteral("selectAll"));
    QAction* clearAll =
        toolBar->addAction(common::ThemedIcon("edit-clear", nullptr), tr("Clear All"));
    clearAll->setObjectName(QStringLiteral("clearAll"));

    m_model = new QStandardItemModel(0, 1, this);
    m_model->setHorizontalHeaderLabels({tr("Name")});
    auto* list = new QTreeView(this);
    list->setObjectName(QStringLiteral("variableList"));
    list->setModel(m_model);
    list->setRootIsDecorated(false);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->header()->setStretchLastSection(true);
    list->setMinimumSize(240, 220);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(QStringLiteral("ok"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(toolBar);
    layout->addWidget(list);
    layout->addWidget(buttons);

    // Select All and Clear All act on rows: none listed, none to act on.
    const auto enableChecks = [this, selectAll, clearAll] {
        selectAll->setEnabled(m_model->rowCount() > 0);
        clearAll->setEnabled(m_model->rowCount() > 0);
    };
    enableChecks();
    // Because the actions are connected to row insertion and removal, they follow every load,
    // including a reload that empties the list.
    connect(m_model, &QStandardItemModel::rowsInserted, this, enableChecks);
    connect(m_model, &QStandardItemModel::rowsRemoved, this, enableChecks);
    connect(reload, &QAction::triggered, this, &CZanVariableAvailableDlg::OnReload);
    connect(selectAll, &QAction::triggered, this, &CZanVariableAvailableDlg::OnSelectAll);
    connect(clearAll, &QAction::triggered, this, &CZanVariableAvailableDlg::OnClearAll);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // After a failed load the names in `watched` are not applied. A match needs the exact row
    // text, such as "SGI3".
    if (!LoadVariables())
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        QStandardItem* item = m_model->item(row);
        if (watched.contains(item->text()))
            item->setCheckState(Qt::Checked);
    }
}

void CZanVariableAvailableDlg::AddRow(const QString& name) {
    auto* item = new QStandardItem(name);
    // Every row starts checkable and unchecked, so a reload drops any checks made before it.
    item->setCheckable(true);
    item->setCheckState(Qt::Unchecked);
    m_model->appendRow(item);
}

bool CZanVariableAvailableDlg::LoadVariables() {
    // OK is disabled before anything else, so it is enabled again only when all three reads
    // succeed; a null document leaves an empty list with OK off.
    m_model->removeRows(0, m_model->rowCount());
    m_ok->setEnabled(false);
    if (!m_document)
        return false;
    QPointer<CZanVariableAvailableDlg> self(this);
    // Cyclic reads are paused while the three commands run, and each return path below releases
    // the pause.
    m_document->SetCyclicPause(true);
    core::IFDataManager& store = *m_document->DataManager();
    for (std::uint32_t id : {kReadVariables, kReadGlobalIntegers, kReadGlobalReals}) {
        const rc::Result result = m_document->ExecuteCommand(core::CreateCommand(id));
        // On a failed read, rows from the reads before it stay listed, but OK stays disabled.
        if (result != rc::kOk) {
            common::ShowResultMessage(m_window, result);
            m_document->SetCyclicPause(false);
            return false;
        }
        if (!self) {
            m_document->SetCyclicPause(false);
            return false;
        }
        // Only the three ids in the list above reach here, so the final branch handles the global
        // reals.
        if (id == kReadVariables) {
            core::CVars variables;
            store.GetVars(variables);
            for (const auto& [name, variable] : variables)
                AddRow(name);
        } else if (id == kReadGlobalIntegers) {
            // Integers and reals are listed by number with a prefix: integer number 5 becomes
            // "SGI5", and real number 5 becomes "SGR5".
            core::CSgis integers;
            store.GetSgis(integers);
            for (const auto& [number, value] : integers)
                AddRow(QStringLiteral("SGI%1").arg(number));
        } else {
            core::CSgrs reals;
            store.GetSgrs(reals);
            for (const auto& [number, value] : reals)
                AddRow(QStringLiteral("SGR%1").arg(number));
        }
    }
    m_document->SetCyclicPause(false);
    m_ok->setEnabled(true);
    return true;
}

void CZanVariableAvailableDlg::OnReload() {
    LoadVariables();
}

void CZanVariableAvailableDlg::CheckAll(bool checked) {
    // Every row, checked or not, is set to the same state.
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CZanVariableAvailableDlg::OnSelectAll() {
    CheckAll(true);
}

void CZanVariableAvailableDlg::OnClearAll() {
    CheckAll(false);
}

QStringList CZanVariableAvailableDlg::CheckedNames() const {
    QStringList names;
    // Only fully checked rows count, and names come in row order.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row)->checkState() == Qt::Checked)
            names << m_model->item(row)->text();
    }
    return names;
}

QStringList CZanVariableAvailableDlg::Names() const {
    // These are all listed names in row order, whether checked or not.
    QStringList names;
    for (int row = 0; row < m_model->rowCount(); ++row)
        names << m_model->item(row)->text();
    return names;
}

}  // namespace gui::zan::dlg
