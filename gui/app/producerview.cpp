#include "gui/app/producerview.h"

#include "util/logmng.h"

#include <QTreeWidget>
#include <QVBoxLayout>

namespace gui::app {

CProducerView::CProducerView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    CreateTreeCtrl();
    if (m_tree)
        layout->addWidget(m_tree);
    // The view has no context menu of its own; the tree brings its own.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

bool CProducerView::CreateTreeCtrl() {
    delete m_tree;
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("ProjectTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_tree->setUpdatesEnabled(false);

    auto* root = new QTreeWidgetItem(m_tree, {tr("Target Tree")});
    auto* controller = new QTreeWidgetItem(root, {tr("Controller")});
    new QTreeWidgetItem(controller, {tr("Connect New Controller")});
    auto* file = new QTreeWidgetItem(root, {tr("File")});
    new QTreeWidgetItem(file, {tr("New File")});
    new QTreeWidgetItem(file, {tr("Open File")});
    controller->setExpanded(true);
    file->setExpanded(true);
    root->setExpanded(true);

    m_tree->setUpdatesEnabled(true);
    return true;
}

platform::LRESULT CProducerView::OnTargetMessage(
    std::uint32_t /*message*/, const std::shared_ptr<core::IFTargetDoc>& /*document*/,
    platform::LPARAM /*lParam*/) {
    // The tree lists no controllers yet, so there is no item to refresh.
    return 0;
}

bool CProducerView::OnTargetWindowClosed(QObject* /*window*/) {
    // No controller window is opened from this tree yet.
    util::CLogMng::Write('E', "unexpected.");
    return false;
}

}  // namespace gui::app
