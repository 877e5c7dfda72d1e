#pragma once

// The controller monitor pane: hosts the status view, refreshes it every
// 100 ms and, while the pane is visible, holds the cyclic items the view
// reads: emergency stop, motor power, return to origin (asked for all
// robots while held), serial output port 1 and the operating mode.

#include "gui/zan/pane/zanformpane.h"

#include <memory>

namespace core {
class IFTargetDoc;
}
namespace gui::zan::view {
class CZanMonitorFormView;
}

namespace gui::zan::pane {

class CZanMonitorPane : public CZanFormPane {
    Q_OBJECT

public:
    static constexpr int kEmergencyItem = 4;
    static constexpr int kMotorItem = 5;
    static constexpr int kOriginItem = 6;
    static constexpr int kSerialOutputItem = 24;
    static constexpr int kModeItem = 25;

    explicit CZanMonitorPane(const QString& title, QWidget* parent = nullptr);
    ~CZanMonitorPane() override;

    view::CZanMonitorFormView* FormView() const;
    bool IsSubscribed() const { return m_subscribed; }
    void Tick();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Subscribe(core::IFTargetDoc& document, bool subscribe);

    std::weak_ptr<core::IFTargetDoc> m_document;
    int m_timerId = 0;
    bool m_subscribed = false;
};

}  // namespace gui::zan::pane
