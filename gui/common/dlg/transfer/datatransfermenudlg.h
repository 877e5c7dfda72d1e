#pragma once

// The transfer dialog whose sides the user chooses: a project controller
// from a list, or a data file browsed or typed (taken with Return, or on
// leaving the field by Tab or a click; Return takes the path only, and the
// dialog stays open for the choice of what to move). The backup, restore
// and copy dialogs preset it.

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
    // A typed path confirmed (Return, or leaving the field).
    void OnTypedPath(bool source);
    void OnLeavePath(bool source);
    // The file side's field holds a path other than its file document's.
    bool HasTypedPath(bool source) const;
    void RestorePath(bool source);

    std::vector<std::shared_ptr<core::IFTargetDoc>> m_controllers;
    std::shared_ptr<core::IFTargetDoc> m_sourceFileDoc;
    std::shared_ptr<core::IFTargetDoc> m_destinationFileDoc;
    bool m_takingPath = false;
    // The typed path last declined on each side (source, destination): the
    // user has had the word on it, so leaving the field does not ask again.
    QString m_declinedPath[2];
};

}  // namespace gui::common::dlg::transfer
