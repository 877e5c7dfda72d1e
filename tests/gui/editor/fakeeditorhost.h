#pragma once

// A breakpoint pane and an editor host for the program editor's tests: the
// pane keeps its rows as plain records with the rules of the controller
// window's pane, and sends the breakpoint command (0x100B) through the
// host's document when a row in state 1 is added or removed with sending.

#include "gui/common/edit/ifpgmedithost.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace core {
class IFTargetDoc;
}

namespace testgui {

class FakeBreakpointPane : public gui::common::edit::IFBreakpointPane {
public:
    static constexpr std::uint32_t kBreakpointCommand = 0x100B;

    struct Row {
        int state = 1;
        QString number;
        QString name;
        QString line;
        int data = 0;
        bool operator==(const Row&) const = default;
    };

    explicit FakeBreakpointPane(std::shared_ptr<core::IFTargetDoc> document = nullptr)
        : m_document(std::move(document)) {}

    std::vector<Row> rows;
    // Runs after each command the pane sent (to close the editor meanwhile).
    std::function<void()> afterCommand;

    int RowCount() const override { return int(rows.size()); }
    bool CanAddBreakpoint(int mode, const QString& programName) const override;
    bool AddBreakpoint(int state, const QString& programNumber, const QString& programName,
                       const QString& lineText) override;
    bool RemoveBreakpoint(const QString& programName, const QString& lineText, bool send) override;
    int FindRow(const QString& programName, const QString& lineText, int stateMask,
                bool forward) const override;
    int FindRowByData(const QString& programName, const QString& text) const override;
    int GetRowState(int row) const override;
    void SetRowState(int row, int state) override { rows.at(size_t(row)).state = state; }
    void SetRowLineText(int row, const QString& lineText) override {
        rows.at(size_t(row)).line = lineText;
    }
    void SetRowProgramNumber(int row, const QString& number) override {
        rows.at(size_t(row)).number = number;
    }
    int GetRowData(int row) const override { return rows.at(size_t(row)).data; }
    void SetRowData(int row, int data) override { rows.at(size_t(row)).data = data; }
    void DeleteRow(int row) override { rows.erase(rows.begin() + row); }

private:
    bool Send(const QString& type, const QString& name, const QString& line);

    std::shared_ptr<core::IFTargetDoc> m_document;
};

class FakeEditorHost : public gui::common::edit::IFPgmEditHost {
public:
    std::shared_ptr<core::IFTargetDoc> document;
    int number = 3;
    QString name = QStringLiteral("MAIN");
    bool showingCommon = false;
    gui::common::edit::IFBreakpointPane* pane = nullptr;

    std::shared_ptr<core::IFTargetDoc> TargetDoc() const override { return document; }
    int ProgramNumber() const override { return number; }
    QString ProgramName() const override { return name; }
    bool IsShowingCommon() const override { return showingCommon; }
    gui::common::edit::IFBreakpointPane* BreakpointPane() const override { return pane; }
};

}  // namespace testgui
