#include "tests/support/journeylamps.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <array>
#include <vector>

namespace testsupport {

namespace {

// Colours paler or darker than these are the widget's own grey, text or
// frame, not a lamp.
constexpr int kMinSaturation = 80;
constexpr int kMinValue = 25;
// A lamp is lit when its brightest tenth (its highlight aside) is at least
// this bright: a dark lamp's highlight stays below it.
constexpr int kLitValue = 160;

const char* HueName(int hue) {
    if (hue < 15 || hue >= 345)
        return "red";
    if (hue < 40)
        return "orange";
    if (hue < 70)
        return "yellow";
    if (hue < 170)
        return "green";
    if (hue < 260)
        return "blue";
    return "purple";
}

}  // namespace

std::string PaintedLamp(QWidget* widget) {
    if (!widget)
        return "none";
    const QImage picture = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The coloured pixels' values, by hue in steps of ten degrees.
    std::array<std::vector<int>, 36> byHue;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor colour = QColor::fromRgba(picture.pixel(x, y)).toHsv();
            if (colour.alpha() < 128 || colour.hsvSaturation() < kMinSaturation ||
                colour.value() < kMinValue || colour.hsvHue() < 0)
                continue;
            byHue[std::size_t(colour.hsvHue() / 10)].push_back(colour.value());
        }
    }
    const auto most =
        std::max_element(byHue.begin(), byHue.end(),
                         [](const auto& a, const auto& b) { return a.size() < b.size(); });
    if (most->empty())
        return "none";
    std::vector<int> values = *most;
    const auto bright = values.begin() + std::ptrdiff_t(values.size() * 9 / 10);
    std::nth_element(values.begin(), bright, values.end());
    const int hue = int(most - byHue.begin()) * 10 + 5;
    return std::string(HueName(hue)) + (*bright >= kLitValue ? " lit" : " dark");
}

bool PaintedLit(QWidget* widget) {
    const std::string lamp = PaintedLamp(widget);
    return lamp.size() > 4 && lamp.compare(lamp.size() - 4, 4, " lit") == 0;
}

}  // namespace testsupport
