#pragma once

#include <QImage>

// What SVG Tiny cannot draw. Images are premultiplied ARGB, and radii are in pixels.
namespace zarn::assets {

/// The smallest rectangle that holds every pixel that is not transparent.
QRect PaintedArea(const QImage& image);

void Blur(QImage& image, qreal radius);

/// Rounds the edges of a shape, lit from the upper left. A negative radius sinks the shape instead.
void Bevel(QImage& image, qreal radius);

/// Lays the image over its own soft shadow.
void DropShadow(QImage& image, qreal radius);

/// Roughens a surface like felt, by about `percent` of its brightness.
void Grain(QImage& image, qreal percent);

} // namespace zarn::assets
