#pragma once

// The data windows of a controller window: MDI children of its central
// area, each holding a small main window of its own (toolbars, status bar
// and the data view). A data window tells its controller window when it
// closes (0x9000); it refuses to close while its view keeps edits the user
// wants, passes data notices on to its view, and follows the text-label
// setting of the toolbars.
//
// The nine data windows differ in their toolbars and close rules:
//   CTargetAcoFrame, CTargetClbFrame, CTargetGepFrame  common grid rule
//   CTargetHandFrame, CTargetPalletFrame, CTargetShiftFrame  common grid
//       rule, a toolbar with the wizard button
//   CTargetPrmFrame      grid rule; refreshes on every configuration notice
//   CTargetPntGridFrame  grid rule, stores the point view's setting
//   CTargetPgmEditFrame  asks the program edit view; two toolbars and a
//                        status bar

#include "gui/common/messagewindow.h"

#include <QMdiSubWindow>
#include <QPointer>

#include <initializer_list>

class QLabel;
class QMainWindow;
class QMdiArea;
class QToolBar;

namespace gui::common::frame {

class CTargetFrame;
class CGridViewOps;
class IFDataHost;

// A toolbar button: its command id and text (0: a separator).
struct ToolBarButton {
    int id;
    const char* text;
};

class CTargetChildFrame : public MessageWindow<QMdiSubWindow> {
    Q_OBJECT
public:
    // `owner` is the controller window whose central area will hold it.
    explicit CTargetChildFrame(IFDataHost* owner);
    ~CTargetChildFrame() override;

    // Builds the bars; false when the window cannot be made.
    bool Create();
    // The data view; the window owns it.
    void SetView(QWidget* view);
    QWidget* ActiveView() const;
    CTargetFrame* Owner() const;
    QMainWindow* Inner() const { return m_inner; }
    // The toolbar action of a command id, or null; the view wires and
    // enables the buttons it handles.
    QAction* ToolBarAction(int id) const;
    const QList<QToolBar*>& ToolBars() const { return m_toolBars; }
    // Asks about the edits the window holds unsaved (Yes writes them, No
    // keeps them unsaved); false when the user cancelled. The close asks
    // it, and so does the session's request to save.
    virtual bool CanClose();

protected:
    virtual bool CreateToolBar() { return true; }
    // Creates a toolbar of the given buttons at the top of the window.
    QToolBar* AddToolBar(int controlId, const QString& title,
                         std::initializer_list<ToolBarButton> buttons);
    void ApplyTextLabels();
    CGridViewOps* GridView() const;
    // The common grid rule: ask the grid view, write on Yes.
    bool CanCloseGrid();
    // 0x800E for the common grid windows: reread a modified grid.
    void RereadModifiedGrid();
    // The messages of a grid window that rereads only a modified grid.
    bool OnRereadMessage(platform::WindowMessage& message);

    bool OnWindowMessage(platform::WindowMessage& message) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<CTargetFrame> m_owner;
    QMainWindow* m_inner;
    QList<QToolBar*> m_toolBars;
};

class CTargetAcoFrame : public CTargetChildFrame {
    Q_OBJECT
public:
    using CTargetChildFrame::CTargetChildFrame;

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;
};

class CTargetClbFrame : public CTargetAcoFrame {
    Q_OBJECT
public:
    using CTargetAcoFrame::CTargetAcoFrame;
};

class CTargetGepFrame : public CTargetAcoFrame {
    Q_OBJECT
public:
    using CTargetAcoFrame::CTargetAcoFrame;
};

// The hand, pallet and shift windows: the wizard buttons open the
// controller window's wizards while the controller is connected.
class CTargetHandFrame : public CTargetAcoFrame {
    Q_OBJECT
public:
    using CTargetAcoFrame::CTargetAcoFrame;

protected:
    bool CreateToolBar() override;
};

class CTargetPalletFrame : public CTargetAcoFrame {
    Q_OBJECT
public:
    using CTargetAcoFrame::CTargetAcoFrame;

protected:
    bool CreateToolBar() override;
};

class CTargetShiftFrame : public CTargetAcoFrame {
    Q_OBJECT
public:
    using CTargetAcoFrame::CTargetAcoFrame;

protected:
    bool CreateToolBar() override;
};

class CTargetPrmFrame : public CTargetChildFrame {
    Q_OBJECT
public:
    using CTargetChildFrame::CTargetChildFrame;

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override;
};

class CTargetPntGridFrame : public CTargetChildFrame {
    Q_OBJECT
public:
    using CTargetChildFrame::CTargetChildFrame;

    // Stores the view's "only points in use" switch in the controller's
    // settings.
    void SavePointViewSetting();

protected:
    bool CreateToolBar() override;
    bool CanClose() override;
    bool OnWindowMessage(platform::WindowMessage& message) override;
};

class CTargetPgmEditFrame : public CTargetChildFrame {
    Q_OBJECT
public:
    using CTargetChildFrame::CTargetChildFrame;

    // Mode 1 shows the SEQ CMPL button, any other mode hides it.
    void ShowSeqCmplButton(int mode);
    // The two panes of the status bar.
    void SetTaskText(const QString& ecd);
    void SetCaretText(int line, int column);

protected:
    bool CreateToolBar() override;
    bool CanClose() override;

private:
    QToolBar* m_mainBar = nullptr;
    QLabel* m_taskText = nullptr;
    QLabel* m_caretText = nullptr;
};

// The answer of a data window to a message: close() for kCloseRequest, else
// the message sent to it.
constexpr std::uint32_t kCloseRequest = 0x0010;

// Sends the message to every data window of `area` of the class `kind` (or
// derived from it), in window order. With `stopRule` the walk stops at the
// first refusal of a close request or at the first non-zero answer to any
// other message; returns false when it stopped.
bool BroadcastToChildFrames(QMdiArea& area, const QMetaObject& kind, std::uint32_t message,
                            platform::WPARAM wParam, platform::LPARAM lParam, bool stopRule);

}  // namespace gui::common::frame
