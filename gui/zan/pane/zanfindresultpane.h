#pragma once

// The newer generation's find-result pane: carries out the find form's
// requests over the robot programs of its controller window, in the active
// program editor, in every open one, or in every program of the controller
// (reading the ones no editor shows). Find and Replace act on one match and
// bring it into view; Replace All edits every match; Find All lists every
// line with a match.
//
// Find All searches on a worker thread of its own. The user-interface
// thread hands it copies of the program texts and never waits for it but to
// join a run it has cancelled; the worker never waits for the user-
// interface thread: it posts each program's rows (one row per line) and
// its total, tagged with its run's generation, so that rows of a run that
// was cancelled or replaced are dropped on arrival.

#include "gui/common/dlg/command/commandwaitdlg.h"
#include "gui/common/panel/find/findresultpane.h"
#include "gui/common/panel/find/findtextsearch.h"
#include "gui/common/tree/targettreeservices.h"

#include <QPointer>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

class QMdiSubWindow;

namespace gui::common::edit {
class CQvnPgmEditCtrl;
}
namespace gui::common::frame {
class IFDataHost;
}

namespace gui::zan::pane {

class CZanFindResultPane : public common::panel::CFindResultPane,
                           public common::tree::CFindResultOps {
    Q_OBJECT

public:
    explicit CZanFindResultPane(const QString& title, QWidget* parent = nullptr);
    ~CZanFindResultPane() override;

    int Find(const QString& findText, int scope, int options) override;
    int FindAll(const QString& findText, int scope, int options) override;
    int Replace(const QString& findText, const QString& replaceText, int scope,
                int options) override;
    int ReplaceAll(const QString& findText, const QString& replaceText, int scope,
                   int options) override;

    // common::tree::CFindResultOps
    void MarkProgramListOutOfDate() override { SetScanFlag(true); }

    // A Find All search runs (its wait dialog is up).
    bool IsSearching() const;
    common::dlg::CommandWaitDlg* WaitDialog() const { return m_wait; }
    int RowCount() const;

protected:
    // The worker's rows and total arrive here.
    bool event(QEvent* event) override;

private:
    // An open program editor.
    struct Editor {
        QMdiSubWindow* window;
        common::edit::CQvnPgmEditCtrl* control;
        int number;
        QString name;
    };
    // How the scan of the programs without an editor ended.
    enum class Scan { kNone, kFound, kCancelled };

    common::frame::IFDataHost* Frame() const;
    std::shared_ptr<core::IFTargetDoc> Document() const;
    // The open program editors: the active window first (when it is one),
    // then the others from the top of the z-order.
    std::vector<Editor> Editors(bool* activeFirst = nullptr) const;
    // Reads each program that no editor shows, in directory order, each
    // under the wait dialog, and hands it to `each` (true: stop there). A
    // program that cannot be read is skipped; Cancel ends the scan.
    Scan ReadClosedPrograms(
        const std::function<bool(const QString& name, int number, const QString& text)>& each);
    // Reads the programs as above and opens each that holds the text at its
    // first line, handing its editor to `onOpened` (true: stop there).
    Scan OpenProgramsHolding(const QString& findText, int options,
                             const std::function<bool(const Editor&)>& onOpened);
    // Opens the program at its first line; its editor once it is open.
    std::optional<Editor> OpenEditor(const QString& name);
    void Activate(QMdiSubWindow* window);

    void StopSearch();
    void OnRows(int generation, const std::vector<common::panel::FindResultRow>& rows);
    void OnSearchDone(int generation, const QString& findText, int total);

    QPointer<common::dlg::CommandWaitDlg> m_wait;
    std::thread m_worker;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    int m_generation = 0;
};

}  // namespace gui::zan::pane
