#pragma once

// A newer-generation controller window for the live panes' tests: hands out
// a recording fake document, keeps the task errors as the real window does,
// and records the messages posted to it and the programs it opens.

#include "gui/common/messagewindow.h"
#include "gui/common/panel/panehost.h"
#include "gui/zan/pane/panehooks.h"
#include "tests/support/fakedocument.h"

#include <QMainWindow>

#include <array>
#include <utility>
#include <vector>

namespace testgui {

class FakeZanFrame : public gui::common::MessageWindow<QMainWindow>,
                     public gui::common::panel::IFPaneHost,
                     public gui::zan::pane::IFTaskErrorHost {
public:
    struct Posted {
        std::uint32_t message;
        platform::WPARAM wParam;
        platform::LPARAM lParam;
        bool operator==(const Posted&) const = default;
    };

    FakeZanFrame() : m_document(testsupport::FakeDocument::Create()) {
        m_lastErrors.fill(QStringLiteral("#INIT#"));
        resize(800, 600);
    }

    std::shared_ptr<core::IFTargetDoc> GetTargetDoc() const override { return m_document; }
    bool OpenProgramAtLine(const QString& programName, int line) override {
        opened.emplace_back(programName, line);
        return true;
    }

    bool IsTaskErrorReportEnabled() const override { return reportErrors; }
    void SetTaskErrorReportEnabled(bool enabled) override {
        reportErrors = enabled;
        reportSwitches.push_back(enabled);
    }
    QString LastTaskError(int task) const override { return m_lastErrors[task - 1]; }
    void SetLastTaskError(int task, const QString& code) override { m_lastErrors[task - 1] = code; }

    const std::shared_ptr<testsupport::FakeDocument>& Document() const { return m_document; }

    std::vector<std::pair<QString, int>> opened;
    std::vector<Posted> posted;
    std::vector<bool> reportSwitches;
    bool reportErrors = true;

protected:
    bool OnWindowMessage(platform::WindowMessage& message) override {
        posted.push_back({message.message(), message.wParam(), message.lParam()});
        // The real window records the new error and shows it.
        if (message.message() == 0x9005) {
            const auto code = static_cast<std::uint32_t>(message.lParam());
            m_lastErrors[message.wParam() - 1] =
                QStringLiteral("%1.%2").arg(code >> 16).arg(code & 0xFFFF);
        }
        message.setResult(0);
        return true;
    }

private:
    std::shared_ptr<testsupport::FakeDocument> m_document;
    std::array<QString, 16> m_lastErrors;
};

}  // namespace testgui
