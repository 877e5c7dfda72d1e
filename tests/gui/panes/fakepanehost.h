#pragma once

// A controller window for pane and list tests: a main window that hands out
// a recording fake document and records the programs it is asked to open.

#include "gui/common/panel/panehost.h"
#include "tests/support/fakedocument.h"

#include <QMainWindow>

#include <utility>
#include <vector>

namespace testgui {

class FakePaneHost : public QMainWindow, public gui::common::panel::IFPaneHost {
public:
    FakePaneHost() : m_document(testsupport::FakeDocument::Create()) { resize(640, 480); }

    std::shared_ptr<core::IFTargetDoc> GetTargetDoc() const override { return m_document; }
    bool OpenProgramAtLine(const QString& programName, int line) override {
        opened.emplace_back(programName, line);
        return true;
    }

    const std::shared_ptr<testsupport::FakeDocument>& Document() const { return m_document; }

    std::vector<std::pair<QString, int>> opened;

private:
    std::shared_ptr<testsupport::FakeDocument> m_document;
};

}  // namespace testgui
