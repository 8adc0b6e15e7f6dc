/*
 * Fills SVG templates and paints them, turning a bad template, document or element id into a
 * RenderError.
 */
#include "renderer/svg.h"

#include "renderer/job.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zarn::assets {
namespace {

void Load(QSvgRenderer& renderer, const QString& svg)
{
    if (!renderer.load(svg.toUtf8()))
        throw RenderError("malformed SVG: " + svg.left(200).simplified());
}

} // namespace

QString Fill(QString text, const Placeholders& values)
{
    // The search resumes where the value was put in, not after it, so placeholders inside the
    // value are filled too. Values must therefore not refer to each other in a circle.
    for (qsizetype open = text.indexOf("{{"); open >= 0; open = text.indexOf("{{", open)) {
        const qsizetype close = text.indexOf("}}", open);
        const QString name = text.mid(open + 2, close - open - 2);
        // Without closing braces the name is the rest of the text, of which the message shows 40
        // characters.
        if (close < 0 || !values.contains(name))
            throw RenderError("no value for the placeholder " + name.left(40));
        text.replace(open, close + 2 - open, values[name]);
    }
    return text;
}

void DrawSvg(QPainter& painter, const QString& svg, const QRectF& target, const QString& elementId)
{
    QSvgRenderer renderer;
    Load(renderer, svg);
    if (elementId.isEmpty())
        renderer.render(&painter, target);
    else if (renderer.elementExists(elementId))
        renderer.render(&painter, elementId, target);
    else
        throw RenderError("no SVG element " + elementId);
}

QImage Canvas(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels.
    image.fill(Qt::transparent);
    return image;
}

} // namespace zarn::assets
