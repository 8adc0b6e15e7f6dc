/*
 * Paints card faces and backs from named elements of the suit's artwork, in coordinates whose
 * origin is the card's centre. Faces and backs both pass their painting as a callback to one
 * routine, which prepares an enlarged canvas, lays the paper and reduces the result. Style values
 * complete the ids of the frame and the tile, so the artwork must hold an element for each value
 * in use.
 */
#include "decks/card_painter.h"

#include "renderer/lettering.h"

#include <QPainter>

namespace zarn::assets {

CardPainter::CardPainter(const Job& job, const DeckDesign& deck, int suit)
    : job(job), style(deck.suits[suit].style), doubleHeaded(deck.doubleHeaded), artwork(job, deck.suits[suit])
{}

QImage CardPainter::Face(int value)
{
    static const QMap<int, QString> figures{{fante, "fante"}, {cavallo, "cavallo"}, {re, "re"}};
    return Card([&](QPainter& painter) {
        artwork.Draw(painter, "frame-" + style["frame"]);
        if (figures.contains(value))
            PaintCourt(painter, figures[value]);
        else
            artwork.Draw(painter, value == 1 ? QString("ace") : QString("pips-%1").arg(value));
        PaintIndices(painter, value);
    });
}

QImage CardPainter::Back()
{
    static constexpr QRect field(-69, -117, 138, 234);
    static constexpr int tile = 24;
    static constexpr int columnsFromCentre = 3;
    static constexpr int rowsFromCentre = 5;
    return Card([&](QPainter& painter) {
        painter.fillRect(field, QColor(style["trim"]));
        // Tile origins run to 3 * 24 = 72 across and 5 * 24 = 120 down, past the field's edges at
        // 69 and 117, and the clip keeps what is drawn there off the border.
        for (int row = -rowsFromCentre; row <= rowsFromCentre; ++row) {
            for (int column = -columnsFromCentre; column <= columnsFromCentre; ++column) {
                painter.save();
                // Set before the translation, so that the clip stays on the field instead of
                // moving with the tile.
                painter.setClipRect(field);
                painter.translate(column * tile, row * tile);
                artwork.Draw(painter, "tile-" + style["tile"]);
                painter.restore();
            }
        }
        artwork.Draw(painter, "back");
    });
}

QImage CardPainter::Card(const std::function<void(QPainter&)>& paint)
{
    // Painted large and reduced, which keeps hairlines even and hides the seams between abutting shapes.
    constexpr int oversampling = 2;
    QImage image = Canvas(cardSize * oversampling);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling comes first, so the shift by (80, 128) counts in card units and puts the origin at
    // pixel (160, 256) of the enlarged card.
    painter.scale(oversampling, oversampling);
    painter.translate(QRectF(QPointF(), cardSize).center());
    artwork.Draw(painter, "paper");
    paint(painter);
    painter.end();
    return image.scaled(cardSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void CardPainter::PaintIndices(QPainter& painter, int value)
{
    constexpr QPointF textCentre(-60, -106);
    constexpr QPointF signCentre(-61, -75);
    constexpr qreal fontSize = 35;
    constexpr qreal maxWidth = 29;

    QPainterPath text = Lettering(job, Typeface::SansExtraBold, value == 1 ? "A" : QString::number(value), fontSize);
    text.translate(-text.boundingRect().center());
    // The text is already centred on the origin, so the squeeze does not shift it. A width of 40
    // is scaled by 29 / 40 = 0.725 and the height stays; text narrower than 29 is left as it is.
    text = QTransform::fromScale(std::min(1.0, maxWidth / text.boundingRect().width()), 1).map(text);

    // The lower index stands upright too: on its head, a 6 would read as a 9.
    for (const qreal corner : {1, -1}) {
        painter.fillPath(text.translated(textCentre * corner), QColor(style["index"]));
        painter.save();
        painter.translate(signCentre * corner);
        artwork.Draw(painter, "index-sign");
        painter.restore();
    }
}

void CardPainter::PaintCourt(QPainter& painter, const QString& figure)
{
    constexpr QRectF upperHalf(-80, -128, 160, 128);
    constexpr qreal plateBelowCentre = 106;
    constexpr qreal nameSize = 12;

    artwork.Draw(painter, "halo");
    if (doubleHeaded) {
        for (const qreal angle : {0, 180}) {
            painter.save();
            painter.rotate(angle);
            // Set after the rotation, so that the clip turns too: at 180 degrees it covers the
            // lower half, and neither pass paints over the other.
            painter.setClipRect(upperHalf);
            artwork.Draw(painter, figure);
            painter.restore();
        }
        // Drawn after both halves, to lie over the line where they meet.
        artwork.Draw(painter, "waistband");
    } else {
        artwork.Draw(painter, "ground");
        artwork.Draw(painter, figure);
    }

    painter.save();
    painter.translate(0, doubleHeaded ? 0 : plateBelowCentre);
    artwork.Draw(painter, "name-plate");
    const QPainterPath name = Lettering(job, Typeface::SansExtraBold, figure.toUpper(), nameSize);
    painter.fillPath(name.translated(-name.boundingRect().center()), QColor(style["paper"]));
    painter.restore();
}

} // namespace zarn::assets
