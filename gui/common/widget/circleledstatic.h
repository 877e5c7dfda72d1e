#pragma once

// The round indicator lamp of the servo and origin dialogs: a sunken
// two-tone bezel around a sphere shaded from a fixed light at the upper
// left. The owner picks the colour and whether the lamp is lit, then calls
// update(); the lamp never talks to the controller. Nothing but the lamp is
// painted, so the parent's background shows in the corners.

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QWidget>

namespace gui::common::widget {

// The dim colour of a lit colour: each component halved, truncated.
QColor DimLampColor(const QColor& lit);

// Shades the sphere of `colour` into the pixels from (left, top) to
// (right, bottom), both ends included: a ray from an eye 800 units in front
// of the centre meets the sphere, and the reflection of the light
// (-60, -60, -100) adds a highlight capped at the colour's strongest
// component. Pixels the sphere misses, and those outside the image, stay.
void ShadeLampSphere(QImage& image, int left, int top, int right, int bottom, const QColor& colour);

// The lamp drawn over a transparent image of `size`: bezel and sphere in
// the top-left square of side min(width, height).
QImage RenderLamp(QSize size, const QColor& colour, const QPalette& palette);

class CCircleLEDStatic : public QWidget {
    Q_OBJECT
public:
    explicit CCircleLEDStatic(QWidget* parent = nullptr);

    // The lit colour (the dim one follows it); repaint with update().
    void SetColor(const QColor& lit);
    // Shows the lit colour or the dim one; repaint with update().
    void SetLit(bool lit);

    QColor LitColor() const { return m_lit; }
    QColor DimColor() const { return m_dim; }
    QColor ShownColor() const { return m_shownLit ? m_lit : m_dim; }
    QSize sizeHint() const override { return {18, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_lit{0, 255, 0};
    QColor m_dim = DimLampColor(m_lit);
    bool m_shownLit = true;
};

}  // namespace gui::common::widget
