#pragma once

#include <QPainterPath>
#include <QString>

namespace zarn::assets {

class Job;

enum class Typeface { Sans, SansSemiBold, SansExtraBold, Serif };

/// The outline of a line of text, centred on x = 0 with its baseline on y = 0. It comes from the font files that the
/// build copies, so it does not depend on the machine's font settings.
QPainterPath Lettering(const Job& job, Typeface face, const QString& text, qreal pixelSize);

/// A path as the value of an SVG `d` attribute.
QString SvgPathData(const QPainterPath& path);

} // namespace zarn::assets
