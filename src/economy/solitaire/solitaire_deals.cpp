/*
 * Chooses between a stored deal and a local shuffle, by a count of finished games and a random
 * draw.
 */
#include "economy/solitaire/solitaire_deals.h"

namespace zarn {

Future<std::optional<SolitaireDeal>> SolitaireDeals::NextStoredDeal()
{
    const bool lucky = Frequenza() > 1 && core_.platform.random.Between(0, Frequenza() - 1) == 1;
    if (!lucky && count_ != 0)
        return Future<std::optional<SolitaireDeal>>::Ready(std::nullopt);

    count_ = 1;
    return core_.web.Get(core_.web.Urls().Solitario + "Get.php").Then(this, [](const HttpResponse& response) {
        return response.Ok() ? DealFromString(QString::fromUtf8(response.body)) : std::nullopt;
    });
}

void SolitaireDeals::CountFinishedGame()
{
    ++count_;
    // With a frequency of 3, the count runs 1, 2, 0, so the third game asks for a stored deal.
    if (Frequenza() > 0)
        count_ %= Frequenza();
}

} // namespace zarn
