// The controller window's services for its views and panes: export of the
// loaded data, the first save of a new data file, the window tree's
// forwarding operations and the single-instance operation dialogs.

#include "core/conn/datafilekind.h"
#include "core/conn/ifconnectioninfo.h"
#include "core/iftargetdoc.h"
#include "gui/common/commandwaitscope.h"
#include "gui/common/frame/datafilefilter.h"
#include "gui/common/frame/dataviewops.h"
#include "gui/common/frame/dialogfactories.h"
#include "gui/common/frame/framemessages.h"
#include "gui/common/frame/targetchildframe.h"
#include "gui/common/frame/targetframe.h"
#include "gui/common/frame/windowtreeops.h"
#include "gui/common/messageids.h"
#include "gui/common/uiservices.h"
#include "util/paths.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QMdiArea>

namespace gui::common::frame {

namespace {

namespace key = core::conninfo;

QString WaitText() {
    return QCoreApplication::translate("CTargetFrame", "Please wait...");
}

QString SaveFileName(QWidget* owner, const DataFileFilter& filter, const QString& initialName) {
    return Ui().GetSaveFileName(owner, QString(), initialName, ToDialogFilter(filter.filter),
                                UiServices::Extension::kUnlessNameEnds);
}

// A failure text with the system's reason on a second line when the
// export's file could not be written: the reason of the failed write, else
// why the path cannot be written at all.
QString WithUnwritableReason(QString text, const QString& path, rc::Result result,
                             const core::IFTargetDoc& document) {
    const QString reason = result == rc::kDatafileSaveFailed ? document.LastFileError()
                                                             : util::UnwritablePathText(path);
    if (!reason.isEmpty())
        text += u'\n' + reason;
    return text;
}

}  // namespace

void CTargetFrame::StoreChildrenForExport() {
    BroadcastToChildFrames(*m_mdiArea, CTargetChildFrame::staticMetaObject, msg::kStoreForExport, 0,
                           0, false);
}

rc::Result CTargetFrame::ExportOnline(const QString& path, bool readFirst) {
    const std::shared_ptr<core::IFTargetDoc> document = m_document;
    if (readFirst) {
        const rc::Result result =
            ReadDataKind(static_cast<unsigned>(core::ParseDataKind(QFileInfo(path).suffix())));
        if (result != rc::kOk)
            return result;
    }
    StoreChildrenForExport();
    return document->ExportDataFile(path);
}

rc::Result CTargetFrame::ExportOffline(const QString& path) {
    const std::shared_ptr<core::IFTargetDoc> document = m_document;
    StoreChildrenForExport();
    // The document stays bound to its own file: the export is a copy.
    const auto own = document->GetConnectionInfo();
    auto target = document->GetConnectionInfo();
    rc::Result result = target->Set(key::kFilePath, path);
    if (result == rc::kOk)
        result = document->SetConnectionInfo(target);
    if (result == rc::kOk)
        result = document->SaveFile();
    document->SetConnectionInfo(own);
    if (!own->Get(key::kFilePath).isEmpty())
        document->LoadFile();
    return result;
}

void CTargetFrame::OnFileExport() {
    const std::shared_ptr<core::IFTargetDoc> document = m_document;
    const bool online = IsOnline();
    if (online && !document->IsConnected() &&
        Message(this, tr("The loaded data only will be exported. Continue?"),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) != QMessageBox::Yes)
        return;
    const DataFileFilter filter = ExportFilter(
        online, online ? QString() : document->ConnectionInfo()->Get(key::kFileExtension));
    if (filter.filter.isEmpty())
        return;
    const QString path = SaveFileName(nullptr, filter, QString());
    if (path.isEmpty())
        return;
    QPointer<CTargetFrame> self(this);
    rc::Result result = rc::kOk;
    {
        CommandWaitScope wait(this, document, WaitText(), QString());
        const int kind = document->ConnectionKind();
        if (kind == core::kConnectionSerial || kind == core::kConnectionEthernet)
            result = ExportOnline(path, document->IsConnected());
        else if (kind == core::kConnectionFile)
            result = ExportOffline(path);
    }
    QWidget* parent = self ? self.data() : nullptr;
    if (result != rc::kOk)
        Message(parent, WithUnwritableReason(tr("Failed."), path, result, *document),
                QMessageBox::Ok, QMessageBox::Warning);
    else
        Message(parent, tr("Completed."), QMessageBox::Ok, QMessageBox::Information);
}

void CTargetFrame::ExportAllData() {
    if (m_askedBeforeRead)
        return;
    const std::shared_ptr<core::IFTargetDoc> document = m_document;
    const DataFileFilter filter = AllDataFilter();
    QPointer<CTargetFrame> self(this);
    for (;;) {
        const QString path = SaveFileName(this, filter, QString());
        if (!self)
            return;
        if (path.isEmpty()) {
            if (Message(
                    this, tr("Data has been changed.\nChanges will be discarded but Are you sure?"),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::Question) == QMessageBox::Yes)
                return;
            continue;
        }
        rc::Result result;
        {
            CommandWaitScope wait(this, document, WaitText(), QString());
            result = ExportOnline(path, true);
            if (result != rc::kOk && self)
                Message(this, WithUnwritableReason(tr("Failed."), path, result, *document),
                        QMessageBox::Ok, QMessageBox::Warning);
        }
        return;
    }
}

bool CTargetFrame::SaveDataFileAs() {
    const std::shared_ptr<core::IFTargetDoc> document = m_document;
    const int kind = document->ConnectionKind();
    if (kind == core::kConnectionSerial || kind == core::kConnectionEthernet)
        return true;
    if (kind != core::kConnectionFile)
        return false;
    auto info = document->GetConnectionInfo();
    if (!info->Get(key::kFilePath).isEmpty())
        return true;
    const DataFileFilter filter = SaveAsFilter(info->Get(key::kFileExtension));
    const QString path = SaveFileName(this, filter, info->Get(key::kName));
    if (path.isEmpty())
        return false;
    if (info->Set(key::kFilePath, path) != rc::kOk)
        return false;
    const rc::Result result = document->SetConnectionInfo(info);
    platform::PostMessage(m_projectWindow, common::msg::kTargetRenamed,
                          reinterpret_cast<platform::WPARAM>(document.get()), 0);
    return result == rc::kOk;
}

void CTargetFrame::AddProgramToTree(const QString& program, CTargetChildFrame* editor) {
    if (CWindowTreeOps* tree = WindowTree())
        tree->AddProgramNode(program, editor);
}

void CTargetFrame::OpenProgramAtLine(const QString& program, int line, int flag) {
    if (CWindowTreeOps* tree = WindowTree())
        tree->OpenProgramAtLine(program, line, flag);
}

bool CTargetFrame::OpenProgramAtLine(const QString& program, int line) {
    CWindowTreeOps* tree = WindowTree();
    if (!tree)
        return false;
    tree->OpenProgramAtLine(program, line, 0);
    return true;
}

void CTargetFrame::ShowPoint(int point) {
    if (CWindowTreeOps* tree = WindowTree())
        tree->ShowPoint(point);
}

void CTargetFrame::ShowJogPane() {
    QDockWidget* jog = m_panes[kJogPane];
    if (!jog)
        return;
    jog->show();
    jog->raise();
    platform::PostMessage(jog, msg::kJogPaneShown, 0, 0);
}

void CTargetFrame::ShowSyntaxCheckPane() {
    if (QDockWidget* pane = m_panes[kSyntaxCheckPane]) {
        pane->show();
        pane->raise();
    }
}

void CTargetFrame::OpenSingleDialog(Dialog slot, QWidget* owner) {
    QPointer<QWidget>& dialog = m_dialogs[slot];
    if (dialog) {
        dialog->raise();
        dialog->activateWindow();
        return;
    }
    const auto& factory =
        slot == kServoDialog ? DialogFactories().servo : DialogFactories().pointTrace;
    if (!factory)
        return;
    dialog = factory(*this, owner ? owner : this);
}

void CTargetFrame::OpenServoDialog(QWidget* owner) {
    OpenSingleDialog(kServoDialog, owner);
    if (QWidget* dialog = m_dialogs[kServoDialog]; dialog && !dialog->isVisible())
        dialog->show();
}

void CTargetFrame::OpenPointTrace(QWidget* owner, const std::function<void(QWidget&)>& prepareNew,
                                  const std::function<void(QWidget&)>& prepareOpen) {
    const bool existed = m_dialogs[kPointTraceDialog] != nullptr;
    if (existed && prepareOpen)
        prepareOpen(*m_dialogs[kPointTraceDialog]);
    OpenSingleDialog(kPointTraceDialog, owner);
    QWidget* dialog = m_dialogs[kPointTraceDialog];
    if (existed || !dialog)
        return;
    if (prepareNew)
        prepareNew(*dialog);
    dialog->show();
}

void CTargetFrame::OpenPointTraceDialog(QWidget* owner) {
    OpenPointTrace(owner, {}, {});
}

void CTargetFrame::OpenPointTraceForPoint(QWidget* owner, int point) {
    auto set = [point](QWidget& dialog) {
        if (auto* trace = dynamic_cast<CPointTraceOps*>(&dialog))
            trace->SetPointNumber(point);
    };
    OpenPointTrace(owner, set, set);
}

void CTargetFrame::OpenPointTraceForPosition(QWidget* owner, int robot, int unit,
                                             const double (&axes)[6], const double (&extra)[3]) {
    auto set = [&](QWidget& dialog) {
        if (auto* trace = dynamic_cast<CPointTraceOps*>(&dialog))
            trace->SetPosition(robot, unit, axes, extra);
    };
    OpenPointTrace(owner, set, set);
}

void CTargetFrame::ApplyEditorOptions() {
    for (QMdiSubWindow* child : m_mdiArea->subWindowList(QMdiArea::ActivationHistoryOrder)) {
        auto* editor = qobject_cast<CTargetPgmEditFrame*>(child);
        if (!editor)
            continue;
        if (auto* view = dynamic_cast<CEditViewOps*>(editor->ActiveView()))
            view->ApplyEditorOptions();
    }
}

}  // namespace gui::common::frame
