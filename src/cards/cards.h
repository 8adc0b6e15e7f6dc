#pragma once

#include "cards/mazzo.h"

namespace zarn {

/// The long-lived objects of the deck that the card games and the solitaire share.
struct Cards {
    explicit Cards(Core& core) : mazzo(core) {}

    Mazzo mazzo;
};

} // namespace zarn
