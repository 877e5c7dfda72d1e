/*
 * Builds the project tree on construction, fills it from the project and lays it over the whole
 * view; document notices are routed by message id to the tree or its model, and tiling gathers the
 * model's controller windows and arranges the enabled ones.
 */
#include "gui/app/producerview.h"

#include "gui/common/messageids.h"
#include "gui/common/screenplacement.h"
#include "gui/common/tree/producertreectrl.h"
#include "gui/common/windowarrangement.h"
#include "util/logmng.h"

#include <QScreen>
#include <QTreeView>
#include <QVBoxLayout>

namespace gui::app {

CProducerView::CProducerView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    // Zero margins let the tree fill the view's whole area.
    layout->setContentsMargins(0, 0, 0, 0);
    CreateTreeCtrl();
    if (m_tree)
        layout->addWidget(m_tree);
    // The view has no context menu of its own; the tree brings its own.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QTreeView* CProducerView::Tree() const {
    return m_tree;
}

bool CProducerView::CreateTreeCtrl() {
    // A tree made earlier is destroyed before its replacement; on the first call m_tree is still
    // nullptr and the delete does nothing.
    delete m_tree;
    m_tree = new common::tree::CProducerTreeCtrl(this);
    m_tree->expandAll();
    m_tree->Operations().FillFromProject();
    return true;
}

platform::LRESULT CProducerView::OnTargetMessage(std::uint32_t message,
                                                 const std::shared_ptr<core::IFTargetDoc>& document,
                                                 platform::LPARAM lParam) {
    namespace msg = common::msg;
    // Unknown ids are ignored; the answer is 0 in every case.
    switch (message) {
        case msg::kTargetNotify:
            m_tree->OnTargetStateChanged(document.get());
            break;
        case msg::kTargetRenamed:
            m_tree->OnTargetRenamed(document.get());
            break;
        case msg::kTargetReconnected:
            m_tree->OnTargetReconnected(document.get());
            break;
        case msg::kPauseCyclic:
            // Any nonzero lParam is passed on as true.
            m_tree->Model().PauseCyclic(lParam != 0, document.get());
            break;
        default:
            break;
    }
    return 0;
}

void CProducerView::TileTargetWindows() {
    QList<QWidget*> windows;
    for (QWidget* window : m_tree->Model().CollectTargetWindows()) {
        if (window->isEnabled())
            windows << window;
    }
    const QScreen* screen = window()->screen();
    // With no enabled window or no screen, nothing is moved.
    if (windows.empty() || !screen)
        return;
    common::TileWindows(windows, screen->availableGeometry(), common::WindowFrame(window()));
}

}  // namespace gui::app
