/*
 * Fetches the player's waiting rewards and claims single ones through the web API, keeping the
 * local list in step.
 */
#include "economy/prizes/rewards_box.h"

namespace zarn {

void RewardsBox::Load()
{
    // Listeners see an empty box until the reply arrives, and it stays empty when the rows cannot
    // be read.
    items_.clear();
    emit changed();
    core_.web.Post(core_.web.Urls().Ricompense + "GetRicompense.php", {{"PLAYFABID", core_.player.Id()}})
        .Then(this, [this](const HttpResponse& response) {
            items_ = ReadRows<RicompeseAppDataModel>(response).value_or(std::vector<RicompeseAppDataModel>());
            emit changed();
        });
}

Future<bool> RewardsBox::GetRicompensa(const RicompeseAppDataModel& ricompensa)
{
    // Copied out because the reference may point into items_, which can change before the reply
    // arrives.
    const int id = ricompensa.IdRicompensa;
    const auto kind = EnumTipoPremio(ricompensa.IdTipo);
    return core_.web.Post(core_.web.Urls().Ricompense + "RitiraPremio.php", {{"ID", id}})
        .Then(this, [this, id, kind](const HttpResponse& response) {
            const std::optional<int> amount = ReadInt(response);
            if (!response.Ok())
                core_.dialogs.Toast("ERRORE " + response.ErrorText(), 3);
            else if (!amount)
                core_.dialogs.Toast("RICOMPENSA NON DISPONIBILE", 3);
            // An empty optional compares less than any number, so a missing amount fails this test
            // as 0 does.
            if (amount > 0) {
                std::erase_if(items_, [id](const RicompeseAppDataModel& item) { return item.IdRicompensa == id; });
                emit changed();
                if (kind == EnumTipoPremio::Gemme)
                    core_.cloud.Ricompensa({.Gemme = *amount});
                else if (kind == EnumTipoPremio::Chips)
                    core_.cloud.Ricompensa({.Chips = *amount});
            }
            return response.Ok();
        });
}

} // namespace zarn
