/*
 * Renders each deck to a sheet of all its cards and to a small preview. The sheet is painted suit
 * by suit at cells taken from a fixed table; the preview then copies its cards out of the finished
 * sheet instead of painting them again. Decks are handled in parallel, each task working on its
 * own images and files, so deck names must differ.
 */
#include "decks/decks.h"

#include "decks/card_painter.h"
#include "renderer/job.h"

#include <QPainter>

namespace zarn::assets {
namespace {

/// A place on the sheet. Rows count from the bottom.
struct Cell {
    int column;
    int row;
};

constexpr int sheetColumns = 12;
constexpr int sheetRows = 4;
constexpr Cell backCell{0, 3};
// Indexed by face value less one, then by suit. The 40 faces and the back take 41 different cells
// of the 48, and the other seven stay unpainted. Whoever cuts cards out of the sheet depends on
// these places.
constexpr Cell faceCells[re][suitCount]{
    {{5, 1}, {5, 2}, {8, 2}, {1, 3}},  // Asso
    {{5, 0}, {1, 1}, {7, 1}, {0, 2}},  // Due
    {{6, 3}, {0, 0}, {9, 2}, {1, 2}},  // Tre
    {{7, 3}, {2, 1}, {6, 0}, {2, 2}},  // Quattro
    {{6, 2}, {1, 0}, {11, 3}, {3, 3}}, // Cinque
    {{8, 3}, {3, 1}, {8, 1}, {4, 3}},  // Sei
    {{7, 2}, {2, 0}, {10, 2}, {3, 2}}, // Sette
    {{9, 3}, {4, 1}, {7, 0}, {5, 3}},  // Fante
    {{6, 1}, {3, 0}, {9, 1}, {4, 2}},  // Cavallo
    {{4, 0}, {0, 1}, {10, 3}, {2, 3}}, // Re
};

Cell FaceCell(int value, int suit)
{
    return faceCells[value - 1][suit];
}

QRect Area(Cell cell)
{
    // Image rows count from the top, so the cell's row is flipped: {5, 1} starts at x = 5 * 160 =
    // 800 and y = (4 - 1 - 1) * 256 = 512.
    return {QPoint(cell.column * cardSize.width(), (sheetRows - 1 - cell.row) * cardSize.height()), cardSize};
}

QImage Sheet(const Job& job, const DeckDesign& deck)
{
    QImage sheet = Canvas({sheetColumns * cardSize.width(), sheetRows * cardSize.height()});
    QPainter painter(&sheet);
    for (int suit = 0; suit < suitCount; ++suit) {
        // One painter serves the whole suit, because constructing it reads and parses all the
        // artwork.
        CardPainter cards(job, deck, suit);
        for (int value = 1; value <= re; ++value)
            painter.drawImage(Area(FaceCell(value, suit)), cards.Face(value));
        if (suit == 0)
            painter.drawImage(Area(backCell), cards.Back());
    }
    painter.end();
    return sheet;
}

/// The back and a card of each suit, fanned as in a hand.
QImage Preview(const QImage& sheet)
{
    constexpr QSize size(420, 260);
    constexpr qreal scale = 0.78;
    constexpr qreal degreesApart = 7;
    constexpr qreal pivotBelowCards = 700;
    constexpr qreal topMargin = 24;
    const std::array hand{backCell, FaceCell(3, 2), FaceCell(1, 0), FaceCell(cavallo, 3), FaceCell(re, 1)};

    // Turned at twice the size and then reduced, so that the cards stay sharp.
    QImage preview = Canvas(size * 2);
    QPainter painter(&preview);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(2 * scale, 2 * scale);
    // The origin moves to the pivot of the fan, in card units: half the preview's width across,
    // and 724 down, which leaves the middle card's top edge 24 below the upper border.
    painter.translate(size.width() / scale / 2, topMargin + pivotBelowCards);
    // Five cards 7 degrees apart start at -7 * 4 / 2 = -14 and end at 14, so the fan is
    // symmetrical.
    painter.rotate(-degreesApart * (hand.size() - 1) / 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    const QRectF card(QPointF(-cardSize.width() / 2.0, -pivotBelowCards), cardSize);
    for (const Cell cell : hand) {
        // Each shadow is drawn just before its card, so it falls on the cards already laid and not
        // on its own.
        painter.drawRoundedRect(card.adjusted(-3, 0, 1, 3), 13, 13);
        painter.drawImage(card, sheet.copy(Area(cell)));
        painter.rotate(degreesApart);
    }
    painter.end();
    return preview.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

void RenderDecks(const Job& job)
{
    const std::vector<DeckDesign> decks = ReadDeckDesigns(job);
    InParallel(std::ssize(decks), [&](qsizetype index) {
        const DeckDesign& deck = decks[index];
        const QImage sheet = Sheet(job, deck);
        job.Save("www/ZARN/Mazzi/" + deck.name + ".png", sheet);
        job.Save("client/images/deck_previews/" + deck.name + ".png", Preview(sheet));
    });
}

} // namespace zarn::assets
