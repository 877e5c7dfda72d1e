#include "gui/zan/view/viewrequest.h"

#include "core/iftargetdoc.h"
#include "gui/common/panel/panehost.h"
#include "gui/common/resultmessage.h"

#include <QPointer>
#include <QWidget>

namespace gui::zan::view {

std::shared_ptr<core::IFTargetDoc> ViewDocument(const QObject* view) {
    common::panel::IFPaneHost* host = common::panel::FindPaneHost(view);
    return host ? host->GetTargetDoc() : nullptr;
}

rc::Result RunViewRequest(QWidget* view, std::uint32_t id,
                          const core::IFCommand::Arguments& arguments, QString* reply,
                          bool showFailure) {
    const auto document = ViewDocument(view);
    const auto command = core::CreateCommand(id);
    if (!document || !command)
        return rc::kError;
    command->arguments = arguments;
    QPointer<QWidget> alive(view);
    const rc::Result result = document->ExecuteCommand(command);
    if (reply)
        *reply = command->replyText;
    if (result != rc::kOk && showFailure && alive)
        common::ShowResultMessage(view, result);
    return result;
}

}  // namespace gui::zan::view
