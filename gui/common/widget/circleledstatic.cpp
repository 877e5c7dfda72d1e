/*
 * Draws the lamp into a fresh offscreen image on every paint. RenderLamp clears a transparent
 * image and draws the two half-discs of the bezel with QPainter. It then passes the inner square
 * to ShadeLampSphere, which ray-traces the sphere and writes each pixel directly. The widget keeps
 * only the lit colour, the dim colour derived from it and which of the two is shown. SetColor and
 * SetLit change that state without repainting, so the owner's update() is what makes a change
 * visible.
 */
#include "gui/common/widget/circleledstatic.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gui::common::widget {

namespace {
// The sphere's centre is (0, 0, kEye) and each pixel's ray aims at the point (dx, dy, kEye), so
// the image plane passes through the centre.
constexpr double kEye = 800.0;
// Rays that only graze the sphere, or that meet it at or behind the eye, are skipped.
constexpr double kEpsilon = 0.00001;
// Only the direction of this light vector matters: it is normalised through lightLength. Negative
// x and y point toward the upper left of the image, because image y grows downward.
constexpr double kLightX = -60.0;
constexpr double kLightY = -60.0;
constexpr double kLightZ = -100.0;
}  // namespace

QColor DimLampColor(const QColor& lit) {
    // Integer halving truncates, so (255, 128, 1) becomes (127, 64, 0). Alpha is not carried over,
    // so the dim colour is opaque.
    return QColor(lit.red() / 2, lit.green() / 2, lit.blue() / 2);
}

void ShadeLampSphere(QImage& image, int left, int top, int right, int bottom,
                     const QColor& colour) {
    const int cx = left + (right - left) / 2;
    const int cy = top + (bottom - top) / 2;
    // With side 16, RenderLamp passes 2..14 on each axis, which gives centre (8, 8) and radius 6.
    const int radius = std::min(bottom - top, right - left) / 2;
    // This is the constant term of the ray–sphere quadratic t² − 2bt + reach = 0: the centre's
    // distance squared minus the radius squared.
    const double reach = kEye * kEye - static_cast<double>(radius) * radius;
    const double lightLength = std::sqrt(kLightX * kLightX + kLightY * kLightY + kLightZ * kLightZ);
    const int red = colour.red();
    const int green = colour.green();
    const int blue = colour.blue();
    // The highlight is capped at the brightest channel, so dim green (0, 127, 0) never rises above
    // 127 and stays darker than the lit lamp.
    const int strongest = std::max({red, green, blue});
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) {
            // Skips any part of the inclusive box that falls outside the image.
            if (!image.valid(x, y))
                continue;
            const double dx = x - cx;
            const double dy = y - cy;
            const double length = std::sqrt(dx * dx + dy * dy + kEye * kEye);
            const double ux = dx / length;
            const double uy = dy / length;
            const double uz = kEye / length;
            const double b = uz * kEye;
            // Outside the sphere's outline the discriminant is negative, so the pixel keeps what
            // the bezel drew.
            const double disc = b * b - reach;
            if (disc <= kEpsilon)
                continue;
            const double s = std::sqrt(disc);
            // Takes the nearer hit when it lies in front of the eye, and the farther one
            // otherwise.
            const double t = b > s ? b - s : b + s;
            if (t <= kEpsilon)
                continue;
            // This is the vector from the centre to the hit point, i.e. the normal scaled by the
            // radius.
            const double nx = t * ux;
            const double ny = t * uy;
            const double nz = t * uz - kEye;
            const double dot = ux * nx + uy * ny + uz * nz;
            const double normSquared = nx * nx + ny * ny + nz * nz;
            // Mirrors the view ray about the normal: r = u − 2(u·n)n/|n|².
            const double rx = ux - 2 * dot * nx / normSquared;
            const double ry = uy - 2 * dot * ny / normSquared;
            const double rz = uz - 2 * dot * nz / normSquared;
            const double rLength = std::sqrt(rx * rx + ry * ry + rz * rz);
            // The cosine between the reflected ray and the light, scaled to 255. Where the surface
            // faces away, the value is negative and is clamped to no highlight.
            int highlight = static_cast<int>(255.0 * (rx * kLightX + ry * kLightY + rz * kLightZ) /
                                             (lightLength * rLength));
            highlight = std::max(highlight, 0);
            image.setPixel(
                x, y,
                qRgb(std::min(red + highlight, strongest), std::min(green + highlight, strongest),
                     std::min(blue + highlight, strongest)));
        }
    }
}

QImage RenderLamp(QSize size, const QColor& colour, const QPalette& palette) {
    // Keeps the image at least 1 by 1, so a widget of zero size still yields an image that can be
    // drawn.
    QImage image(size.expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const int side = std::min(size.width(), size.height());
    if (side <= 0)
        return image;
    // Only the top-left square is drawn; any extra width or height stays transparent.
    const QRect square(0, 0, side, side);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Inset by one pixel so the 2-pixel pen stays inside the image.
        const QRectF pie = QRectF(square).adjusted(1, 1, -1, -1);
        painter.setPen(QPen(palette.color(QPalette::Dark), 2));
        painter.setBrush(palette.color(QPalette::Shadow));
        // Angles are in sixteenths of a degree. This half runs from 45° to 225°, covering the
        // upper left in the darker colours; the second half covers the lower right in lighter
        // ones.
        painter.drawPie(pie, 45 * 16, 180 * 16);
        painter.setPen(QPen(palette.color(QPalette::Light), 2));
        painter.setBrush(palette.color(QPalette::Midlight));
        painter.drawPie(pie, 225 * 16, 180 * 16);
    }
    // The sphere sits two pixels inside the bezel. The painter's scope has already closed, so it
    // has ended before the pixels are set directly.
    ShadeLampSphere(image, 2, 2, side - 2, side - 2, colour);
    return image;
}

CCircleLEDStatic::CCircleLEDStatic(QWidget* parent) : QWidget(parent) {}

void CCircleLEDStatic::SetColor(const QColor& lit) {
    m_lit = lit;
    // Recomputed on every call, so the dim colour always follows the lit one.
    m_dim = DimLampColor(lit);
}

void CCircleLEDStatic::SetLit(bool lit) {
    m_shownLit = lit;
}

void CCircleLEDStatic::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Nothing is cached: the image is rendered again at the current size.
    painter.drawImage(0, 0, RenderLamp(size(), ShownColor(), palette()));
}

}  // namespace gui::common::widget
