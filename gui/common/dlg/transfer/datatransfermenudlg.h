#pragma once

// The transfer dialog whose sides the user chooses: a project controller
// from a list, or a data file browsed or typed. A typed path is taken with
// Return only, and Return takes the path only: the dialog stays open for the
// choice of what to move. Leaving a field puts its side's file path back, so
// OK moves what the dialog shows. The backup, restore and copy dialogs
// preset it.

#include "gui/common/dlg/transfer/datatransferdlg.h"

#include <vector>

class QComboBox;

namespace gui::common::dlg::transfer {

class CDataTransferMenuDlg : public CDataTransferDlg {
    Q_OBJECT

public:
    enum Kind { kController = 0, kFile = 1 };

    CDataTransferMenuDlg(QWidget* parent, TransferProject project);

    // The controllers offered on both sides, in project order; added before
    // the dialog runs.
    void AddController(std::shared_ptr<core::IFTargetDoc> document) {
        m_controllers.push_back(std::move(document));
    }

    const std::shared_ptr<core::IFTargetDoc>& SourceFileDoc() const { return m_sourceFileDoc; }
    const std::shared_ptr<core::IFTargetDoc>& DestinationFileDoc() const {
        return m_destinationFileDoc;
    }

    // The document of a data file: the project's own when it has one (not
    // while its window is open), else a new one; empty, after saying why,
    // for a file the transfer does not handle.
    std::shared_ptr<core::IFTargetDoc> MakeFileDocument(const QString& path);

protected:
    void OnInitDialog() override;
    void OnOK() override;

    virtual void UpdateSource();
    virtual void UpdateDestination();
    virtual void OnSelchangeSourceController();
    virtual void OnSelchangeDestinationController();
    virtual void OnSourceKind();
    virtual void OnDestinationKind();
    virtual void OnBrowseSource();
    virtual void OnBrowseDestination();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // A controller's entry: its name, with "(Connected)" while its window is
    // open; the list stays sorted by text.
    void AddControllerToCombo(QComboBox& combo, const core::IFTargetDoc& document);
    static std::shared_ptr<core::IFTargetDoc> ComboSelectedDoc(const QComboBox& combo);
    // The radio buttons show the kinds.
    void ShowKinds();

    void SetSourceFileDoc(std::shared_ptr<core::IFTargetDoc> document) {
        m_sourceFileDoc = std::move(document);
    }

    const std::vector<std::shared_ptr<core::IFTargetDoc>>& Controllers() const {
        return m_controllers;
    }

    int m_sourceKind = kController;
    int m_destinationKind = kController;

private:
    // A typed path confirmed with Return.
    void OnTypedPath(bool source);
    // The field shows the path of its side's file document, or nothing.
    void ShowFilePath(bool source);

    std::vector<std::shared_ptr<core::IFTargetDoc>> m_controllers;
    std::shared_ptr<core::IFTargetDoc> m_sourceFileDoc;
    std::shared_ptr<core::IFTargetDoc> m_destinationFileDoc;
};

}  // namespace gui::common::dlg::transfer
