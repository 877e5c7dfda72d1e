#pragma once

// The modal dialog that runs one data transfer: a source and a destination,
// each a project controller or a data file, and the tree of what the source
// holds. Only one exists in the whole program; the openers use its
// subclasses, which preset the two sides.
//
// It closes only through its buttons, and only OK transfers: Return and
// Escape close nothing and press no button, wherever the focus is.
//
// The dialog pauses the cyclic monitoring of every controller with an open
// window for its whole life, so that no query runs beside the transfer.

#include "gui/common/dlg/command/cyclicpause.h"
#include "gui/common/dlg/qvdialog.h"
#include "gui/common/dlg/transfer/transferproject.h"
#include "util/resultcodes.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace core {
class IFTargetDoc;
}

namespace gui::common::dlg {
class CommandWaitDlg;
}

namespace gui::common::dlg::transfer {

class CDataTransferTree;

class CDataTransferDlg : public CQvDialog {
    Q_OBJECT

public:
    // What DoModal returns when another transfer dialog is already open.
    static constexpr int kAlreadyOpen = 3;

    struct Controls {
        QRadioButton* sourceController;
        QRadioButton* sourceFile;
        QComboBox* sourceCombo;
        QLineEdit* sourcePath;
        QPushButton* sourceBrowse;
        QPushButton* connect;
        CDataTransferTree* tree;
        QPushButton* allCheck;
        QPushButton* allUncheck;
        QCheckBox* skipUndefined;
        QRadioButton* destinationController;
        QRadioButton* destinationFile;
        QComboBox* destinationCombo;
        QLineEdit* destinationPath;
        QPushButton* destinationBrowse;
        QPushButton* ok;
        QPushButton* cancel;
    };

    CDataTransferDlg(QWidget* parent, TransferProject project);
    ~CDataTransferDlg() override;

    // The open transfer dialog, or null.
    static CDataTransferDlg* Registered();

    // Runs the dialog when it is the registered one; otherwise brings the
    // registered one to the front and returns kAlreadyOpen.
    int DoModal();
    // Sets the dialog up once; DoModal does it before it runs.
    void InitDialog();

    const Controls& Widgets() const { return m_ui; }
    const std::shared_ptr<core::IFTargetDoc>& Source() const { return m_source; }
    const std::shared_ptr<core::IFTargetDoc>& Destination() const { return m_destination; }

    // Choose a side. A controller whose window is open is refused (the side
    // stays empty), so is a data file the transfer cannot write.
    void SetSource(const std::shared_ptr<core::IFTargetDoc>& document);
    void SetDestination(const std::shared_ptr<core::IFTargetDoc>& document);

    // Lists what the source holds; a controller only once it is connected.
    void RebuildTree();

    // The document's open controller window, or null.
    QWidget* FindTargetFrame(const core::IFTargetDoc* document) const;
    bool HasTargetFrame(const core::IFTargetDoc* document) const {
        return FindTargetFrame(document) != nullptr;
    }

protected:
    virtual void OnInitDialog();
    virtual void OnConnect();
    virtual void OnAllCheck();
    virtual void OnAllUncheck();
    // The transfer.
    virtual void OnOK();
    virtual void OnCancel();

    void reject() override { OnCancel(); }
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // Enables OK exactly when both sides are chosen and an item is checked;
    // queued, as everything that changes one of them asks for it.
    void PostUpdateOkButton();
    void OnUpdateOkButton();
    // All Check and All Uncheck act only on a listed source.
    void EnableCheckButtons();

    // A fixed side, taken without the rules of SetSource and SetDestination.
    void AssignSource(std::shared_ptr<core::IFTargetDoc> document);
    void AssignDestination(std::shared_ptr<core::IFTargetDoc> document);

    const TransferProject& Project() const { return m_project; }
    // The last OK moved every piece of data.
    bool Transferred() const { return m_transferred; }
    // OK's transfer connects or runs now.
    bool TransferRunning() const { return m_okRunning; }

private:
    void BuildControls();
    // OK's click: OnOK, once at a time, with OK greyed while it runs.
    void RunOK();
    // Connects a document behind the "Connecting..." box; its result.
    int ConnectShowingProgress(core::IFTargetDoc& document);
    // The selection, the read and the write of a transfer; its result.
    rc::Result MoveData(CommandWaitDlg* wait);
    void ReportResult(rc::Result result);

    TransferProject m_project;
    CyclicPause m_pause;
    Controls m_ui{};
    std::shared_ptr<core::IFTargetDoc> m_source;
    bool m_sourceConnected = false;
    std::shared_ptr<core::IFTargetDoc> m_destination;
    bool m_initialised = false;
    bool m_updatePosted = false;
    bool m_transferred = false;
    bool m_okRunning = false;
};

}  // namespace gui::common::dlg::transfer
