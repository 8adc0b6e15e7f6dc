/*
 * Applies pixel effects in place to 32-bit premultiplied images. Blurring, bevels and shadows all
 * rest on one recursive low-pass filter, which works on a single channel copied out as floats: a
 * blur runs it on all four, the other two on alpha alone. Effects that change colour keep channels
 * no greater than alpha, as the premultiplied format demands.
 */
#include "pictures/effects.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <random>
#include <span>
#include <vector>

namespace zarn::assets {
namespace {

/// One channel of an image, row after row.
using Plane = std::vector<float>;

constexpr int alphaShift = 24;

// One span can cover the whole image because rows of 32-bit pixels carry no padding. The call to
// bits() detaches a shared image, so writing does not reach its other copies.
std::span<QRgb> Pixels(QImage& image)
{
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<size_t>(image.width() * image.height())};
}

/// A first-order low-pass filter, run there and back between samples that lie `stride` apart within `line`.
void Smooth(std::span<float> line, size_t stride, float carry)
{
    // The way back makes up for the lag of the way there. With a carry of 0.5, the samples 0 8 0
    // become 0 4 2 and then 1.5 3 2. The line must hold at least `stride` samples.
    for (size_t i = stride; i < line.size(); ++i)
        line[i] += carry * (line[i - stride] - line[i]);
    for (size_t i = line.size() - stride; i-- > 0;)
        line[i] += carry * (line[i + stride] - line[i]);
}

Plane Blurred(QImage& image, int shift, qreal radius)
{
    const auto pixels = Pixels(image);
    Plane plane(pixels.size());
    std::ranges::transform(pixels, plane.begin(), [shift](QRgb pixel) { return float(pixel >> shift & 0xff); });

    // Two passes come close to a Gaussian whose deviation is the radius.
    const auto carry = static_cast<float>(std::exp(-2 / radius));
    const auto width = static_cast<size_t>(image.width());
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t row = 0; row < plane.size(); row += width)
            Smooth(std::span(plane).subspan(row, width), 1, carry);
        // With the width as stride, a sample's neighbour is the pixel above or below, so one call
        // filters all the columns.
        Smooth(plane, width, carry);
    }
    return plane;
}

/// Moves a pixel towards warm white (`light` up to 1) or towards a warm dark (`light` down to -1).
QRgb Lit(QRgb pixel, float light)
{
    const QRgb goal = light > 0 ? qRgb(255, 250, 228) : qRgb(46, 18, 4);
    const float amount = std::min(std::abs(light), 1.0f);
    const int alpha = qAlpha(pixel);
    // The goal is scaled by alpha first: at alpha 128, a goal of 255 counts as 128. Transparent
    // pixels therefore stay transparent.
    const auto mix = [&](int from, int to) { return from + int(amount * float(to * alpha / 255 - from)); };
    return qRgba(mix(qRed(pixel), qRed(goal)), mix(qGreen(pixel), qGreen(goal)), mix(qBlue(pixel), qBlue(goal)), alpha);
}

} // namespace

QRect PaintedArea(const QImage& image)
{
    QRect area;
    const auto painted = [](QRgb pixel) { return pixel != 0; };
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.scanLine(y)), static_cast<size_t>(image.width()));
        const auto first = std::find_if(row.begin(), row.end(), painted);
        if (first == row.end())
            continue;
        // The base of the reverse iterator is one past the last painted pixel, so `end - first` is
        // the width.
        const auto end = std::find_if(row.rbegin(), row.rend(), painted).base();
        area |= QRect(int(first - row.begin()), y, int(end - first), 1);
    }
    return area;
}

void Blur(QImage& image, qreal radius)
{
    const auto pixels = Pixels(image);
    for (const int shift : {0, 8, 16, alphaShift}) {
        const Plane plane = Blurred(image, shift, radius);
        // The channel was copied out before this loop replaces it, and the other three are masked
        // through untouched.
        for (size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = (pixels[i] & ~(0xffu << shift)) | QRgb(plane[i] + 0.5f) << shift;
    }
}

void Bevel(QImage& image, qreal radius)
{
    const Plane height = Blurred(image, alphaShift, std::abs(radius));
    const auto pixels = Pixels(image);
    const auto width = static_cast<size_t>(image.width());
    // A wider blur makes edges flatter, and multiplying by the radius makes up for that. Its sign
    // goes into the gain, so a negative radius swaps the lit and the dark edges.
    const auto gain = static_cast<float>(radius / 255);
    // The first and last rows are left out, as they lack a neighbour above or below.
    for (size_t i = width; i + width < pixels.size(); ++i) {
        // Positive where the shape's cover grows to the right and downwards, which is at its upper
        // left edges; Lit turns those towards white.
        const float slope = 0.45f * (height[i + 1] - height[i - 1]) + 0.8f * (height[i + width] - height[i - width]);
        pixels[i] = Lit(pixels[i], gain * slope);
    }
}

void DropShadow(QImage& image, qreal radius)
{
    constexpr float darkness = 0.55f;
    QImage shadow(image.size(), image.format());
    std::ranges::transform(Blurred(image, alphaShift, radius), Pixels(shadow).begin(),
                           [](float cover) { return qRgba(0, 0, 0, int(cover * darkness)); });
    QPainter painter(&image);
    // Paints beneath what is there, so the shadow shows only where the image is not opaque.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.drawImage(0, qRound(radius * 0.8), shadow);
}

void Grain(QImage& image, qreal percent)
{
    // The default seed makes the grain the same on each run.
    std::minstd_rand random;
    float fibre = 0;
    for (QRgb& pixel : Pixels(image)) {
        // Each step adds -1, 0 or 1 and keeps 0.4 of the last value, so neighbours in a row
        // resemble each other and the sum stays within 1 / 0.6, about 1.67.
        fibre = 0.4f * fibre + float(random() % 3) - 1;
        const float gain = 1 + fibre * float(percent) / 100;
        const auto scaled = [&](int channel) { return std::min(int(float(channel) * gain + 0.5f), qAlpha(pixel)); };
        pixel = qRgba(scaled(qRed(pixel)), scaled(qGreen(pixel)), scaled(qBlue(pixel)), qAlpha(pixel));
    }
}

} // namespace zarn::assets
