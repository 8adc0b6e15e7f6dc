#pragma once

#include "decks/artwork.h"

#include <QImage>

#include <functional>

namespace zarn::assets {

inline constexpr QSize cardSize(160, 256);

/// A card's face value is 1 for the ace, 2 to 7 for the pips, then these.
inline constexpr int fante = 8;
inline constexpr int cavallo = 9;
inline constexpr int re = 10;

/// Paints the cards of one suit of a deck.
class CardPainter {
public:
    CardPainter(const Job& job, const DeckDesign& deck, int suit);

    QImage Face(int value);
    /// The same for every suit of a deck.
    QImage Back();

private:
    QImage Card(const std::function<void(QPainter&)>& paint);
    void PaintIndices(QPainter& painter, int value);
    void PaintCourt(QPainter& painter, const QString& figure);

    const Job& job;
    Placeholders style;
    bool doubleHeaded;
    Artwork artwork;
};

} // namespace zarn::assets
