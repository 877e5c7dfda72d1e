#pragma once

// The transfer dialogs with a fixed side: the backup or restore of one
// controller, the copy of a data file, and the transfer between two project
// items, one dropped on the other.

#include "gui/common/dlg/transfer/datatransfermenudlg.h"

namespace gui::common::dlg::transfer {

// "Controller Backup" with a fixed source, "Controller Restore" with a fixed
// destination; the controller's window may be open.
class CDataTransferTargetDlg : public CDataTransferMenuDlg {
    Q_OBJECT

public:
    CDataTransferTargetDlg(QWidget* parent, TransferProject project,
                           std::shared_ptr<core::IFTargetDoc> source,
                           std::shared_ptr<core::IFTargetDoc> destination);

protected:
    void OnInitDialog() override;

private:
    std::shared_ptr<core::IFTargetDoc> m_fixedSource;
    std::shared_ptr<core::IFTargetDoc> m_fixedDestination;
};

// The copy of a data file into another data file.
class CDataTransferTargetCopyDlg : public CDataTransferMenuDlg {
    Q_OBJECT

public:
    CDataTransferTargetCopyDlg(QWidget* parent, TransferProject project,
                               std::shared_ptr<core::IFTargetDoc> source);

protected:
    void OnInitDialog() override;

private:
    std::shared_ptr<core::IFTargetDoc> m_fixedSource;
};

// One project item dropped on another: both sides given, nothing to choose.
class CDataTransferDragAndDrapDlg : public CDataTransferDlg {
    Q_OBJECT

public:
    CDataTransferDragAndDrapDlg(QWidget* parent, TransferProject project,
                                const std::shared_ptr<core::IFTargetDoc>& source,
                                const std::shared_ptr<core::IFTargetDoc>& destination);

protected:
    void OnInitDialog() override;
};

}  // namespace gui::common::dlg::transfer
