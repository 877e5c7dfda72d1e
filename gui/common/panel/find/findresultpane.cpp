/*
 * Answers find requests sent to the find-result pane. OnWindowMessage unwraps the FindRequest
 * pointer. HandleFindRequest holds the target document while it passes the request to one of four
 * virtual search methods. A result of 0 raises a "Not Found" box, which the user can silence under
 * the "Find" key.
 */
#include "gui/common/panel/find/findresultpane.h"

#include "gui/common/dlg/messageboxcheck.h"
#include "gui/common/list/findresultlistctrl.h"

#include <QLabel>

namespace gui::common::panel {

namespace {

// The key under which "Not Found" may be silenced.
constexpr char kFindKey[] = "Find";

}  // namespace

CFindResultPane::CFindResultPane(const QString& title, QWidget* parent)
    : CQvnDockablePane(title, parent), m_list(new list::CFindResultListCtrl) {
    // The header takes the list's font, and SetPaneContent places it together with the list;
    // SetHeader then shows an empty text and a total of 0.
    m_header = NewHeaderLine(m_list->font());
    m_list->SetControlId(1);
    m_list->SetOwner(this);

    SetPaneContent(m_list, m_header);
    SetHeader(QString(), 0);
}

int CFindResultPane::Find(const QString&, int, int) {
    return 0;
}
int CFindResultPane::FindAll(const QString&, int, int) {
    return 0;
}
int CFindResultPane::Replace(const QString&, const QString&, int, int) {
    return 0;
}
int CFindResultPane::ReplaceAll(const QString&, const QString&, int, int) {
    return 0;
}

void CFindResultPane::SetHeader(const QString& findText, int total) {
    m_header->setText(tr("Find Text:%1, Total:%2").arg(findText).arg(total));
}

QString CFindResultPane::HeaderText() const {
    return m_header->text();
}

bool CFindResultPane::OnWindowMessage(platform::WindowMessage& message) {
    if (message.message() != msg::kFindRequest)
        return CQvnDockablePane::OnWindowMessage(message);
    // A null request gets no search and no box, but is still answered with 0 and counted as
    // handled.
    if (const auto* request = reinterpret_cast<const FindRequest*>(message.lParam()))
        HandleFindRequest(*request);
    message.setResult(0);
    return true;
}

int CFindResultPane::HandleFindRequest(const FindRequest& request) {
    // The document stays alive for the whole search, which may pump.
    m_document = GetTargetDoc();
    int found = 0;
    switch (request.kind) {
        case FindRequest::kFind:
            found = Find(request.findText, request.scope, request.options);
            break;
        case FindRequest::kFindAll:
            found = FindAll(request.findText, request.scope, request.options);
            break;
        case FindRequest::kReplace:
            found = Replace(request.findText, request.replaceText, request.scope, request.options);
            break;
        case FindRequest::kReplaceAll:
            found =
                ReplaceAll(request.findText, request.replaceText, request.scope, request.options);
            break;
        // An unknown kind leaves `found` at 0 and so also shows "Not Found".
        default:
            break;
    }
    // After the reset, RequestDocument is null outside a request.
    m_document.reset();
    // Only exactly 0 shows the box; a negative result returns silently.
    if (found == 0) {
        dlg::MessageBoxCheck(this, tr("Find and Replace"),
                             tr("Not Found: %1").arg(request.findText),
                             dlg::GetMessageCheckValueName(QLatin1String(kFindKey)),
                             QMessageBox::Ok, QMessageBox::Ok);
    }
    return found;
}

}  // namespace gui::common::panel
