#pragma once

// The view of a data window that shows one grid: it owns the grid model and
// its table, and supplies what every grid view shares: the print title, the
// questions before a read, a close or a discard, the clipboard commands
// under the wait dialog, the context menu (Cut, Copy, Paste), printing and
// print preview, and the data notices of its data window (0x8002 reads the
// table again, 0x8009 hands unsaved edits to the document before an export).
//
// The view reaches its controller through the data port of the controller
// window above it (IFDataHost::GetTargetDoc); a view shown outside one (tests, a
// stand-alone harness) is given its document with SetDocument.
//
// The generations' views read and write the controller (ReadTable,
// WriteData); the base reads nothing and writes nothing.

#include "gui/common/frame/dataviewops.h"
#include "gui/common/frame/toolbarfuncbase.h"
#include "gui/common/messagewindow.h"
#include "util/resultcodes.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace core {
class IFTargetDoc;
}

namespace gui::common::frame {
class IFDataHost;
}

namespace gui::common::grid {
class CCustomGridCtrl;
class GridTable;
}  // namespace gui::common::grid

namespace gui::common::view {

class CCustomGridView : public MessageWindow<QWidget>,
                        public frame::CGridViewOps,
                        public frame::CPrintViewOps,
                        public frame::CToolBarFuncBase {
    Q_OBJECT
public:
    // Takes the grid (reparented to the view).
    explicit CCustomGridView(grid::CCustomGridCtrl* grid, QWidget* parent = nullptr);
    ~CCustomGridView() override;

    grid::CCustomGridCtrl& Grid() const { return *m_grid; }
    grid::GridTable& Table() const { return *m_table; }

    // The data port of the controller window above the view, or null.
    frame::IFDataHost* ControllerWindow() const;
    // The controller window's document, else the one set.
    std::shared_ptr<core::IFTargetDoc> Document() const;
    // "<controller> - <window>": what the view's questions and prints are
    // about.
    QString Subject() const;
    // The title of the data window around the view (the view's own title
    // when it has one).
    QString DataWindowTitle() const;
    void SetDocument(std::shared_ptr<core::IFTargetDoc> document);
    // The owner of the view's boxes and wait dialog.
    QWidget* OwnerWindow();

    // Sets the print title "<controller> - <window caption>"; the
    // generations' views then read their table.
    virtual void OnInitialUpdate();
    void SetPrintTitle(const QString& title);

    // The application is closing (the project window was closed during a
    // command): a view does nothing more after its wait. The program
    // installs the test; without one the application never closes.
    static void SetApplicationClosingQuery(std::function<bool()> query);
    static bool IsApplicationClosing();
    // Closes the data window around the view (later, from the event loop).
    void CloseDataWindow();
    // The frame of every table read: nothing while busy; unless `force`,
    // asks before dropping edits; then runs `read` under the wait dialog
    // (`caption` its title) with the view busy. True when the read succeeded
    // and the view still stands. A failure is shown unless the user
    // cancelled the wait, and a forced read (the one opening the window)
    // that fails closes the window.
    bool RunTableRead(bool force, const QString& caption,
                      const std::function<rc::Result(core::IFTargetDoc&)>& read);

    // Reads the table again; without `force` the user may keep unsaved
    // edits first. True when the grid was filled.
    virtual bool ReadTable(bool /*force*/) { return true; }
    // Not busy and the grid has rows.
    virtual bool CanExecute() const;
    bool IsBusy() const { return m_busy; }
    // Ends editing and validates; asks whether to drop changes (OK/Cancel).
    bool ConfirmDiscard();
    // Ends editing and validates; No when nothing changed, else the answer
    // to the save question (Yes, No or Cancel).
    QMessageBox::StandardButton AskSaveBeforeClose();

    // Clipboard commands; Cut and Copy refuse several selection ranges.
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditClear();
    bool IsCutCopyEnabled() const;
    bool IsPasteEnabled() const;

    // Printing: the print dialog, the preview, or a device of the caller.
    bool IsPrintEnabled() const override;
    void OnFilePrint() override;
    void OnFilePrintDirect() override;
    void OnFilePrintPreview() override;
    bool PrintTo(QPagedPaintDevice& device) const;

    // CGridViewOps
    void EndEditing() override;
    bool IsModified() const override;
    QMessageBox::StandardButton QueryClose() override { return AskSaveBeforeClose(); }
    bool WriteData(bool /*force*/) override { return true; }
    void AskSaveChangesToFile() override;
    void ReadData(bool force) override { ReadTable(force); }

protected:
    // Sets and clears the busy flag.
    // Marks the view busy for a command that may pump messages; the mark
    // is cleared at the end unless the view went meanwhile.
    class BusyScope {
    public:
        explicit BusyScope(CCustomGridView& view) : m_view(&view) { view.m_busy = true; }
        ~BusyScope() {
            if (m_view)
                m_view->m_busy = false;
        }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        QPointer<CCustomGridView> m_view;
    };

    bool OnWindowMessage(platform::WindowMessage& message) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class Clip { kCut, kCopy, kPaste, kClear };
    // Undo, Redo, Cut, Copy, Paste and Print on their standard keys.
    void AddShortcuts();
    void RunClipboard(Clip operation);

    grid::CCustomGridCtrl* m_grid;
    grid::GridTable* m_table;
    std::shared_ptr<core::IFTargetDoc> m_document;
    bool m_busy = false;
};

}  // namespace gui::common::view
