#pragma once

#include "decks/deck_design.h"

#include <QSvgRenderer>

namespace zarn::assets {

/// The drawings of one suit and those that all suits share, joined into one document in the suit's colours, so that
/// each can use the others' elements. Units are pixels of a card, measured from its centre.
class Artwork {
public:
    Artwork(const Job& job, const SuitDesign& suit);

    /// Draws an element where its source has it.
    void Draw(QPainter& painter, const QString& id);

private:
    QSvgRenderer renderer;
};

} // namespace zarn::assets
