// The panes the controller-window base creates itself. Each creator makes
// its pane, captions it, docks it and keeps it in its slot.

#include "gui/common/frame/paneids.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/panel/commlogpanel.h"
#include "gui/common/panel/find/findpane.h"
#include "gui/common/panel/find/findresultpane.h"
#include "gui/common/panel/functionselector/functionselectorformview.h"
#include "gui/common/panel/live/breakpointpane.h"
#include "gui/common/panel/live/currentpositionpane.h"
#include "gui/common/panel/live/diopane.h"
#include "gui/common/panel/live/jogpane.h"
#include "gui/common/panel/live/taskpane.h"
#include "gui/common/panel/syntaxcheckpane.h"
#include "gui/common/view/findformview.h"
#include "util/logmng.h"

#include <QAction>
#include <QDockWidget>

namespace gui::common::frame {

namespace {

// Where the find and function selector panes float before they are docked.
const QRect kFloatingRect(QPoint(200, 200), QPoint(550, 550));

// The contents of a pane until its own class fills it: empty, of the
// pane's initial size.
class EmptyPane : public QWidget {
public:
    EmptyPane(QWidget* parent, QSize size) : QWidget(parent), m_size(size) {}
    QSize sizeHint() const override { return m_size; }

private:
    QSize m_size;
};

constexpr QSize kSmallPane(100, 100);
constexpr QSize kLargePane(350, 350);
constexpr QSize kLogPane(200, 200);

// A pane of its class at its initial size.
template <typename PaneClass>
PaneClass* MakePane(const QString& caption, QWidget* frame, QSize size = kSmallPane) {
    auto* pane = new PaneClass(caption, frame);
    pane->SetInitialSize(size);
    return pane;
}

QDockWidget* NewPane(const QString& caption, QSize size) {
    auto* dock = new QDockWidget(caption);
    dock->setWidget(new EmptyPane(dock, size));
    return dock;
}

}  // namespace

QDockWidget* CTargetFrame::NewCaptionedPane(const QString& caption) {
    return NewPane(caption, kLogPane);
}

void CTargetFrame::AddPane(Pane slot, QDockWidget* dock, int id, Qt::DockWidgetArea area) {
    if (m_panes[slot]) {
        util::LogUnexpected();
        delete m_panes[slot].data();
    }
    dock->setParent(this);
    dock->setObjectName(QStringLiteral("Pane%1").arg(id));
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    // A pane shown from the window's list of panes (the menu of its tool
    // bars and pane titles) comes to the front of its tab group, as one
    // shown from the window tree does.
    connect(dock->toggleViewAction(), &QAction::triggered, dock, [dock](bool shown) {
        if (shown)
            dock->raise();
    });
    addDockWidget(area, dock);
    // The dock area opens at the pane's initial size.
    const QSize size = dock->widget() ? dock->widget()->sizeHint() : QSize();
    if (size.isValid()) {
        const bool beside = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
        resizeDocks({dock}, {beside ? size.width() : size.height()},
                    beside ? Qt::Horizontal : Qt::Vertical);
    }
    m_panes[slot] = dock;
}

bool CTargetFrame::CreateCommLogPane() {
    AddPane(kCommLogPane, MakePane<panel::CCommLogPanel>(tr("Communication Log"), this, kLogPane),
            pane::kCommLog, Qt::BottomDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateCurrentPositionPane() {
    AddPane(kCurrentPositionPane,
            MakePane<panel::CCurrentPositionPane>(tr("Current Position"), this),
            pane::kCurrentPosition, Qt::BottomDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateDIOPane() {
    AddPane(kDIOPane, MakePane<panel::CDIOPane>(tr("DIO"), this), pane::kDIO,
            Qt::BottomDockWidgetArea);
    m_panes[kDIOPane]->hide();
    return true;
}

bool CTargetFrame::CreateJogPane() {
    AddPane(kJogPane, MakePane<panel::CJogPane>(tr("Jog"), this), pane::kJog,
            Qt::RightDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateSyntaxCheckPane() {
    AddPane(kSyntaxCheckPane, MakePane<panel::CSyntaxCheckPane>(tr("Syntax Check"), this),
            pane::kSyntaxCheck, Qt::BottomDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateTaskPane() {
    AddPane(kTaskPane, MakePane<panel::CTaskPane>(tr("Task"), this), pane::kTask,
            Qt::BottomDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateBreakpointPane() {
    AddPane(kBreakpointPane, MakePane<panel::CBreakpointPane>(tr("Breakpoint"), this),
            pane::kBreakpoint, Qt::BottomDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateFindResultPane() {
    AddPane(kFindResultPane, MakePane<panel::CFindResultPane>(tr("Find Result"), this),
            pane::kFindResult, Qt::BottomDockWidgetArea);
    return true;
}

QDockWidget* CTargetFrame::NewFindPane() {
    auto* pane = MakePane<panel::CFindPane>(tr("Find and Replace"), this, kLargePane);
    pane->SetForm(new view::CFindFormView);
    return pane;
}

QDockWidget* CTargetFrame::NewFunctionSelectorPane() {
    auto* pane = MakePane<panel::CFunctionSelectorPane>(tr("Function Selector"), this, kLargePane);
    pane->SetForm(new panel::CFunctionSelectorFormView);
    return pane;
}

namespace {

// The find and function selector panes join the jog pane as tabs, or the
// right edge without one; both start hidden.
void PlaceBesideJog(QMainWindow& frame, QDockWidget* pane, QDockWidget* jog) {
    pane->setFloating(true);
    pane->setGeometry(kFloatingRect);
    if (jog) {
        frame.tabifyDockWidget(jog, pane);
    } else {
        pane->setFloating(false);
        frame.addDockWidget(Qt::RightDockWidgetArea, pane);
    }
    pane->hide();
}

}  // namespace

bool CTargetFrame::CreateFindPane() {
    QDockWidget* find = NewFindPane();
    if (!find)
        return false;
    AddPane(kFindPane, find, pane::kFind, Qt::RightDockWidgetArea);
    PlaceBesideJog(*this, find, m_panes[kJogPane]);
    return true;
}

bool CTargetFrame::CreateFunctionSelectorPane() {
    QDockWidget* selector = NewFunctionSelectorPane();
    if (!selector)
        return false;
    AddPane(kFunctionSelectorPane, selector, pane::kFunctionSelector, Qt::RightDockWidgetArea);
    PlaceBesideJog(*this, selector, m_panes[kJogPane]);
    return true;
}

}  // namespace gui::common::frame
