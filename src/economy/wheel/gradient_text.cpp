/*
 * Paints the same text twice: a translucent shadow first, then an image of the letters filled with
 * a blend of four colours. The paint method settles the font size and the box, and Lettering works
 * from both, so the letters and their shadow keep the same layout. A change to a property repaints
 * the item.
 */
#include "economy/wheel/gradient_text.h"

#include "core/briscola_function.h"

#include <QPainter>

namespace zarn {
namespace {

/// Pixels for each canvas unit, so that the text stays sharp on a large window.
constexpr int Density = 2;
constexpr QColor Shadow(0, 0, 0, 170);

} // namespace

GradientText::GradientText(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    connect(this, &GradientText::changed, this, [this] { update(); });
}

void GradientText::paint(QPainter* painter)
{
    if (text_.isEmpty())
        return;
    QFont font = font_;
    // A text that needs 300 pixels in an item 150 wide goes from size 40 to 20. The floor of 1 is
    // there because setPixelSize needs a positive size.
    if (const qreal needed = QFontMetricsF(font).size(0, text_).width(); needed > width())
        font.setPixelSize(std::max(1, int(font.pixelSize() * width() / needed)));
    const QRect box = boundingRect().toRect();

    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setFont(font);
    painter->setPen(Shadow);
    painter->drawText(box.translated(0, 2), Qt::AlignCenter, text_);
    painter->drawImage(box, Lettering(box, font));
}

QImage GradientText::Lettering(const QRect& box, const QFont& font) const
{
    QImage blend(2, 2, QImage::Format_RGB32);
    // Corner 2 lands at x 0, y 1, the bottom left. Enlarging these four pixels smoothly makes the
    // gradient.
    for (int corner = 0; const char* name : {"TopLeft", "TopRight", "BottomLeft", "BottomRight"}) {
        blend.setPixelColor(corner % 2, corner / 2, ConvertiHexToFloat(corners_.value(name).toString()));
        ++corner;
    }

    QImage lettering(box.size() * Density, QImage::Format_ARGB32_Premultiplied);
    lettering.setDevicePixelRatio(Density);
    lettering.fill(Qt::transparent);
    QPainter painter(&lettering);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setFont(font);
    QRect written;
    painter.drawText(box, Qt::AlignCenter, text_, &written);
    // From here on the blend shows only where letters are already drawn, so the text must come
    // first.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(written.adjusted(-2, 0, 2, 0), blend);
    painter.end();
    return lettering;
}

} // namespace zarn
