/*
 * Builds and sizes the settings rows shared by the jog views inside a scroll area: a grid of unit,
 * Reload, speed and inching-distance controls on a widget placed within the scrolled page.
 * PlaceSettings needs BuildSettings to have run, since it uses the grid and the Set-distance
 * button created there. It returns that button's rectangle in page coordinates for laying buttons
 * out below, and FitContent then sizes the page.
 */
#include "gui/zan/view/jog/zanjogsettingsview.h"

#include "core/iftargetdoc.h"
#include "gui/common/widget/numberedits.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace gui::zan::view {

namespace {
const char* const kSpeedItems[] = {"1", "2", "5", "10", "20", "50", "100"};
}  // namespace

CZanJogSettingsView::CZanJogSettingsView(std::shared_ptr<core::IFTargetDoc> document,
                                         QWidget* parent)
    : QScrollArea(parent), m_document(std::move(document)) {
    setFrameShape(QFrame::NoFrame);
    // With widget resizing off, the page keeps the size FitContent gives it, so scroll bars appear
    // when the buttons need more room than the viewport.
    setWidgetResizable(false);
    m_content = new QWidget;
    // The settings widget sits on the page, so it scrolls together with the buttons.
    m_settings = new QWidget(m_content);
}

void CZanJogSettingsView::BuildSettings(const Ids& ids, bool withTool, QLineEdit* speedEdit) {
    auto* grid = new QGridLayout(m_settings);
    grid->setContentsMargins(7, 7, 7, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    m_unit = NamedControl(new QComboBox(m_settings), ids.unit);
    m_unit->addItems({tr("pulse"), QStringLiteral("mm")});
    if (withTool)
        m_unit->addItem(tr("tool"));
    m_reload = NamedControl(new QPushButton(tr("Reload"), m_settings), ids.reload);

    m_speed = NamedControl(new QComboBox(m_settings), ids.speed);
    m_speed->setEditable(true);
    // Typed speeds are not added to the list; the line edit passed in does the typing, and the
    // combo box takes ownership of it.
    m_speed->setInsertPolicy(QComboBox::NoInsert);
    m_speed->setLineEdit(speedEdit);
    for (const char* item : kSpeedItems)
        m_speed->addItem(QString::fromLatin1(item));
    // No item is selected, so the speed shows empty until a value is shown.
    m_speed->setCurrentIndex(-1);
    m_setSpeed = NamedControl(new QPushButton(tr("Set"), m_settings), ids.setSpeed);

    m_distance = NamedControl(new common::widget::CNumberEdit2(m_settings), ids.distance);
    m_distanceUnit = NamedControl(new QLabel(QStringLiteral("pls"), m_settings), ids.distanceUnit);
    m_setDistance = NamedControl(new QPushButton(tr("Set"), m_settings), ids.setDistance);

    grid->addWidget(new QLabel(tr("Unit:"), m_settings), 0, 0);
    grid->addWidget(m_unit, 0, 1);
    // Column 2 holds the units beside the values and column 3 the buttons; Reload shares row 0
    // with the unit.
    grid->addWidget(m_reload, 0, 3);
    grid->addWidget(new QLabel(tr("Speed:"), m_settings), 1, 0);
    grid->addWidget(m_speed, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), m_settings), 1, 2);
    grid->addWidget(m_setSpeed, 1, 3);
    grid->addWidget(new QLabel(tr("Inch Dist. :"), m_settings), 2, 0);
    grid->addWidget(m_distance, 2, 1);
    grid->addWidget(m_distanceUnit, 2, 2);
    grid->addWidget(m_setDistance, 2, 3);
    m_settings->adjustSize();
}

QRect CZanJogSettingsView::PlaceSettings() {
    m_settings->adjustSize();
    // Setting the layout's geometry places the children now, so the Set-distance button's geometry
    // is current rather than waiting for the next layout pass.
    m_settings->layout()->setGeometry(m_settings->rect());
    return m_setDistance->geometry().translated(m_settings->pos());
}

void CZanJogSettingsView::FitContent(QSize size) {
    const QSize client = viewport()->size();
    // The settings row is laid out by its own size: the page holds it whole
    // whatever the buttons' layout made of the scroll size.
    const QRect settings = m_settings->geometry();
    m_content->resize(std::max({size.width(), client.width(), settings.x() + settings.width()}),
                      std::max({size.height(), client.height(), settings.y() + settings.height()}));
}

QSize CZanJogSettingsView::sizeHint() const {
    // The width leaves room for the settings, a vertical scroll bar and both frame edges, so the
    // settings need no horizontal scrolling; the height is the scroll area's own.
    const int width =
        m_settings->sizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {width, QScrollArea::sizeHint().height()};
}

QSize CZanJogSettingsView::minimumSizeHint() const {
    const int width =
        m_settings->sizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
    return {width, QScrollArea::minimumSizeHint().height()};
}

}  // namespace gui::zan::view
