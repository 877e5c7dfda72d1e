#pragma once

// The pane of one I/O kind: hosts the kind's bit form view, holds the
// kind's cyclic item from creation to destruction (its port mask starts at
// none; the view widens it to what it shows), drives the view from a 100 ms
// timer, reads the names the first time it is visible while connected, and
// for DI, DO, SI and SO carries a toolbar to show, save, reload and check
// the names. The save question comes when a pane with changed names is
// hidden or closed. A data-file controller's pane stays empty.

#include "gui/zan/frame/ionamepaneops.h"
#include "gui/zan/pane/zanformpane.h"

#include "grammex/grammex.h"

#include <QPointer>

#include <memory>
#include <vector>

namespace core {
class IFTargetDoc;
}
namespace gui::zan::view {
class CZanIOFormView;
}

namespace gui::zan::pane {

class CZanIOPane : public CZanFormPane, public frame::CIONamePaneOps {
    Q_OBJECT

public:
    static constexpr int kToolBarId = 300;
    static constexpr int kToggleNames = 32876;
    static constexpr int kSaveNames = 32877;
    static constexpr int kReloadNames = 32878;
    static constexpr int kNameCheck = 32982;
    static constexpr int kRefreshIntervalMs = 100;

    // `kind`: "DI", "DO", "MO", "LO", "TO", "SI" or "SO".
    CZanIOPane(const QString& kind, const QString& title, QWidget* parent);
    ~CZanIOPane() override;

    view::CZanIOFormView* FormView() const;
    bool IsReady() const { return m_ready; }
    bool IsTimerRunning() const { return m_timerId != 0; }
    // One tick of the pane's timer.
    void Tick();

    // The toolbar's commands.
    void ToggleNames();
    void SaveNames();
    void ReloadNames();
    void CheckNames();

    // CIONamePaneOps
    bool NamesLoaded() const override { return m_namesLoaded; }
    void GetIONameText(QString& names, QString& changedNames) const override;
    void ShowEntry(int index) override;

protected:
    void OnToolCommand(int command) override;
    void UpdateToolCommand(int command, QAction& action) override;
    void OnToolBarLookChanged() override;
    bool OnWindowMessage(platform::WindowMessage& message) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class PaneBusy;
    // Brings the toolbar's commands up to date with the busy flag.
    void UpdateToolBar();
    // Hands the name check's findings to the controller window's
    // syntax-check pane.
    void ShowFindings(const std::vector<GrammexResult>& findings, bool stopped);
    bool IsOnline() const;
    void StartTimer();
    bool HasOptionBoards() const;
    // The view reads the enabled option boards and their kinds; false when
    // the pane or its view went meanwhile.
    bool ReadOptionBoards(const QPointer<CZanIOPane>& self);

    QString m_kind;
    std::weak_ptr<core::IFTargetDoc> m_document;
    int m_timerId = 0;
    bool m_subscribed = false;
    bool m_namesShown = true;
    bool m_namesLoaded = false;
    bool m_ready = false;
    bool m_wasVisible = false;
    bool m_shownBefore = false;
    bool m_connected = true;
    bool m_busy = false;
};

}  // namespace gui::zan::pane
