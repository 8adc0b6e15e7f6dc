#pragma once

#include "core/core.h"

namespace zarn {

/// The long-lived objects of the deck that the card games and the solitaire share.
struct Cards {
    explicit Cards(Core& core);

    Core& core;
};

} // namespace zarn
