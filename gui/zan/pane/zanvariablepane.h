#pragma once

// The newer generation's variable pane: the robot program's named
// variables and global integers and reals, read once when first shown,
// reloaded, edited and written back ("Set"), chosen in the available-
// variables dialog, or polled while on screen with Auto Update. The rules
// live in VariableRows; the pane runs the reads and writes and keeps the
// list in step with the rows.

#include "gui/common/panel/live/variablepane.h"
#include "gui/zan/pane/variablerows.h"
#include "util/resultcodes.h"

#include <memory>

namespace core {
class IFTargetDoc;
}

namespace gui::zan::pane {

class CZanVariablePane : public common::panel::CVariablePane {
    Q_OBJECT

public:
    explicit CZanVariablePane(const QString& title, QWidget* parent = nullptr);
    ~CZanVariablePane() override;

    int UpdateContents() override;
    void LoadVariables();
    void Reload();
    void SetValues();
    // Polls rows `first` to `last` and takes their values.
    void RefreshRows(int first, int last);
    void SetAutoUpdate(bool on);
    bool IsAutoUpdate() const { return m_autoUpdate; }
    bool IsLoaded() const { return m_loaded; }
    // The listed names, for the available-variables dialog.
    QStringList Names() const;

protected:
    void OnToolCommand(int command) override;
    void UpdateToolCommand(int command, QAction& action) override;
    bool OnWindowMessage(platform::WindowMessage& message) override;

private:
    // Runs the three reads with the monitor paused; the first failure is
    // shown and ends them.
    rc::Result ReadAll();
    VariableStoreCopy StoreCopy() const;
    void PullFromList();
    void PushToList();
    void ShowAvailable();
    // The first and last rows on screen.
    std::pair<int, int> RowsOnScreen() const;

    std::weak_ptr<core::IFTargetDoc> m_document;
    VariableRows m_rows;
    bool m_autoUpdate = false;
    bool m_reloading = false;
    bool m_loaded = false;
    bool m_busy = false;
};

}  // namespace gui::zan::pane
