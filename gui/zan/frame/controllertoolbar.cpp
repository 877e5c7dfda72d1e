/*
 * A toolbar bound to its frame that turns the frame's toolbar monitoring on when shown and off
 * when hidden, and colours the frame's automatic speed edit.
 */
#include "gui/zan/frame/controllertoolbar.h"

#include "gui/zan/frame/zantargetframe.h"
#include "gui/zan/widget/toolbarbuttons.h"

#include <QHideEvent>
#include <QShowEvent>

namespace gui::zan::frame {

CControllerToolBar::CControllerToolBar(const QString& title, CZanTargetFrame& frame)
    : QToolBar(title, &frame), m_frame(frame) {}

void CControllerToolBar::UpdateSpeedColour() {
    widget::CPLQToolBarEditBoxButton* edit = m_frame.AutoSpeedEdit();
    if (!edit)
        return;
    // Starting from the standard palette lets an unchanged speed go back to the default Base
    // colour.
    QPalette palette = edit->style()->standardPalette();
    if (!m_frame.IsAutoSpeedUnchanged())
        palette.setColor(QPalette::Base, kChangedColour);
    // setPalette is called only when the Base colour actually differs, so repeated updates do not
    // repaint the edit.
    if (edit->palette().color(QPalette::Base) != palette.color(QPalette::Base))
        edit->setPalette(palette);
}

void CControllerToolBar::showEvent(QShowEvent* event) {
    QToolBar::showEvent(event);
    // Spontaneous show and hide events come from the window system, such as minimizing, so only
    // explicit showing and hiding switches monitoring.
    if (!event->spontaneous())
        m_frame.EnableToolBarMonitor(true);
}

void CControllerToolBar::hideEvent(QHideEvent* event) {
    QToolBar::hideEvent(event);
    if (!event->spontaneous())
        m_frame.EnableToolBarMonitor(false);
}

}  // namespace gui::zan::frame
