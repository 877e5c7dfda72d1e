// The panes the controller-window base creates itself. Each creator makes
// its pane, captions it, docks it and keeps it in its slot.

#include "gui/common/frame/targetframe.h"
#include "gui/common/panel/breakpointpane.h"
#include "gui/common/panel/commlogpanel.h"
#include "gui/common/panel/currentpositionpane.h"
#include "gui/common/panel/diopane.h"
#include "gui/common/panel/findpane.h"
#include "gui/common/panel/findresultpane.h"
#include "gui/common/panel/functionselectorpane.h"
#include "gui/common/panel/jogpane.h"
#include "gui/common/panel/syntaxcheckpane.h"
#include "gui/common/panel/taskpane.h"
#include "util/logmng.h"

#include <QDockWidget>

namespace gui::common::frame {

namespace {

// String ids of the base panes' captions, also their object names.
namespace pane {
constexpr int kCommLog = 137;
constexpr int kDIO = 163;
constexpr int kJog = 129;
constexpr int kSyntaxCheck = 210;
constexpr int kTask = 155;
constexpr int kBreakpoint = 266;
constexpr int kFindResult = 691;
constexpr int kFind = 262;
constexpr int kFunctionSelector = 709;
constexpr int kCurrentPosition = 32792;
}  // namespace pane

// Where the find and function selector panes float before they are docked.
const QRect kFloatingRect(QPoint(200, 200), QPoint(550, 550));

}  // namespace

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
    addDockWidget(area, dock);
    m_panes[slot] = dock;
}

bool CTargetFrame::CreateCommLogPane() {
    AddPane(kCommLogPane, new panel::CCommLogPanel(tr("Communication Log"), this), pane::kCommLog,
            Qt::BottomDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateCurrentPositionPane() {
    AddPane(kCurrentPositionPane, new panel::CCurrentPositionPane(tr("Current Position"), this),
            pane::kCurrentPosition, Qt::BottomDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateDIOPane() {
    AddPane(kDIOPane, new panel::CDIOPane(tr("DIO"), this), pane::kDIO, Qt::BottomDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateJogPane() {
    AddPane(kJogPane, new panel::CJogPane(tr("Jog"), this), pane::kJog, Qt::RightDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateSyntaxCheckPane() {
    AddPane(kSyntaxCheckPane, new panel::CSyntaxCheckPane(tr("Syntax Check"), this),
            pane::kSyntaxCheck, Qt::BottomDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateTaskPane() {
    AddPane(kTaskPane, new panel::CTaskPane(tr("Task"), this), pane::kTask,
            Qt::BottomDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateBreakpointPane() {
    AddPane(kBreakpointPane, new panel::CBreakpointPane(tr("Breakpoint"), this), pane::kBreakpoint,
            Qt::BottomDockWidgetArea);
    return true;
}

bool CTargetFrame::CreateFindResultPane() {
    AddPane(kFindResultPane, new panel::CFindResultPane(tr("Find Result"), this), pane::kFindResult,
            Qt::BottomDockWidgetArea);
    return true;
}

QDockWidget* CTargetFrame::NewFindPane() {
    return new panel::CFindPane(tr("Find and Replace"), this);
}

QDockWidget* CTargetFrame::NewFunctionSelectorPane() {
    return new panel::CFunctionSelectorPane(tr("Function Selector"), this);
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
