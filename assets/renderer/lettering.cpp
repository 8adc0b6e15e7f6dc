/*
 * Lays kerned glyph outlines side by side at a large design size, then centres and scales the
 * finished line into one path, which SvgPathData can write out as SVG commands.
 */
#include "renderer/lettering.h"

#include "renderer/job.h"

#include <QRawFont>
#include <QTransform>

#include <array>
#include <mutex>

namespace zarn::assets {

QPainterPath Lettering(const Job& job, Typeface face, const QString& text, qreal pixelSize)
{
    // Indexed by the value of Typeface, so the order must follow its enumerators.
    static constexpr std::array files{"Inter-Regular.otf", "Inter-SemiBold.otf", "Inter-ExtraBold.otf",
                                      "EBGaramond12-Regular.otf"};
    // Outlines are taken at a large size, where the font engine's rounding does not show.
    constexpr qreal designSize = 1000;
    // Held for the whole call, so that parallel tasks take turns with the font engine.
    static std::mutex fontEngine;
    const std::scoped_lock lock(fontEngine);

    const QString file = job.OutPath(QString("client/fonts/") + files.at(static_cast<size_t>(face)));
    const QRawFont font(file, designSize, QFont::PreferNoHinting);
    if (!font.isValid())
        throw RenderError("cannot load " + file);

    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    const QList<QPointF> advances = font.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
    QPainterPath line;
    line.setFillRule(Qt::WindingFill);
    qreal width = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        line.addPath(font.pathForGlyph(glyphs[i]).translated(width, 0));
        width += advances[i].x();
    }
    const qreal scale = pixelSize / designSize;
    return QTransform::fromScale(scale, scale).map(line.translated(-width / 2, 0));
}

QString SvgPathData(const QPainterPath& path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        // A move after the first closes the subpath before it. The second and third points of a
        // curve carry no command of their own: they follow its C after a space.
        if (element.isMoveTo())
            data += i == 0 ? "M" : "ZM";
        else
            data += element.isLineTo() ? 'L' : element.isCurveTo() ? 'C' : ' ';
        data += QString("%1 %2").arg(element.x, 0, 'f', 2).arg(element.y, 0, 'f', 2);
    }
    return data.isEmpty() ? data : data + 'Z';
}

} // namespace zarn::assets
