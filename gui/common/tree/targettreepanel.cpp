/*
 * Builds and serves the window tree pane of a controller window. RebuildTree gathers facts from
 * the document's connection info and the window's vision checks. It hands them to a builder from
 * the virtual NewBuilder, then expands the open-program node. The window-tree requests pass
 * straight through to the tree control, and the pane filters the tree's key presses itself.
 */
#include "gui/common/tree/targettreepanel.h"

#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/frame/windowtreecaptions.h"
#include "gui/common/tree/targettreectrl.h"
#include "util/logmng.h"

#include <QKeyEvent>
#include <QStyle>

#include <algorithm>

namespace gui::common::tree {

// Installing the filter on the tree lets eventFilter see the tree's key presses before the tree
// handles them; 200 by 200 is only the starting size.
CTargetTreePanel::CTargetTreePanel(frame::IFDataHost* window,
                                   std::shared_ptr<core::IFTargetDoc> document,
                                   CTargetTreeCtrl* tree)
    : CQvnDockablePane(tr("Window Tree"), frame::WindowOf(window)),
      m_document(std::move(document)),
      m_tree(tree) {
    setObjectName(QStringLiteral("WindowTreePane"));
    SetPaneContent(m_tree);
    m_tree->installEventFilter(this);
    SetInitialSize(QSize(200, 200));
}

CTargetTreePanel::~CTargetTreePanel() = default;

// A floating pane adds a dock frame on both sides; for example, names needing 180 pixels with a
// 4-pixel frame give a floating width of at least 188, and 180 when docked.
QSize CTargetTreePanel::sizeHint() const {
    QSize hint = CQvnDockablePane::sizeHint();
    const int frame =
        isFloating() ? 2 * style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, this) : 0;
    hint.setWidth(std::max(hint.width(), m_tree->NamesWidth() + frame));
    return hint;
}

// A missing window is logged and costs only the vision facts. A missing document returns default
// facts with connection kind 0 and no extension, so the base builder adds no category under the
// root.
TargetTreeFacts CTargetTreePanel::CollectFacts() const {
    TargetTreeFacts facts;
    const frame::IFDataHost* window = m_tree->ControllerWindow();
    if (!window)
        util::LogUnexpected();
    if (!m_document) {
        util::LogUnexpected();
        return facts;
    }
    if (const auto info = m_document->ConnectionInfo()) {
        facts.name = info->Get(core::conninfo::kName);
        facts.extension = info->Get(core::conninfo::kFileExtension);
    }
    if (facts.name.isEmpty())
        util::LogUnexpected();
    facts.connectionKind = m_document->ConnectionKind();
    if (window) {
        // -1 stands for vision of any category; each of these that the window reports available is
        // recorded.
        for (int category : {-1, 9, 10}) {
            if (window->IsVisionAvailable(category))
                facts.vision.insert(category);
        }
    }
    return facts;
}

std::unique_ptr<CTargetTreeBuilder> CTargetTreePanel::NewBuilder(TargetTreeFacts facts) const {
    return std::make_unique<CTargetTreeBuilder>(m_tree->Model(), std::move(facts));
}

// The image list is built first so new rows have icons. The builder lives only for this call, so
// the open-program node is looked up afterwards by its caption.
void CTargetTreePanel::RebuildTree() {
    m_tree->BuildImageList();
    NewBuilder(CollectFacts())->RebuildTree();
    m_tree->ExpandProgramList(FindByCaption(m_tree->Model(), frame::caption::kOpenProgram));
}

bool CTargetTreePanel::OnChildFrameClosed(frame::CTargetChildFrame* child) {
    return m_tree->OnWindowClosed(child);
}

bool CTargetTreePanel::OpenNodeByCaption(const QString& caption) {
    TreeItem* item = FindTreeItemByText(m_tree->Model(), caption);
    if (!item)
        return false;
    m_tree->OpenItem(item);
    return true;
}

// Null when no node has this caption, when the first match is not a view node, or when its window
// is gone, since the QPointer reads null once the window is destroyed.
frame::CTargetChildFrame* CTargetTreePanel::NodeWindowByCaption(const QString& caption) const {
    const CTLPView* view = ViewData(FindTreeItemByText(m_tree->Model(), caption));
    return view ? view->window.data() : nullptr;
}

// The flag is ignored; only the program and the line reach the tree.
void CTargetTreePanel::OpenProgramAtLine(const QString& program, int line, int /*flag*/) {
    m_tree->OpenProgramAtLine(program, line);
}

void CTargetTreePanel::ShowPoint(int point) {
    m_tree->ShowPoint(point);
}

void CTargetTreePanel::AddProgramNode(const QString& program, frame::CTargetChildFrame* editor) {
    m_tree->AddProgramNode(program, editor);
}

// Escape is consumed so the tree never acts on it, and F2 starts label editing on the selected
// node; all other events go to the base pane.
bool CTargetTreePanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape)
            return true;
        if (key == Qt::Key_F2) {
            m_tree->EditLabel(m_tree->SelectedItem());
            return true;
        }
    }
    return CQvnDockablePane::eventFilter(watched, event);
}

}  // namespace gui::common::tree
