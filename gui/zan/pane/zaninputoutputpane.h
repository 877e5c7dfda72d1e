#pragma once

// The program console pane: hosts the console view, refreshes it every
// 100 ms and, while the pane is visible, holds the cyclic items of the
// programs' messages and input requests.

#include "gui/zan/pane/zanformpane.h"

#include <memory>

namespace core {
class IFTargetDoc;
}
namespace gui::zan::view {
class CZanInputOutputFormView;
}

namespace gui::zan::pane {

class CZanInputOutputPane : public CZanFormPane {
    Q_OBJECT

public:
    static constexpr int kMessageItem = 34;
    static constexpr int kInputItem = 35;

    explicit CZanInputOutputPane(const QString& title, QWidget* parent = nullptr);
    ~CZanInputOutputPane() override;

    view::CZanInputOutputFormView* FormView() const;
    bool IsSubscribed() const { return m_subscribed; }
    void Tick();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::weak_ptr<core::IFTargetDoc> m_document;
    int m_timerId = 0;
    bool m_subscribed = false;
};

}  // namespace gui::zan::pane
