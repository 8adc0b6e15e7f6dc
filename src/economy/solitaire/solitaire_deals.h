#pragma once

#include "core/core.h"
#include "core/records/solitaire_deal.h"

namespace zarn {

/// Where the solitaire's deals come from. Most are shuffled here; now and then the server hands out one that somebody
/// has won.
class SolitaireDeals : public Owner {
public:
    explicit SolitaireDeals(Core& core) : Owner(core.platform.scheduler), core_(core) {}

    /// Empty when the next game is to be shuffled on the device, also because the server had no deal to give.
    Future<std::optional<SolitaireDeal>> NextStoredDeal();
    void CountFinishedGame();

private:
    int Frequenza() const { return core_.title.Impostazioni.MiniGame.Solitario.Frequenza; }

    Core& core_;
    /// Back at 0, it calls for a stored deal.
    int count_ = 1;
};

} // namespace zarn
