#pragma once

// The SIW or SOW pane: hosts the serial-word view of its kind, holds the
// kind's cyclic item from creation to destruction (its word mask starts at
// none; the view widens it to the words on screen) and drives the view from
// a 100 ms timer.

#include "gui/zan/pane/zanformpane.h"

#include <memory>

namespace core {
class IFTargetDoc;
}
namespace gui::zan::view {
class CZanSIOWFormView;
}

namespace gui::zan::pane {

class CZanSIOWPane : public CZanFormPane {
    Q_OBJECT

public:
    // `kind`: "SIW" or "SOW".
    CZanSIOWPane(const QString& kind, const QString& title, QWidget* parent = nullptr);
    ~CZanSIOWPane() override;

    view::CZanSIOWFormView* FormView() const;
    void Tick();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    std::weak_ptr<core::IFTargetDoc> m_document;
    int m_timerId = 0;
};

}  // namespace gui::zan::pane
