#pragma once

// What the data windows and the controller window ask of the views inside
// the data windows, and of two of the panes. The grid views and the program edit view implement
// these; a data window holding any other widget treats it as a view without
// unsaved edits.

#include "platform/message.h"

#include <QMessageBox>

namespace gui::common::frame {

// A data grid view.
class CGridViewOps {
public:
    virtual ~CGridViewOps() = default;

    // Ends the grid's editing and validates its selection; every refresh
    // runs this first.
    virtual void EndEditing() = 0;
    // Rows carry change flags.
    virtual bool IsModified() const = 0;
    // Ends the editing, then: No when nothing changed, else the answer to
    // the save-changes question (Yes, No or Cancel).
    virtual QMessageBox::StandardButton QueryClose() = 0;
    // Writes the changed rows to the controller; false (the error shown)
    // when writing failed.
    virtual bool WriteData(bool force) = 0;
    // Offers, once per configuration reload, to save the data to a file.
    virtual void AskSaveChangesToFile() = 0;
    // Reads the view's data kind again; without `force` it asks first
    // whether to drop unsaved edits.
    virtual void ReadData(bool force) = 0;
    // The point view's "only points in use" switch.
    virtual bool ShowsOnlyPointsInUse() const { return false; }
    // The parameter view: unit columns of one axis changed.
    virtual void UpdateUnitColumns(platform::LPARAM /*axis*/) {}
};

// The program edit view.
class CEditViewOps {
public:
    virtual ~CEditViewOps() = default;

    // True when the window may close (the user kept or dropped the edits).
    virtual bool ConfirmDiscard() = 0;
    // Tab and font size of the application options.
    virtual void ApplyEditorOptions() = 0;
};

// A view that prints: the controller window's Print, Print direct and Print
// Preview run on the view of the last activated data window.
class CPrintViewOps {
public:
    virtual ~CPrintViewOps() = default;

    virtual bool IsPrintEnabled() const = 0;
    virtual void OnFilePrint() = 0;
    // The printer of the run, without the print dialog.
    virtual void OnFilePrintDirect() = 0;
    virtual void OnFilePrintPreview() = 0;
};

// The Find and Replace pane: its form follows the active data window.
class CFindPaneOps {
public:
    virtual ~CFindPaneOps() = default;

    // Mode 1 searches the points of a point view, mode 2 a program view,
    // mode 0 nothing.
    virtual void SetMode(int mode, QWidget* view) = 0;
    virtual void FitToContent() = 0;
};

// A pane that may keep the controller window open (unsaved name edits).
class CPaneCloseOps {
public:
    virtual ~CPaneCloseOps() = default;

    virtual bool CanClose() = 0;
};

}  // namespace gui::common::frame
