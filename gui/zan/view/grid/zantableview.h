#pragma once

// The newer generation's views of the six fixed tables. ZanTableView reads
// its table when it opens and on Reload, writes the changed entries back,
// fills the grid from a collection, and offers the data window's toolbar
// functions. ViewTraits give the grid, the collection, the wait caption and
// the two conversions:
//   using Grid, Collection;
//   Caption()                       the wait dialog's caption
//   Fill(grid, collection)          texts of each element into the grid
//   Element(grid, record)           the element of a changed, non-empty entry
//   kReadBackAfterWrite             read the table again after a write
//
// Reading and writing run through the document under the wait dialog,
// which keeps window messages flowing: the view and its owner are held
// weakly across the wait and tested afterwards.

#include "core/iftargetdoc.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/frame/windowports.h"
#include "gui/common/grid/gridtable.h"
#include "gui/common/resultmessage.h"
#include "gui/common/view/customgridview.h"
#include "platform/waitcursor.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

namespace gui::zan::view {

// Texts and the closing test shared by the table views.
struct ZanTableViewTexts {
    Q_DECLARE_TR_FUNCTIONS(ZanTableView)
public:
    static QString PleaseWait() { return tr("Please wait..."); }
};

template <class ViewTraits>
class ZanTableView : public common::view::CCustomGridView {
public:
    using TableGrid = typename ViewTraits::Grid;
    using Collection = typename ViewTraits::Collection;

    explicit ZanTableView(QWidget* parent = nullptr) : CCustomGridView(new TableGrid, parent) {}

    TableGrid& Model() const { return static_cast<TableGrid&>(Grid()); }

    void OnInitialUpdate() override {
        CCustomGridView::OnInitialUpdate();
        ReadTable(true);
    }

    bool ReadTable(bool force) override {
        Collection collection;
        const bool read =
            RunTableRead(force, ViewTraits::Caption(), [&](core::IFTargetDoc& document) {
                Model().ClearUndoHistory();
                QString reply;
                return document.ReadData(collection, &reply);
            });
        if (read)
            FillGrid(collection);
        return read;
    }

    bool WriteData(bool saveAs) override {
        QPointer<QWidget> self(this);
        const bool written = WriteRows(saveAs);
        if constexpr (ViewTraits::kReadBackAfterWrite) {
            // The entries as the controller now holds them; nothing is
            // marked changed, so the read asks nothing.
            if (written && !saveAs && self)
                ReadTable(false);
        }
        return written;
    }

    // Replaces the grid's content by the collection's elements; the read
    // table is the new baseline.
    void FillGrid(const Collection& collection) {
        TableGrid& grid = Model();
        grid.ClearBaseline();
        grid.ClearTable();
        ViewTraits::Fill(grid, collection);
        grid.SaveBaseline();
        grid.ClearRowFlags();
        grid.RefreshAll();
    }

    // The toolbar functions of the data window.
    void OnUpdateReload(QAction& action) override { action.setEnabled(!Busy()); }
    void OnReload() override { ReadTable(false); }
    void OnUpdateSave(QAction& action) override { action.setEnabled(!Busy() && IsModified()); }
    void OnSave() override { WriteData(false); }
    void OnUpdateUndo(QAction& action) override {
        action.setEnabled(!IsBusy() && Model().CanUndo());
    }
    void OnUndo() override {
        if (!IsBusy())
            Model().Undo();
    }
    void OnUpdateRedo(QAction& action) override {
        action.setEnabled(!IsBusy() && Model().CanRedo());
    }
    void OnRedo() override {
        if (!IsBusy())
            Model().Redo();
    }
    void OnUpdateCut(QAction& action) override { action.setEnabled(IsCutCopyEnabled()); }
    void OnCut() override { OnEditCut(); }
    void OnUpdateCopy(QAction& action) override { action.setEnabled(IsCutCopyEnabled()); }
    void OnCopy() override { OnEditCopy(); }
    void OnUpdatePaste(QAction& action) override { action.setEnabled(IsPasteEnabled()); }
    void OnPaste() override { OnEditPaste(); }

private:
    bool Busy() const { return IsBusy() || Model().IsBusy(); }

    // Writes the changed entries; an entry whose cells are all empty is
    // written as erased. Without `saveAs` the written table becomes the
    // baseline; with it the document only stores the entries and the grid
    // stays marked changed.
    bool WriteRows(bool saveAs) {
        if (IsBusy())
            return false;
        platform::WaitCursor cursor;
        BusyScope busy(*this);
        EndEditing();
        const common::frame::PortPointer<common::frame::IFDataHost> window(ControllerWindow());
        if (window && !window->SaveDataFileAs())
            return false;
        const std::shared_ptr<core::IFTargetDoc> document = Document();
        if (!document)
            return false;
        TableGrid& grid = Model();
        Collection collection;
        for (int record = 0; record < grid.RecordCount(); ++record) {
            if (!grid.IsRecordFlagged(record))
                continue;
            auto element = grid.IsRecordEmpty(record) ? typename Collection::mapped_type()
                                                      : ViewTraits::Element(grid, record);
            element.number = record;
            element.deleted = grid.IsRecordEmpty(record);
            collection.Add(element);
        }
        if (collection.empty())
            return true;

        QPointer<QWidget> self(this);
        QPointer<QWidget> owner(OwnerWindow());
        rc::Result result = rc::kOk;
        {
            common::CommandWaitScope wait(owner, document, ZanTableViewTexts::PleaseWait(),
                                          ViewTraits::Caption());
            QString reply;
            result = document->WriteData(collection, &reply, saveAs);
        }
        if (!self)
            return false;
        if (result != rc::kOk) {
            common::ShowResultMessage(owner, result, *document, QString());
            return false;
        }
        if (!saveAs) {
            grid.ClearRowFlags();
            grid.SaveBaseline();
            grid.RefreshAll();
        }
        return true;
    }
};

}  // namespace gui::zan::view
