#pragma once

// A program view for the find and function selector tests: the program
// edit control with its program's number and name, the text in line feeds.

#include "gui/common/edit/ifpgmedithost.h"
#include "gui/common/edit/qvnpgmeditctrl.h"
#include "gui/common/frame/dataviewops.h"
#include "gui/common/tree/targettreeservices.h"

#include <QVBoxLayout>
#include <QWidget>

namespace testgui {

// A program view: the edit control with the program's number and name.
class StubProgramView : public QWidget,
                        public gui::common::edit::IFPgmEditHost,
                        public gui::common::tree::CProgramViewOps,
                        public gui::common::frame::CEditViewOps {
public:
    StubProgramView(int number, QString name, const QString& text)
        : m_number(number),
          m_name(std::move(name)),
          m_control(new gui::common::edit::CQvnPgmEditCtrl(this, this)) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(m_control);
        // The view keeps line feeds only, as the editor does.
        m_control->SetProgramText(QString(text).replace("\r\n", "\n"));
    }
    gui::common::edit::CQvnPgmEditCtrl* Control() const { return m_control; }

    std::shared_ptr<core::IFTargetDoc> TargetDoc() const override { return {}; }
    int ProgramNumber() const override { return m_number; }
    QString ProgramName() const override { return m_name; }
    bool IsShowingCommon() const override { return false; }
    gui::common::edit::IFBreakpointPane* BreakpointPane() const override { return nullptr; }
    void GoToLine(int line) override { m_control->GoToLine(line - 1); }
    bool ConfirmDiscard() override { return true; }
    void ApplyEditorOptions() override {}

private:
    int m_number;
    QString m_name;
    gui::common::edit::CQvnPgmEditCtrl* m_control;
};

}  // namespace testgui
