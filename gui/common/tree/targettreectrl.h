#pragma once

// The tree control of a controller window's window tree. It turns a
// double-click or "Open" on a node into the node's action on the controller
// window, shows the program context menu (menu 359), keeps the program edit
// windows it opened, and declares the program and data-window operations a
// generation implements; the base ones log "unsuported." and do nothing.
//
// The control owns its model. The controller window (its data host port)
// and its document are given at construction; the control reaches the
// window's panes and dialogs through the window's ports only.

#include "gui/common/frame/windowports.h"
#include "gui/common/tree/qvtreectrl.h"
#include "gui/common/tree/targettreemodel.h"

#include <QList>
#include <QPointer>

#include <memory>

class QMenu;

namespace core {
class IFTargetDoc;
}

namespace gui::common::tree {

namespace programcmd {
// The commands of menu 359, the program context menu.
constexpr int kOpen = 32922;
constexpr int kCopy = 32923;
constexpr int kRename = 32924;
constexpr int kDelete = 32925;
constexpr int kSetMain = 32926;
}  // namespace programcmd

class CTargetTreeCtrl : public CQvTreeCtrl {
    Q_OBJECT
public:
    CTargetTreeCtrl(frame::IFDataHost* window, std::shared_ptr<core::IFTargetDoc> document,
                    QWidget* parent = nullptr);
    ~CTargetTreeCtrl() override;

    TreeItemModel& Model() { return *m_model; }
    // The controller window, null once it is gone; its panes port, and the
    // window as the parent of the boxes the tree shows.
    frame::IFDataHost* ControllerWindow() const { return m_window.get(); }
    frame::IFWindowPanes* WindowPanes() const;
    QWidget* Window() const;
    const std::shared_ptr<core::IFTargetDoc>& Document() const { return m_document; }

    // The node icons of the image list.
    void BuildImageList();
    // Menu 359 with its five commands, each carrying its id as data.
    static void BuildProgramMenu(QMenu& menu);
    // Runs a context menu in place of its modal loop (tests).
    void SetMenuRunner(std::function<void(QMenu&, const QPoint&)> runner) {
        m_menuRunner = std::move(runner);
    }

    bool IsItemValid(TreeItem* item) override;
    bool OpenItem(TreeItem* item) override;
    bool ShowContextMenu(const QPoint& globalPos) override;
    // Runs a command of menu 359 on the selected node.
    void RunProgramCommand(int command);

    // The node whose window is `window`, from `start` (the root when null).
    TreeItem* FindItemByWindow(const frame::CTargetChildFrame* window,
                               TreeItem* start = nullptr) const;
    // A window closed: its node forgets it (false, logged, when none knew
    // it), and the program-windows list drops it.
    virtual bool OnWindowClosed(frame::CTargetChildFrame* window);
    virtual void AddProgramNode(const QString& name, frame::CTargetChildFrame* window);
    virtual bool OpenProgramEditor(TreeItem* item);
    virtual bool OpenProgramAtLine(const QString& program, int line);
    virtual bool IsItemWindowOpen(const QString& text);
    virtual bool ExpandProgramList(TreeItem* item);
    virtual bool ReloadProgramList() { return false; }
    virtual bool CopyProgram(TreeItem* item);
    virtual bool DeleteProgram(TreeItem* item);
    virtual bool SetMainProgram(TreeItem* item);
    virtual bool OpenPointView(TreeItem* item);
    void ShowPoint(int point);
    virtual bool NewProgram();
    virtual bool OpenParameterView(TreeItem* item);
    virtual bool OpenOptEnableView(TreeItem* item);
    virtual bool OpenAcoView(TreeItem* item);
    virtual bool OpenClbView(TreeItem* item);
    virtual bool OpenGepView(TreeItem* item);
    virtual bool OpenShiftView(TreeItem* item);
    virtual bool OpenHandView(TreeItem* item);
    virtual bool OpenPalletView(TreeItem* item);

    // Asks every program window the tree opened to close; false at the first
    // that stays open.
    bool CloseOpenWindows();
    const QList<QPointer<frame::CTargetChildFrame>>& ProgramWindows() const {
        return m_programWindows;
    }

protected:
    // Label editing: whether the node's label may be edited (the base
    // allows it), and the edited text (the base drops it).
    virtual bool BeginLabelEdit(TreeItem* item);
    virtual void EndLabelEdit(TreeItem* item, const QString& text);
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Enter on the chosen node opens it, as a double-click does.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Shows an action node's pane on the window.
    void ShowPane(int pane) const;

    int m_newProgramCounter = 1;
    bool m_openGuard = false;
    QString m_oldName;
    QList<QPointer<frame::CTargetChildFrame>> m_programWindows;

private:
    bool OpenAction(int code);
    bool OpenDialog(int code);
    bool OpenView(TreeItem* item, int code);

    frame::PortPointer<frame::IFDataHost> m_window;
    std::shared_ptr<core::IFTargetDoc> m_document;
    TreeItemModel* m_model;
    std::function<void(QMenu&, const QPoint&)> m_menuRunner;
};

// "unsuported.": a generation's tree does not implement an operation.
bool LogUnsupported();

}  // namespace gui::common::tree
